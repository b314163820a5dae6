#pragma once

#include "editing/Search.h"

#include <QObject>
#include <functional>

class QAction;
class QMenu;
class PageWindow;
class MainWindow;

// The Edit menu's items after Cut, Copy and Paste: undo and redo, find, replace, go to line
// and the markup colouring switch. They act on the active page and follow its state.
class EditingItems : public QObject
{
    Q_OBJECT
public:
    EditingItems(MainWindow &frame, QMenu &editMenu);

    QAction *EditUndoItem = nullptr;
    QAction *EditRedoItem = nullptr;
    QAction *EditFindItem = nullptr;
    QAction *EditFindNextItem = nullptr;
    QAction *EditFindPreviousItem = nullptr;
    QAction *EditReplaceItem = nullptr;
    QAction *EditGoToLineItem = nullptr;
    QAction *EditColourItem = nullptr;

    // Undo and Redo enabled as the active page can undo and redo, Colour Markup ticked as
    // the page is coloured.
    void updateItems();

private:
    void EditUndoItemClick();
    void EditRedoItemClick();
    void EditFindItemClick();
    void EditFindNextItemClick();
    void EditFindPreviousItemClick();
    void EditReplaceItemClick();
    void EditGoToLineItemClick();
    void EditColourItemClick();
    void pageActivated();
    // Runs a command on the active page, then shows its note and the page's new state.
    void onPage(const std::function<QString(PageWindow &)> &command);

    MainWindow &mainForm;
};
