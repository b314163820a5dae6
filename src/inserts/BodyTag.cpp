// SPDX-License-Identifier: GPL-3.0-or-later
#include "inserts/BodyTag.h"

#include "inserts/InsertTags.h"
#include "platform/Utf16Index.h"

#include <QLatin1StringView>
#include <algorithm>
#include <array>
#include <cstring>

namespace {

// Finds the BODY tag in a page's bytes, reads its colours and background picture, and builds a
// changed tag text. findBodyTag searches the raw bytes and decodes the tag it finds; the other
// functions take that text. Reading and writing both go through findTagAttribute, whose span tells
// setBodyAttribute what to cut out. The functions return new values and leave the page alone, so
// putting the tag back is up to the caller.
const QString BodyStart = QStringLiteral("<BODY");

// Folds a to z and leaves other letters as they are, so the result depends on no locale and the
// length stays the same.
QChar upperAscii(QChar c)
{
    return c >= u'a' && c <= u'z' ? QChar(c.unicode() - 'a' + 'A') : c;
}

// Just text is folded, so upperName must already be in upper case: "bgcolor" matches "BGCOLOR",
// but not the other way round.
bool sameName(QStringView text, const QString &upperName)
{
    if (text.size() != upperName.size())
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (upperAscii(text[i]) != upperName[i])
            return false;
    }
    return true;
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

// The value 0 to 15 of a digit in either case, or -1 for a character that is no hexadecimal digit.
int hexDigit(QChar c)
{
    c = upperAscii(c);
    if (c >= u'0' && c <= u'9')
        return c.unicode() - '0';
    if (c >= u'A' && c <= u'F')
        return c.unicode() - 'A' + 10;
    return -1;
}

struct NamedColour
{
    const char *name;
    // Holds no alpha; QColor::fromRgb ignores that byte and makes the colour opaque.
    QRgb rgb;
};

// The swatches' colours under their HTML names.
constexpr std::array<NamedColour, 16> NamedColours { {
    { "SILVER", 0xC0C0C0 },
    { "RED", 0xFF0000 },
    { "LIME", 0x00FF00 },
    { "YELLOW", 0xFFFF00 },
    { "BLUE", 0x0000FF },
    { "FUCHSIA", 0xFF00FF },
    { "AQUA", 0x00FFFF },
    { "WHITE", 0xFFFFFF },
    { "BLACK", 0x000000 },
    { "MAROON", 0x800000 },
    { "GREEN", 0x008000 },
    { "OLIVE", 0x808000 },
    { "NAVY", 0x000080 },
    { "PURPLE", 0x800080 },
    { "TEAL", 0x008080 },
    { "GRAY", 0x808080 },
} };

// Case-insensitive search (letters A to Z) for an ASCII needle in the page's bytes.
qsizetype findAscii(QByteArrayView haystack, QByteArrayView needle, qsizetype from = 0)
{
    const char *begin = haystack.data();
    const char *end = begin + haystack.size();
    const char *p = begin + from;
    while (end - p >= needle.size()) {
        // The first byte is compared as it stands, without folding, so a needle should start with
        // a character such as "<" that has no letter case.
        p = static_cast<const char *>(std::memchr(p, needle[0], size_t(end - p)));
        // A hit too close to the end for the whole needle ends the search, since later hits have
        // even less room.
        if (!p || end - p < needle.size())
            return -1;
        bool match = true;
        // The page's bytes are folded to upper case here and the needle's are not, so the needle
        // must be given in upper case.
        for (qsizetype i = 1; i < needle.size() && match; ++i) {
            char c = p[i];
            if (c >= 'a' && c <= 'z')
                c = char(c - 'a' + 'A');
            match = c == needle[i];
        }
        if (match)
            return p - begin;
        ++p;
    }
    return -1;
}

// Counts the line feeds before the byte, which makes the line number zero-based.
qsizetype lineOfByte(QByteArrayView document, qsizetype at)
{
    return std::count(document.begin(), document.begin() + at, '\n');
}

} // namespace

QString colourToHex(const QColor &colour)
{
    // Width 2 with "0" as fill keeps small parts at two digits: red 5 gives "05", and 255, 128, 0
    // gives "#FF8000". Alpha is dropped.
    return QStringLiteral("#%1%2%3")
        .arg(colour.red(), 2, 16, QLatin1Char('0'))
        .arg(colour.green(), 2, 16, QLatin1Char('0'))
        .arg(colour.blue(), 2, 16, QLatin1Char('0'))
        .toUpper();
}

