// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageFixture.h"
#include "SearchRows.h"
#include "TestMain.h"

#include "editing/EditCommands.h"
#include "editing/GoToLineDialog.h"
#include "editing/Search.h"
#include "editing/SearchBar.h"
#include "platform/Panel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

namespace {

// The bar belongs to the frame that the tests share, so text and check marks put into it outlast a
// test function; cleanup has to reset them.
SearchBar &searchBar()
{
    return *testFrame().searchBar();
}

// Where the page area ends, in the frame's client area that the bar and status line share.
int pagesEnd()
{
    // The point at the page area's full height lies one pixel below its last row, so the result
    // equals the y of whatever widget starts right beneath, once mapTo has turned it into the
    // central widget's coordinates. Tests compare it with the bar's y while the bar is open and
    // with the status line's y while it is closed.
    const QMdiArea &pages = *testFrame().mdiArea();
    return pages.mapTo(testFrame().centralWidget(), QPoint(0, pages.height())).y();
}

QString statusCaption()
{
    return PageFixture::frameControl<Panel>("statusLine")->caption();
}

} // namespace

// Search and replace work on the control's bytes; the positions they give are the page's,
// where a line end counts two and a character outside ASCII counts its UTF-16 units.
class SearchTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each data row, so a row starts on an empty page of its own. The window must be
    // active before the page is made and used, because the tests check
    // QApplication::focusWidget(), which is null while no window of the application has the focus.
    // If the wait fails, QVERIFY leaves init and Qt Test skips the test function.
    void init()
    {
        testFrame().show();
        testFrame().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&testFrame()));
        page = PageFixture::newPage(QString());
    }
    // Puts the shared bar back to closed, empty fields, three options off and wrapping on.
    // findNextWithNothingToFindOpensTheBar depends on the empty find field, and
    // findThroughTheSearchBar on the wrapping, whatever ran before them.
    void cleanup()
    {
        searchBar().closeBar();
        searchBar().findTextEdit->clear();
        searchBar().replaceTextEdit->clear();
        for (auto *box : { searchBar().matchCaseBox, searchBar().wholeWordBox,
                           searchBar().regularExpressionBox })
            box->setChecked(false);
        // Wrapping is the one option that rests in the checked state, so it stays out of the loop
        // above; findAgainContinuesFromTheTop turns it off.
        searchBar().wrapAroundBox->setChecked(true);
        PageFixture::closeAllPages();
    }

    // The flags column is turned into options by optionsFor. As the expected results show, an
    // empty string means plain text in any case with wrapping, "c" matches case, "w" takes whole
    // words and "r" reads the pattern as a regular expression. Start and length are the selection
    // expected after one search from the caret.
    void findNextSelectsTheMatch_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("flags");
        QTest::addColumn<bool>("backward");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("wrapped");
        const QString crlf = QStringLiteral("one\r\ntwo\r\nthree two");
        QTest::newRow("after CR LF") << crlf << 0 << "two"
                                     << "" << false << 5 << 3 << false;
        // Caret 6 is inside the first "two", so only "wo" is left of it and the search goes on to
        // 16.
        QTest::newRow("from the caret on") << crlf << 6 << "two"
                                           << "" << false << 16 << 3 << false;
        // From 17 only "wo" remains before the end, so the search starts over at the top and
        // reports the wrap.
        QTest::newRow("wraps to the top") << crlf << 17 << "two"
                                          << "" << false << 5 << 3 << true;
        // The "two" at 16 starts at the caret rather than ending before it, so a backward search
        // passes over it to 5.
        QTest::newRow("backward") << crlf << 16 << "two"
                                  << "" << true << 5 << 3 << false;
        QTest::newRow("backward wraps") << crlf << 2 << "two"
                                        << "" << true << 16 << 3 << true;
        QTest::newRow("ignoring case") << crlf << 0 << "THREE"
                                       << "" << false << 10 << 5 << false;
        QTest::newRow("whole word") << "twofold two" << 0 << "two"
                                    << "w" << false << 8 << 3 << false;
        // Going backward from the end, the "two" at 4 is met first but is the beginning of
        // "twofold"; the search has to carry on to 0 instead of giving up at the rejected
        // candidate.
        QTest::newRow("backward, whole word, past a longer word") << "two twofold" << 11 << "two"
                                                                  << "w" << true << 0 << 3 << false;
        // The "a" at 5 starts at the caret and the one at 2 begins "ab", which leaves 0. A
        // one-letter match checks that both word boundaries are tested right next to each other.
        QTest::newRow("backward, whole word of one letter") << "a ab a" << 5 << "a"
                                                            << "w" << true << 0 << 1 << false;
        // "grüße" takes 0 to 4, the line end 5 and 6, the euro sign 7 and the space 8, so "Äpfel"
        // starts at 9 and "äpfel" at 15. The two rows below differ only in the case flag and
        // therefore in which of the words they reach.
        const QString umlauts = QStringLiteral("grüße\r\n€ Äpfel äpfel");
        QTest::newRow("outside ASCII, any case")
            << umlauts << 0 << QStringLiteral("äpfel") << "" << false << 9 << 5 << false;
        QTest::newRow("outside ASCII, matching case")
            << umlauts << 0 << QStringLiteral("äpfel") << "c" << false << 15 << 5 << false;
        // The emoji takes two UTF-16 units, so the first line is 0 to 3, its line end 4 and 5, and
        // the second emoji starts at 6. Caret 1 falls between the two units of the first one,
        // which must not be found again.
        QTest::newRow("surrogate pair counts two")
            << QStringLiteral("😀 x\r\n😀 y") << 1 << QStringLiteral("😀") << "" << false << 6 << 2
            << false;
        QTest::newRow("regular expression") << crlf << 0 << "t[a-z]+e{2}"
                                            << "r" << false << 10 << 5 << false;
        QTest::newRow("regular expression, groups and classes")
            << QStringLiteral("a1 b22 c333") << 0 << "([a-z])\\d{3}"
            << "r" << false << 7 << 4 << false;
        // The match covers "two", the CR LF and "three": 3 + 2 + 5 = 10 units from 5.
        QTest::newRow("regular expression across lines") << crlf << 0 << "two\\r\\nthree"
                                                         << "r" << false << 5 << 10 << false;
        // From the end, the nearest line end followed by a word character is the one at 8. The
        // match takes in the "t" after it, hence length 3; the other candidate at 3 lies further
        // back.
        QTest::newRow("regular expression across lines, backward")
            << crlf << 19 << "\\r\\n\\w"
            << "r" << true << 8 << 3 << false;
        QTest::newRow("regular expression across lines, wraps") << crlf << 12 << "one\\r\\n"
                                                                << "r" << false << 0 << 5 << true;
    }
    // Each row makes one findNext call on the memo itself, without the bar, so the options come
    // from the row alone. The text is compared at the end because searching may move the selection
    // but must leave the page's content as it was.
    void findNextSelectsTheMatch()
    {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(QString, pattern);
        QFETCH(QString, flags);
        QFETCH(bool, backward);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(bool, wrapped);
        Memo &memo = *page->memo;
        memo.setMemoText(text);
        memo.setSelectionStart(caret);
        const SearchOutcome outcome
            = findNext(memo, optionsFor(pattern, flags),
                       backward ? SearchDirection::Backward : SearchDirection::Forward);
        QVERIFY(outcome.found);
        QCOMPARE(outcome.wrapped, wrapped);
        // A successful search leaves a note only when it wrapped; an empty note goes with a plain
        // hit.
        QCOMPARE(outcome.note.isEmpty(), !wrapped);
        QCOMPARE(memo.selectionStart(), start);
        QCOMPARE(memo.selectionLength(), length);
        QCOMPARE(memo.memoText(), text);
    }

    // What the status line says when nothing is selected; the caret stays.
    void nothingFoundNotes_data()
    {
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("flags");
        QTest::addColumn<bool>("backward");
        QTest::addColumn<QString>("note");
        // The page holds "three" in lower case, so the "c" flag is what makes this search fail.
        QTest::newRow("nowhere") << 0 << "THREE"
                                 << "c" << false << "\"THREE\" was not found.";
        // The "n" flag turns wrapping off. From 17 there is no complete "two" below, though there
        // are two matches from the top, so the note speaks of no more matches rather than of none
        // at all.
        QTest::newRow("only above, no wrapping")
            << 17 << "two"
            << "n" << false << "No more matches below; F3 again continues from the top";
        QTest::newRow("only below, no wrapping")
            << 2 << "two"
            << "n" << true << "No more matches above; Shift+F3 again continues from the bottom";
        // The position in the message counts from 1 and points behind the last character: "(foo"
        // has four characters, which gives 5, and "[" in the next row gives 2.
        QTest::newRow("unclosed group")
            << 0 << "(foo"
            << "r" << false
            << "Invalid regular expression: missing closing parenthesis at position 5.";
        QTest::newRow("unclosed class") << 0 << "["
                                        << "r" << false
                                        << "Invalid regular expression: missing terminating ] for "
                                           "character class at position 2.";
    }
    // Shares the three-line text of the rows above. An invalid expression is reported through the
    // same outcome as a search without a hit: found is false and the note carries the reason.
    void nothingFoundNotes()
    {
        QFETCH(int, caret);
        QFETCH(QString, pattern);
        QFETCH(QString, flags);
        QFETCH(bool, backward);
        QFETCH(QString, note);
        Memo &memo = *page->memo;
        memo.setMemoText(QStringLiteral("one\r\ntwo\r\nthree two"));
        memo.setSelectionStart(caret);
        const SearchOutcome outcome
            = findNext(memo, optionsFor(pattern, flags),
                       backward ? SearchDirection::Backward : SearchDirection::Forward);
        QVERIFY(!outcome.found);
        QCOMPARE(outcome.note, note);
        QCOMPARE(memo.selectionStart(), caret);
        QCOMPARE(memo.selectionLength(), 0);
    }

    // With wrapping off, F3 at the last match says so; F3 again goes on from the top.
    void findAgainContinuesFromTheTop()
    {
        Memo &memo = *page->memo;
        memo.setMemoText(QStringLiteral("two one two"));
        // The bar stays closed here; the Find Next item takes its pattern and options from the
        // bar's fields all the same.
        searchBar().findTextEdit->setText(QStringLiteral("two"));
        searchBar().wrapAroundBox->setChecked(false);
        // Selects the last "two", 8 to 10, as if the search had just arrived there, so that the
        // next F3 has nothing below it.
        memo.setSelectionStart(8);
        memo.setSelectionLength(3);
        auto *findNextItem = PageFixture::frameControl<QAction>("findNextItem");
        auto *status = PageFixture::frameControl<Panel>("statusLine");
        findNextItem->trigger();
        QCOMPARE(status->caption(), endReachedNote(SearchDirection::Forward));
        QCOMPARE(memo.selectionStart(), 8);
        // The same command gives a different result the second time: the failed search before it
        // is remembered, so this one starts at the top although wrapping is off. The third press
        // is an ordinary step from 0 to 8.
        findNextItem->trigger();
        QCOMPARE(memo.selectionStart(), 0);
        QCOMPARE(memo.selectionLength(), 3);
        findNextItem->trigger();
        QCOMPARE(memo.selectionStart(), 8);
    }

    // The "read" column is what the memo is given for a regular expression: $1 becomes \1 and $&
    // becomes \0, the form in which the control takes group references.
    void memoReplacement_data()
    {
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("read");
        QTest::newRow("groups") << "<$1>$2"
                                << "<\\1>\\2";
        QTest::newRow("whole match") << "[$&]"
                                     << "[\\0]";
        // A doubled dollar sign gives one literal dollar and uses itself up, so the 1 after it
        // stays plain text; a dollar sign at the end has nothing to refer to and is kept.
        QTest::newRow("dollar sign") << "$$1 $"
                                     << "$1 $";
        // The backslash and the dollar sign after it are read as one escape, so the $1 behind the
        // backslash is not turned into a group.
        QTest::newRow("backslash form kept") << "\\1\\$1"
                                             << "\\1\\$1";
        QTest::newRow("no group number") << "$x$"
                                         << "$x$";
    }
    void memoReplacement()
    {
        QFETCH(QString, replacement);
        QFETCH(QString, read);
        // The leading :: is needed because this test method has the same name as the free function
        // and would hide it. The second comparison uses the same replacement without the "r" flag,
        // where dollar signs are ordinary text and pass through unchanged.
        QCOMPARE(::memoReplacement(optionsFor("x", "r", replacement)), read);
        QCOMPARE(::memoReplacement(optionsFor("x", "", replacement)), replacement);
    }

    // Each row gives the text before and after, plus the number of replacements, which also
    // decides whether an undo step is expected. Replacements use the \1 form because the test
    // hands them to the memo directly, without memoReplacement.
    void replaceAllIsOneStep_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("flags");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("count");
        QTest::newRow("over CR LF") << "a b\r\nb a\r\nab"
                                    << "b"
                                    << "<B>b</B>"
                                    << "w"
                                    << "a <B>b</B>\r\n<B>b</B> a\r\nab" << 2;
        QTest::newRow("outside ASCII")
            << QStringLiteral("Grüße, grüße!") << QStringLiteral("grüße")
            << QStringLiteral("Hallo €") << "" << QStringLiteral("Hallo €, Hallo €!") << 2;
        // A bare line feed in the replacement must not get into the page as such: two replacements
        // give two CR LF pairs, the line end the rest of the text uses.
        QTest::newRow("line end in the replacement, stored as CR LF") << "x;y;z"
                                                                      << ";"
                                                                      << "\n"
                                                                      << ""
                                                                      << "x\r\ny\r\nz" << 2;
        // The $ has to match in front of CR LF, not just in front of a lone LF. The ";" in "c;d"
        // has a letter behind it and stays.
        QTest::newRow("line ends anchor the expression") << "a;\r\nb;\r\nc;d"
                                                         << ";$"
                                                         << "."
                                                         << "r"
                                                         << "a.\r\nb.\r\nc;d" << 2;
        QTest::newRow("whole words outside ASCII, any case")
            << QStringLiteral("Öl, öle, ÖL") << QStringLiteral("öl") << "oil"
            << "w" << QStringLiteral("oil, öle, oil") << 2;
        QTest::newRow("regular expression groups") << "w=1 h=22"
                                                   << "([a-z])=(\\d+)"
                                                   << "\\1=\"\\2\""
                                                   << "r"
                                                   << "w=\"1\" h=\"22\"" << 2;
        // "x*" finds nothing but empty matches, at 0, 1 and 2. Each must be replaced once and the
        // search moved on, or it would find the same place again without end.
        QTest::newRow("empty matches replaced once each") << "ab"
                                                          << "x*"
                                                          << "-"
                                                          << "r"
                                                          << "-a-b-" << 3;
        QTest::newRow("line ends joined") << "a\r\nb\r\nc"
                                          << "\\r\\n"
                                          << " "
                                          << "r"
                                          << "a b c" << 2;
        // \s* takes in the line ends on both sides of the letter, so three lines become one, while
        // the CR LF between the two paragraphs is outside the matches and stays.
        QTest::newRow("groups across three lines") << "<p>\r\nx\r\n</p>\r\n<p>\r\ny\r\n</p>"
                                                   << "<p>\\s*(\\w)\\s*</p>"
                                                   << "<p>\\1</p>"
                                                   << "r"
                                                   << "<p>x</p>\r\n<p>y</p>" << 2;
        // Both anchors must refer to the original text: the first CR LF matches at its start and
        // the last one at its end, leaving "a" alone.
        QTest::newRow("line ends at the start and the end of the text") << "\r\na\r\n"
                                                                        << "^\\r\\n|\\r\\n$"
                                                                        << ""
                                                                        << "r"
                                                                        << "a" << 2;
        QTest::newRow("a line end of the replacement across lines, stored as CR LF")
            << "x;\r\ny"
            << ";\\r?\\n"
            << ";\\n\\n"
            << "r"
            << "x;\r\n\r\ny" << 1;
        QTest::newRow("a line end escape in the replacement, stored as CR LF") << "x;y"
                                                                               << ";"
                                                                               << "\\n"
                                                                               << "r"
                                                                               << "x\r\ny" << 1;
        QTest::newRow("nothing found") << "abc"
                                       << "z"
                                       << "y"
                                       << ""
                                       << "abc" << 0;
    }
    // Replaces everything in one call, checks text, length and line starts, then takes it back
    // with a single undo and checks the same again. The modified flag is cleared first so that the
    // undo can be seen to return to the unmodified state.
    void replaceAllIsOneStep()
    {
        QFETCH(QString, text);
        QFETCH(QString, pattern);
        QFETCH(QString, replacement);
        QFETCH(QString, flags);
        QFETCH(QString, after);
        QFETCH(int, count);
        Memo &memo = *page->memo;
        memo.setMemoText(text);
        memo.setModified(false);
        memo.setSelectionStart(1);
        const SearchOptions options = optionsFor(pattern, flags, replacement);
        QCOMPARE(memo.replaceAll(pattern, replacement, findFlags(options)), count);
        // Positions stay right however many edits there were.
        auto lastLineStart = [](const QString &of) { return of.lastIndexOf(u'\n') + 1; };
        QCOMPARE(memo.memoText(), after);
        QCOMPARE(memo.textLength(), after.size());
        QCOMPARE(memo.lineIndex(after.count(u'\n')), lastLineStart(after));
        // A replace that found nothing must leave no step behind; the undo that follows then has
        // nothing to do and the checks after it still hold.
        QCOMPARE(memo.canUndo(), count > 0);
        memo.undo();
        QCOMPARE(memo.memoText(), text);
        QCOMPARE(memo.textLength(), text.size());
        QCOMPARE(memo.lineIndex(text.count(u'\n')), lastLineStart(text));
        QCOMPARE(memo.selectionStart(), 1);
        QVERIFY(!memo.isModified());
    }

    // The caret keeps its place in the text around the replacements.
    void replaceAllKeepsTheCaretInItsText()
    {
        Memo &memo = *page->memo;
        memo.setMemoText(QStringLiteral("ab x ab\r\nx ab"));
        // Caret 9 is in front of the "x" on the second line. Two of the three replacements lie
        // before it and each makes the text one longer, so it has to move to 11 to stay in front
        // of that "x".
        memo.setSelectionStart(9);
        QCOMPARE(memo.replaceAll(QStringLiteral("ab"), QStringLiteral("<B>"), {}), 3);
        QCOMPARE(memo.memoText().mid(memo.selectionStart()), QStringLiteral("x <B>"));
        QCOMPARE(memo.selectionLength(), 0);
    }

    // Replace puts the replacement for the selected match and selects the next match; a
    // selection that is not a match is left alone.
    void replaceNextReplacesTheSelectedMatch()
    {
        Memo &memo = *page->memo;
        memo.setMemoText(QStringLiteral("är\r\nÄr är"));
        const SearchOptions options = optionsFor(QStringLiteral("är"), "", QStringLiteral("ist"));
        // Selects only the "ä" of the first word, which is part of a match but not one. The first
        // replaceNext therefore changes nothing and moves on to the match at 4, past the word the
        // selection is in.
        memo.setSelectionStart(0);
        memo.setSelectionLength(1);
        replaceNext(memo, options);
        QCOMPARE(memo.memoText(), QStringLiteral("är\r\nÄr är"));
        QCOMPARE(memo.selectionStart(), 4);
        QCOMPARE(memo.selectionLength(), 2);
        // Now the selection is "Är", a match because case is ignored. "ist" is one unit longer
        // than it, so the last word moves from 7 to 8 and is selected there. The undo below brings
        // back the selection along with the text.
        replaceNext(memo, options);
        QCOMPARE(memo.memoText(), QStringLiteral("är\r\nist är"));
        QCOMPARE(memo.selectionStart(), 8);
        QCOMPARE(memo.selectionLength(), 2);
        memo.undo();
        QCOMPARE(memo.memoText(), QStringLiteral("är\r\nÄr är"));
        QCOMPARE(memo.selectionStart(), 4);
        QCOMPARE(memo.selectionLength(), 2);
    }

    // Through the frame's items and the real bar: Find opens it with the focus in the find
    // field, Return and Shift+Return go from match to match with the focus staying there and
    // the status line following, Esc gives the focus back to the page, and Find Next goes on
    // with the bar's search while it is closed.
    void findThroughTheSearchBar()
    {
        Memo &memo = *page->memo;
        memo.setMemoText(QStringLiteral("alpha beta\r\ngamma beta"));
        memo.setSelectionStart(0);
        SearchBar &bar = searchBar();
        PageFixture::frameControl<QAction>("findItem")->trigger();
        QVERIFY(bar.isVisible());
        QVERIFY(!bar.replaceTextEdit->isVisible());
        QCOMPARE(QApplication::focusWidget(), bar.findTextEdit);
        // The bar lies between the pages and the status line, which keep their heights.
        auto *status = PageFixture::frameControl<Panel>("statusLine");
        // QRect's bottom() is the last row inside the rectangle, so one is added to get the row
        // where the status line must start.
        QCOMPARE(bar.geometry().bottom() + 1, status->y());
        QCOMPARE(pagesEnd(), bar.y());
        QCOMPARE(status->height(), 22);

        QTest::keyClicks(bar.findTextEdit, QStringLiteral("beta"));
        QTest::keyClick(bar.findTextEdit, Qt::Key_Return);
        QTest::keyClick(bar.findTextEdit, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), bar.findTextEdit);
        QCOMPARE(memo.selectionStart(), 18);
        QCOMPARE(memo.selectedText(), QStringLiteral("beta"));
        QVERIFY(statusCaption().isEmpty());
        // The panel shows line and column, both from 1, of the end of the selection: the second
        // line starts at 12 and the match ends at 22, ten characters in, hence column 11.
        QCOMPARE(PageFixture::frameControl<Panel>("caretPositionPanel")->caption(),
                 QStringLiteral("2:11"));
        QTest::keyClick(bar.findTextEdit, Qt::Key_Return);
        QCOMPARE(memo.selectionStart(), 6);
        QCOMPARE(statusCaption(), wrappedNote(SearchDirection::Forward));
        // Covers the Enter key of the number pad, which Qt reports as Key_Enter with a keypad
        // modifier, unlike the main Return key.
        QTest::keyClick(bar.findTextEdit, Qt::Key_Enter, Qt::ShiftModifier | Qt::KeypadModifier);
        QCOMPARE(memo.selectionStart(), 18);
        QCOMPARE(statusCaption(), wrappedNote(SearchDirection::Backward));
        // Return on a check box finds too; nothing typed reaches the page.
        bar.matchCaseBox->setFocus();
        QTest::keyClick(bar.matchCaseBox, Qt::Key_Return);
        QCOMPARE(memo.selectionStart(), 6);
        QCOMPARE(memo.memoText(), QStringLiteral("alpha beta\r\ngamma beta"));

        // Return on a focused button presses that button.
        bar.findPreviousButton->setFocus();
        QTest::keyClick(bar.findPreviousButton, Qt::Key_Return);
        QCOMPARE(memo.selectionStart(), 18);
        QCOMPARE(QApplication::focusWidget(), bar.findPreviousButton);

        QTest::keyClick(bar.findPreviousButton, Qt::Key_Escape);
        QVERIFY(bar.isHidden());
        // The memo passes its focus on to a proxy widget, so that widget, not the memo, is what Qt
        // names as having the focus.
        QCOMPARE(QApplication::focusWidget(), memo.focusProxy());
        QCOMPARE(pagesEnd(), status->y());
        QCOMPARE(memo.selectedText(), QStringLiteral("beta"));

        PageFixture::frameControl<QAction>("findNextItem")->trigger();
        QCOMPARE(memo.selectionStart(), 6);
        PageFixture::frameControl<QAction>("findPreviousItem")->trigger();
        QCOMPARE(memo.selectionStart(), 18);
        QVERIFY(bar.isHidden());

        // Opened again on its own match, the bar keeps an expression that is not the match.
        bar.regularExpressionBox->setChecked(true);
        // The selected "beta" matches this expression, so opening the bar must not overwrite the
        // expression with the matched text. The selection "alpha" below does not match it and is
        // taken over, selected so that typing replaces it.
        bar.findTextEdit->setText(QStringLiteral("b[a-z]+"));
        PageFixture::frameControl<QAction>("findItem")->trigger();
        QCOMPARE(bar.findTextEdit->text(), QStringLiteral("b[a-z]+"));
        memo.setSelectionStart(0);
        memo.setSelectionLength(5);
        PageFixture::frameControl<QAction>("findItem")->trigger();
        QCOMPARE(bar.findTextEdit->text(), QStringLiteral("alpha"));
        QCOMPARE(bar.findTextEdit->selectedText(), QStringLiteral("alpha"));

        bar.findTextEdit->setText(QStringLiteral("delta"));
        bar.findNextButton->click();
        QVERIFY(bar.isVisible());
        QCOMPARE(statusCaption(), notFoundNote(QStringLiteral("delta")));
        bar.closeButton->click();
        QVERIFY(bar.isHidden());
        // Notes about a failed or wrapped search belong in the status line; no message box may
        // have come up during the whole run.
        QVERIFY(Modal::messages().isEmpty());
    }

    // F3 with nothing to find opens the bar instead of searching.
    void findNextWithNothingToFindOpensTheBar()
    {
        page->memo->setMemoText(QStringLiteral("one two"));
        PageFixture::frameControl<QAction>("findNextItem")->trigger();
        QVERIFY(searchBar().isVisible());
        QCOMPARE(QApplication::focusWidget(), searchBar().findTextEdit);
        QCOMPARE(page->memo->selectionLength(), 0);
    }

    // The bar is not modal: it acts on whichever page is active when it is used, also for
    // Replace All, and goes with the last page.
    void theBarActsOnTheActivePage()
    {
        page->memo->setMemoText(QStringLiteral("<b>x</b> <b>y</b>"));
        // The new page becomes the active one, so the first Replace All must change it and leave
        // the fixture's own page for later.
        PageWindow *other = PageFixture::newPage(QStringLiteral("<b>z</b>"));
        SearchBar &bar = searchBar();
        PageFixture::frameControl<QAction>("replaceItem")->trigger();
        QVERIFY(bar.replaceAllButton->isVisible());
        QCOMPARE(QApplication::focusWidget(), bar.findTextEdit);
        QTest::keyClick(bar.findTextEdit, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), bar.replaceTextEdit);
        bar.findTextEdit->setText(QStringLiteral("<(/?)b>"));
        // $1 is the optional slash from the expression: empty for "<b>", which becomes "<STRONG>",
        // and "/" for "</b>", which becomes "</STRONG>". One pattern thus handles both tags, two
        // on this page and four on the other.
        bar.replaceTextEdit->setText(QStringLiteral("<$1STRONG>"));
        bar.regularExpressionBox->setChecked(true);
        bar.replaceAllButton->click();
        QCOMPARE(other->memo->memoText(), QStringLiteral("<STRONG>z</STRONG>"));
        QCOMPARE(statusCaption(), replacedNote(2));

        // Switches the page without touching the bar, which keeps its fields and must now act on
        // the newly active page. The undo afterwards takes back that page's four replacements at
        // once and leaves the other page's result alone.
        testFrame().mdiArea()->setActiveSubWindow(page->subWindow());
        QVERIFY(bar.isVisible());
        bar.replaceAllButton->click();
        QCOMPARE(page->memo->memoText(), QStringLiteral("<STRONG>x</STRONG> <STRONG>y</STRONG>"));
        QCOMPARE(statusCaption(), replacedNote(4));
        PageFixture::frameControl<QAction>("undoItem")->trigger();
        QCOMPARE(page->memo->memoText(), QStringLiteral("<b>x</b> <b>y</b>"));
        QCOMPARE(other->memo->memoText(), QStringLiteral("<STRONG>z</STRONG>"));

        // Replace puts the replacement for the selected match and selects the next one.
        page->memo->setSelectionStart(0);
        bar.findNextButton->click();
        QCOMPARE(page->memo->selectedText(), QStringLiteral("<b>"));
        // The pattern matches closing tags too, so the next match is the "</b>" right after the
        // "x", not the next "<b>".
        bar.replaceButton->click();
        QCOMPARE(page->memo->memoText(), QStringLiteral("<STRONG>x</b> <b>y</b>"));
        QCOMPARE(page->memo->selectedText(), QStringLiteral("</b>"));

        bar.findTextEdit->setText(QStringLiteral("(b"));
        bar.replaceAllButton->click();
        QVERIFY(statusCaption().startsWith(QStringLiteral("Invalid regular expression: ")));
        QCOMPARE(page->memo->memoText(), QStringLiteral("<STRONG>x</b> <b>y</b>"));

        // Find takes the replace row away and the pages get its room.
        const int replaceHeight = bar.height();
        PageFixture::frameControl<QAction>("findItem")->trigger();
        QVERIFY(!bar.replaceTextEdit->isVisible());
        QVERIFY(bar.height() < replaceHeight);
        QCOMPARE(pagesEnd(), bar.y());
        QCOMPARE(bar.geometry().bottom() + 1, PageFixture::frameControl<Panel>("statusLine")->y());

        PageFixture::closeAllPages();
        QVERIFY(bar.isHidden());
    }

    void goToLine_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("caret");
        QTest::newRow("first line") << "1" << 0;
        QTest::newRow("after a line outside ASCII") << "3" << 9;
        // Every digit counts: 31 is not read as 3.
        QTest::newRow("past the last line stops at it") << "31" << 9;
    }
    void goToLine()
    {
        QFETCH(QString, typed);
        QFETCH(int, caret);
        Memo &memo = *page->memo;
        memo.setMemoText(QStringLiteral("one\r\n€x\r\nthree"));
        memo.setSelectionStart(6);
        Modal::respond([typed](QDialog *shown) {
            auto &dialog = testDialog<GoToLineDialog>();
            QCOMPARE(shown, &dialog);
            QCOMPARE(dialog.rangeLabel->text(), "&Line number (1 - 3):");
            QCOMPARE(dialog.lineSpin->value(), 2);
            QTest::keyClicks(dialog.lineSpin, typed);
            QCOMPARE(dialog.lineSpin->text(), typed);
            dialog.okButton->click();
        });
        PageFixture::frameControl<QAction>("goToLineItem")->trigger();
        QCOMPARE(memo.selectionStart(), caret);
        QCOMPARE(memo.selectionLength(), 0);
    }

private:
    // Set by init for each row and closed by cleanup, so it must not be used outside a test
    // function, nor after a test has closed the pages itself, as theBarActsOnTheActivePage does in
    // its last lines.
    PageWindow *page = nullptr;
};

KRO_TEST(SearchTest)
#include "tst_search.moc"
