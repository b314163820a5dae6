// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Text in the charsets Qt converts by name (Shift_JIS, KOI8-R, ISO-8859-2, ...), held to
// the page file's promise: a file is read in a charset only when its bytes come back from
// the text exactly, and text is written so that it reads back the same.
namespace CharsetConversion {

// The charset's name as Qt gives it ("Shift_JIS" for "sjis"), or an empty name when Qt does
// not know it or it cannot hold HTML: a charset in which printable ASCII, tab, CR and LF are
// not themselves (UTF-7, HZ, EBCDIC) would let a page's markup change as it is read.
QByteArray canonicalName(QByteArrayView name);

// The bytes as text in the charset; false when they are not valid in it or do not encode
// back to exactly themselves.
bool decodeExactly(QByteArrayView bytes, QByteArrayView charset, QString &text);

// The text in the charset. A character the charset cannot hold, or holds only as another
// character, is written as "&#N;"; references counts them.
QByteArray encode(const QString &text, QByteArrayView charset, qsizetype &references);

} // namespace CharsetConversion
