// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/HelpService.h"

#include "help/HelpViewer.h"

#include <QWidget>

// Reads and parses the help file anew for every request, so a changed file shows at the next one,
// and makes the viewer only once the file has yielded a topic. With no usable file the request
// ends there and an open viewer stays as it was. Each request() overload hands the other's
// commands over.
HelpService::HelpService(const QString &helpFile, QWidget *frame)
    : QObject(frame), helpFile(helpFile), frame(frame)
{ }

HelpService::~HelpService()
{
    // The viewer has no parent to delete it; if it is already gone the QPointer is null and this
    // does nothing.
    delete viewer;
}

HelpService *HelpService::of(const QWidget *from)
{
    // parentWidget() also leads from a dialog to its owner, across window borders.
    for (const QWidget *widget = from; widget; widget = widget->parentWidget()) {
        if (auto *service = widget->findChild<HelpService *>(QString(), Qt::FindDirectChildrenOnly))
            return service;
    }
    return nullptr;
}

HelpViewer *HelpService::viewerOnHelpFile()
{
    const std::optional<QString> text = readHelpText(helpFile);
    if (!text)
        return nullptr;
    HelpFile file = parseHelpFile(*text);
    if (file.topics.isEmpty())
        return nullptr;
    if (!viewer)
        viewer = new HelpViewer(frame);
    viewer->setHelpFile(std::move(file));
    return viewer;
}

void HelpService::request(HelpCommand command, int context)
{
    if (command == HelpCommand::PartialKey) {
        request(command, QString());
        return;
    }
    HelpViewer *shown = viewerOnHelpFile();
    if (!shown)
        return;
    switch (command) {
    case HelpCommand::Context:
        shown->showContext(context);
        break;
    case HelpCommand::Contents:
        shown->showContents();
        break;
    case HelpCommand::HelpOnHelp:
        shown->showHelpOnHelp();
        break;
    case HelpCommand::PartialKey:
        break;
    }
    shown->present();
}

void HelpService::request(HelpCommand command, const QString &key)
{
    if (command != HelpCommand::PartialKey) {
        request(command, 0);
        return;
    }
    HelpViewer *shown = viewerOnHelpFile();
    if (!shown)
        return;
    shown->showSearch(key);
    shown->present();
}
