// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/EditCommands.h"

#include "editing/GoToLineDialog.h"
#include "platform/Memo.h"
#include "platform/Modal.h"

namespace Editing {

// Asks for a line counted from 1 and puts the caret at its start; the memo counts from 0, so on a
// 120-line page the answer 500 becomes index 119.
void goToLine(GoToLineDialog &dialog, Memo &memo)
{
    const qsizetype lines = qMax<qsizetype>(1, memo.lineCount());
    dialog.prepare(lines, memo.lineFromChar(memo.selectionStart()) + 1);
    if (Modal::exec(&dialog) != QDialog::Accepted)
        return;
    const qsizetype line = qBound<qsizetype>(1, dialog.lineNumber(), lines) - 1;
    memo.setSelectionStart(qMax<qsizetype>(0, memo.lineIndex(line)));
}

} // namespace Editing
