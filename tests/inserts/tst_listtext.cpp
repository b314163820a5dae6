// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestMain.h"

#include "inserts/DefinitionLists.h"
#include "inserts/ItemLists.h"
#include "inserts/ListKeys.h"
#include "inserts/SelectionLines.h"

#include <QTest>

namespace {

// Levels written as digits, one per line: "1232" is four lines.
QList<int> levels(const QString &digits)
{
    // One character is one level, so a level above 9 cannot be written this way, and digitValue()
    // gives -1 for a character that is no digit.
    QList<int> result;
    for (QChar digit : digits)
        result.append(digit.digitValue());
    return result;
}

// The reverse of levels(), so that a failed comparison shows two short strings. It is unambiguous
// only while the numbers have one digit: the lists 1, 12 and 11, 2 would both read "112".
QString digits(const QList<int> &levels)
{
    QString result;
    for (int level : levels)
        result += QString::number(level);
    return result;
}

} // namespace

// The rules of the list dialogs on plain texts and levels.
class ListTextTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs a slot once for each row that the slot of the same name with "_data" adds. The
    // two names must change together, or QFETCH finds no data. definitionLines() has no rows and
    // runs once.
    void splitter_data();
    void splitter();
    void levelMoves_data();
    void levelMoves();
    void numberInLevel_data();
    void numberInLevel();
    void labels_data();
    void labels();
    void itemListMarkup_data();
    void itemListMarkup();
    void definitionLines();
    void definitionListMarkup_data();
    void definitionListMarkup();
    void memoLines_data();
    void memoLines();
    void keys_data();
    void keys();
};

// Lines and columns count from 0, and the last column is exclusive. Columns 4 to 9 of "0123
// 56789abc" cover " 5678", and the leading blank is then dropped, which leaves "5678".
void ListTextTest::splitter_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("firstLine");
    QTest::addColumn<int>("firstColumn");
    QTest::addColumn<int>("lastLine");
    QTest::addColumn<int>("lastColumn");
    QTest::addColumn<QStringList>("expected");

    const QStringList abc = { "alpha", "beta", "gamma", "delta" };
    QTest::newRow("whole lines with the final line end")
        << abc << 0 << 0 << 3 << 0 << QStringList { "alpha", "beta", "gamma" };
    QTest::newRow("whole lines without the final line end")
        << abc << 0 << 0 << 2 << 5 << QStringList { "alpha", "beta", "gamma" };
    QTest::newRow("inside one line")
        << QStringList { "0123 56789abc" } << 0 << 4 << 0 << 9 << QStringList { "5678" };
    // Only the outer lines are cut: "beta" from column 2 gives "ta", and "gamma" up to column 3
    // gives "gam".
    QTest::newRow("starts mid-line") << abc << 1 << 2 << 2 << 3 << QStringList { "ta", "gam" };
    // A line with nothing but blanks is left out, so the result can be shorter than the selection:
    // four lines give two entries here.
    QTest::newRow("blank and empty lines give none")
        << QStringList { "a", "", " \t ", "b" } << 0 << 0 << 3 << 1 << QStringList { "a", "b" };
    // The last column 3 is the full length of the second line, so its final tab is inside the
    // selection and has to survive.
    QTest::newRow("indentation goes, trailing blanks stay")
        << QStringList { "\t  x  ", " y\t" } << 0 << 0 << 1 << 3 << QStringList { "x  ", "y\t" };
    QTest::newRow("empty selection") << abc << 1 << 2 << 1 << 2 << QStringList {};
    QTest::newRow("a long line is taken whole")
        << QStringList { "a", QString(300, u'x'), "b" } << 0 << 0 << 2 << 1
        << QStringList { "a", QString(300, u'x'), "b" };
    QTest::newRow("start past the end of its line")
        << QStringList { "ab", "cd" } << 0 << 5 << 1 << 2 << QStringList { "cd" };
}

// splitSelectedLines() gets its text through one callback and hands out the pieces through
// another, so plain lists can stand in for an editor. The first callback also logs the line
// numbers, for the check at the end.
void ListTextTest::splitter()
{
    QFETCH(QStringList, lines);
    QFETCH(int, firstLine);
    QFETCH(int, firstColumn);
    QFETCH(int, lastLine);
    QFETCH(int, lastColumn);
    QFETCH(QStringList, expected);
    QStringList got;
    QList<qsizetype> read;
    splitSelectedLines(
        { firstLine, firstColumn, lastLine, lastColumn },
        [&](qsizetype line) {
            read.append(line);
            // A line number past the end gives an empty text instead of an invalid list access, so
            // reading too far shows up in the comparisons and does not stop the program.
            return line < lines.size() ? lines[line] : QString();
        },
        [&got](const QString &text) { got.append(text); });
    QCOMPARE(got, expected);
    // Each line is read once, in order.
    for (qsizetype i = 1; i < read.size(); ++i)
        QCOMPARE(read[i], read[i - 1] + 1);
}

