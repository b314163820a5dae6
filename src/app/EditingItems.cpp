// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/EditingItems.h"

#include "app/MainWindow.h"
#include "editing/EditCommands.h"
#include "editing/GoToLineDialog.h"
#include "editing/SearchBar.h"
#include "pages/PageWindow.h"
#include "platform/DialogSet.h"
#include "platform/Memo.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

// The frame is the parent, so it deletes this object. Its search bar and page area must exist
// already, since both are connected to below.
EditingItems::EditingItems(MainWindow &frame, QMenu &editMenu) : QObject(&frame), frame(frame)
{
    setObjectName(QStringLiteral("EditingItems"));
    // Appends one item to the menu, so the order of the calls below is the order the user sees.
    // The handler hangs on triggered, which comes from the user's choice and not from setChecked
    // or setEnabled.
    auto addItem
        = [&editMenu, this](const char *name, const QString &caption, const QString &hint,
                            const QList<QKeySequence> &keys, void (EditingItems::*handler)()) {
              QAction *item = editMenu.addAction(caption);
              item->setObjectName(QString::fromLatin1(name));
              item->setStatusTip(hint);
              item->setShortcuts(keys);
              connect(item, &QAction::triggered, this, handler);
              return item;
          };
    editMenu.addSeparator()->setObjectName(QStringLiteral("undoSeparator"));
    undoItem = addItem("undoItem", tr("&Undo"), tr("Undo the last change"), { QKeySequence::Undo },
                       &EditingItems::undo);
    // Two keys do the same here; Qt shows the first of them, Ctrl+Y, beside the caption.
    redoItem = addItem(
        "redoItem", tr("&Redo"), tr("Redo the last undone change"),
        { QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z) },
        &EditingItems::redo);
    editMenu.addSeparator()->setObjectName(QStringLiteral("findSeparator"));
    findItem = addItem("findItem", tr("Find..."), tr("Find text in the current page"),
                       { QKeySequence(Qt::CTRL | Qt::Key_F) }, &EditingItems::find);
    findNextItem = addItem("findNextItem", tr("Find Next"), tr("Find the next place of the text"),
                           { QKeySequence(Qt::Key_F3) }, &EditingItems::findNext);
    findPreviousItem = addItem(
        "findPreviousItem", tr("Find Previous"), tr("Find the previous place of the text"),
        { QKeySequence(Qt::SHIFT | Qt::Key_F3) }, &EditingItems::findPrevious);
    replaceItem = addItem("replaceItem", tr("Replace..."), tr("Replace text in the current page"),
                          { QKeySequence(Qt::CTRL | Qt::Key_H) }, &EditingItems::replace);
    goToLineItem = addItem("goToLineItem", tr("Go to Line..."),
                           tr("Move the cursor to a line of the current page"),
                           { QKeySequence(Qt::CTRL | Qt::Key_G) }, &EditingItems::goToLine);
    editMenu.addSeparator()->setObjectName(QStringLiteral("colourSeparator"));
    colourItem = addItem("colourItem", tr("Colour Markup"),
                         tr("Show tags, attributes and entities in colour"), {},
                         &EditingItems::switchColouring);
    // Qt flips the tick of a checkable item before it emits triggered, so switchColouring finds
    // the state the user has just chosen.
    colourItem->setCheckable(true);

    connect(frame.searchBar(), &SearchBar::noted, this, &EditingItems::showSearchNote);
    connect(frame.mdiArea(), &QMdiArea::subWindowActivated, this, &EditingItems::pageActivated);
    // Sets the first state by hand, as no page may have been activated yet; without a page Undo
    // and Redo are disabled.
    updateItems();
}

// Runs on each activation in the page area, also when the last page closes and none becomes
// active.
void EditingItems::pageActivated()
{
    // With the last page gone there is nothing left to search.
    if (frame.pageCount() == 0 && !frame.searchBar()->isHidden())
        frame.searchBar()->closeBar();
    // Pages are activated again and again; without UniqueConnection each return would add one more
    // call of updateItems per change. Qt can detect the duplicate because the slot is a member
    // function, which it could not do for a lambda. Earlier pages stay connected, which does no
    // harm because updateItems reads the active page and not the sender.
    if (PageWindow *page = frame.activePage())
        connect(page->memo, &Memo::changed, this, &EditingItems::updateItems, Qt::UniqueConnection);
    updateItems();
}

// Safe to call with no page: the items are then disabled and unticked. Ticking from here does not
// run switchColouring, so there is no loop.
void EditingItems::updateItems()
{
    const PageWindow *page = frame.activePage();
    undoItem->setEnabled(page && page->memo->canUndo());
    redoItem->setEnabled(page && page->memo->canRedo());
    colourItem->setChecked(page && page->memo->colouring());
}

// The common path of the commands that act on a page. With no active page the command is not run
// and the status line stays as it was; otherwise the text it returns goes to the status line
// before the menus are refreshed.
void EditingItems::onPage(const std::function<QString(PageWindow &)> &command)
{
    PageWindow *page = frame.activePage();
    if (!page)
        return;
    frame.showStatus(command(*page));
    // A command may leave its page closed, and such a page has no state left to show. The page
    // object itself must still exist here.
    if (!page->isOpen())
        return;
    page->refreshStatus();
    frame.updateEditMenus();
    updateItems();
}

void EditingItems::undo()
{
    onPage([](PageWindow &page) {
        page.memo->undo();
        return QString();
    });
}

void EditingItems::redo()
{
    onPage([](PageWindow &page) {
        page.memo->redo();
        return QString();
    });
}

// Does the same refresh as onPage, but for searches, which the bar runs by itself and reports
// through its noted signal. The note is shown even when no page is active.
void EditingItems::showSearchNote(const QString &note)
{
    frame.showStatus(note);
    if (PageWindow *page = frame.activePage(); page && page->isOpen()) {
        page->refreshStatus();
        frame.updateEditMenus();
        updateItems();
    }
}

// The search commands bypass onPage: they only hand over to the bar, and what it finds comes back
// through showSearchNote.
void EditingItems::find()
{
    frame.searchBar()->open(SearchBar::Mode::Find);
}

void EditingItems::findNext()
{
    frame.searchBar()->findAgain(SearchDirection::Forward);
}

void EditingItems::findPrevious()
{
    frame.searchBar()->findAgain(SearchDirection::Backward);
}

void EditingItems::replace()
{
    frame.searchBar()->open(SearchBar::Mode::Replace);
}

// The dialog is fetched inside the command, so it is not asked for when there is no page.
void EditingItems::goToLine()
{
    onPage([this](PageWindow &page) {
        Editing::goToLine(frame.dialogs().get<GoToLineDialog>(), *page.memo);
        return QString();
    });
}

// The item's tick is the input here, and updateItems afterwards sets the tick again from what the
// page reports.
void EditingItems::switchColouring()
{
    onPage([this](PageWindow &page) {
        page.memo->setColouring(colourItem->isChecked());
        return QString();
    });
}
