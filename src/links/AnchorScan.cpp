// SPDX-License-Identifier: GPL-3.0-or-later
// Character references are decoded here rather than by an HTML parser: the name is one
// attribute value of a fixed form, whose numeric references take a few lines; the named ones
// come from the table of Qt's own HTML reader.
#include "links/AnchorScan.h"

#include "markup/Wrap.h"
#include "platform/Utf16Index.h"

#include <QTextDocumentFragment>

namespace {

constexpr QByteArrayView AnchorStart = "<A NAME = \"";
constexpr QByteArrayView NameEnd = "\">";

} // namespace

QString anchorOpenTag(const QString &name)
{
    return QString::fromLatin1(AnchorStart) + escapeAttribute(name) + QLatin1String(NameEnd);
}

namespace {

constexpr char16_t Replacement = 0xfffd;

int digitValue(QChar digit)
{
    const char16_t c = digit.unicode();
    return c <= u'9' ? c - u'0' : (c | 0x20) - u'a' + 10;
}

// The character a numeric reference's digits stand for, as a browser takes it: none, a
// surrogate or a number past Unicode is U+FFFD.
char32_t referencedCharacter(QStringView digits, int base)
{
    char32_t code = 0;
    for (const QChar digit : digits) {
        code = code * char32_t(base) + char32_t(digitValue(digit));
        if (code > 0x10ffff)
            return Replacement;
    }
    if (code == 0 || QChar::isSurrogate(code))
        return Replacement;
    return code;
}

bool isDigitOf(QChar c, int base)
{
    if (c >= u'0' && c <= u'9')
        return true;
    return base == 16 && ((c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'));
}

bool isNameCharacter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

// The text of a named reference, through the table of Qt's HTML reader; empty for a name
// it does not know.
QString namedCharacter(QStringView reference)
{
    const QString decoded = QTextDocumentFragment::fromHtml(reference.toString()).toRawText();
    return decoded == reference ? QString() : decoded;
}

} // namespace

QString unescapeAttribute(const QString &value)
{
    QString result;
    result.reserve(value.size());
    const qsizetype n = value.size();
    for (qsizetype i = 0; i < n;) {
        if (value[i] != u'&') {
            result += value[i++];
            continue;
        }
        if (i + 1 < n && value[i + 1] == u'#') {
            const bool hex = i + 2 < n && (value[i + 2] == u'x' || value[i + 2] == u'X');
            const int base = hex ? 16 : 10;
            const qsizetype digitsStart = i + 2 + (hex ? 1 : 0);
            qsizetype end = digitsStart;
            while (end < n && isDigitOf(value[end], base))
                ++end;
            if (end > digitsStart) {
                const char32_t code = referencedCharacter(
                    QStringView(value).sliced(digitsStart, end - digitsStart), base);
                result += QString::fromUcs4(&code, 1);
                i = end < n && value[end] == u';' ? end + 1 : end;
                continue;
            }
        } else {
            qsizetype end = i + 1;
            while (end < n && isNameCharacter(value[end]))
                ++end;
            if (end > i + 1 && end < n && value[end] == u';') {
                const QString decoded = namedCharacter(QStringView(value).sliced(i, end + 1 - i));
                if (!decoded.isEmpty()) {
                    result += decoded;
                    i = end + 1;
                    continue;
                }
            }
        }
        result += value[i++];
    }
    return result;
}

QStringList findAnchors(QByteArrayView document)
{
    QStringList names;
    const qsizetype size = document.size();
    // The end of the line and the next name end are remembered across anchors, so a long line
    // holding many anchor starts is still read once.
    qsizetype lineEnd = -1;
    qsizetype nameEnd = -1;
    for (qsizetype at = document.indexOf(AnchorStart); at >= 0;
         at = document.indexOf(AnchorStart, at + AnchorStart.size())) {
        const qsizetype nameStart = at + AnchorStart.size();
        if (lineEnd < nameStart) {
            lineEnd = document.indexOf('\n', nameStart);
            if (lineEnd < 0)
                lineEnd = size;
        }
        if (nameEnd < nameStart) {
            nameEnd = document.indexOf(NameEnd, nameStart);
            if (nameEnd < 0)
                nameEnd = size;
        }
        // An anchor without a name is no place to link to.
        if (nameEnd >= lineEnd || nameEnd == nameStart)
            continue;
        names.append(
            unescapeAttribute(Utf16Index::decode(document.sliced(nameStart, nameEnd - nameStart))));
    }
    return names;
}
