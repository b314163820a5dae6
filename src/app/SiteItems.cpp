// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SiteItems.h"

#include "app/MainWindow.h"
#include "pages/FileCommands.h"
#include "pages/FilePaths.h"
#include "pages/PageWindow.h"
#include "platform/Modal.h"
#include "site/FindInFilesDialog.h"
#include "site/FindInFilesDock.h"
#include "site/LinkCheckDock.h"

#include <QAction>
#include <QDir>
#include <QDockWidget>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>

// Adds the folder-wide link check, find and replace to the frame's Tools menu and shows their
// results in docks under the pages. toolsMenu returns the menu by object name, creating it before
// the Window menu, or last if there is none, so repeated calls share one menu. Each command gets a
// folder from a modal dialog, stops if that is cancelled, then has showDock reveal its dock before
// starting the work there. The commands share lastFolder, the folder last accepted, as a fallback
// starting point.
QMenu *toolsMenu(MainWindow &frame)
{
    QMenuBar *bar = frame.menuBar();
    if (auto *menu = bar->findChild<QMenu *>(QStringLiteral("toolsMenu")))
        return menu;
    auto *menu = new QMenu(QObject::tr("&Tools"), bar);
    menu->setObjectName(QStringLiteral("toolsMenu"));
    menu->menuAction()->setObjectName(QStringLiteral("toolsMenu"));
    auto *window = bar->findChild<QMenu *>(QStringLiteral("windowMenu"));
    bar->insertMenu(window ? window->menuAction() : nullptr, menu);
    return menu;
}

// Needs the frame's menu bar and dock host to exist already, since it adds to both. The frame is
// the Qt parent of this object, the docks and the dialog, and so deletes them.
SiteItems::SiteItems(MainWindow &frame) : QObject(&frame), frame(frame)
{
    QMenu *menu = toolsMenu(frame);
    checkLinksItem = menu->addAction(tr("Check &Links in Folder..."));
    checkLinksItem->setObjectName(QStringLiteral("checkLinksItem"));
    checkLinksItem->setStatusTip(tr("Check every link of the pages in a folder"));
    connect(checkLinksItem, &QAction::triggered, this, &SiteItems::checkLinks);

    findInFilesItem = menu->addAction(tr("Find in &Files..."));
    findInFilesItem->setObjectName(QStringLiteral("findInFilesItem"));
    findInFilesItem->setStatusTip(tr("Find text in the files of a folder"));
    connect(findInFilesItem, &QAction::triggered, this, [this] { findInFiles(false); });
    replaceInFilesItem = menu->addAction(tr("Replace in F&iles..."));
    replaceInFilesItem->setObjectName(QStringLiteral("replaceInFilesItem"));
    replaceInFilesItem->setStatusTip(tr("Replace text in the files of a folder"));
    connect(replaceInFilesItem, &QAction::triggered, this, [this] { findInFiles(true); });

    linkCheckDock = new LinkCheckDock(frame, &frame);
    findInFilesDock = new FindInFilesDock(frame, &frame);
    for (QDockWidget *dock : { static_cast<QDockWidget *>(linkCheckDock),
                               static_cast<QDockWidget *>(findInFilesDock) }) {
        frame.dockHost().addDockWidget(Qt::BottomDockWidgetArea, dock);
        // Both docks start hidden, which is the state showDock tests for before it places and
        // sizes one.
        dock->hide();
    }
    // One over the other, as tabs, so that showing both does not widen the frame.
    frame.dockHost().tabifyDockWidget(linkCheckDock, findInFilesDock);
    findInFilesDialog = new FindInFilesDialog(&frame);
}

// The active page's own folder wins, provided the page has a file name. An unnamed page or no page
// falls back to the last accepted folder, then to the process's current directory.
QString SiteItems::defaultFolder() const
{
    if (const PageWindow *page = frame.activePage(); page && !page->fileName.isEmpty())
        return FilePaths::directoryForDialog(FileCommands::pageFullPath(*page));
    return lastFolder.isEmpty() ? QDir::currentPath() : lastFolder;
}

