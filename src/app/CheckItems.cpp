// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CheckItems.h"

#include "app/MainWindow.h"
#include "check/CheckPanel.h"
#include "preview/ViewInBrowser.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

// The Tools menu, between Edit and Window; whichever tool comes first makes it.
QMenu &toolsMenu(MainWindow &frame)
{
    // Found by object name, so the tools share one menu without holding a pointer to it. The
    // menu's action bears the same name, but the search takes only a QMenu.
    if (auto *menu = frame.menuBar()->findChild<QMenu *>(QStringLiteral("toolsMenu")))
        return *menu;
    auto *menu = new QMenu(QObject::tr("&Tools"), frame.menuBar());
    menu->setObjectName(QStringLiteral("toolsMenu"));
    menu->menuAction()->setObjectName(QStringLiteral("toolsMenu"));
    auto *window = frame.menuBar()->findChild<QMenu *>(QStringLiteral("windowMenu"));
    // With no Window menu yet, the null action makes insertMenu append at the end; the place
    // before Window therefore depends on that menu being there first.
    frame.menuBar()->insertMenu(window ? window->menuAction() : nullptr, menu);
    return *menu;
}

} // namespace

// The frame is the parent of this object and of the panel, so both live no longer than the window
// whose reference the connections below keep.
CheckItems::CheckItems(MainWindow &frame) : QObject(&frame)
{
    panel = new CheckPanel(frame, &frame);
    frame.dockHost().addDockWidget(Qt::BottomDockWidgetArea, panel);
    // Docked first and then hidden, so the list has its place at the bottom but takes no room at
    // the start.
    panel->hide();

    QMenu &tools = toolsMenu(frame);
    checkItem = tools.addAction(tr("&Check Page"));
    checkItem->setObjectName(QStringLiteral("checkPageItem"));
    checkItem->setShortcut(QKeySequence(Qt::Key_F7));
    checkItem->setStatusTip(tr("Check the page's markup and list what is wrong with it"));
    connect(checkItem, &QAction::triggered, panel, &CheckPanel::checkActivePage);
    nextItem = tools.addAction(tr("&Next Message"));
    nextItem->setObjectName(QStringLiteral("nextMessageItem"));
    nextItem->setShortcut(QKeySequence(Qt::Key_F8));
    nextItem->setStatusTip(tr("Go to the next place the check found"));
    // The argument is a step, not a message number: 1 goes forward here and -1 goes back below.
    connect(nextItem, &QAction::triggered, panel, [this] { panel->goToMessage(1); });
    previousItem = tools.addAction(tr("&Previous Message"));
    previousItem->setObjectName(QStringLiteral("previousMessageItem"));
    previousItem->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F8));
    previousItem->setStatusTip(tr("Go to the previous place the check found"));
    connect(previousItem, &QAction::triggered, panel, [this] { panel->goToMessage(-1); });

    tools.addSeparator();
    viewItem = tools.addAction(tr("&View in Browser"));
    viewItem->setObjectName(QStringLiteral("viewInBrowserItem"));
    viewItem->setShortcut(QKeySequence(Qt::Key_F12));
    viewItem->setStatusTip(tr("Show the page in the web browser"));
    // With this object as context, Qt drops the connection when it is destroyed, so the lambda
    // cannot run on a frame already gone.
    connect(viewItem, &QAction::triggered, this,
            [&frame] { ViewInBrowser::viewActivePage(frame); });

    // The list shows the active page's messages; each page keeps its own.
    connect(frame.mdiArea(), &QMdiArea::subWindowActivated, panel,
            [this, &frame] { panel->showPage(frame.activePage()); });
}
