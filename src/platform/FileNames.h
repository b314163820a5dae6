// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The length of the strict UTF-8 sequence at p (no overlong forms, no surrogates, nothing
// above U+10FFFF, nothing cut off), or 0 where p starts none. p < end.
int utf8SequenceLength(const unsigned char *p, const unsigned char *end);

// The character a Windows-1252 byte stands for; the five bytes it leaves undefined keep
// their C1 code points.
char16_t windows1252Character(unsigned char byte);

// File names as the system has them: bytes, most often UTF-8. A name that is not valid
// UTF-8 must still open and save the very file it names, and show readably.
namespace FileNames {

// The name's bytes, and the name of bytes: each byte that is not part of valid UTF-8 is kept
// as one of the code units U+DC80..U+DCFF, which no valid text holds, so the two are exact
// inverses for every name.
QByteArray encode(const QString &name);
QString decode(QByteArrayView bytes);

// True when the name holds bytes that are not valid UTF-8.
bool hasRawBytes(const QString &name);

// The name for people: each byte that is not valid UTF-8 shown as its Windows-1252
// character, as names from older systems mostly mean it.
QString readable(const QString &name);

// The name as Qt's own decoding of its bytes gives it, and with it file dialogs and other
// programs: each byte that is not valid UTF-8 as U+FFFD, so that several names may look
// alike and none of them can be reached by it.
QString lossy(const QString &name);

} // namespace FileNames
