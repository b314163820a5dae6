// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestMain.h"
#include "TypingFixture.h"

#include <QAction>
#include <QTest>

using namespace TypingFixture;

// End tags completed as the user types them: "</" brings the innermost open element's end
// tag, and with the second switch a start tag's ">" brings its end tag after the caret.
class CompletionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        testFrame().show();
        testFrame().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&testFrame()));
    }
    void cleanup()
    {
        setSwitches(true, false);
        PageFixture::closeAllPages();
    }

    void startsAsTheIssueSays()
    {
        QVERIFY(PageFixture::frameControl<QAction>("completeClosingTagsItem")->isChecked());
        QVERIFY(!PageFixture::frameControl<QAction>("closeTagsAutomaticallyItem")->isChecked());
    }

    void typing_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("automatically");
        QTest::addColumn<QString>("after");
        // "</" completes.
        QTest::newRow("innermost, its letter case") << "<B>bold <I>both|"
                                                    << "</" << false << "<B>bold <I>both</I>|";
        QTest::newRow("lower case kept") << "<p>a <em>b</em> c|"
                                         << "</" << false << "<p>a <em>b</em> c</p>|";
        QTest::newRow("over lines and a closed element")
            << "<UL>\r\n<LI>one</LI>\r\n|"
            << "</" << false << "<UL>\r\n<LI>one</LI>\r\n</UL>|";
        QTest::newRow("void elements are not open")
            << "<DIV>a<BR>b<IMG SRC=x.gif>|"
            << "</" << false << "<DIV>a<BR>b<IMG SRC=x.gif></DIV>|";
        QTest::newRow("implied LI end: the new LI is open")
            << "<OL><LI>a<LI>b|"
            << "</" << false << "<OL><LI>a<LI>b</LI>|";
        QTest::newRow("a DIV ends the P: DIV's parent is open")
            << "<BODY><P>a<DIV>b</DIV>|"
            << "</" << false << "<BODY><P>a<DIV>b</DIV></BODY>|";
        QTest::newRow("a comment holding tags is passed over")
            << "<B>x<!-- <I> -->|"
            << "</" << false << "<B>x<!-- <I> --></B>|";
        QTest::newRow("'>' in a quoted value")
            << "<A TITLE=\"a>b\" HREF=x>link|"
            << "</" << false << "<A TITLE=\"a>b\" HREF=x>link</A>|";
        QTest::newRow("a whole script is passed over")
            << "<DIV><SCRIPT>var s = '<b>';</SCRIPT>|"
            << "</" << false << "<DIV><SCRIPT>var s = '<b>';</SCRIPT></DIV>|";
        QTest::newRow("in the middle of the text") << "<B>x|y</B>"
                                                   << "</" << false << "<B>x</B>|y</B>";
        // Where nothing happens.
        QTest::newRow("nothing open") << "<B>x</B> y|"
                                      << "</" << false << "<B>x</B> y</|";
        QTest::newRow("empty page") << "|"
                                    << "</" << false << "</|";
        QTest::newRow("in a comment") << "<B><!-- note |"
                                      << "</" << false << "<B><!-- note </|";
        QTest::newRow("in a quoted value") << "<B><A TITLE=\"|"
                                           << "</" << false << "<B><A TITLE=\"</|";
        QTest::newRow("in a script") << "<SCRIPT>if (a |"
                                     << "</" << false << "<SCRIPT>if (a </|";
        QTest::newRow("in a script, a tag in a string")
            << "<SCRIPT>s = '<b>' + |"
            << "</" << false << "<SCRIPT>s = '<b>' + </|";
        QTest::newRow("in a style") << "<STYLE>p { } |"
                                    << "</" << false << "<STYLE>p { } </|";
        QTest::newRow("a slash alone") << "<B>a|"
                                       << "/" << false << "<B>a/|";
        // The ">" of a start tag, with the second switch on.
        QTest::newRow("end tag after the caret") << "|"
                                                 << "<B>" << true << "<B>|</B>";
        QTest::newRow("attributes, quoted '>'")
            << "|"
            << "<A HREF=\"a>b\">" << true << "<A HREF=\"a>b\">|</A>";
        QTest::newRow("not when the switch is off") << "|"
                                                    << "<B>" << false << "<B>|";
        QTest::newRow("not for a void element") << "|"
                                                << "<BR>" << true << "<BR>|";
        QTest::newRow("not for a void element, any case")
            << "|"
            << "<img src=a>" << true << "<img src=a>|";
        QTest::newRow("not for <X/>") << "|"
                                      << "<X/>" << true << "<X/>|";
        QTest::newRow("not where the end tag follows") << "|</b>"
                                                       << "<b>" << true << "<b>|</b>";
        QTest::newRow("not for an end tag") << "<B>x</B|"
                                            << ">" << true << "<B>x</B>|";
        QTest::newRow("not in a comment") << "<!-- |"
                                          << "<B>" << true << "<!-- <B>|";
        QTest::newRow("not in a quoted value, where '>' is text")
            << "|"
            << "<A TITLE=\"x>" << true << "<A TITLE=\"x>|";
        QTest::newRow("not in a script") << "<SCRIPT>|"
                                         << "<B>" << true << "<SCRIPT><B>|";
    }
    void typing()
    {
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(bool, automatically);
        QFETCH(QString, after);
        setSwitches(true, automatically);
        PageWindow *page = pageWithCaret(before);
        QTest::keyClicks(page->memo, typed);
        QCOMPARE(textWithCaret(*page->memo), after);
    }

    void switchedOff()
    {
        setSwitches(false, false);
        PageWindow *page = pageWithCaret("<B>x|");
        QTest::keyClicks(page->memo, "</");
        QCOMPARE(textWithCaret(*page->memo), "<B>x</|");
    }

    // Ctrl+Z takes back the completion alone, and then the typing.
    void undoTakesBackTheTagAlone_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("completed");
        QTest::addColumn<QString>("undone");
        QTest::newRow("</") << "x</"
                            << "<B>x</B>|"
                            << "<B>x</|";
        QTest::newRow(">") << "<I>"
                           << "<B><I>|</I>"
                           << "<B><I>|";
    }
    void undoTakesBackTheTagAlone()
    {
        QFETCH(QString, typed);
        QFETCH(QString, completed);
        QFETCH(QString, undone);
        setSwitches(true, true);
        PageWindow *page = pageWithCaret("<B>|");
        QTest::keyClicks(page->memo, typed);
        QCOMPARE(textWithCaret(*page->memo), completed);
        QTest::keyClick(page->memo, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(textWithCaret(*page->memo), undone);
        QTest::keyClick(page->memo, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(page->memo->memoText(), "<B>");
    }
};

KRO_TEST(CompletionTest)
#include "tst_completion.moc"
