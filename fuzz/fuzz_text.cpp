// SPDX-License-Identifier: GPL-3.0-or-later
// Strip tags and attribute escaping, against what they promise.
#include "Check.h"
#include "markup/StripTags.h"
#include "markup/Wrap.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size)
{
    if (size < 2)
        return 0;
    const QString line
        = QString::fromUtf8(reinterpret_cast<const char *>(data + 2), qsizetype(size - 2));
    const qsizetype column = data[0] % (line.size() + 1);
    const qsizetype selected = data[1];
    const StrippedLine stripped = stripTagsInLine(line, column, selected);
    // Only characters of the selection go, and what goes is counted.
    FUZZ_CHECK(stripped.removed >= 0 && stripped.removed <= stripped.passed);
    FUZZ_CHECK(stripped.passed <= qMin(selected, line.size() - column));
    FUZZ_CHECK(stripped.text.size() == line.size() - stripped.removed);
    FUZZ_CHECK(stripped.text.left(column) == line.left(column));
    FUZZ_CHECK(stripped.text.mid(column + stripped.passed - stripped.removed)
               == line.mid(column + stripped.passed));

    // Escaped, the text holds no double quote and reads back as it was.
    const QString escaped = escapeAttribute(line);
    FUZZ_CHECK(!escaped.contains(u'"'));
    QString back = escaped;
    back.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    back.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    FUZZ_CHECK(back == line);
    return 0;
}
