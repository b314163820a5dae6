// SPDX-License-Identifier: GPL-3.0-or-later
#include "inserts/SelectionLines.h"

#include "pages/CloseHold.h"
#include "pages/PageWindow.h"
#include "platform/Memo.h"
#include "platform/PendingMessages.h"

// Takes a memo's selection apart into trimmed pieces of lines and puts a list of lines back in its
// place. selectionSpan turns character positions into lines and columns, splitSelectedLines cuts
// the pieces using only that span and a line reader, and splitSelectionLines joins the two for a
// page. replaceSelectionWithLines works on its own from the memo's current selection.
SelectionSpan selectionSpan(const Memo &memo)
{
    const qsizetype start = memo.selectionStart();
    const qsizetype end = start + memo.selectionLength();
    SelectionSpan span;
    span.firstLine = memo.lineFromChar(start);
    span.firstColumn = start - memo.lineIndex(span.firstLine);
    span.lastLine = memo.lineFromChar(end);
    span.lastColumn = end - memo.lineIndex(span.lastLine);
    return span;
}

QString trimLeadingBlanks(QStringView text)
{
    qsizetype skip = 0;
    while (skip < text.size() && (text[skip] == u' ' || text[skip] == u'\t'))
        ++skip;
    return text.sliced(skip).toString();
}

void splitSelectedLines(const SelectionSpan &span,
                        const std::function<QString(qsizetype line)> &lineText,
                        const std::function<void(const QString &)> &add)
{
    const auto take = [&add](QStringView piece) {
        const QString text = trimLeadingBlanks(piece);
        if (!text.isEmpty())
            add(text);
    };
    // A piece that starts past the end of its line is empty.
    const auto piece = [](const QString &line, qsizetype from, qsizetype length) {
        // Both bounds are clamped because sliced requires a range inside the string. In a line of
        // 5 characters, a start of 8 becomes 5 and the length 0.
        from = qBound<qsizetype>(0, from, line.size());
        return QStringView(line).sliced(from, qBound<qsizetype>(0, length, line.size() - from));
    };
    const QString first = lineText(span.firstLine);
    if (span.lastLine > span.firstLine) {
        take(piece(first, span.firstColumn, first.size()));
        for (qsizetype line = span.firstLine + 1; line < span.lastLine; ++line)
            take(lineText(line));
        const QString last = lineText(span.lastLine);
        take(piece(last, 0, span.lastColumn));
    } else {
        take(piece(first, span.firstColumn, span.lastColumn - span.firstColumn));
    }
}

void splitSelectionLines(PageWindow &page, const std::function<void(const QString &)> &add)
{
    const Memo &memo = *page.memo;
    const CloseHold hold(page);
    // The span is measured once, before the first line is read, so messages dispatched during the
    // walk do not move its ends.
    splitSelectedLines(
        selectionSpan(memo),
        [&memo](qsizetype line) {
            Platform::dispatchPendingMessages();
            return memo.lineText(line);
        },
        add);
}

// With "cd" selected in "abcdef" and the single line "x", the block is "x", CR LF, "ab"; it
// replaces "abcd" and leaves "x" above "abef". A caretLine of 0 puts the caret before "x", and 1
// puts it before "abef".
void replaceSelectionWithLines(Memo &memo, const QStringList &lines, qsizetype caretLine)
{
    const qsizetype start = memo.selectionStart();
    const qsizetype end = start + memo.selectionLength();
    const qsizetype line = memo.lineFromChar(start);
    const qsizetype lineStart = memo.lineIndex(line);

    QString block;
    qsizetype caret = lineStart;
    qsizetype size = start - lineStart;
    for (const QString &text : lines)
        size += text.size() + 2;
    block.reserve(size);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        block += lines[i];
        block += QStringLiteral("\r\n");
        if (i < caretLine)
            caret = lineStart + block.size();
    }
    // The text before the selection is copied into the block now, since the replacement below
    // starts at the line start and removes it.
    block += memo.lineText(line).first(start - lineStart);

    // The change is told once the caret is in place, so the status line shows where it is.
    Memo::ChangeBatch batch(memo);
    memo.setSelectionStart(lineStart);
    memo.setSelectionLength(end - lineStart);
    memo.replaceSelectedText(block);
    memo.setSelectionStart(caret);
}
