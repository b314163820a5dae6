// SPDX-License-Identifier: GPL-3.0-or-later
// Written by hand rather than through QStringDecoder/QStringEncoder or iconv: a page must
// save back byte for byte, and those replace or refuse what they cannot map (a lone UTF-16
// surrogate, an odd final byte, the five bytes Windows-1252 leaves undefined), while Qt
// knows Windows-1252 only when built with ICU.
#include "pagefile/TextCodec.h"

#include "platform/Ascii.h"
#include "platform/FileNames.h"
#include "platform/LineEnds.h"
#include "platform/Utf16Index.h"

#include <QChar>
#include <QString>

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

constexpr char CtrlZ = 0x1a;

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF, nothing cut off.
bool isValidUtf8(QByteArrayView bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto *end = p + bytes.size();
    while (p < end) {
        p = skipAscii(p, end);
        if (p == end)
            break;
        const int length = utf8SequenceLength(p, end);
        if (length == 0)
            return false;
        p += length;
    }
    return true;
}

// Each byte as one character, written as UTF-8.
QByteArray windows1252AsUtf8(QByteArrayView bytes)
{
    QByteArray out(bytes.size() * 3, Qt::Uninitialized);
    char *o = out.data();
    for (const char byte : bytes) {
        const char16_t u = windows1252Character(static_cast<unsigned char>(byte));
        if (u < 0x80) {
            *o++ = char(u);
        } else if (u < 0x800) {
            *o++ = char(0xc0 | (u >> 6));
            *o++ = char(0x80 | (u & 0x3f));
        } else {
            *o++ = char(0xe0 | (u >> 12));
            *o++ = char(0x80 | ((u >> 6) & 0x3f));
            *o++ = char(0x80 | (u & 0x3f));
        }
    }
    out.truncate(o - out.data());
    return out;
}

// UTF-16 code units, a final odd byte taken as a unit whose other byte is zero, as the
// document's UTF-8. A surrogate without its partner keeps its code unit, in the three-byte
// form UTF-8 would give it, so that saving writes the same unit back.
QByteArray utf8FromUtf16(QByteArrayView bytes, bool bigEndian)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype count = (bytes.size() + 1) / 2;
    auto unit = [&](qsizetype i) -> char16_t {
        const unsigned first = p[2 * i];
        const unsigned second = 2 * i + 1 < bytes.size() ? p[2 * i + 1] : 0;
        return char16_t(bigEndian ? (first << 8 | second) : (second << 8 | first));
    };
    QByteArray out(count * 3, Qt::Uninitialized);
    char *o = out.data();
    for (qsizetype i = 0; i < count; ++i) {
        char32_t c = unit(i);
        if (QChar::isHighSurrogate(c) && i + 1 < count && QChar::isLowSurrogate(unit(i + 1)))
            c = QChar::surrogateToUcs4(char16_t(c), unit(++i));
        if (c < 0x80) {
            *o++ = char(c);
        } else if (c < 0x800) {
            *o++ = char(0xc0 | (c >> 6));
            *o++ = char(0x80 | (c & 0x3f));
        } else if (c < 0x10000) {
            *o++ = char(0xe0 | (c >> 12));
            *o++ = char(0x80 | ((c >> 6) & 0x3f));
            *o++ = char(0x80 | (c & 0x3f));
        } else {
            *o++ = char(0xf0 | (c >> 18));
            *o++ = char(0x80 | ((c >> 12) & 0x3f));
            *o++ = char(0x80 | ((c >> 6) & 0x3f));
            *o++ = char(0x80 | (c & 0x3f));
        }
    }
    out.truncate(o - out.data());
    return out;
}

LineEnding firstLineEnding(QByteArrayView text)
{
    const char *d = text.data();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (d[i] == '\n')
            return LineEnding::Lf;
        if (d[i] == '\r')
            return (i + 1 < n && d[i + 1] == '\n') ? LineEnding::CrLf : LineEnding::Cr;
    }
    return LineEnding::CrLf;
}

void appendReference(QByteArray &out, char32_t codePoint)
{
    out += "&#";
    out += QByteArray::number(uint(codePoint));
    out += ';';
}

// The byte 0x80..0x9F that stands for c in Windows-1252, or 0.
char windows1252Byte(char16_t c)
{
    for (int byte = 0x80; byte < 0xa0; ++byte) {
        if (windows1252Character(uchar(byte)) == c)
            return char(byte);
    }
    return 0;
}

QByteArray toWindows1252(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    const QChar *d = text.constData();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = d[i].unicode();
        if (c < 0x80 || (c >= 0xa0 && c <= 0xff)) {
            out += char(c);
            continue;
        }
        if (const char byte = windows1252Byte(c)) {
            out += byte;
            continue;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < n && d[i + 1].isLowSurrogate()) {
            appendReference(out, QChar::surrogateToUcs4(c, d[i + 1].unicode()));
            ++i;
        } else {
            appendReference(out, c);
        }
    }
    return out;
}

QByteArray toUtf16(const QString &text, bool bigEndian, bool byteOrderMark)
{
    QByteArray out;
    out.reserve((text.size() + 1) * 2);
    auto put = [&](char16_t unit) {
        if (bigEndian) {
            out += char(unit >> 8);
            out += char(unit & 0xff);
        } else {
            out += char(unit & 0xff);
            out += char(unit >> 8);
        }
    };
    if (byteOrderMark)
        put(0xfeff);
    for (const QChar c : text)
        put(c.unicode());
    return out;
}

