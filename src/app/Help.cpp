#include "app/Help.h"

#include "app/Application.h"
#include "app/MainForm.h"
#include "platform/HelpViewer.h"

#include <QPointer>

namespace {

// The one viewer of the run, made at the first request that finds a usable help file. It is
// a window of its own beside the frame, and goes when the frame goes.
HelpViewer *viewerOnHelpFile()
{
    const std::optional<QString> text = readHelpText(Application::helpFilePath());
    if (!text)
        return nullptr;
    HelpFile file = parseHelpFile(*text);
    if (file.topics.isEmpty())
        return nullptr;
    static QPointer<HelpViewer> viewer;
    if (!viewer) {
        viewer = new HelpViewer(MainForm);
        QObject::connect(MainForm, &QObject::destroyed, viewer, [] { delete viewer; });
    }
    viewer->setHelpFile(std::move(file));
    return viewer;
}

} // namespace

void RequestHelp(HelpCommand command, int context)
{
    if (command == HelpCommand::PartialKey) {
        RequestHelp(command, QString());
        return;
    }
    HelpViewer *viewer = viewerOnHelpFile();
    if (!viewer)
        return;
    switch (command) {
    case HelpCommand::Context:
        viewer->showContext(context);
        break;
    case HelpCommand::Contents:
        viewer->showContents();
        break;
    case HelpCommand::HelpOnHelp:
        viewer->showHelpOnHelp();
        break;
    case HelpCommand::PartialKey:
        break;
    }
    viewer->present();
}

void RequestHelp(HelpCommand command, const QString &key)
{
    if (command != HelpCommand::PartialKey) {
        RequestHelp(command, 0);
        return;
    }
    HelpViewer *viewer = viewerOnHelpFile();
    if (!viewer)
        return;
    viewer->showSearch(key);
    viewer->present();
}