// The line is an index from 0 into the level digits. In the delete rows the expected string is one
// digit shorter, because the line itself goes.
void ListTextTest::levelMoves_data()
{
    QTest::addColumn<QString>("move");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("after");

    QTest::newRow("right: the first line stays") << "right"
                                                 << "11" << 0 << "11";
    // Level 2 under level 1 is already the deepest allowed, since a line may be at most one level
    // below the line above it.
    QTest::newRow("right: one deeper than the line above") << "right"
                                                           << "12" << 1 << "12";
    QTest::newRow("right: under a sibling") << "right"
                                            << "121" << 2 << "122";
    // Only the chosen line moves right. The level 1 line after it keeps its level and does not
    // become part of the new sub-list.
    QTest::newRow("right: lines below stay") << "right"
                                             << "1112" << 1 << "1212";
    QTest::newRow("left: deeper lines go along, a sibling stays") << "left"
                                                                  << "12332" << 1 << "11222";
    QTest::newRow("left: run ends when not deeper than the moved line") << "left"
                                                                        << "12343" << 1 << "11233";
    QTest::newRow("left: level 1 stays") << "left"
                                         << "12" << 0 << "12";
    QTest::newRow("delete: sub-lines move left") << "delete"
                                                 << "12321" << 1 << "1221";
    QTest::newRow("delete: a later sub-list is untouched") << "delete"
                                                           << "12122" << 0 << "1122";
    QTest::newRow("delete: no sub-lines") << "delete"
                                          << "121" << 1 << "11";
}

// The tested functions only answer whether a line may move and where a run ends. The changes to
// the levels are made here, in the order a caller has to follow: ask first, then change.
void ListTextTest::levelMoves()
{
    QFETCH(QString, move);
    QFETCH(QString, before);
    QFETCH(int, line);
    QFETCH(QString, after);
    QList<int> list = levels(before);
    // The list is captured by reference, so the lambda sees its current levels. That is why the
    // run ends below are fetched before the loops start to lower anything.
    const auto levelOf = [&list](qsizetype k) { return list[k]; };
    if (move == u"right") {
        if (canMoveRight(line, levelOf))
            ++list[line];
    } else if (move == u"left") {
        // Level 1 is the outermost level, and without this check the line would drop to 0.
        if (list[line] > 1) {
            // The end is exclusive and the run includes the moved line itself, so the loop starts
            // at that line.
            const qsizetype end = moveLeftRunEnd(line, list.size(), levelOf);
            for (qsizetype k = line; k < end; ++k)
                --list[k];
        }
    } else {
        const qsizetype end = subLinesEnd(line, list.size(), levelOf);
        // The loop starts one below the line, as the line itself is about to go.
        for (qsizetype k = line + 1; k < end; ++k)
            --list[k];
        // The line is removed last, because the end of the run was counted with the line still in
        // the list.
        list.removeAt(line);
    }
    QCOMPARE(digits(list), after);
}

// Both strings are read digit by digit, so no row may reach a count of 10.
void ListTextTest::numberInLevel_data()
{
    QTest::addColumn<QString>("levels");
    QTest::addColumn<QString>("numbers");
    QTest::newRow("flat") << "1111"
                          << "1234";
    // The last line has level 2 like the second one, but the level 1 line between them starts a
    // new sub-list, so it counts from 1 again.
    QTest::newRow("each sub-list counts from 1") << "12312"
                                                 << "11121";
    // The last line is the third of level 1: the lines of levels 2 and 3 in between neither count
    // nor reset the count.
    QTest::newRow("deeper lines are passed over") << "1221331"
                                                  << "1122123";
}

void ListTextTest::numberInLevel()
{
    QFETCH(QString, levels);
    QFETCH(QString, numbers);
    // The fetched variable hides the helper of the same name, hence the leading colons. The call
    // to numberInLevel() below needs them too, because the test slot hides the function.
    const QList<int> list = ::levels(levels);
    QList<int> got;
    for (qsizetype p = 0; p < list.size(); ++p)
        got.append(int(::numberInLevel(p, [&list](qsizetype k) { return list[k]; })));
    QCOMPARE(digits(got), numbers);
}

