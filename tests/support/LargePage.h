// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Utf16Index.h"

#include <QString>
#include <vector>

// Plain text around a page's own that gives the page more characters outside ASCII than the
// memo's own index keeps, so that its positions are counted by the edit control's index.
// Every line of it holds lone surrogates (as a page kept from a malformed UTF-16 file does) at
// its start and end and a surrogate pair, so they stand near the start, in the middle and at
// the end of the page wherever the page's own text is put.
namespace LargePage {

struct Placement
{
    const char *name;
    QString before; // ends with a line end
    QString after; // starts with one
};

inline const QString &padding()
{
    static const QString text = [] {
        const QString line = QChar(0xDC00) + QStringLiteral("жé中").repeated(32)
            + QStringLiteral("😀") + QChar(0xD800) + QStringLiteral("\r\n");
        // Each character of the line but its line end is one entry of the memo's own index.
        const qsizetype perLine = 32 * 3 + 3;
        return line.repeated(qsizetype(Utf16Index::MaximumEntries) / perLine + 2);
    }();
    return text;
}

// The page's text first, in the middle and last.
inline std::vector<Placement> placements()
{
    const QString &all = padding();
    const qsizetype half = all.indexOf(QStringLiteral("\r\n"), all.size() / 2) + 2;
    return { { "at the start of a large page", QString(), QStringLiteral("\r\n") + all },
             { "in the middle of a large page", all.left(half),
               QStringLiteral("\r\n") + all.mid(half) },
             { "at the end of a large page", all, QString() } };
}

} // namespace LargePage
