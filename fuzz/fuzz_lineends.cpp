// SPDX-License-Identifier: GPL-3.0-or-later
// Line ends against a plain model: every lone CR, lone LF and CR LF becomes CR LF.
#include "Check.h"
#include "platform/LineEnds.h"

#include <QList>

namespace {
QByteArray model(const QByteArray &text, bool addFinal)
{
    QByteArray out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text.at(i);
        if (c == '\r' || c == '\n') {
            out += "\r\n";
            if (c == '\r' && i + 1 < text.size() && text.at(i + 1) == '\n')
                ++i;
        } else {
            out += c;
        }
    }
    if (addFinal && !out.isEmpty() && !out.endsWith("\r\n"))
        out += "\r\n";
    return out;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size)
{
    if (size == 0)
        return 0;
    const bool addFinal = data[0] & 1;
    const QByteArray text(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const QByteArray converted
        = withCrLfLineEnds(text, addFinal ? FinalLineEnd::Added : FinalLineEnd::AsIs);
    FUZZ_CHECK(converted == model(text, addFinal));
    // Each tab counts a whole tab stop, every other byte of the line one.
    // The bytes leave the line end out.
    qsizetype widest = 0;
    qsizetype longest = 0;
    for (const QByteArray &line : converted.split('\n')) {
        widest = qMax(widest, line.size() + line.count('\t') * 7);
        longest = qMax(longest, line.size() - qsizetype(line.endsWith('\r')));
    }
    const LineWidths measured = widestLine(converted, 8);
    FUZZ_CHECK(measured.columns == widest && measured.bytes == longest);
    FUZZ_CHECK(widestLineColumns(converted, 8) == widest);
    return 0;
}
