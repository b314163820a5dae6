// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pagefile/LineEndMap.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// A page file's bytes as the document's text and back: the encoding, the byte-order mark
// and the line ends of the file, kept so that an unchanged page saves byte for byte.

// Charset: one Qt converts by name, named by the format's charset.
enum class TextEncoding { Utf8, Utf16LittleEndian, Utf16BigEndian, Windows1252, Charset };

// The form a file's text takes in its bytes.
struct TextFormat
{
    TextEncoding encoding = TextEncoding::Utf8;
    bool byteOrderMark = false;
    LineEnding lineEnding = LineEnding::CrLf;
    // Where the file's lines do not all end alike, each line's own end.
    LineEndMap lineEnds;
    // For TextEncoding::Charset, its name as Qt spells it ("Shift_JIS").
    QByteArray charset;
    // A charset the page declared that its bytes do not fit, so it was read as Windows-1252.
    QByteArray unfitCharset;
};

namespace TextCodec {

// Decodes a file's bytes into the document's form: UTF-8 text in which every line end is
// CR LF, ending with one. The file is UTF-8 (with or without a byte-order mark) when valid,
// UTF-16 with a byte-order mark, otherwise in the charset the page declares when its bytes
// fit it exactly, otherwise Windows-1252 one character per byte. A page of plain ASCII that
// declares another charset is taken to be in it, so that what is typed into it is written
// in that charset. A run of Ctrl-Z ending the file is dropped. The format receives the
// encoding, the first line end (CR LF when none) and, where the lines end differently, each
// line's end. A UTF-8 page with CR LF line ends is taken over without a copy.
QByteArray decode(QByteArray bytes, TextFormat &format);

// Decodes a file's bytes in the format's encoding, as decode would have had it found that
// one; false, leaving document empty, when the bytes are not valid in it or would not be
// written back the same. UTF-16 read without a byte-order mark is given one, as only a
// marked file reads back as UTF-16.
bool decodeIn(QByteArray bytes, TextFormat &format, QByteArray &document);

// Encodes document text (UTF-8 with CR LF line ends) for the file: every line end in the
// format's convention, or where the file's lines end differently, each line's as the
// format's map gives it; characters its encoding lacks as "&#N;", counted in references.
// followed, when given and the format has a map, receives the map of the text written.
QByteArray encode(QByteArrayView documentUtf8, const TextFormat &format,
                  LineEndMap *followed = nullptr, qsizetype *references = nullptr);

// The encoding's name as files that store it write it ("utf-8", "utf-16le", "utf-16be",
// "windows-1252", a charset's name in lower case): stable whatever the order of the
// enumeration.
QByteArray encodingName(const TextFormat &format);
// Sets the format's encoding (and charset) to the one the name stands for; false, leaving
// the format as it was, for a name that stands for none.
bool encodingNamed(QByteArrayView name, TextFormat &format);
// The encoding as the status line shows it ("UTF-8", "Shift_JIS").
QString displayName(const TextFormat &format);

} // namespace TextCodec