// The document's CR LF pairs as the file's line ends.
QByteArray withLineEnding(QByteArrayView crLfText, LineEnding ending)
{
    if (ending == LineEnding::CrLf)
        return crLfText.toByteArray();
    const char *p = crLfText.data();
    const qsizetype n = crLfText.size();
    QByteArray out(n, Qt::Uninitialized);
    char *o = out.data();
    for (qsizetype i = 0; i < n; ++i) {
        if (p[i] == '\r' && i + 1 < n && p[i + 1] == '\n') {
            *o++ = ending == LineEnding::Lf ? '\n' : '\r';
            ++i;
        } else {
            *o++ = p[i];
        }
    }
    out.truncate(o - out.data());
    return out;
}

struct NamedEncoding
{
    TextEncoding encoding;
    const char *name;
};
// IANA's names in lower case. Files keep them, so they must never change.
constexpr NamedEncoding EncodingNames[] = {
    { TextEncoding::Utf8, "utf-8" },
    { TextEncoding::Utf16LittleEndian, "utf-16le" },
    { TextEncoding::Utf16BigEndian, "utf-16be" },
    { TextEncoding::Windows1252, "windows-1252" },
};

} // namespace

namespace TextCodec {

QByteArray decode(QByteArray bytes, TextFormat &format)
{
    const auto *b = reinterpret_cast<const unsigned char *>(bytes.constData());
    // Every file that starts with a UTF-16 byte-order mark is read as UTF-16, keeping its
    // code units even where they are malformed: as Windows-1252 it would be saved with a
    // mark again and read back as UTF-16, another text.
    const bool utf16
        = bytes.size() >= 2 && ((b[0] == 0xff && b[1] == 0xfe) || (b[0] == 0xfe && b[1] == 0xff));
    QByteArray text;
    if (utf16) {
        const bool bigEndian = b[0] == 0xfe;
        format.encoding
            = bigEndian ? TextEncoding::Utf16BigEndian : TextEncoding::Utf16LittleEndian;
        format.byteOrderMark = true;
        text = utf8FromUtf16(QByteArrayView(bytes).sliced(2), bigEndian);
        bytes = QByteArray();
        qsizetype end = text.size();
        while (end > 0 && text.at(end - 1) == char(CtrlZ))
            --end;
        text.truncate(end);
    } else {
        qsizetype end = bytes.size();
        while (end > 0 && bytes.at(end - 1) == char(CtrlZ))
            --end;
        bytes.truncate(end);
        const bool mark = bytes.startsWith("\xef\xbb\xbf");
        if (isValidUtf8(QByteArrayView(bytes).sliced(mark ? 3 : 0))) {
            format.encoding = TextEncoding::Utf8;
            format.byteOrderMark = mark;
            if (mark)
                bytes.remove(0, 3);
            text = std::move(bytes);
        } else {
            format.encoding = TextEncoding::Windows1252;
            format.byteOrderMark = false;
            text = windows1252AsUtf8(bytes);
            bytes = QByteArray();
        }
    }
    format.lineEnding = firstLineEnding(text);
    format.lineEnds = LineEndMap::of(text);
    return withCrLfLineEnds(std::move(text), FinalLineEnd::Added);
}

QByteArray encode(QByteArrayView documentUtf8, const TextFormat &format, LineEndMap *followed)
{
    QByteArray text = format.lineEnds.isEmpty()
        ? withLineEnding(documentUtf8, format.lineEnding)
        : format.lineEnds.withLineEnds(documentUtf8, format.lineEnding, followed);
    switch (format.encoding) {
    case TextEncoding::Utf8:
        return format.byteOrderMark ? text.prepend("\xef\xbb\xbf") : text;
    case TextEncoding::Utf16LittleEndian:
    case TextEncoding::Utf16BigEndian:
        return toUtf16(Utf16Index::decode(text), format.encoding == TextEncoding::Utf16BigEndian,
                       format.byteOrderMark);
    case TextEncoding::Windows1252:
        return toWindows1252(Utf16Index::decode(text));
    }
    return text;
}

qsizetype longestLine(QByteArrayView documentUtf8)
{
    const char *p = documentUtf8.data();
    const char *end = p + documentUtf8.size();
    qsizetype longest = 0;
    while (p < end) {
        const auto *lf = static_cast<const char *>(std::memchr(p, '\n', end - p));
        const char *lineEnd = lf ? lf : end;
        longest = std::max<qsizetype>(longest, lineEnd - p - (lf && lf > p && lf[-1] == '\r'));
        p = lineEnd + 1;
    }
    return longest;
}

QByteArray encodingName(TextEncoding encoding)
{
    for (const NamedEncoding &named : EncodingNames) {
        if (named.encoding == encoding)
            return named.name;
    }
    return {};
}

bool encodingNamed(QByteArrayView name, TextEncoding &encoding)
{
    for (const NamedEncoding &named : EncodingNames) {
        if (name == named.name) {
            encoding = named.encoding;
            return true;
        }
    }
    return false;
}

} // namespace TextCodec
