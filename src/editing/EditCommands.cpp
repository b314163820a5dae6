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
QString runFindDialog(FindDialog::Mode mode, Memo &memo)
{
    FindDlg->prepare(mode, memo);
    QString last;
    const auto connection = QObject::connect(FindDlg, &FindDialog::noted, FindDlg,
                                             [&last](const QString &note) { last = note; });
    Modal::exec(FindDlg);
    QObject::disconnect(connection);
    return last;
}

} // namespace

QString FindText(Memo &memo)
{
    return runFindDialog(FindDialog::Mode::Find, memo);
}

QString ReplaceText(Memo &memo)
{
    return runFindDialog(FindDialog::Mode::Replace, memo);
}

QString FindAgain(Memo &memo, SearchDirection direction)
{
    if (FindDlg->FindEdit->text().isEmpty())
        return FindText(memo);
    return findNext(memo, FindDlg->options(), direction).note;
}

void GoToLine(Memo &memo)
{
    const qsizetype lines = qMax<qsizetype>(1, memo.lineCount());
    GotoDlg->prepare(lines, memo.lineFromChar(memo.selectionStart()) + 1);
    if (Modal::exec(GotoDlg) != QDialog::Accepted)
        return;
    const qsizetype line = qBound<qsizetype>(1, GotoDlg->lineNumber(), lines) - 1;
    memo.setSelectionStart(qMax<qsizetype>(0, memo.lineIndex(line)));
}

} // namespace Editing
