// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LineEnds.h"

#include <cstring>

namespace {

// Lone CRs and LFs, found with memchr: pages are long, line ends few.
qsizetype loneLineEnds(const char *d, qsizetype n)
{
    qsizetype lone = 0;
    for (const char *p = d; (p = static_cast<const char *>(std::memchr(p, '\n', d + n - p))); ++p) {
        // Neither loop counts a CR LF pair: "a\nb\r\nc\r" gives 2, the first LF and the last CR.
        // The test for the first byte keeps p[-1] inside the text.
        if (p == d || p[-1] != '\r')
            ++lone;
    }
    for (const char *p = d; (p = static_cast<const char *>(std::memchr(p, '\r', d + n - p))); ++p) {
        if (p + 1 == d + n || p[1] != '\n')
            ++lone;
    }
    return lone;
}

} // namespace

QByteArray withCrLfLineEnds(QByteArray text, FinalLineEnd final)
{
    const char *d = text.constData();
    const qsizetype n = text.size();
    const qsizetype lone = loneLineEnds(d, n);
    // An empty text stays empty. A final lone CR needs nothing added, as the loop below turns it
    // into CR LF.
    const bool endAdded
        = final == FinalLineEnd::Added && n > 0 && d[n - 1] != '\n' && d[n - 1] != '\r';
    if (lone == 0) {
        if (endAdded)
            text += "\r\n";
        return text;
    }
    // The exact size, which the unchecked writes below rely on: each lone end grows by one byte.
    // "a\nb" with an end added takes 3 + 1 + 2 = 6 bytes.
    QByteArray out(n + lone + (endAdded ? 2 : 0), Qt::Uninitialized);
    char *o = out.data();
    // Whole lines are copied between the line ends, which memchr finds.
    const char *end = d + n;
    const auto next = [end](const char *from, char c) {
        const void *found = std::memchr(from, c, end - from);
        return found ? static_cast<const char *>(found) : end;
    };
    const char *p = d;
    const char *nextCr = next(p, '\r');
    const char *nextLf = next(p, '\n');
    while (p < end) {
        const char *lineEnd = qMin(nextCr, nextLf);
        std::memcpy(o, p, lineEnd - p);
        o += lineEnd - p;
        if (lineEnd == end)
            break;
        *o++ = '\r';
        *o++ = '\n';
        // A pair is passed over as one line end, so "\r\r\n" gives two line ends, not three.
        p = lineEnd + (*lineEnd == '\r' && lineEnd + 1 < end && lineEnd[1] == '\n' ? 2 : 1);
        // A search is repeated only once its last find has been passed: a text without CRs is
        // searched for them once, not again at each line.
        if (nextCr < p)
            nextCr = next(p, '\r');
        if (nextLf < p)
            nextLf = next(p, '\n');
    }
    if (endAdded) {
        *o++ = '\r';
        *o++ = '\n';
    }
    return out;
}

LineWidths widestLine(QByteArrayView crlfText, int tabWidth)
{
    const char *d = crlfText.data();
    const char *end = d + crlfText.size();
    LineWidths widest;
    for (const char *line = d; line < end;) {
        const char *lineEnd = static_cast<const char *>(std::memchr(line, '\n', end - line));
        if (!lineEnd)
            lineEnd = end;
        const qsizetype bytes
            = lineEnd - line - (lineEnd < end && lineEnd > line && lineEnd[-1] == '\r');
        // Each tab adds tabWidth - 1 to its own byte, wherever it stands: at width 8, a last line
        // "a\tb" counts 3 + 7 = 10 columns. That is never less than the tab really takes.
        qsizetype columns = lineEnd - line;
        for (const char *tab = line;
             (tab = static_cast<const char *>(std::memchr(tab, '\t', lineEnd - tab))); ++tab)
            columns += tabWidth - 1;
        // The two maxima are kept apart and may come from different lines: one with many tabs can
        // be the widest in columns but not in bytes.
        widest.bytes = qMax(widest.bytes, bytes);
        widest.columns = qMax(widest.columns, columns);
        line = lineEnd + 1;
    }
    return widest;
}

qsizetype widestLineColumns(QByteArrayView crlfText, int tabWidth)
{
    return widestLine(crlfText, tabWidth).columns;
}