QColor hexToColour(const QString &text)
{
    if (text.size() != 7 || text[0] != u'#')
        return {};
    int rgb[3];
    for (int i = 0; i < 3; ++i) {
        // Pair i stands at 1 + 2i and 2 + 2i, so the length check above keeps both indexes inside
        // the text. "C0" gives 16 * 12 + 0 = 192.
        const int high = hexDigit(text[1 + 2 * i]);
        const int low = hexDigit(text[2 + 2 * i]);
        if (high < 0 || low < 0)
            return {};
        rgb[i] = 16 * high + low;
    }
    return QColor(rgb[0], rgb[1], rgb[2]);
}

QColor attributeColour(const QString &value)
{
    // The short form browsers accept, each digit standing for two.
    if (value.size() == 4 && value.startsWith(u'#')) {
        // "#F80" becomes "#FF8800". The digits are not checked here; hexToColour refuses the wrong
        // ones.
        QString wide = QStringLiteral("#");
        for (const QChar digit : QStringView(value).sliced(1))
            wide += QString(2, digit);
        return hexToColour(wide);
    }
    if (value.startsWith(u'#'))
        return hexToColour(value);
    // The whole value must equal a name; blanks around it are not trimmed, so "red " gives an
    // invalid colour.
    for (const NamedColour &named : NamedColours) {
        if (sameName(value, QString::fromLatin1(named.name)))
            return QColor::fromRgb(named.rgb);
    }
    return {};
}

// Steps from attribute to attribute instead of searching for the name, so a name inside another
// attribute's quoted value is not mistaken for one. When the name occurs twice, the first one
// counts.
std::optional<TagAttribute> findTagAttribute(const QString &tag, const QString &name)
{
    // A value in quotes runs to its closing quote, or, without one, up to the tag's ">".
    const qsizetype limit = tag.endsWith(u'>') ? tag.size() - 1 : tag.size();
    qsizetype i = qMin(BodyStart.size(), limit);
    while (i < limit) {
        // Tells a real attribute from text that touches what stands before it: in "<BODYTEXT=red>"
        // the scan starts at "TEXT", but no blank precedes it, so it is passed over.
        const bool afterBlank = i > 0 && isBlank(tag[i - 1]);
        if (isBlank(tag[i])) {
            ++i;
            continue;
        }
        const qsizetype nameStart = i;
        while (i < limit && !isBlank(tag[i]) && tag[i] != u'=')
            ++i;
        const qsizetype nameEnd = i;
        if (nameEnd == nameStart) {
            ++i; // a stray "="
            continue;
        }
        // An attribute without "=" ends with its name and has an empty value. j looks ahead over
        // the blanks, so they stay outside the span when no "=" follows.
        qsizetype end = nameEnd;
        QString value;
        qsizetype j = nameEnd;
        while (j < limit && isBlank(tag[j]))
            ++j;
        if (j < limit && tag[j] == u'=') {
            ++j;
            while (j < limit && isBlank(tag[j]))
                ++j;
            if (j < limit && (tag[j] == u'"' || tag[j] == u'\'')) {
                const QChar quote = tag[j];
                const qsizetype close = tag.indexOf(quote, j + 1);
                // In <BODY TEXT="red> there is no closing quote, so the value is "red" and the
                // span stops before the ">".
                const qsizetype valueEnd = close >= 0 && close < limit ? close : limit;
                value = tag.mid(j + 1, valueEnd - j - 1);
                end = valueEnd < limit ? valueEnd + 1 : limit;
            } else {
                const qsizetype valueStart = j;
                while (j < limit && !isBlank(tag[j]))
                    ++j;
                value = tag.mid(valueStart, j - valueStart);
                end = j;
            }
        }
        if (afterBlank && sameName(QStringView(tag).mid(nameStart, nameEnd - nameStart), name))
            return TagAttribute { nameStart, end, value };
        // Goes on behind the value. end lies past nameStart, so each round moves forward and the
        // loop ends.
        i = end;
    }
    return std::nullopt;
}

QString setBodyAttribute(const QString &tag, const QString &name, const QString &value)
{
    // The value goes between double quotes unchanged, so it must not contain a double quote
    // itself.
    const QString attribute = name + QStringLiteral("=\"") + value + u'"';
    // A blank keeps what follows apart from the new attribute, unless it ends the tag.
    const auto separated = [](QStringView rest) {
        return rest.isEmpty() || isBlank(rest[0]) || rest[0] == u'>' || rest[0] == u'/'
            ? QString()
            : QStringLiteral(" ");
    };
    if (const auto old = findTagAttribute(tag, name)) {
        // The old name goes with the old value: setting BGCOLOR to "#FF0000" in <BODY bgcolor=red
        // TEXT=blue> gives <BODY BGCOLOR="#FF0000" TEXT=blue>.
        const QStringView rest = QStringView(tag).sliced(old->end);
        return tag.first(old->start) + attribute + separated(rest) + rest.toString();
    }
    // "<BODY" keeps its own letter case, as every byte outside the attribute does.
    const qsizetype nameEnd = qMin(BodyStart.size(), tag.size());
    // For "<BODY>" the rest is ">", and for "<BODY LINK=red>" it starts with a blank, so neither
    // needs a separator.
    const QStringView rest = QStringView(tag).sliced(nameEnd);
    return tag.first(nameEnd) + u' ' + attribute + separated(rest) + rest.toString();
}

