// SPDX-License-Identifier: GPL-3.0-or-later
//
// The tag scan is written here rather than taken from the anchor scan of links/: that one
// reads only the exact form Make Anchor writes, while pages written by hand put their
// attributes in any case, order and quoting.
#include "site/PageLinks.h"

#include <algorithm>
#include <string_view>

namespace {

// Scans a page's markup once, from start to end, for its base, its references and its anchor
// names. scanPageLinks goes from one "<" to the next, passes over comments and the contents of
// scripts and styles, and reads attributes as views into the text, without building a tree. The
// values it keeps go through decodeCharacterReferences. Positions follows the same forward pass to
// give references their line and column. A search that finds nothing gives the text's size, so
// unfinished markup simply ends the scan.
bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool namedSo(QByteArrayView name, QByteArrayView wanted)
{
    return name.compare(wanted, Qt::CaseInsensitive) == 0;
}

// Positions become lines and columns as the scan moves forward through the text.
class Positions
{
public:
    explicit Positions(QByteArrayView text) : text(text) { }

    // Offsets come in increasing order; a long line is counted once however many values
    // it holds.
    void at(qsizetype offset, int &line, int &column)
    {
        // Resumes at the byte where the last call stopped. A letter of one byte, one of two bytes
        // and a character of four bytes before the offset give 1 + 1 + 2 = 4 units, so column 5.
        for (; scanned < offset; ++scanned) {
            const auto byte = static_cast<unsigned char>(text[scanned]);
            if (byte == '\n') {
                ++currentLine;
                units = 0;
            } else if ((byte & 0xC0) != 0x80) {
                // UTF-16 units: two for a character of four bytes.
                units += byte >= 0xF0 ? 2 : 1;
            }
        }
        line = currentLine;
        column = units + 1;
    }

private:
    QByteArrayView text;
    qsizetype scanned = 0;
    int units = 0;
    int currentLine = 1;
};

qsizetype findFrom(QByteArrayView text, QByteArrayView what, qsizetype from)
{
    const std::string_view haystack(text.data(), std::size_t(text.size()));
    // from may lie past the end, as it does after an unclosed comment; find then reports no match.
    const std::size_t at
        = haystack.find(std::string_view(what.data(), std::size_t(what.size())), std::size_t(from));
    return at == std::string_view::npos ? text.size() : qsizetype(at);
}

// The end of the element whose contents are not markup: its closing tag, in any case.
qsizetype rawTextEnd(QByteArrayView text, qsizetype from, QByteArrayView name)
{
    for (qsizetype at = from;; ++at) {
        at = findFrom(text, "</", at);
        // Covers a failed search as well as a "</" too near the end to hold the name, and keeps
        // sliced within the text.
        if (at + 2 + name.size() > text.size())
            return text.size();
        if (namedSo(text.sliced(at + 2, name.size()), name))
            return at;
    }
}

} // namespace

