// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestMain.h"
#include "TypingFixture.h"
#include "writing/ElementScan.h"

#include <QAction>
#include <QTest>

using namespace TypingFixture;

namespace {

// A page of many sections, those of its first third every third left open, with paragraphs
// and list items whose end tags are left out, comments and scripts holding tags, stray end
// tags, tables and quotations that span many sections; at three quarters, end tags close the
// sections left open far back. Large enough that the completion reads back only part of it.
QString longPage(int sections)
{
    QString page = QStringLiteral("<HTML><BODY>\r\n");
    int leftOpen = 0;
    for (int i = 0; i < sections; ++i) {
        page += QStringLiteral(
                    "<DIV CLASS=s%1>\r\n<H2>Title %1</H2>\r\n<P>para <B>bold</B> <I>it\r\n"
                    "<P>second<BR>\r\n<UL>\r\n<LI>one\r\n<LI>two <A HREF=\"x>y\">a</A>\r\n"
                    "</UL>\r\n<!-- <DIV> -->\r\n<SCRIPT>if (a<b) s = '</div>';</SCRIPT>\r\n"
                    "</I>\r\n<TABLE><TR><TD>a<TD>b\r\n</TABLE>\r\n")
                    .arg(i);
        if (i % 3 == 0 && i < sections / 3)
            ++leftOpen;
        else
            page += QStringLiteral("</DIV>\r\n");
        if (i % 7 == 0)
            page += QStringLiteral("</SPAN>\r\n");
        if (i % 400 == 0 && i + 400 <= sections / 2)
            page += QStringLiteral("<BLOCKQUOTE>\r\n");
        if (i % 400 == 399 && i < sections / 2)
            page += QStringLiteral("</BLOCKQUOTE>\r\n");
        if (i == sections * 3 / 4)
            page += QStringLiteral("</DIV>\r\n").repeated(leftOpen);
    }
    return page;
}

// A page of bytes or more whose sections are all closed: only BODY and HTML are open at its
// end.
QString closedPage(qsizetype bytes)
{
    const QString section = QStringLiteral("<DIV><P>some <B>text</B></P></DIV>\r\n");
    return QStringLiteral("<HTML><BODY>\r\n") + section.repeated(int(bytes / section.size()) + 1);
}

// What "</" typed at position brings, as reading the whole text back finds it.
QString completionByWholeText(const QString &page, qsizetype position)
{
    const QByteArray text = page.toUtf8();
    const auto open = ElementScan::innermostOpen(text, position);
    if (!open || open->name.compare("script", Qt::CaseInsensitive) == 0
        || open->name.compare("style", Qt::CaseInsensitive) == 0)
        return QStringLiteral("</");
    return "</" + QString::fromLatin1(open->name) + u'>';
}

QString typedAt(Memo &memo, qsizetype position, qsizetype length)
{
    return memo.memoText().mid(position, length);
}

} // namespace

// End tags completed as the user types them: "</" brings the innermost open element's end
// tag, and with the second switch a start tag's ">" brings its end tag after the caret.
class CompletionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { QVERIFY(activateFrame()); }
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

    // On a page long enough that only its last part is read back, "</" brings what reading
    // back the whole text finds, at line starts all through it.
    void longPageLikeTheWholeText()
    {
        const QString text = longPage(1200);
        PageWindow *page = pageWithCaret(text);
        Memo &memo = *page->memo;
        const qsizetype lines = memo.lineCount();
        for (qsizetype line = 1; line < lines; line += lines / 150) {
            const qsizetype at = memo.lineIndex(line);
            const QString expected = completionByWholeText(text, at);
            memo.setSelectionStart(at);
            QTest::keyClicks(&memo, "</");
            QCOMPARE(typedAt(memo, at, expected.size()), expected);
            memo.undo();
            if (expected.size() > 2)
                memo.undo();
            QCOMPARE(memo.memoText().size(), text.size());
        }
    }

    // An edit far back changes what is open further on; undoing it changes it back.
    void editFarBack()
    {
        const QString text = closedPage(400 * 1024);
        PageWindow *page = pageWithCaret(text);
        Memo &memo = *page->memo;
        const qsizetype end = text.size();
        memo.setSelectionStart(end);
        QTest::keyClicks(&memo, "</");
        QCOMPARE(memo.memoText().mid(end), "</BODY>");
        memo.undo();
        memo.undo();
        memo.setSelectionStart(QStringLiteral("<HTML><BODY>\r\n").size());
        QTest::keyClicks(&memo, "<SECTION>");
        memo.setSelectionStart(memo.textLength());
        QTest::keyClicks(&memo, "</");
        QCOMPARE(memo.memoText().right(10), "</SECTION>");
        memo.undo();
        memo.undo();
        memo.undo();
        QCOMPARE(memo.memoText(), text);
        memo.setSelectionStart(end);
        QTest::keyClicks(&memo, "</");
        QCOMPARE(memo.memoText().mid(end), "</BODY>");
    }

    // Where the page has not been read as far as the caret, the end tag comes a moment later,
    // between events; unless the typing goes on first.
    void completedOnceRead_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("ending");
        QTest::newRow("completed") << "</"
                                   << "</BODY>";
        QTest::newRow("typing went on") << "</x"
                                        << "</x";
    }
    void completedOnceRead()
    {
        QFETCH(QString, typed);
        QFETCH(QString, ending);
        const QString text = closedPage(8 * 1024 * 1024);
        PageWindow *page = pageWithCaret(text);
        Memo &memo = *page->memo;
        memo.setSelectionStart(text.size());
        QTest::keyClicks(&memo, typed);
        QVERIFY(memo.memoText().endsWith(typed));
        QTRY_VERIFY(memo.memoText().endsWith(ending));
        QTest::qWait(100);
        QVERIFY(memo.memoText().endsWith(ending));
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
