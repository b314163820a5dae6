#pragma once

#include <Qt>

// What a key pressed in the list of a list dialog does: move the line left (out a level, or
// into a term) or right (in a level, or into a definition), add, delete or edit a line.
enum class ListKey { None, Left, Right, Add, Delete, Edit };

// Tab moves right and Shift+Tab (Backtab) left; + and - count only from the numeric keypad.
ListKey listKeyFor(int key, Qt::KeyboardModifiers modifiers);
