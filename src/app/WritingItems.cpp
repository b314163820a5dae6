// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WritingItems.h"

#include "app/MainWindow.h"
#include "pages/PageWindow.h"
#include "platform/Memo.h"
#include "writing/PageOutline.h"
#include "writing/TagAssistant.h"

#include <algorithm>

#include <QDockWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

// Builds the menu entries and the outline dock, then keeps the outline and each page's tag
// assistant in step with the active page. Activating a page window runs pageActivated, which gives
// the page an assistant if it has none; that, the outline item's toggling and a page closing all
// lead to followActivePage, which picks the memo the outline reads. The two tag commands go
// through onAssistant to the active page's assistant. The frame must already have its Edit menu,
// page area and dock host, since the constructor uses them at once.
WritingItems::WritingItems(MainWindow &frame) : QObject(&frame), frame(frame)
{
    setObjectName(QStringLiteral("writingItems"));
    auto *editMenu = frame.findChild<QMenu *>(QStringLiteral("editMenu"));
    auto *toolsMenu = frame.findChild<QMenu *>(QStringLiteral("toolsMenu"));
    // The new menu gets the same object name the search above uses, so a later search by that name
    // finds it and no second Tools menu is needed. Without a Window menu, insertMenu gets a null
    // action and puts Tools at the end of the bar.
    if (!toolsMenu) {
        toolsMenu = new QMenu(tr("&Tools"), frame.menuBar());
        toolsMenu->setObjectName(QStringLiteral("toolsMenu"));
        toolsMenu->menuAction()->setObjectName(QStringLiteral("toolsMenu"));
        auto *windowMenu = frame.findChild<QMenu *>(QStringLiteral("windowMenu"));
        frame.menuBar()->insertMenu(windowMenu ? windowMenu->menuAction() : nullptr, toolsMenu);
    }
    auto addItem = [](QMenu *menu, const char *name, const QString &caption, const QString &hint,
                      const QKeySequence &key = {}) {
        QAction *item = menu->addAction(caption);
        item->setObjectName(QString::fromLatin1(name));
        item->setStatusTip(hint);
        item->setShortcut(key);
        return item;
    };
    editMenu->addSeparator()->setObjectName(QStringLiteral("tagsSeparator"));
    completeClosingTagsItem
        = addItem(editMenu, "completeClosingTagsItem", tr("Complete &Closing Tags"),
                  tr("Complete the end tag of the open element when \"</\" is typed"));
    completeClosingTagsItem->setCheckable(true);
    // The state is set before the signal is connected, so taking over the option's starting value
    // does not write back to options.
    completeClosingTagsItem->setChecked(options.completeClosingTags);
    connect(completeClosingTagsItem, &QAction::toggled, this,
            [this](bool on) { options.completeClosingTags = on; });
    closeTagsAutomaticallyItem
        = addItem(editMenu, "closeTagsAutomaticallyItem", tr("Close Tags &Automatically"),
                  tr("Put the end tag after the cursor when a start tag is typed"));
    closeTagsAutomaticallyItem->setCheckable(true);
    closeTagsAutomaticallyItem->setChecked(options.closeTagsAutomatically);
    connect(closeTagsAutomaticallyItem, &QAction::toggled, this,
            [this](bool on) { options.closeTagsAutomatically = on; });
    goToMatchingTagItem = addItem(editMenu, "goToMatchingTagItem", tr("Go to &Matching Tag"),
                                  tr("Move the cursor to the other tag of the element"),
                                  QKeySequence(Qt::CTRL | Qt::Key_M));
    connect(goToMatchingTagItem, &QAction::triggered, this,
            [this] { onAssistant(&TagAssistant::goToMatchingTag); });
    selectElementItem
        = addItem(editMenu, "selectElementItem", tr("Select &Element"),
                  tr("Select the element around the cursor; again, the one around it"),
                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M));
    connect(selectElementItem, &QAction::triggered, this,
            [this] { onAssistant(&TagAssistant::selectElement); });

    outlineDock = new QDockWidget(tr("Page Outline"), &frame);
    outlineDock->setObjectName(QStringLiteral("outlineDock"));
    outlineDock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    outline = new PageOutline(outlineDock);
    outlineDock->setWidget(outline);
    frame.dockHost().addDockWidget(Qt::RightDockWidgetArea, outlineDock);
    // Hidden before toggled is connected below, so followActivePage does not run while the
    // constructor is still at work.
    outlineDock->hide();
    pageOutlineItem = outlineDock->toggleViewAction();
    pageOutlineItem->setText(tr("Page &Outline"));
    pageOutlineItem->setObjectName(QStringLiteral("pageOutlineItem"));
    pageOutlineItem->setStatusTip(tr("Show the headings, anchors and images of the page"));
    pageOutlineItem->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    toolsMenu->addAction(pageOutlineItem);
    // The outline reads its page only while it shows.
    connect(pageOutlineItem, &QAction::toggled, this, &WritingItems::followActivePage);

    connect(frame.mdiArea(), &QMdiArea::subWindowActivated, this, &WritingItems::pageActivated);
}

// Runs at each activation, also when no page is active. The lookup with TagAssistant::of keeps
// this to one assistant and one closed connection for a page, however often the user comes back to
// it.
void WritingItems::pageActivated()
{
    PageWindow *page = frame.activePage();
    if (page && !TagAssistant::of(*page->memo)) {
        new TagAssistant(*page->memo, options);
        connect(page, &PageWindow::closed, this, &WritingItems::followActivePage);
    }
    followActivePage();
}

// The frame losing the focus activates no page: the outline then stays with the last one, as
// long as it is open.
void WritingItems::followActivePage()
{
    if (!pageOutlineItem->isChecked()) {
        outline->setMemo(nullptr);
        return;
    }
    if (PageWindow *page = frame.activePage()) {
        outline->setMemo(page->memo);
        return;
    }
    // No page is active here, so the outline's memo is kept only if an open page still owns it.
    // The pointers are only compared, so a memo that has gone is not touched.
    const QList<PageWindow *> open = frame.pages();
    const bool stillOpen = std::any_of(open.begin(), open.end(), [this](PageWindow *page) {
        return page->memo == outline->memo();
    });
    if (!stillOpen)
        outline->setMemo(nullptr);
}

// Takes the command as a member pointer so both menu items share the same lookup and aftermath.
// Without an active page or an assistant it does nothing, and the status line keeps its text.
void WritingItems::onAssistant(QString (TagAssistant::*command)())
{
    PageWindow *page = frame.activePage();
    TagAssistant *assistant = page ? TagAssistant::of(*page->memo) : nullptr;
    if (!assistant)
        return;
    // The command returns the text for the status line. It may have moved the cursor or the
    // selection, so the page's status and the Edit menu's items are brought up to date after it.
    frame.showStatus((assistant->*command)());
    page->refreshStatus();
    frame.updateEditMenus();
}