// Letters count without a zero digit: 26 is Z, 27 is AA, and 52 is AZ because it is 1 * 26 + 26.
// The two-letter labels end at 26 * 26 + 26 = 702, so 703 is AAA.
void ListTextTest::labels_data()
{
    QTest::addColumn<QChar>("style");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("label");
    QTest::newRow("number") << QChar(u'1') << 30 << "30";
    QTest::newRow("A") << QChar(u'A') << 1 << "A";
    QTest::newRow("Z") << QChar(u'A') << 26 << "Z";
    QTest::newRow("AA") << QChar(u'A') << 27 << "AA";
    QTest::newRow("AD") << QChar(u'A') << 30 << "AD";
    QTest::newRow("AZ") << QChar(u'A') << 52 << "AZ";
    QTest::newRow("BA") << QChar(u'A') << 53 << "BA";
    QTest::newRow("ZZ") << QChar(u'A') << 702 << "ZZ";
    QTest::newRow("AAA") << QChar(u'A') << 703 << "AAA";
    QTest::newRow("small az") << QChar(u'a') << 52 << "az";
    QTest::newRow("IV") << QChar(u'I') << 4 << "IV";
    QTest::newRow("XX") << QChar(u'I') << 20 << "XX";
    // Roman numerals go up to 20. From 21 the label is the plain word, in the case of the style.
    QTest::newRow("ROMAN") << QChar(u'I') << 21 << "ROMAN";
    QTest::newRow("xix") << QChar(u'i') << 19 << "xix";
    QTest::newRow("roman") << QChar(u'i') << 21 << "roman";
}

void ListTextTest::labels()
{
    QFETCH(QChar, style);
    QFETCH(int, n);
    QFETCH(QString, label);
    QCOMPARE(countLabel(style, n), label);
}

void ListTextTest::itemListMarkup_data()
{
    QTest::addColumn<QString>("levels");
    QTest::addColumn<int>("listType");
    QTest::addColumn<int>("countType");
    QTest::addColumn<QStringList>("markup");
    QTest::addColumn<int>("caretLine");

    QTest::newRow("nested unnumbered") << "12312" << 0 << 0
                                       << QStringList { "<UL>",
                                                        "     <LI>A",
                                                        "     <UL>",
                                                        "          <LI>B",
                                                        "          <UL>",
                                                        "               <LI>C",
                                                        "          </UL>",
                                                        "     </UL>",
                                                        "     <LI>D",
                                                        "     <UL>",
                                                        "          <LI>E",
                                                        "     </UL>",
                                                        "</UL>" }
                                       << 11;
    // The count type shows only in the opening tag, here as TYPE=I. The items carry no numbers of
    // their own.
    QTest::newRow("flat numbered, Roman")
        << "11" << 1 << 3 << QStringList { "<OL TYPE=I>", "     <LI>A", "     <LI>B", "</OL>" }
        << 3;
    QTest::newRow("directory") << "1" << 2 << 0 << QStringList { "<DIR>", "     <LI>A", "</DIR>" }
                               << 2;
    QTest::newRow("menu") << "1" << 3 << 0 << QStringList { "<MENU>", "     <LI>A", "</MENU>" }
                          << 2;
}

// The item texts are made up from the position, A for the first line, B for the second, so the
// rows only have to give levels.
void ListTextTest::itemListMarkup()
{
    QFETCH(QString, levels);
    QFETCH(int, listType);
    QFETCH(int, countType);
    QFETCH(QStringList, markup);
    QFETCH(int, caretLine);
    QList<ListLine> lines;
    for (qsizetype i = 0; i < levels.size(); ++i)
        lines.append({ QString(QChar(char16_t(u'A' + i))), levels[i].digitValue() });
    const ListMarkup got = ::itemListMarkup(lines, listTags(ListType(listType), countType));
    QCOMPARE(got.lines, markup);
    QCOMPARE(got.caretLine, caretLine);
}

// Eight leading blanks make a definition line. Making a term takes away exactly eight, so ten
// leave two, and a line with seven is already a term and stays as it is.
void ListTextTest::definitionLines()
{
    QCOMPARE(makeDefinitionLine(u"x"), "        x");
    QCOMPARE(makeTermLine(u"        x"), "x");
    QCOMPARE(makeTermLine(u"          x"), "  x");
    QCOMPARE(makeTermLine(u"       x"), "       x");
    QVERIFY(isDefinitionLine(u"        "));
    QVERIFY(!isDefinitionLine(u"       x"));
    QVERIFY(isTermLine(u""));
    // The two helpers differ in what they stop at: the first removes blanks and tabs in any mix,
    // the second stops at the first blank.
    QCOMPARE(trimLeadingBlanks(u" \t x \t"), "x \t");
    QCOMPARE(stripLeadingTabs(u"\t\t x"), " x");
}