QString decodeCharacterReferences(QByteArrayView value)
{
    if (!value.contains('&'))
        return QString::fromUtf8(value);
    QString out;
    qsizetype copied = 0;
    const QString whole = QString::fromUtf8(value);
    // An unknown name stays as written, and the search goes on just after its "&", not after the
    // ";". In "a&b&amp;c" the name "b&amp" is unknown, but the second "&" then gives "amp", and
    // the result is "a&b&c".
    for (qsizetype at = whole.indexOf(u'&'); at >= 0; at = whole.indexOf(u'&', at + 1)) {
        const qsizetype end = whole.indexOf(u';', at);
        if (end < 0)
            break;
        const QStringView name = QStringView(whole).sliced(at + 1, end - at - 1);
        char32_t code = 0;
        if (name == u"amp")
            code = u'&';
        else if (name == u"lt")
            code = u'<';
        else if (name == u"gt")
            code = u'>';
        else if (name == u"quot")
            code = u'"';
        else if (name == u"apos")
            code = u'\'';
        else if (name.startsWith(u'#')) {
            bool ok = false;
            const bool hex = name.size() > 1 && (name[1] == u'x' || name[1] == u'X');
            const uint number = name.sliced(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
            // Zero, surrogates and numbers beyond Unicode leave code at 0, so the reference stays
            // as text. "&#x41;" is read as hexadecimal 41, which is 65, the letter A.
            if (ok && number > 0 && number <= 0x10FFFF && (number < 0xD800 || number > 0xDFFF))
                code = number;
        }
        if (code == 0)
            continue;
        out += QStringView(whole).sliced(copied, at - copied);
        out += QString::fromUcs4(&code, 1);
        copied = end + 1;
        // Going on from the ";" decodes just once: "&amp;lt;" becomes "&lt;", not "<".
        at = end;
    }
    out += QStringView(whole).sliced(copied);
    return out;
}

PageLinks scanPageLinks(QByteArrayView text)
{
    PageLinks links;
    Positions positions(text);
    const qsizetype size = text.size();
    qsizetype at = 0;
    while ((at = findFrom(text, "<", at)) < size) {
        if (text.sliced(at).startsWith("<!--")) {
            // An unclosed comment puts at beyond the text, and the next search ends the loop.
            at = findFrom(text, "-->", at + 4) + 3;
            continue;
        }
        qsizetype p = at + 1;
        // Closing tags, declarations and a bare "<" in the text have no letter here and are
        // stepped over.
        if (p >= size || !isLetter(text[p])) {
            ++at;
            continue;
        }
        const qsizetype nameStart = p;
        while (p < size && !isSpace(text[p]) && text[p] != '>' && text[p] != '/')
            ++p;
        const QByteArrayView tag = text.sliced(nameStart, p - nameStart);
        // The attributes, up to the tag's closing ">".
        while (p < size && text[p] != '>') {
            if (isSpace(text[p]) || text[p] == '/') {
                ++p;
                continue;
            }
            const qsizetype attributeStart = p;
            while (p < size && !isSpace(text[p]) && text[p] != '=' && text[p] != '>')
                ++p;
            const QByteArrayView attribute = text.sliced(attributeStart, p - attributeStart);
            while (p < size && isSpace(text[p]))
                ++p;
            // An attribute without a value ends here; p already stands at the next attribute or at
            // the tag's end.
            if (p >= size || text[p] != '=')
                continue;
            ++p;
            while (p < size && isSpace(text[p]))
                ++p;
            if (p >= size)
                break;
            qsizetype valueStart = p;
            qsizetype valueEnd;
            if (text[p] == '"' || text[p] == '\'') {
                valueStart = p + 1;
                // The search is for the same quote that opened the value, so the other kind may
                // stand inside it. If it is not found, the value runs to the end of the text, and
                // min keeps p there.
                valueEnd = findFrom(text, text.sliced(p, 1), valueStart);
                p = std::min(valueEnd + 1, size);
            } else {
                // A slash does not end an unquoted value, so href=a/b.htm is kept whole.
                while (p < size && !isSpace(text[p]) && text[p] != '>')
                    ++p;
                valueEnd = p;
            }
            const QByteArrayView value = text.sliced(valueStart, valueEnd - valueStart);
            if (namedSo(attribute, "href") && namedSo(tag, "base")) {
                // A base already recorded is not replaced by a later one.
                if (links.base.isNull())
                    links.base = decodeCharacterReferences(value).trimmed();
            } else if (namedSo(attribute, "href") || namedSo(attribute, "src")
                       || namedSo(attribute, "background") || namedSo(attribute, "lowsrc")) {
                PageReference reference;
                // Only references ask for a position, in the order of the scan, which keeps the
                // offsets rising.
                positions.at(valueStart, reference.line, reference.column);
                reference.text = decodeCharacterReferences(value);
                links.references.append(reference);
            } else if (namedSo(attribute, "id")
                       || (namedSo(attribute, "name") && namedSo(tag, "a"))) {
                links.anchors.insert(decodeCharacterReferences(value));
            }
        }
        at = p;
        // Without this jump, a "<a href=" inside a script's strings would be taken for a link.
        if (namedSo(tag, "script") || namedSo(tag, "style"))
            at = rawTextEnd(text, at, tag);
    }
    return links;
}
