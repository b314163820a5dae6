// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <Qt>
#include <functional>

class QKeyEvent;

// What a key pressed in the list of a list dialog does: move the line left (out a level, or
// into a term) or right (in a level, or into a definition), add, delete or edit a line.
enum class ListKey { None, Left, Right, Add, Delete, Edit };

// Tab moves right and Shift+Tab (Backtab) left; + and - count only from the numeric keypad.
ListKey listKeyFor(int key, Qt::KeyboardModifiers modifiers);

// What each key does in one dialog's list.
struct ListKeyActions
{
    std::function<void()> left;
    std::function<void()> right;
    std::function<void()> add;
    std::function<void()> remove;
    std::function<void()> edit;
};

// Runs the action of the key pressed in a list and consumes the key; other keys pass on.
void runListKey(QKeyEvent *event, const ListKeyActions &actions);
