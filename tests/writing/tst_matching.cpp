// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestMain.h"
#include "TypingFixture.h"
#include "platform/Panel.h"
#include "writing/TagAssistant.h"

#include <QAction>
#include <QTest>

using namespace TypingFixture;

namespace {
// The page's text with the runs of each mark shown: {...} a tag with its partner, ~...~ a
// tag without one.
QString marksOf(const Memo &memo)
{
    // Marks are looked up by byte offset, so the text is walked as bytes too; each byte is shown
    // as one Latin-1 character, which suits the plain ASCII pages used here.
    const QByteArrayView text = memo.documentRange(0, memo.documentBytes());
    QString shown;
    int open = -1;
    // Goes one step past the last byte so that a mark reaching the end of the text is closed as
    // well. For <B>xy</B> the braces open at 0 and 5 and close at 3 and 9, where 9 is the size of
    // the text; the size checks keep that last step from reading a mark or a byte.
    for (qsizetype at = 0; at <= text.size(); ++at) {
        int mark = -1;
        if (at < text.size() && memo.isMarked(TagAssistant::MatchedMark, at))
            mark = TagAssistant::MatchedMark;
        else if (at < text.size() && memo.isMarked(TagAssistant::UnmatchedMark, at))
            mark = TagAssistant::UnmatchedMark;
        // The old run is closed before a new one opens, so a matched run directly followed by an
        // unmatched one shows as }~. Two touching runs of the same mark show as one, since the
        // mark does not change between them.
        if (mark != open && open >= 0)
            shown += open == TagAssistant::MatchedMark ? u'}' : u'~';
        if (mark != open && mark >= 0)
            shown += mark == TagAssistant::MatchedMark ? u'{' : u'~';
        open = mark;
        if (at < text.size())
            shown += QLatin1Char(text[at]);
    }
    return shown;
}

void trigger(const char *item)
{
    PageFixture::frameControl<QAction>(item)->trigger();
}
} // namespace

