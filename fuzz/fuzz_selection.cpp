// SPDX-License-Identifier: GPL-3.0-or-later
// The selection splitter on the real memo, lone surrogates included, against the selected
// text cut at its line ends: the same pieces, each without its leading blanks and tabs,
// empty ones left out. Putting lines in place of the selection then keeps the text before it.
#include "Check.h"
#include "MemoHarness.h"
#include "inserts/SelectionLines.h"
#include "pagefile/TextCodec.h"
#include "platform/Utf16Index.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size)
{
    if (size < 4)
        return 0;
    TextFormat format;
    const QByteArray document = TextCodec::decode(
        QByteArray(reinterpret_cast<const char *>(data + 4), qsizetype(size - 4)), format);
    memo->setDocumentUtf8(document);
    const QString text = Utf16Index::decode(document);
    FUZZ_CHECK(memo->textLength() == text.size());
    if (text.isEmpty())
        return 0;
    qsizetype start = (data[0] | data[1] << 8) % (text.size() + 1);
    qsizetype end = qMin(text.size(), start + (data[2] | data[3] << 8) % (text.size() + 1));
    // Commands never stand between CR and LF, nor between the halves of a surrogate pair.
    const auto legal = [&](qsizetype &at) {
        if (at > 0 && at < text.size()
            && ((text[at - 1] == u'\r' && text[at] == u'\n')
                || (text[at - 1].isHighSurrogate() && text[at].isLowSurrogate())))
            ++at;
    };
    legal(start);
    legal(end);
    memo->setSelectionStart(start);
    memo->setSelectionLength(end - start);
    FUZZ_CHECK(memo->selectionStart() == start && memo->selectionLength() == end - start);
    FUZZ_CHECK(memo->selectedText() == text.mid(start, end - start));

    QStringList pieces;
    splitSelectedLines(
        selectionSpan(*memo), [](qsizetype line) { return memo->lineText(line); },
        [&pieces](const QString &piece) { pieces.append(piece); });
    QStringList expected;
    for (const QString &line : text.mid(start, end - start).split(QStringLiteral("\r\n"))) {
        const QString piece = trimLeadingBlanks(line);
        if (!piece.isEmpty())
            expected.append(piece);
    }
    FUZZ_CHECK(pieces == expected);

    const qsizetype lineStart = memo->lineIndex(memo->lineFromChar(start));
    replaceSelectionWithLines(*memo, pieces, 0);
    const QString before = text.mid(lineStart, start - lineStart);
    const QString after = text.mid(end);
    FUZZ_CHECK(memo->memoText()
               == text.first(lineStart)
                   + (pieces.isEmpty()
                          ? QString()
                          : pieces.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"))
                   + before + after);
    return 0;
}
