// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pagefile/LineEndMap.h"

#include <QByteArray>
#include <QByteArrayView>

// A page file's bytes as the document's text and back: the encoding, the byte-order mark
// and the line ends of the file, kept so that an unchanged page saves byte for byte.

enum class TextEncoding { Utf8, Utf16LittleEndian, Utf16BigEndian, Windows1252 };

// The form a file's text takes in its bytes.
struct TextFormat
{
    TextEncoding encoding = TextEncoding::Utf8;
    bool byteOrderMark = false;
    LineEnding lineEnding = LineEnding::CrLf;
    // Where the file's lines do not all end alike, each line's own end.
    LineEndMap lineEnds;
};

namespace TextCodec {

// Decodes a file's bytes into the document's form: UTF-8 text in which every line end is
// CR LF, ending with one. The file is UTF-8 (with or without a byte-order mark) when valid,
// UTF-16 with a byte-order mark, otherwise Windows-1252 one character per byte. A run of
// Ctrl-Z ending the file is dropped. The format receives the encoding, the first line end
// (CR LF when none) and, where the lines end differently, each line's end. A UTF-8 page with CR LF
// line ends is taken over without a copy.
QByteArray decode(QByteArray bytes, TextFormat &format);

// Encodes document text (UTF-8 with CR LF line ends) for the file: every line end in the
// format's convention, or where the file's lines end differently, each line's as the
// format's map gives it; characters its encoding lacks as "&#N;". followed, when given and
// the format has a map, receives the map of the text written.
QByteArray encode(QByteArrayView documentUtf8, const TextFormat &format,
                  LineEndMap *followed = nullptr);

// The length in bytes of the longest line of document text (CR LF line ends), line end
// left out.
qsizetype longestLine(QByteArrayView documentUtf8);

// The encoding's name as files that store it write it ("utf-8", "utf-16le", "utf-16be",
// "windows-1252"): stable whatever the order of the enumeration.
QByteArray encodingName(TextEncoding encoding);
// The encoding that name stands for; false for any other name.
bool encodingNamed(QByteArrayView name, TextEncoding &encoding);

} // namespace TextCodec
