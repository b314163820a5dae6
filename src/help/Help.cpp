#include "help/Help.h"

#include "help/HelpViewer.h"

#include <QPointer>

namespace {

QString helpFile;
QPointer<QWidget> viewerOwner;

// The one viewer of the run, made at the first request that finds a usable help file. It is
// a window of its own beside its owner given at start-up (the frame), and goes with it.
HelpViewer *viewerOnHelpFile()
{
    const std::optional<QString> text = readHelpText(helpFile);
    if (!text)
        return nullptr;
    HelpFile file = parseHelpFile(*text);
    if (file.topics.isEmpty())
        return nullptr;
    static QPointer<HelpViewer> viewer;
    if (!viewer) {
        viewer = new HelpViewer(viewerOwner);
        if (viewerOwner)
            QObject::connect(viewerOwner, &QObject::destroyed, viewer, [] { delete viewer; });
    }
    viewer->setHelpFile(std::move(file));
    return viewer;
}

} // namespace

void setHelpFile(const QString &path, QWidget *owner)
{
    helpFile = path;
    viewerOwner = owner;
}

void requestHelp(HelpCommand command, int context)
{
    if (command == HelpCommand::PartialKey) {
        requestHelp(command, QString());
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

void requestHelp(HelpCommand command, const QString &key)
{
    if (command != HelpCommand::PartialKey) {
        requestHelp(command, 0);
        return;
    }
    HelpViewer *viewer = viewerOnHelpFile();
    if (!viewer)
        return;
    viewer->showSearch(key);
    viewer->present();
}
