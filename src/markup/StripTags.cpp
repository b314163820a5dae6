// SPDX-License-Identifier: GPL-3.0-or-later
#include "markup/StripTags.h"

#include "markup/Wrap.h"
#include "pages/CloseHold.h"
#include "pages/PageHost.h"
#include "pages/PageWindow.h"
#include "platform/Memo.h"
#include "platform/PendingMessages.h"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QPointer>

StrippedLine stripTagsInLine(const QString &line, qsizetype column, qsizetype selected)
{
    StrippedLine result;
    const qsizetype size = line.size();
    column = qBound<qsizetype>(0, column, size);
    const qsizetype end = qMin(size, column + qMax<qsizetype>(0, selected));
    result.text.reserve(size);
    result.text.append(QStringView(line).first(column));

    // The nearest ">" at or after the scan, found once and reused by every "<" before it, so
    // a line full of stray "<" is still scanned in one pass.
    qsizetype close = -1;
    qsizetype copiedUpTo = column;
    for (qsizetype at = column; at < end; ++at) {
        if (line.at(at) != u'<')
            continue;
        if (close < at) {
            close = line.indexOf(u'>', at);
            if (close < 0)
                break;
        }
        // Every later "<" before it would find the same ">", so no further tag fits.
        if (close >= end)
            break;
        result.text.append(QStringView(line).sliced(copiedUpTo, at - copiedUpTo));
        result.removed += close - at + 1;
        copiedUpTo = close + 1;
        at = close;
    }
    result.text.append(QStringView(line).sliced(copiedUpTo));
    result.passed = end - column;
    return result;
}

void stripTags(PageWindow &page, const PageCommand &command, Qt::MouseButton)
{
    Memo &memo = *page.memo;
    const qsizetype start = memo.selectionStart();
    const qsizetype length = memo.selectionLength();
    {
        CloseHold hold(page);
        // One change notification and one undo step for the whole strip, after the new
        // selection is set: the page's change handling (and a save reminder it may show)
        // never runs halfway.
        Memo::ChangeBatch batch(memo);
        qsizetype removed = 0;
        if (length > 0) {
            // The lines are stripped one by one and written back as one block, so the strip
            // is one edit and one undo step, however many lines it spans.
            const qsizetype firstLine = memo.lineFromChar(start);
            qsizetype line = firstLine;
            qsizetype column = start - memo.lineIndex(line);
            qsizetype passed = 0;
            QString block;
            qsizetype replaced = 0; // how much of the text the block stands for
            while (passed < length && line < memo.lineCount()) {
                Platform::dispatchPendingMessages();
                if (line > firstLine) {
                    block += QStringLiteral("\r\n");
                    replaced += 2;
                }
                const QString text = memo.lineText(line);
                const StrippedLine stripped = stripTagsInLine(text, column, length - passed);
                block += stripped.text;
                replaced += text.size();
                passed += stripped.passed;
                removed += stripped.removed;
                if (passed < length) {
                    // The line end is two characters of the selection.
                    passed += 2;
                    ++line;
                    column = 0;
                }
            }
            memo.setSelectionStart(memo.lineIndex(firstLine));
            memo.setSelectionLength(replaced);
            memo.replaceSelectedText(block);
        }
        memo.setSelectionStart(start);
        memo.setSelectionLength(length - removed);
    }
    promoteMenuItem(page, command);
    page.host().updateEditMenus();
}
