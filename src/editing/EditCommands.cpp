// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/EditCommands.h"

#include "editing/FindDialog.h"
#include "editing/GoToLineDialog.h"
#include "platform/Memo.h"
#include "platform/Modal.h"

#include <QLineEdit>

namespace Editing {

namespace {

// The dialog's notes come out through its signal while it is open; the last one is the
// command's.
QString runFindDialog(FindDialog &dialog, FindDialog::Mode mode, Memo &memo)
{
    dialog.prepare(mode, memo);
    QString last;
    const auto connection = QObject::connect(&dialog, &FindDialog::noted, &dialog,
                                             [&last](const QString &note) { last = note; });
    Modal::exec(&dialog);
    QObject::disconnect(connection);
    return last;
}

} // namespace

QString findText(FindDialog &dialog, Memo &memo)
{
    return runFindDialog(dialog, FindDialog::Mode::Find, memo);
}

QString replaceText(FindDialog &dialog, Memo &memo)
{
    return runFindDialog(dialog, FindDialog::Mode::Replace, memo);
}

QString findAgain(FindDialog &dialog, Memo &memo, SearchDirection direction)
{
    if (dialog.findTextEdit->text().isEmpty())
        return findText(dialog, memo);
    return dialog.search(memo, direction).note;
}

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
