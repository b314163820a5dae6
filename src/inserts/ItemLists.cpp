// SPDX-License-Identifier: GPL-3.0-or-later
#include "inserts/ItemLists.h"

// Holds the rules of nested lists apart from the dialog: which bullet or count label a line shows,
// and the markup a finished list becomes. The preview uses bulletForLevel, countStyleFor and
// countLabel, while listTags and itemListMarkup produce the page text. Both sides depend on the
// same order of the five count types, so the style string and the OL tags have to change together.
// The functions keep no state between calls.
Bullet bulletForLevel(int level)
{
    if (level <= 1)
        return Bullet::Disc;
    return level == 2 ? Bullet::Circle : Bullet::Square;
}

QChar countStyleFor(int countType)
{
    static constexpr char16_t styles[] = u"1AaIi";
    return QChar(styles[qBound(0, countType, 4)]);
}

namespace {

QString letters(qsizetype n, char16_t first)
{
    QString label;
    // There is no zero digit in this count, hence the n - 1 in both places. For 28, 27 % 26 gives
    // B and 27 / 26 leaves 1, which puts A in front: AB. An n of 0 or less gives an empty label.
    for (; n > 0; n = (n - 1) / 26)
        label.prepend(QChar(char16_t(first + (n - 1) % 26)));
    return label;
}

QString roman(qsizetype n, bool lower)
{
    static const char *const numerals[]
        = { "I",  "II",  "III",  "IV",  "V",  "VI",  "VII",  "VIII",  "IX",  "X",
            "XI", "XII", "XIII", "XIV", "XV", "XVI", "XVII", "XVIII", "XIX", "XX" };
    const QString label
        = n >= 1 && n <= 20 ? QString::fromLatin1(numerals[n - 1]) : QStringLiteral("ROMAN");
    // Roman numerals are plain ASCII, so lower-casing them shifts nothing.
    return lower ? label.toLower() : label;
}

} // namespace

QString countLabel(QChar style, qsizetype n)
{
    switch (style.unicode()) {
    case u'A':
        return letters(n, u'A');
    case u'a':
        return letters(n, u'a');
    case u'I':
        return roman(n, false);
    case u'i':
        return roman(n, true);
    default:
        return QString::number(n);
    }
}

ListTags listTags(ListType type, int countType)
{
    const QString item = QStringLiteral("<LI>");
    switch (type) {
    case ListType::Numbered: {
        static const char *const open[]
            = { "<OL>", "<OL TYPE=A>", "<OL TYPE=a>", "<OL TYPE=I>", "<OL TYPE=i>" };
        return { QString::fromLatin1(open[qBound(0, countType, 4)]), QStringLiteral("</OL>"),
                 item };
    }
    case ListType::Directory:
        return { QStringLiteral("<DIR>"), QStringLiteral("</DIR>"), item };
    case ListType::Menu:
        return { QStringLiteral("<MENU>"), QStringLiteral("</MENU>"), item };
    case ListType::Unnumbered:
        break;
    }
    return { QStringLiteral("<UL>"), QStringLiteral("</UL>"), item };
}

QString stripLeadingTabs(QStringView text)
{
    qsizetype skip = 0;
    while (skip < text.size() && text[skip] == u'\t')
        ++skip;
    return text.sliced(skip).toString();
}

// The lines go in as the page receives them: each before a moving insertion point R, with
// the closing tags of every open list kept below R until the lines that follow pass them.
ListMarkup itemListMarkup(const QList<ListLine> &lines, const ListTags &tags)
{
    static const QString step = QStringLiteral("     ");
    ListMarkup markup;
    QStringList &out = markup.lines;
    out.reserve(lines.size() + 8);
    qsizetype r = 0;
    int previous = 0;
    for (const ListLine &line : lines) {
        const QString outer = step.repeated(qMax(0, line.level - 1));
        if (line.level > previous) {
            const int opened = line.level - previous;
            for (int k = 0; k < opened; ++k)
                out.insert(r++, outer + tags.open);
            // The closing tags go in below r, which does not move, so the lines that follow land
            // between the tags.
            for (int k = 0; k < opened; ++k)
                out.insert(r + k, outer + tags.close);
        } else if (line.level < previous) {
            // One closing tag is passed for each level left. For levels 1, 2, 1 the third line
            // steps over the inner closing tag and lands before the outer one.
            r += previous - line.level;
        }
        out.insert(r++, outer + step + tags.line + stripLeadingTabs(line.text));
        previous = line.level;
    }
    markup.caretLine = r;
    return markup;
}