// The tag the caret is in and its partner: marked as the caret moves, reached with Go to
// Matching Tag (Ctrl+M), and the element between them selected with Select Element.
class MatchingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init and cleanup around each data row, so a row starts with the frame
    // activated and without the pages of the row before.
    void init() { QVERIFY(activateFrame()); }
    void cleanup() { PageFixture::closeAllPages(); }

    // The bar in the first column is the caret. A caret directly before a tag's < already counts
    // as in that tag, as the first and the third row show.
    void marks_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("marked");
        QTest::newRow("start tag") << "<B>a |<I>b</I></B>"
                                   << "<B>a {<I>}b{</I>}</B>";
        QTest::newRow("end tag") << "<B>a <I>b</I><|/B>"
                                 << "{<B>}a <I>b</I>{</B>}";
        // Partners are found by nesting, not by the nearest end tag of that name: the first </DIV>
        // belongs to the inner DIV.
        QTest::newRow("nested same name") << "|<DIV><DIV>x</DIV></DIV>"
                                          << "{<DIV>}<DIV>x</DIV>{</DIV>}";
        QTest::newRow("over a comment holding the end tag") << "<B|>x<!-- </B> -->y</B>"
                                                            << "{<B>}x<!-- </B> -->y{</B>}";
        QTest::newRow("'>' in an attribute value") << "<A TITLE=\"a>b\">x</A|>"
                                                   << "{<A TITLE=\"a>b\">}x{</A>}";
        QTest::newRow("LI ended by the next LI") << "<UL><LI>a<LI>b</LI></UL|>"
                                                 << "{<UL>}<LI>a<LI>b</LI>{</UL>}";
        // The second <LI> has already ended the first, so the end tag pairs with the second and
        // the first stays unmarked.
        QTest::newRow("an end LI belongs to the last LI") << "<UL><LI>a<LI>b</L|I></UL>"
                                                          << "<UL><LI>a{<LI>}b{</LI>}</UL>";
        // </UL> ends the inner list along with x and y, which leaves the outer LI as the one still
        // open when </LI> comes.
        QTest::newRow("nested list: the inner LIs end with their list")
            << "<UL><LI>a<UL><LI>x<LI>y</UL></L|I></UL>"
            << "<UL>{<LI>}a<UL><LI>x<LI>y</UL>{</LI>}</UL>";
        // An LI may leave out its end tag, so it is marked as matched although there is no partner
        // to mark. The unclosed B further down gets the unmatched mark instead, because B needs
        // its end tag.
        QTest::newRow("implied end: the start tag alone") << "<UL><L|I>a<LI>b</UL>"
                                                          << "<UL>{<LI>}a<LI>b</UL>";
        // The opening DIV ends the P, so nothing is left for </P> to close.
        QTest::newRow("P ended by a DIV: its end tag is stray") << "<P>a<DIV>b</DIV></|P>"
                                                                << "<P>a<DIV>b</DIV>~</P>~";
        QTest::newRow("table cells") << "<TABLE><TR><TD>a<TD>b</TABLE|>"
                                     << "{<TABLE>}<TR><TD>a<TD>b{</TABLE>}";
        QTest::newRow("unclosed element") << "<DIV><|B>x</DIV>"
                                          << "<DIV>~<B>~x</DIV>";
        QTest::newRow("end tag closing nothing") << "x</|B>"
                                                 << "x~</B>~";
        QTest::newRow("caret in text: nothing") << "<B>x|y</B>"
                                                << "<B>xy</B>";
        QTest::newRow("void element: nothing") << "<P>a<B|R>b</P>"
                                               << "<P>a<BR>b</P>";
        QTest::newRow("tag in a comment: nothing") << "<!-- <|B>x</B> -->"
                                                   << "<!-- <B>x</B> -->";
    }
    void marks()
    {
        QFETCH(QString, page);
        QFETCH(QString, marked);
        PageWindow *opened = pageWithCaret(page);
        redraw(*opened->memo);
        QCOMPARE(marksOf(*opened->memo), marked);
        // They stay for the paints that draw them.
        opened->memo->textArea()->repaint();
        QCoreApplication::processEvents();
        QCOMPARE(marksOf(*opened->memo), marked);
    }

    // The marks go when the caret leaves the tag.
    void marksFollowTheCaret()
    {
        // The caret starts at offset 0, directly before <B>, so both tags have to be marked before
        // the test moves away.
        PageWindow *page = pageWithCaret("|<B>xy</B>");
        redraw(*page->memo);
        QCOMPARE(marksOf(*page->memo), "{<B>}xy{</B>}");
        // Four steps lead over the three characters of <B> and the x to offset 4, between x and y.
        // That spot touches neither tag, so both marks have to go.
        QTest::keyClick(page->memo, Qt::Key_Right);
        QTest::keyClick(page->memo, Qt::Key_Right);
        QTest::keyClick(page->memo, Qt::Key_Right);
        QTest::keyClick(page->memo, Qt::Key_Right);
        redraw(*page->memo);
        QCOMPARE(marksOf(*page->memo), "<B>xy</B>");
    }

    // The note column is the text expected in the status line: empty when the caret moves, and the
    // reason when it stays where it was. Going to a partner puts the caret directly before its <,
    // in both directions.
    void goToMatchingTag_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("note");
        QTest::newRow("start to end") << "<B|>x <I>y</I></B>"
                                      << "<B>x <I>y</I>|</B>"
                                      << "";
        QTest::newRow("end to start") << "<B>x <I>y</I></B|>"
                                      << "|<B>x <I>y</I></B>"
                                      << "";
        QTest::newRow("over a comment") << "<|B>x<!-- </B> -->y</B>"
                                        << "<B>x<!-- </B> -->y|</B>"
                                        << "";
        // There is no end tag to go to, so the caret goes to where the element's content ends,
        // before the line break that precedes the next LI.
        QTest::newRow("implied end: after the content") << "<OL><|LI>one\r\n<LI>two</OL>"
                                                        << "<OL><LI>one|\r\n<LI>two</OL>"
                                                        << "";
        QTest::newRow("not in a tag") << "<B>x|y</B>"
                                      << "<B>x|y</B>"
                                      << "The cursor is not in a tag";
        QTest::newRow("unclosed") << "<|B>x"
                                  << "<|B>x"
                                  << "<B> is not closed";
    }
    void goToMatchingTag()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QString, note);
        PageWindow *page = pageWithCaret(before);
        // Ctrl+M, the item's key, as the user presses it in the page.
        QTest::keyClick(page->memo, Qt::Key_M, Qt::ControlModifier);
        QCOMPARE(textWithCaret(*page->memo), after);
        // Compared for the successful rows too, so a jump that leaves an earlier note standing
        // fails.
        QCOMPARE(PageFixture::frameControl<Panel>("statusLine")->caption(), note);
    }

    // Each Select Element takes in the element around the last.
    void selectElementGrows_data()
    {
        // Square brackets show the selection, and each entry in the list is the result of one more
        // key press. The last entry of the first row repeats the one before: with the outermost
        // element selected, another press changes nothing.
        QTest::addColumn<QString>("before");
        QTest::addColumn<QStringList>("selections");
        QTest::newRow("from text")
            << "<DIV><P>a <B>b|c</B></P></DIV>"
            << QStringList { "<DIV><P>a [<B>bc</B>]</P></DIV>", "<DIV>[<P>a <B>bc</B></P>]</DIV>",
                             "[<DIV><P>a <B>bc</B></P></DIV>]", "[<DIV><P>a <B>bc</B></P></DIV>]" };
        // A caret in a tag selects that tag's own element, not the one around it.
        QTest::newRow("from an end tag")
            << "<UL><LI>a</LI></|UL>" << QStringList { "[<UL><LI>a</LI></UL>]" };
        // The first LI is ended by the second, and its selection stops after the a, leaving out
        // the line break. The next press takes the whole list.
        QTest::newRow("implied ends") << "<UL>\r\n<LI>a|\r\n<LI>b\r\n</UL>"
                                      << QStringList { "<UL>\r\n[<LI>a]\r\n<LI>b\r\n</UL>",
                                                       "[<UL>\r\n<LI>a\r\n<LI>b\r\n</UL>]" };
        // The B has no end tag and so no end to select up to; the first press goes straight to the
        // DIV.
        QTest::newRow("an unclosed element is passed over")
            << "<DIV><B>x|</DIV>" << QStringList { "[<DIV><B>x</DIV>]" };
    }
    void selectElementGrows()
    {
        QFETCH(QString, before);
        QFETCH(QStringList, selections);
        PageWindow *page = pageWithCaret(before);
        // The page is not reset between presses: each one starts from the selection the last one
        // left, which is what makes it grow.
        for (const QString &selection : selections) {
            QTest::keyClick(page->memo, Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
            QCOMPARE(textWithCaret(*page->memo), selection);
        }
    }

    // The menu's items reach the active page too.
    void menuItems()
    {
        PageWindow *page = pageWithCaret("<B>|x</B>");
        trigger("selectElementItem");
        QCOMPARE(textWithCaret(*page->memo), "[<B>x</B>]");
        // Offset 1 lies between the < and the B of the start tag, so the jump has a tag to start
        // from; it ends at offset 4, before </B>.
        page->memo->setSelectionStart(1);
        trigger("goToMatchingTagItem");
        QCOMPARE(textWithCaret(*page->memo), "<B>x|</B>");
    }
};

KRO_TEST(MatchingTest)
#include "tst_matching.moc"
