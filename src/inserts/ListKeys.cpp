// SPDX-License-Identifier: GPL-3.0-or-later
#include "inserts/ListKeys.h"

#include <QKeyEvent>

// Translates a key press in a list into a command and runs the matching action of the dialog. The
// translation depends on key and modifiers alone, so dialogs with different actions share one set
// of keys. Qt reports Shift+Tab as Key_Backtab, which is why it has a case of its own beside Tab.
ListKey listKeyFor(int key, Qt::KeyboardModifiers modifiers)
{
    const bool keypad = modifiers & Qt::KeypadModifier;
    switch (key) {
    case Qt::Key_Backtab: {
        // Shift+Tab with any other modifier counts as Tab.
        const Qt::KeyboardModifiers others = modifiers & ~(Qt::KeypadModifier | Qt::ShiftModifier);
        return others == Qt::NoModifier ? ListKey::Left : ListKey::Right;
    }
    case Qt::Key_Left:
        return ListKey::Left;
    case Qt::Key_Tab:
    case Qt::Key_Right:
        return ListKey::Right;
    case Qt::Key_Plus:
        return keypad ? ListKey::Add : ListKey::None;
    case Qt::Key_Minus:
        return keypad ? ListKey::Delete : ListKey::None;
    case Qt::Key_Delete:
        return ListKey::Delete;
    case Qt::Key_Insert:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return ListKey::Edit;
    default:
        return ListKey::None;
    }
}

void runListKey(QKeyEvent *event, const ListKeyActions &actions)
{
    // The five actions all have to be set: calling an empty std::function throws
    // std::bad_function_call.
    const std::function<void()> *action = nullptr;
    switch (listKeyFor(event->key(), event->modifiers())) {
    case ListKey::None:
        // Returning before accept leaves the event for the caller to handle.
        return;
    case ListKey::Left:
        action = &actions.left;
        break;
    case ListKey::Right:
        action = &actions.right;
        break;
    case ListKey::Add:
        action = &actions.add;
        break;
    case ListKey::Delete:
        action = &actions.remove;
        break;
    case ListKey::Edit:
        action = &actions.edit;
        break;
    }
    (*action)();
    event->accept();
}