BodySettings readBodySettings(const QString &tag)
{
    // A missing attribute and an unreadable one both come out as an invalid colour; rebuildBodyTag
    // looks at the tag again to tell them apart.
    const auto colour = [&tag](const char *name) {
        const auto attribute = findTagAttribute(tag, QString::fromLatin1(name));
        return attribute ? attributeColour(attribute->value) : QColor();
    };
    BodySettings settings;
    settings.background = colour("BGCOLOR");
    settings.text = colour("TEXT");
    settings.link = colour("LINK");
    settings.visitedLink = colour("VLINK");
    settings.activeLink = colour("ALINK");
    // An attribute with an empty value gives an optional holding an empty string, which differs
    // from a tag without the attribute.
    if (const auto image = findTagAttribute(tag, QStringLiteral("BACKGROUND")))
        settings.backgroundImage = image->value;
    return settings;
}

QString rebuildBodyTag(const QString &tag, const BodySettings &settings, const BodySettings &shown)
{
    QString result = tag;
    // A value the dialog could not read, which the user left as the dialog showed it, stays
    // as the page has it.
    const auto keptAsWritten
        = [&tag](const char *name, const QColor &colour, const QColor &before) {
              // Looks in the tag as it came in, not in result, so attributes already rewritten
              // cannot affect the answer. A missing attribute is not "kept", and its colour is
              // then written by the usual rules.
              const auto attribute = findTagAttribute(tag, QString::fromLatin1(name));
              return attribute && !attributeColour(attribute->value).isValid() && colour == before;
          };
    // Each new attribute goes in front of those written before it, so the new ones read
    // BACKGROUND, BGCOLOR, TEXT, LINK, VLINK, ALINK; an old one is rewritten where it stands.
    const auto unlessDefault = [&](const char *name, const QColor &colour, const QColor &before,
                                   QRgb standard) {
        // standard has no alpha, while rgb() of an opaque colour has it full. Passing standard
        // through QColor first makes the two comparable; otherwise 0xFF0000 would never equal
        // 0xFFFF0000.
        if (colour.rgb() != QColor::fromRgb(standard).rgb() && !keptAsWritten(name, colour, before))
            result = setBodyAttribute(result, QString::fromLatin1(name), colourToHex(colour));
    };
    unlessDefault("ALINK", settings.activeLink, shown.activeLink, 0xFF0000);
    unlessDefault("VLINK", settings.visitedLink, shown.visitedLink, 0x800080);
    unlessDefault("LINK", settings.link, shown.link, 0x0000FF);
    unlessDefault("TEXT", settings.text, shown.text, 0x000000);
    // There is no default to compare with here, so the background is written even when it is
    // white.
    if (!keptAsWritten("BGCOLOR", settings.background, shown.background)) {
        result
            = setBodyAttribute(result, QStringLiteral("BGCOLOR"), colourToHex(settings.background));
    }
    if (settings.backgroundImage && !settings.backgroundImage->isEmpty()) {
        result = setBodyAttribute(result, QStringLiteral("BACKGROUND"),
                                  quotedReference(*settings.backgroundImage));
    }
    return result;
}

BodyTagPlace findBodyTag(QByteArrayView document)
{
    BodyTagPlace place;
    const qsizetype start = findAscii(document, "<BODY");
    if (start < 0) {
        place.kind = BodyTagPlace::Kind::Missing;
        // The order of the marks decides, not their order in the page: "</TITLE" wins wherever it
        // stands. With none of them found, line stays 0.
        for (const char *mark : { "</TITLE", "</HEAD", "<HTML" }) {
            const qsizetype at = findAscii(document, mark);
            if (at >= 0) {
                place.line = lineOfByte(document, at) + 1;
                break;
            }
        }
        return place;
    }
    place.line = lineOfByte(document, start);
    // On the first line lastIndexOf gives -1, and adding 1 makes the line start at 0.
    const qsizetype lineStart = document.first(start).lastIndexOf('\n') + 1;
    // Decoded before counting, because a letter such as "é" takes two bytes in UTF-8 but one
    // UTF-16 unit.
    place.column = Utf16Index::decode(document.sliced(lineStart, start - lineStart)).size();
    const qsizetype close = document.indexOf('>', start);
    if (close < 0) {
        place.kind = BodyTagPlace::Kind::Unclosed;
        return place;
    }
    place.kind = BodyTagPlace::Kind::Found;
    // The ">" is included; findTagAttribute takes it off again to get the limit of its scan.
    place.tag = Utf16Index::decode(document.sliced(start, close + 1 - start));
    return place;
}