// Returns an empty string on cancel, and only an accepted choice changes lastFolder. The dialog is
// built at the first call and reused, so the caption and starting directory are set again each
// time.
QString SiteItems::chooseFolder(const QString &caption)
{
    if (!folderDialog) {
        folderDialog = new QFileDialog(&frame);
        folderDialog->setObjectName(QStringLiteral("folderDialog"));
        folderDialog->setOption(QFileDialog::DontUseNativeDialog);
        folderDialog->setOption(QFileDialog::ShowDirsOnly);
        folderDialog->setFileMode(QFileDialog::Directory);
        folderDialog->setAcceptMode(QFileDialog::AcceptOpen);
    }
    folderDialog->setWindowTitle(caption);
    folderDialog->setDirectory(defaultFolder());
    if (Modal::exec(folderDialog) != QDialog::Accepted)
        return {};
    // value(0) yields an empty string when nothing is selected, where indexing an empty list would
    // be invalid.
    QString chosen = folderDialog->selectedFiles().value(0);
    if (!chosen.isEmpty())
        lastFolder = chosen;
    return chosen;
}

// A dock shown again joins, as a tab, a dock already open under the pages rather than halve
// its width, and takes a third of the frame's height, not what its list would like: in a
// frame of its first size the pages stay in sight and the list shows whole.
void SiteItems::showDock(QDockWidget &dock)
{
    // A dock already open, even behind another tab, skips the placing and sizing, so a height the
    // user has set is kept and the dock is only raised.
    if (dock.isHidden()) {
        QMainWindow &host = frame.dockHost();
        const QList<QDockWidget *> docks = host.findChildren<QDockWidget *>();
        // Looks for another dock that is visible, not floating and in the bottom area; a floating
        // or side dock offers no place under the pages to join.
        const auto open = std::find_if(docks.cbegin(), docks.cend(), [&](QDockWidget *other) {
            return other != &dock && other->isVisible() && !other->isFloating()
                && host.dockWidgetArea(other) == Qt::BottomDockWidgetArea;
        });
        // The pair may still be tabbed together from the constructor, in which case there is
        // nothing to rearrange.
        if (open != docks.cend() && !host.tabifiedDockWidgets(*open).contains(&dock))
            host.tabifyDockWidget(*open, &dock);
        dock.show();
        // Integer division: a frame 700 pixels high gives the dock 233.
        host.resizeDocks({ &dock }, { frame.height() / 3 }, Qt::Vertical);
    }
    // Brings the dock's tab to the front, needed also when it was open but covered by the other
    // one.
    dock.raise();
}

void SiteItems::checkLinks()
{
    const QString folder = chooseFolder(tr("Check Links in Folder"));
    if (folder.isEmpty())
        return;
    showDock(*linkCheckDock);
    linkCheckDock->start(folder);
}

// Serves both menu items with one dialog and one dock; the flag selects the dialog's mode and then
// the dock's operation. The dialog is prepared afresh before each run, and cancelling leaves
// lastFolder and the dock untouched.
void SiteItems::findInFiles(bool replace)
{
    findInFilesDialog->prepare(replace ? FindInFilesDialog::Mode::Replace
                                       : FindInFilesDialog::Mode::Find,
                               defaultFolder());
    if (Modal::exec(findInFilesDialog) != QDialog::Accepted)
        return;
    // This path bypasses chooseFolder, so the folder is remembered here for the next defaultFolder
    // call.
    lastFolder = findInFilesDialog->folder();
    showDock(*findInFilesDock);
    if (replace)
        findInFilesDock->replace(lastFolder, findInFilesDialog->filePatterns(),
                                 findInFilesDialog->options());
    else
        findInFilesDock->find(lastFolder, findInFilesDialog->filePatterns(),
                              findInFilesDialog->options());
}
