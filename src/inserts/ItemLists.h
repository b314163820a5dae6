// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <variant>

// The list kinds in the order of the dialog's choices.
enum class ListType { Unnumbered, Numbered, Directory, Menu };

// The bullet pictures, by nesting level: a disc for the outermost list, a circle for the
// next, a square for every deeper one.
enum class Bullet { Disc, Circle, Square };
Bullet bulletForLevel(int level);

// A count style: '1' numbers, 'A' and 'a' letters, 'I' and 'i' Roman numerals.
struct CountStyle
{
    QChar symbol = u'1';
};
// The count style of the count type choice (0 to 4).
QChar countStyleFor(int countType);

// One list line's structure: its marker and its nesting level, 1 being the outermost.
struct ListItemMarking
{
    std::variant<Bullet, CountStyle> marker = Bullet::Disc;
    int level = 1;
};

// The label of the n-th line of a sub-list in count style. Letters go on past Z as
// spreadsheet columns and browsers do (AA after Z, BA after AZ, AAA after ZZ); Roman
// numerals are written up to XX and as "ROMAN" (or "roman") above.
QString countLabel(QChar style, qsizetype n);

// The ordinal of line p among the lines of its level since the nearest shallower line above
// it, so that every sub-list counts from 1. levelOf(k) gives the level of line k.
template<typename LevelOf> qsizetype numberInLevel(qsizetype p, LevelOf levelOf)
{
    const int level = levelOf(p);
    qsizetype n = 1;
    for (qsizetype k = p - 1; k >= 0; --k) {
        const int above = levelOf(k);
        if (above < level)
            break;
        if (above == level)
            ++n;
    }
    return n;
}

// A line may move right while it is not deeper than the line above it; the first never does.
template<typename LevelOf> bool canMoveRight(qsizetype p, LevelOf levelOf)
{
    return p > 0 && levelOf(p) <= levelOf(p - 1);
}

// The lines that move one level left with line p (of a level above 1): p itself and the run
// below it of lines deeper than the line before them as that line then stands. Returns the
// end of the run, past its last line.
template<typename LevelOf> qsizetype moveLeftRunEnd(qsizetype p, qsizetype count, LevelOf levelOf)
{
    int previous = levelOf(p);
    qsizetype k = p + 1;
    for (; k < count && levelOf(k) > previous; ++k)
        previous = levelOf(k) - 1;
    return k;
}

// The lines below line p that are deeper than it, which move one level left when p is
// deleted. Returns the end of that run, past its last line (p + 1 when there are none).
template<typename LevelOf> qsizetype subLinesEnd(qsizetype p, qsizetype count, LevelOf levelOf)
{
    const int level = levelOf(p);
    qsizetype k = p + 1;
    while (k < count && levelOf(k) > level)
        ++k;
    return k;
}

struct ListTags
{
    QString open;
    QString close;
    QString line;
};
ListTags listTags(ListType type, int countType);

QString stripLeadingTabs(QStringView text);

struct ListLine
{
    QString text;
    int level = 1;
};

// Markup lines and the line (an index into lines) at which the caret ends.
struct ListMarkup
{
    QStringList lines;
    qsizetype caretLine = 0;
};

// The nested list of lines, each list between the opening and closing tag with its lines
// indented five blanks per level; the caret ends at the first closing tag.
ListMarkup itemListMarkup(const QList<ListLine> &lines, const ListTags &tags);
