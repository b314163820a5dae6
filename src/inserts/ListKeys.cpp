#include "inserts/ListKeys.h"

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
