// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FrameKeys.h"

namespace FrameKeys {

namespace {
// Keeps the desktop's bindings in front and adds the usual key behind them, so the list is never
// empty. Where the desktop has no Quit key the result is Ctrl+Q alone; where Ctrl+Q is bound
// already it is not added twice.
QList<QKeySequence> standardOr(QKeySequence::StandardKey key, const QKeySequence &usual)
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    if (!keys.contains(usual))
        keys.append(usual);
    return keys;
}
} // namespace

QList<QKeySequence> newPage()
{
    return standardOr(QKeySequence::New, QKeySequence(Qt::CTRL | Qt::Key_N));
}

QList<QKeySequence> open()
{
    return standardOr(QKeySequence::Open, QKeySequence(Qt::CTRL | Qt::Key_O));
}

QList<QKeySequence> save()
{
    return standardOr(QKeySequence::Save, QKeySequence(Qt::CTRL | Qt::Key_S));
}

QList<QKeySequence> saveAs()
{
    return standardOr(QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
}

QList<QKeySequence> print()
{
    return standardOr(QKeySequence::Print, QKeySequence(Qt::CTRL | Qt::Key_P));
}

QList<QKeySequence> close()
{
    return standardOr(QKeySequence::Close, QKeySequence(Qt::CTRL | Qt::Key_W));
}

QList<QKeySequence> quit()
{
    return standardOr(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q));
}

// Where the desktop has its own key for this, Ctrl+Tab works besides it.
QList<QKeySequence> nextPage()
{
    return standardOr(QKeySequence::NextChild, QKeySequence(Qt::CTRL | Qt::Key_Tab));
}

QList<QKeySequence> previousPage()
{
    // Qt reports Tab pressed with Shift as Key_Backtab, so the key for Ctrl+Shift+Tab is written
    // this way; with Key_Tab it might not match.
    return standardOr(QKeySequence::PreviousChild,
                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab));
}

} // namespace FrameKeys
