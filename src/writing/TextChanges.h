// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMetaObject>

#include <functional>

class Memo;
class QObject;

// Where a memo's text is about to change, told as each insert or delete is made. The memo's
// changed() comes later, once for a whole batch, and does not say where; the writing tools keep
// what they have read of the text before that byte, or drop a copy being taken. Heard from the
// edit control's own notice, which the memo asks for to keep its index of positions.
namespace TextChanges {

// Calls beforeChange with the byte offset of each change while context lives.
QMetaObject::Connection watch(Memo &memo, QObject *context,
                              std::function<void(qsizetype byte)> beforeChange);

} // namespace TextChanges
