#include "PageFixture.h"
#include "TestMain.h"

#include "editing/EditCommands.h"
#include "editing/FindDialog.h"
#include "editing/GoToLineDialog.h"
#include "editing/Search.h"
#include "platform/Panel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace {

// Flags of a table row: c match case, w whole word, r regular expression, n no wrapping.
SearchOptions optionsFor(const QString &pattern, const QString &flags,
                         const QString &replacement = QString())
{
    SearchOptions options;
    options.pattern = pattern;
    options.replacement = replacement;
    options.matchCase = flags.contains(u'c');
    options.wholeWord = flags.contains(u'w');
    options.regularExpression = flags.contains(u'r');
    options.wrapAround = !flags.contains(u'n');
    return options;
}

} // namespace

// Search and replace work on the control's bytes; the positions they give are the page's,
// where a line end counts two and a character outside ASCII counts its UTF-16 units.
class SearchTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { page = PageFixture::newPage(QString()); }
    void cleanup()
    {
        testDialog<FindDialog>().findTextEdit->clear();
        PageFixture::closeAllPages();
    }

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
        QTest::newRow("from the caret on") << crlf << 6 << "two"
                                           << "" << false << 16 << 3 << false;
        QTest::newRow("wraps to the top") << crlf << 17 << "two"
                                          << "" << false << 5 << 3 << true;
        QTest::newRow("backward") << crlf << 16 << "two"
                                  << "" << true << 5 << 3 << false;
        QTest::newRow("backward wraps") << crlf << 2 << "two"
                                        << "" << true << 16 << 3 << true;
        QTest::newRow("ignoring case") << crlf << 0 << "THREE"
                                       << "" << false << 10 << 5 << false;
        QTest::newRow("whole word") << "twofold two" << 0 << "two"
                                    << "w" << false << 8 << 3 << false;
        QTest::newRow("backward, whole word, past a longer word") << "two twofold" << 11 << "two"
                                                                  << "w" << true << 0 << 3 << false;
        QTest::newRow("backward, whole word of one letter") << "a ab a" << 5 << "a"
                                                            << "w" << true << 0 << 1 << false;
        const QString umlauts = QStringLiteral("grüße\r\n€ Äpfel äpfel");
        QTest::newRow("outside ASCII, any case")
            << umlauts << 0 << QStringLiteral("äpfel") << "" << false << 9 << 5 << false;
        QTest::newRow("outside ASCII, matching case")
            << umlauts << 0 << QStringLiteral("äpfel") << "c" << false << 15 << 5 << false;
        QTest::newRow("surrogate pair counts two")
            << QStringLiteral("😀 x\r\n😀 y") << 1 << QStringLiteral("😀") << "" << false << 6 << 2
            << false;
        QTest::newRow("regular expression") << crlf << 0 << "t[a-z]+e{2}"
                                            << "r" << false << 10 << 5 << false;
        QTest::newRow("regular expression, groups and classes")
            << QStringLiteral("a1 b22 c333") << 0 << "([a-z])\\d{3}"
            << "r" << false << 7 << 4 << false;
        QTest::newRow("regular expression across lines") << crlf << 0 << "two\\r\\nthree"
                                                         << "r" << false << 5 << 10 << false;
        QTest::newRow("regular expression across lines, backward")
            << crlf << 19 << "\\r\\n\\w"
            << "r" << true << 8 << 3 << false;
        QTest::newRow("regular expression across lines, wraps") << crlf << 12 << "one\\r\\n"
                                                                << "r" << false << 0 << 5 << true;
    }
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
        QTest::newRow("nowhere") << 0 << "THREE"
                                 << "c" << false << "\"THREE\" was not found.";
        QTest::newRow("only above, no wrapping")
            << 17 << "two"
            << "n" << false << "No more matches below; F3 again continues from the top";
        QTest::newRow("only below, no wrapping")
            << 2 << "two"
            << "n" << true << "No more matches above; Shift+F3 again continues from the bottom";
        QTest::newRow("unclosed group")
            << 0 << "(foo"
            << "r" << false
            << "Invalid regular expression: missing closing parenthesis at position 5.";
        QTest::newRow("unclosed class") << 0 << "["
                                        << "r" << false
                                        << "Invalid regular expression: missing terminating ] for "
                                           "character class at position 2.";
    }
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
        auto &dialog = testDialog<FindDialog>();
        dialog.findTextEdit->setText(QStringLiteral("two"));
        dialog.wrapAroundBox->setChecked(false);
        memo.setSelectionStart(8);
        memo.setSelectionLength(3);
        auto *findNextItem = PageFixture::frameControl<QAction>("findNextItem");
        auto *status = PageFixture::frameControl<Panel>("statusLine");
        findNextItem->trigger();
        QCOMPARE(status->caption(), endReachedNote(SearchDirection::Forward));
        QCOMPARE(memo.selectionStart(), 8);
        findNextItem->trigger();
        QCOMPARE(memo.selectionStart(), 0);
        QCOMPARE(memo.selectionLength(), 3);
        findNextItem->trigger();
        QCOMPARE(memo.selectionStart(), 8);
        dialog.wrapAroundBox->setChecked(true);
    }

    void memoReplacement_data()
    {
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("read");
        QTest::newRow("groups") << "<$1>$2"
                                << "<\\1>\\2";
        QTest::newRow("whole match") << "[$&]"
                                     << "[\\0]";
        QTest::newRow("dollar sign") << "$$1 $"
                                     << "$1 $";
        QTest::newRow("backslash form kept") << "\\1\\$1"
                                             << "\\1\\$1";
        QTest::newRow("no group number") << "$x$"
                                         << "$x$";
    }
    void memoReplacement()
    {
        QFETCH(QString, replacement);
        QFETCH(QString, read);
        QCOMPARE(::memoReplacement(optionsFor("x", "r", replacement)), read);
        QCOMPARE(::memoReplacement(optionsFor("x", "", replacement)), replacement);
    }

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
        QTest::newRow("line end in the replacement, stored as CR LF") << "x;y;z"
                                                                      << ";"
                                                                      << "\n"
                                                                      << ""
                                                                      << "x\r\ny\r\nz" << 2;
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
        QTest::newRow("groups across three lines") << "<p>\r\nx\r\n</p>\r\n<p>\r\ny\r\n</p>"
                                                   << "<p>\\s*(\\w)\\s*</p>"
                                                   << "<p>\\1</p>"
                                                   << "r"
                                                   << "<p>x</p>\r\n<p>y</p>" << 2;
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
        memo.setSelectionStart(0);
        memo.setSelectionLength(1);
        replaceNext(memo, options);
        QCOMPARE(memo.memoText(), QStringLiteral("är\r\nÄr är"));
        QCOMPARE(memo.selectionStart(), 4);
        QCOMPARE(memo.selectionLength(), 2);
        replaceNext(memo, options);
        QCOMPARE(memo.memoText(), QStringLiteral("är\r\nist är"));
        QCOMPARE(memo.selectionStart(), 8);
        QCOMPARE(memo.selectionLength(), 2);
        memo.undo();
        QCOMPARE(memo.memoText(), QStringLiteral("är\r\nÄr är"));
        QCOMPARE(memo.selectionStart(), 4);
        QCOMPARE(memo.selectionLength(), 2);
    }

    // Through the frame's items and the real dialog: what was found shows selected, a
    // search that finds nothing says so in the status line without a message box, and Find
    // Next goes on with the dialog's search after it has closed.
    void findThroughTheEditMenu()
    {
        Memo &memo = *page->memo;
        memo.setMemoText(QStringLiteral("alpha beta\r\ngamma beta"));
        memo.setSelectionStart(0);
        Modal::respond([&memo](QDialog *shown) {
            auto &dialog = testDialog<FindDialog>();
            QCOMPARE(shown, &dialog);
            QVERIFY(!dialog.replaceTextEdit->isVisible());
            dialog.findTextEdit->setText(QStringLiteral("beta"));
            // Return finds the next match and the form stays open with the focus in it;
            // the caret's place on the status line follows each match.
            QTest::keyClick(dialog.findTextEdit, Qt::Key_Return);
            QTest::keyClick(dialog.findTextEdit, Qt::Key_Return);
            QVERIFY(dialog.isVisible());
            QCOMPARE(QApplication::focusWidget(), dialog.findTextEdit);
            QCOMPARE(memo.selectionStart(), 18);
            QCOMPARE(PageFixture::frameControl<Panel>("caretPositionPanel")->caption(),
                     QStringLiteral("2:11"));
            QTest::keyClick(dialog.findTextEdit, Qt::Key_Return, Qt::ShiftModifier);
            QCOMPARE(memo.selectionStart(), 6);
            QCOMPARE(memo.memoText(), QStringLiteral("alpha beta\r\ngamma beta"));
            dialog.cancelButton->click();
        });
        PageFixture::frameControl<QAction>("findItem")->trigger();
        QCOMPARE(memo.selectionStart(), 6);
        QCOMPARE(memo.selectedText(), QStringLiteral("beta"));
        QCOMPARE(PageFixture::frameControl<Panel>("caretPositionPanel")->caption(),
                 QStringLiteral("1:11"));

        PageFixture::frameControl<QAction>("findNextItem")->trigger();
        QCOMPARE(memo.selectionStart(), 18);
        PageFixture::frameControl<QAction>("findNextItem")->trigger();
        QCOMPARE(memo.selectionStart(), 6);
        QCOMPARE(PageFixture::frameControl<Panel>("statusLine")->caption(),
                 wrappedNote(SearchDirection::Forward));
        PageFixture::frameControl<QAction>("findPreviousItem")->trigger();
        QCOMPARE(memo.selectionStart(), 18);

        Modal::respond([](QDialog *) {
            testDialog<FindDialog>().findTextEdit->setText(QStringLiteral("delta"));
            testDialog<FindDialog>().findNextButton->click();
            QVERIFY(testDialog<FindDialog>().isVisible());
            QCOMPARE(testDialog<FindDialog>().noteLabel->text(),
                     notFoundNote(QStringLiteral("delta")));
            testDialog<FindDialog>().cancelButton->click();
        });
        PageFixture::frameControl<QAction>("findItem")->trigger();
        QCOMPARE(PageFixture::frameControl<Panel>("statusLine")->caption(),
                 notFoundNote(QStringLiteral("delta")));
        QVERIFY(Modal::messages().isEmpty());
    }

    void replaceAllThroughTheDialog()
    {
        Memo &memo = *page->memo;
        memo.setMemoText(QStringLiteral("<b>x</b> <b>y</b>"));
        Modal::respond([](QDialog *) {
            QVERIFY(testDialog<FindDialog>().replaceAllButton->isVisible());
            testDialog<FindDialog>().findTextEdit->setText(QStringLiteral("<(/?)b>"));
            testDialog<FindDialog>().replaceTextEdit->setText(QStringLiteral("<\\1STRONG>"));
            testDialog<FindDialog>().regularExpressionBox->setChecked(true);
            testDialog<FindDialog>().replaceAllButton->click();
            QCOMPARE(testDialog<FindDialog>().noteLabel->text(), replacedNote(4));
            testDialog<FindDialog>().cancelButton->click();
        });
        PageFixture::frameControl<QAction>("replaceItem")->trigger();
        testDialog<FindDialog>().regularExpressionBox->setChecked(false);
        QCOMPARE(memo.memoText(), QStringLiteral("<STRONG>x</STRONG> <STRONG>y</STRONG>"));
        QCOMPARE(PageFixture::frameControl<Panel>("statusLine")->caption(), replacedNote(4));
        PageFixture::frameControl<QAction>("undoItem")->trigger();
        QCOMPARE(memo.memoText(), QStringLiteral("<b>x</b> <b>y</b>"));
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
    PageWindow *page = nullptr;
};

KRO_TEST(SearchTest)
#include "tst_search.moc"
