// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8, UTF-16 and Windows-1252 are written by hand rather than through
// QStringDecoder/QStringEncoder or iconv: a page must save back byte for byte, and those
// replace or refuse what they cannot map (a lone UTF-16 surrogate, an odd final byte, the
// five bytes Windows-1252 leaves undefined), while Qt knows Windows-1252 only when built
// with ICU. Every other charset goes through Qt, and only for bytes it gives back exactly.
#include "pagefile/TextCodec.h"

#include "pagefile/CharsetConversion.h"
#include "pagefile/CharsetDeclaration.h"

#include "platform/Ascii.h"
#include "platform/FileNames.h"
#include "platform/LineEnds.h"
#include "platform/Utf16Index.h"

#include <QChar>
#include <QString>

#include <algorithm>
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

QByteArray toWindows1252(const QString &text, qsizetype &references)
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
        ++references;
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

// A declared name as browsers take it: the Latin-1 and ASCII names stand for Windows-1252.
bool meansWindows1252(QByteArrayView name)
{
    static constexpr const char *Labels[]
        = { "windows-1252",   "cp1252",          "x-cp1252",   "iso-8859-1", "iso8859-1",
            "iso_8859-1",     "iso_8859-1:1987", "iso-ir-100", "l1",         "latin1",
            "csisolatin1",    "cp819",           "ibm819",     "us-ascii",   "ascii",
            "ansi_x3.4-1968", "iso88591" };
    const QByteArray label = name.trimmed().toByteArray().toLower();
    return std::any_of(std::begin(Labels), std::end(Labels),
                       [&](const char *known) { return label == known; });
}

// The page's own charset when its bytes fit it exactly: the format and the text.
bool declaredCharset(QByteArrayView bytes, TextFormat &format, QByteArray &text)
{
    const CharsetDeclaration::Found declared = CharsetDeclaration::find(bytes);
    if (!declared.isFound())
        return false;
    if (meansWindows1252(declared.name)) {
        format.encoding = TextEncoding::Windows1252;
        text = windows1252AsUtf8(bytes);
        return true;
    }
    const QByteArray charset = CharsetConversion::canonicalName(declared.name);
    const QByteArray lower = charset.toLower();
    QString decoded;
    if (charset.isEmpty() || lower.startsWith("utf-")
        || !CharsetConversion::decodeExactly(bytes, charset, decoded)) {
        format.unfitCharset = declared.name;
        return false;
    }
    format.encoding = TextEncoding::Charset;
    format.charset = charset;
    text = decoded.toUtf8();
    return true;
}

QByteArray withoutFinalCtrlZ(QByteArray text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == char(CtrlZ))
        --end;
    text.truncate(end);
    return text;
}

QByteArray documentForm(QByteArray text, TextFormat &format)
{
    format.lineEnding = firstLineEnding(text);
    format.lineEnds = LineEndMap::of(text);
    // Lines that all end alike in CR LF, as most pages' do, are in the document's form but
    // perhaps for the last one: the map's look found no lone CR or LF, so none is sought again.
    if (format.lineEnds.isEmpty() && format.lineEnding == LineEnding::CrLf) {
        if (!text.isEmpty() && !text.endsWith('\n'))
            text += "\r\n";
        return text;
    }
    return withCrLfLineEnds(std::move(text), FinalLineEnd::Added);
}

} // namespace

namespace TextCodec {

QByteArray decode(QByteArray bytes, TextFormat &format)
{
    const auto *b = reinterpret_cast<const unsigned char *>(bytes.constData());
    format.charset.clear();
    format.unfitCharset.clear();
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
        text = withoutFinalCtrlZ(utf8FromUtf16(QByteArrayView(bytes).sliced(2), bigEndian));
        bytes = QByteArray();
    } else {
        bytes = withoutFinalCtrlZ(std::move(bytes));
        const bool mark = bytes.startsWith("\xef\xbb\xbf");
        const auto *start = reinterpret_cast<const unsigned char *>(bytes.constData());
        const bool ascii = !mark && skipAscii(start, start + bytes.size()) == start + bytes.size();
        format.byteOrderMark = false;
        if (ascii && declaredCharset(bytes, format, text)) {
            bytes = QByteArray();
        } else if (isValidUtf8(QByteArrayView(bytes).sliced(mark ? 3 : 0))) {
            // Plain ASCII that declares what does not fit it is UTF-8 with nothing to say.
            format.unfitCharset.clear();
            format.encoding = TextEncoding::Utf8;
            format.byteOrderMark = mark;
            if (mark)
                bytes.remove(0, 3);
            text = std::move(bytes);
        } else if (!declaredCharset(bytes, format, text)) {
            format.encoding = TextEncoding::Windows1252;
            text = windows1252AsUtf8(bytes);
            bytes = QByteArray();
        }
    }
    return documentForm(std::move(text), format);
}

