// SPDX-License-Identifier: GPL-3.0-or-later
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

    QAction *undoItem = nullptr;
    QAction *redoItem = nullptr;
    QAction *findItem = nullptr;
    QAction *findNextItem = nullptr;
    QAction *findPreviousItem = nullptr;
    QAction *replaceItem = nullptr;
    QAction *goToLineItem = nullptr;
    QAction *colourItem = nullptr;

    // Undo and Redo enabled as the active page can undo and redo, Colour Markup ticked as
    // the page is coloured.
    void updateItems();

private:
    void undo();
    void redo();
    void find();
    void findNext();
    void findPrevious();
    void replace();
    void goToLine();
    void switchColouring();
    void pageActivated();
    // The status line follows each search of the search bar.
    void showSearchNote(const QString &note);
    // Runs a command on the active page, then shows its note and the page's new state.
    void onPage(const std::function<QString(PageWindow &)> &command);

    MainWindow &frame;
};
