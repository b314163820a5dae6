#include "app/EditingItems.h"

#include "app/MainWindow.h"
#include "editing/EditCommands.h"
#include "editing/FindDialog.h"
#include "editing/GoToLineDialog.h"
#include "pages/PageWindow.h"
#include "platform/DialogSet.h"
#include "platform/Memo.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

EditingItems::EditingItems(MainWindow &frame, QMenu &editMenu) : QObject(&frame), mainForm(frame)
{
    setObjectName(QStringLiteral("EditingItems"));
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
    editMenu.addSeparator()->setObjectName(QStringLiteral("N5"));
    EditUndoItem
        = addItem("EditUndoItem", QStringLiteral("&Undo"), QStringLiteral("Undo the last change"),
                  { QKeySequence::Undo }, &EditingItems::EditUndoItemClick);
    EditRedoItem = addItem(
        "EditRedoItem", QStringLiteral("&Redo"), QStringLiteral("Redo the last undone change"),
        { QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z) },
        &EditingItems::EditRedoItemClick);
    editMenu.addSeparator()->setObjectName(QStringLiteral("N6"));
    EditFindItem = addItem(
        "EditFindItem", QStringLiteral("Find..."), QStringLiteral("Find text in the current page"),
        { QKeySequence(Qt::CTRL | Qt::Key_F) }, &EditingItems::EditFindItemClick);
    EditFindNextItem = addItem("EditFindNextItem", QStringLiteral("Find Next"),
                               QStringLiteral("Find the next place of the text"),
                               { QKeySequence(Qt::Key_F3) }, &EditingItems::EditFindNextItemClick);
    EditFindPreviousItem = addItem("EditFindPreviousItem", QStringLiteral("Find Previous"),
                                   QStringLiteral("Find the previous place of the text"),
                                   { QKeySequence(Qt::SHIFT | Qt::Key_F3) },
                                   &EditingItems::EditFindPreviousItemClick);
    EditReplaceItem
        = addItem("EditReplaceItem", QStringLiteral("Replace..."),
                  QStringLiteral("Replace text in the current page"),
                  { QKeySequence(Qt::CTRL | Qt::Key_H) }, &EditingItems::EditReplaceItemClick);
    EditGoToLineItem
        = addItem("EditGoToLineItem", QStringLiteral("Go to Line..."),
                  QStringLiteral("Move the cursor to a line of the current page"),
                  { QKeySequence(Qt::CTRL | Qt::Key_G) }, &EditingItems::EditGoToLineItemClick);
    editMenu.addSeparator()->setObjectName(QStringLiteral("N7"));
    EditColourItem = addItem("EditColourItem", QStringLiteral("Colour Markup"),
                             QStringLiteral("Show tags, attributes and entities in colour"), {},
                             &EditingItems::EditColourItemClick);
    EditColourItem->setCheckable(true);

    connect(frame.mdiArea(), &QMdiArea::subWindowActivated, this, &EditingItems::pageActivated);
    updateItems();
}

void EditingItems::pageActivated()
{
    if (PageWindow *page = mainForm.activePage())
        connect(page->memo, &Memo::changed, this, &EditingItems::updateItems, Qt::UniqueConnection);
    updateItems();
}

void EditingItems::updateItems()
{
    const PageWindow *page = mainForm.activePage();
    EditUndoItem->setEnabled(page && page->memo->canUndo());
    EditRedoItem->setEnabled(page && page->memo->canRedo());
    EditColourItem->setChecked(page && page->memo->colouring());
}

void EditingItems::onPage(const std::function<QString(PageWindow &)> &command)
{
    PageWindow *page = mainForm.activePage();
    if (!page)
        return;
    mainForm.showStatus(command(*page));
    if (!page->isOpen())
        return;
    page->refreshStatus();
    mainForm.updateEditMenus();
    updateItems();
}

void EditingItems::EditUndoItemClick()
{
    onPage([](PageWindow &page) {
        page.memo->undo();
        return QString();
    });
}

void EditingItems::EditRedoItemClick()
{
    onPage([](PageWindow &page) {
        page.memo->redo();
        return QString();
    });
}

void EditingItems::EditFindItemClick()
{
    onPage([this](PageWindow &page) {
        return Editing::findText(mainForm.dialogs().get<FindDialog>(), *page.memo);
    });
}

void EditingItems::EditFindNextItemClick()
{
    onPage([this](PageWindow &page) {
        return Editing::findAgain(mainForm.dialogs().get<FindDialog>(), *page.memo,
                                  SearchDirection::Forward);
    });
}

void EditingItems::EditFindPreviousItemClick()
{
    onPage([this](PageWindow &page) {
        return Editing::findAgain(mainForm.dialogs().get<FindDialog>(), *page.memo,
                                  SearchDirection::Backward);
    });
}

void EditingItems::EditReplaceItemClick()
{
    onPage([this](PageWindow &page) {
        return Editing::replaceText(mainForm.dialogs().get<FindDialog>(), *page.memo);
    });
}

void EditingItems::EditGoToLineItemClick()
{
    onPage([this](PageWindow &page) {
        Editing::goToLine(mainForm.dialogs().get<GoToLineDialog>(), *page.memo);
        return QString();
    });
}

void EditingItems::EditColourItemClick()
{
    onPage([this](PageWindow &page) {
        page.memo->setColouring(EditColourItem->isChecked());
        return QString();
    });
}
