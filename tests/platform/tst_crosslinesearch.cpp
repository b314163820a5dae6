// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestMain.h"

#include "platform/CrossLineSearch.h"
#include "platform/Memo.h"
#include "platform/PageSettings.h"

#include <QTest>

// Regular expressions that can match a line end search the whole text, in the memo's
// positions, where a line end counts two.
class CrossLineSearchTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs init and cleanup around each data row, so each row gets a memo of its own with
    // no text, selection or undo steps left from the one before.
    void init() { memo = new Memo(PageSettings()); }
    void cleanup() { delete memo; }

    // The answer may err towards true but not towards false: a pattern wrongly called free of line
    // ends would miss matches that span lines.
    void whichExpressionsMayMatchALineEnd_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("mayMatch");
        QTest::newRow("letters") << "abc" << false;
        QTest::newRow("word, digit and non-space classes") << "\\w+\\d\\S\\b\\t" << false;
        QTest::newRow("escaped punctuation") << "a\\.\\[\\\\" << false;
        // "\1" with a group to refer to is a back reference, not a character code.
        QTest::newRow("a group and a back reference") << "(?:a)(b)\\1" << false;
        QTest::newRow("CR LF") << "a\\r\\n" << true;
        QTest::newRow("LF alone") << "\\n" << true;
        QTest::newRow("optional CR") << "\\r?\\n" << true;
        QTest::newRow("any character") << "[\\s\\S]" << true;
        QTest::newRow("spaces") << "a\\s+b" << true;
        QTest::newRow("not a word character") << "\\W" << true;
        // A negated class takes in whatever it does not list, line ends included.
        QTest::newRow("a negated class") << "<[^>]*>" << true;
        QTest::newRow("a code") << "\\x0a" << true;
        // With (?s) the dot matches line ends too.
        QTest::newRow("dot matching all") << "(?s)a.b" << true;
        QTest::newRow("a line end itself") << "a\nb" << true;
        // Octal 12 is 10, the line feed.
        QTest::newRow("an octal code after a back reference") << "\\12" << true;
    }
    void whichExpressionsMayMatchALineEnd()
    {
        QFETCH(QString, pattern);
        QFETCH(bool, mayMatch);
        QCOMPARE(CrossLineSearch::mayMatchLineEnd(pattern), mayMatch);
    }

    void findsAcrossLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("flags");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        // "one" starts at 0, "two" at 5, "three" at 10 and the last "two" at 16; the text is 19
        // long, as each line end counts two.
        const QString text = QStringLiteral("one\r\ntwo\r\nthree two");
        QTest::newRow("two lines") << text << "one\\r\\ntwo"
                                   << "" << 0 << 19 << 0 << 8;
        QTest::newRow("three lines") << text << "e\\r\\ntwo\\r\\nt"
                                     << "" << 0 << 19 << 2 << 9;
        QTest::newRow("optional CR") << text << "o\\r?\\nt"
                                     << "" << 0 << 19 << 7 << 4;
        QTest::newRow("any character") << text << "two[\\s\\S]*two"
                                       << "" << 0 << 19 << 5 << 14;
        QTest::newRow("start of the text") << text << "^one\\s+"
                                           << "" << 0 << 19 << 0 << 5;
        // "$" holds at the end of the text: the match runs from 7 to 19.
        QTest::newRow("end of the text") << text << "o\\r\\nthree two$"
                                         << "" << 0 << 19 << 7 << 12;
        QTest::newRow("dollar before a line end") << text << "o$\\r\\n"
                                                  << "" << 0 << 19 << 7 << 3;
        // The first line end starts at 3, before the range, so the one at 8 is found.
        QTest::newRow("from a position on") << text << "\\r\\n"
                                            << "" << 4 << 19 << 8 << 2;
        // The match would run from 5 to 11, past the end at 10. A start of -1 in a row means that
        // nothing is found.
        QTest::newRow("a match past the end of the range") << text << "two\\r\\nt"
                                                           << "" << 0 << 10 << -1 << 0;
        // A "from" greater than "to" searches backwards, so the later of the two matches comes
        // first.
        QTest::newRow("backwards") << text << "\\r\\n\\w"
                                   << "" << 19 << 0 << 8 << 3;
        // The match at 8 would end at 11, beyond the starting point 10, so the one at 3 is taken.
        QTest::newRow("backwards, before the start") << text << "\\r\\n\\w"
                                                     << "" << 10 << 0 << 3 << 3;
        QTest::newRow("any case") << text << "TWO\\r\\nTHREE"
                                  << "" << 0 << 19 << 5 << 10;
        QTest::newRow("match case") << text << "TWO\\r\\nTHREE"
                                    << "c" << 0 << 19 << -1 << 0;
        // Positions count UTF-16 units: the emoji takes two and the space one, which puts the
        // first letter at 3.
        QTest::newRow("outside ASCII, any case")
            << QStringLiteral("😀 Ä\r\nä") << QStringLiteral("ä\\s+Ä") << "" << 0 << 7 << 3 << 4;
        // An unpaired surrogate counts as one position and must not shift or stop the search
        // behind it.
        QTest::newRow("after a lone surrogate")
            << QString(QChar(0xD800)) + QStringLiteral("\r\nb") << "\\r\\nb"
            << "" << 0 << 4 << 1 << 3;
        // An invalid expression gives no match.
        QTest::newRow("invalid") << text << "(\\n"
                                 << "" << 0 << 19 << -1 << 0;
    }
    void findsAcrossLines()
    {
        QFETCH(QString, text);
        QFETCH(QString, pattern);
        QFETCH(QString, flags);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, start);
        QFETCH(int, length);
        memo->setMemoText(text);
        Memo::FindFlags findFlags = Memo::FindFlag::RegularExpression;
        findFlags.setFlag(Memo::FindFlag::MatchCase, flags.contains(u'c'));
        const std::optional<Memo::Match> match = memo->find(pattern, findFlags, from, to);
        QCOMPARE(match.has_value(), start >= 0);
        if (match) {
            QCOMPARE(match->start, start);
            QCOMPARE(match->length, length);
        }
    }

    // The selected match is replaced in one undo step; a selection that is only part of
    // a match is left alone.
    void replacesTheSelectionAcrossLines()
    {
        const QString text = QStringLiteral("<b>\r\nx\r\n</b>\r\n");
        memo->setMemoText(text);
        const QString pattern = QStringLiteral("<b>\\s*(\\w)\\s*</b>");
        const QString replacement = QStringLiteral("<i>\\1</i>\\n");
        memo->setSelectionStart(0);
        // Eight positions end just before "</b>", while the whole match needs twelve.
        memo->setSelectionLength(8);
        QVERIFY(!memo->replaceSelection(pattern, replacement, Memo::FindFlag::RegularExpression));
        QCOMPARE(memo->memoText(), text);
        // The start is still 0, since the refused replacement left the selection alone.
        memo->setSelectionLength(12);
        QVERIFY(memo->replaceSelection(pattern, replacement, Memo::FindFlag::RegularExpression));
        QCOMPARE(memo->memoText(), QStringLiteral("<i>x</i>\r\n\r\n"));
        // "<i>x</i>" is eight long and "\n" in the replacement becomes a two-position line end, so
        // the caret lands at 10, behind the inserted text.
        QCOMPARE(memo->selectionStart(), 10);
        QCOMPARE(memo->selectionLength(), 0);
        memo->undo();
        QCOMPARE(memo->memoText(), text);
    }

private:
    Memo *memo = nullptr;
};

KRO_TEST(CrossLineSearchTest)
#include "tst_crosslinesearch.moc"