bool decodeIn(QByteArray bytes, TextFormat &format, QByteArray &document)
{
    document.clear();
    format.unfitCharset.clear();
    QByteArray text;
    switch (format.encoding) {
    case TextEncoding::Utf8:
        bytes = withoutFinalCtrlZ(std::move(bytes));
        format.byteOrderMark = bytes.startsWith("\xef\xbb\xbf");
        if (format.byteOrderMark)
            bytes.remove(0, 3);
        if (!isValidUtf8(bytes))
            return false;
        text = std::move(bytes);
        break;
    case TextEncoding::Utf16LittleEndian:
    case TextEncoding::Utf16BigEndian: {
        const bool bigEndian = format.encoding == TextEncoding::Utf16BigEndian;
        if (bytes.startsWith(bigEndian ? "\xfe\xff" : "\xff\xfe"))
            bytes.remove(0, 2);
        format.byteOrderMark = true;
        text = withoutFinalCtrlZ(utf8FromUtf16(bytes, bigEndian));
        break;
    }
    case TextEncoding::Windows1252:
        format.byteOrderMark = false;
        text = windows1252AsUtf8(withoutFinalCtrlZ(std::move(bytes)));
        break;
    case TextEncoding::Charset: {
        format.byteOrderMark = false;
        QString decoded;
        if (!CharsetConversion::decodeExactly(withoutFinalCtrlZ(std::move(bytes)), format.charset,
                                              decoded))
            return false;
        text = decoded.toUtf8();
        break;
    }
    }
    if (format.encoding != TextEncoding::Charset)
        format.charset.clear();
    document = documentForm(std::move(text), format);
    return true;
}

QByteArray encode(QByteArrayView documentUtf8, const TextFormat &format, LineEndMap *followed,
                  qsizetype *references)
{
    qsizetype referenced = 0;
    if (references)
        *references = 0;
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
        text = toWindows1252(Utf16Index::decode(text), referenced);
        break;
    case TextEncoding::Charset:
        text = CharsetConversion::encode(Utf16Index::decode(text), format.charset, referenced);
        break;
    }
    if (references)
        *references = referenced;
    return text;
}

QByteArray encodingName(const TextFormat &format)
{
    if (format.encoding == TextEncoding::Charset)
        return format.charset.toLower();
    for (const NamedEncoding &named : EncodingNames) {
        if (named.encoding == format.encoding)
            return named.name;
    }
    return {};
}

bool encodingNamed(QByteArrayView name, TextFormat &format)
{
    for (const NamedEncoding &named : EncodingNames) {
        if (name == named.name) {
            format.encoding = named.encoding;
            format.charset.clear();
            return true;
        }
    }
    // A charset of its own; the Unicode ones are those above or none at all.
    const QByteArray charset = CharsetConversion::canonicalName(name);
    if (charset.isEmpty() || charset.toLower().startsWith("utf-")
        || charset.toLower() == "windows-1252")
        return false;
    format.encoding = TextEncoding::Charset;
    format.charset = charset;
    return true;
}

QString displayName(const TextFormat &format)
{
    switch (format.encoding) {
    case TextEncoding::Utf8:
        return QStringLiteral("UTF-8");
    case TextEncoding::Utf16LittleEndian:
        return QStringLiteral("UTF-16LE");
    case TextEncoding::Utf16BigEndian:
        return QStringLiteral("UTF-16BE");
    case TextEncoding::Windows1252:
        return QStringLiteral("Windows-1252");
    case TextEncoding::Charset:
        return QString::fromLatin1(format.charset);
    }
    return {};
}

} // namespace TextCodec
