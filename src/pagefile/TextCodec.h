// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>

// A page file's bytes as the document's text and back: the encoding, the byte-order mark
// and the line ends of the file, kept so that an unchanged page saves byte for byte.

enum class TextEncoding { Utf8, Utf16LittleEndian, Utf16BigEndian, Windows1252 };
enum class LineEnding { CrLf, Lf, Cr };

// The form a file's text takes in its bytes.
struct TextFormat
{
    TextEncoding encoding = TextEncoding::Utf8;
    bool byteOrderMark = false;
    LineEnding lineEnding = LineEnding::CrLf;
};

namespace TextCodec {

// Decodes a file's bytes into the document's form: UTF-8 text in which every line end is
// CR LF, ending with one. The file is UTF-8 (with or without a byte-order mark) when valid,
// UTF-16 with a byte-order mark, otherwise Windows-1252 one character per byte. A run of
// Ctrl-Z ending the file is dropped. The format receives the encoding and the first line
// end (CR LF when none). A UTF-8 page with CR LF line ends is taken over without a copy.
QByteArray decode(QByteArray bytes, TextFormat &format);

// Encodes document text (UTF-8 with CR LF line ends) for the file: every line end in the
// format's convention, characters its encoding lacks as "&#N;".
QByteArray encode(QByteArrayView documentUtf8, const TextFormat &format);

// The encoding's name as files that store it write it ("utf-8", "utf-16le", "utf-16be",
// "windows-1252"): stable whatever the order of the enumeration.
QByteArray encodingName(TextEncoding encoding);
// The encoding that name stands for; false for any other name.
bool encodingNamed(QByteArrayView name, TextEncoding &encoding);

} // namespace TextCodec