// The first indented line after a term gets the DD tag. Further indented lines continue that
// definition and only lose their indentation.
void ListTextTest::definitionListMarkup_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("markup");
    QTest::newRow("two entries") << QStringList {
        "Apple", "        A red fruit",  "        that grows on trees", "",
        "Pear",  "        A green fruit"
    } << QStringList { "<DL>", "<DT>Apple", "<DD>A red fruit",   "that grows on trees",
                       "",     "<DT>Pear",  "<DD>A green fruit", "</DL>" };
    // The empty line is kept in the output and also closes the definition, so the next indented
    // line gets a DD tag of its own.
    QTest::newRow("a definition after an empty line starts anew")
        << QStringList { "T", "        a", "", "        b" }
        << QStringList { "<DL>", "<DT>T", "<DD>a", "", "<DD>b", "</DL>" };
    // A line of eight blanks is still a definition line. Unlike an empty line it does not close
    // the definition, so "c" follows without a tag.
    QTest::newRow("a first definition line and an empty continuation")
        << QStringList { "        a", "        ", "        c" }
        << QStringList { "<DL>", "<DD>a", "", "c", "</DL>" };
    QTest::newRow("long lines stay whole")
        << QStringList { QString(300, u't'), makeDefinitionLine(QString(300, u'd')) }
        << QStringList { "<DL>", "<DT>" + QString(300, u't'), "<DD>" + QString(300, u'd'),
                         "</DL>" };
}

void ListTextTest::definitionListMarkup()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, markup);
    const DefinitionMarkup got = ::definitionListMarkup(lines);
    QCOMPARE(got.lines, markup);
    // The caret goes to the line after the opening DL tag, whatever the list holds.
    QCOMPARE(got.caretLine, 1);
}

// A line end closes a line and does not open another one: "a\nb\n" and "a\nb" both give two lines,
// and a lone line end gives one empty line, whereas an empty text gives none.
void ListTextTest::memoLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty") << "" << QStringList {};
    QTest::newRow("final line end") << "a\nb\n" << QStringList { "a", "b" };
    QTest::newRow("no final line end") << "a\nb" << QStringList { "a", "b" };
    QTest::newRow("empty line between") << "a\n\nb" << QStringList { "a", "", "b" };
    QTest::newRow("one empty line") << "\n" << QStringList { "" };
}

void ListTextTest::memoLines()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(::memoLines(text), lines);
}

// The same key can mean different things depending on its modifiers, so the rows come in pairs.
// Plus and minus act only with the keypad modifier and give None from the main keyboard.
void ListTextTest::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<ListKey>("action");
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << none << ListKey::Right;
    // Qt reports Shift+Tab as the key Backtab, not as Tab with a modifier.
    QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                               << ListKey::Left;
    // With Ctrl held as well, Backtab moves right instead of left.
    QTest::newRow("Ctrl+Shift+Tab")
        << int(Qt::Key_Backtab) << (Qt::ShiftModifier | Qt::ControlModifier) << ListKey::Right;
    QTest::newRow("Left") << int(Qt::Key_Left) << none << ListKey::Left;
    QTest::newRow("Right") << int(Qt::Key_Right) << none << ListKey::Right;
    QTest::newRow("keypad +") << int(Qt::Key_Plus) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                              << ListKey::Add;
    QTest::newRow("main +") << int(Qt::Key_Plus) << none << ListKey::None;
    QTest::newRow("keypad -") << int(Qt::Key_Minus) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                              << ListKey::Delete;
    QTest::newRow("main -") << int(Qt::Key_Minus) << none << ListKey::None;
    QTest::newRow("Del") << int(Qt::Key_Delete) << none << ListKey::Delete;
    QTest::newRow("Ins") << int(Qt::Key_Insert) << none << ListKey::Edit;
    QTest::newRow("Return") << int(Qt::Key_Return) << none << ListKey::Edit;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                  << ListKey::Edit;
    QTest::newRow("Up passes on") << int(Qt::Key_Up) << none << ListKey::None;
}

void ListTextTest::keys()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(ListKey, action);
    QCOMPARE(listKeyFor(key, modifiers), action);
}

KRO_TEST(ListTextTest)
#include "tst_listtext.moc"
