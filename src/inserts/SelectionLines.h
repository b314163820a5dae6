// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class Memo;
class PageWindow;

// Where a selection begins and ends: 0-based lines, and columns counted in the characters of
// those lines (the end column just after the last selected character).
struct SelectionSpan
{
    qsizetype firstLine = 0;
    qsizetype firstColumn = 0;
    qsizetype lastLine = 0;
    qsizetype lastColumn = 0;
};

SelectionSpan selectionSpan(const Memo &memo);

// text without its leading blanks and tabs.
QString trimLeadingBlanks(QStringView text);

// Hands add the selected part of every line of span, in text order, each without its
// leading blanks and tabs; a part that is then empty is skipped. The lines are read one at a
// time through lineText, never the selected text as a whole, and are taken whole.
void splitSelectedLines(const SelectionSpan &span,
                        const std::function<QString(qsizetype line)> &lineText,
                        const std::function<void(const QString &)> &add);

// The same for the selection of the page's memo. Only positions and lines are read, so the
// selection, its direction and the scroll position stay exactly as they were; pending messages are
// dispatched between lines, and the page cannot close meanwhile.
void splitSelectionLines(PageWindow &page, const std::function<void(const QString &)> &add);

// In one edit, and one undo step: deletes the selection of memo and puts lines in, each
// ended by CR LF, at the start of the line where the selection began; that line's text
// before the selection follows them, joined with the text after the selection. The caret
// then stands at the start of lines[caretLine] (after the last line for lines.size()).
void replaceSelectionWithLines(Memo &memo, const QStringList &lines, qsizetype caretLine);
