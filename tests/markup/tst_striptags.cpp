// SPDX-License-Identifier: GPL-3.0-or-later
#include "LargePage.h"
#include "PageFixture.h"
#include "SelectionFixture.h"
#include "TestMain.h"
#include "ToolbarFixture.h"

#include "markup/StripTags.h"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <QTest>

// Tests the removal of tags from selected text, first in the function that handles one line, then
// through the page command that applies it to a selection. The line tests compare the new text and
// two counts; the page tests open a page with a given selection, run the command and compare text,
// selection, modified state and popup. The last two tests cover what surrounds the rewriting: a
// single change signal and undo step, and a close request that arrives during the work.
class StripTagsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void strippedLine_data();
    void strippedLine();
    void stripsSelection_data();
    void stripsSelection();
    void fromToolbarAndPopup();
    void emptySelection();
    void oneChangeAndOneUndoStep();
    void pageStaysOpenDuringStrip();

private:
    // Null between tests, and throughout the strippedLine rows, which need no page.
    PageWindow *page = nullptr;
};

void StripTagsTest::cleanup()
{
    if (page)
        closeTestPage(page);
    // The same test object serves all rows, so a stale pointer here would make the next cleanup
    // close the page twice.
    page = nullptr;
    Modal::resetForTest();
}

void StripTagsTest::strippedLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("text");
    // passed counts characters of the old line, removed ones included, so passed - removed is what
    // remains of the selected part: 12 - 7 = 5 for "a b c" in the "bold word" row.
    QTest::addColumn<int>("passed");
    QTest::addColumn<int>("removed");

    QTest::newRow("no tag") << "plain text" << 0 << 10 << "plain text" << 10 << 0;
    QTest::newRow("bold word") << "a <B>b</B> c" << 0 << 12 << "a b c" << 12 << 7;
    // column is where the selection starts in the line. The pair of tags before column 9 stays,
    // while text still holds the whole line.
    QTest::newRow("from a column") << "<I>x</I> <B>y</B>" << 9 << 8 << "<I>x</I> y" << 8 << 7;
    // passed stops at the line's end: 6 characters, not the 100 asked for.
    QTest::newRow("selection runs past the end") << "<P>end" << 0 << 100 << "end" << 6 << 3;
    QTest::newRow("no > at all") << "a < b" << 0 << 5 << "a < b" << 5 << 0;
    // A tag runs from the first < to the next >, whatever lies between. Here that is index 2 to
    // 12, 11 characters, which leaves "1 x".
    QTest::newRow("stray < swallows up to the next tag")
        << "1 < 2 and <B>x" << 0 << 14 << "1 x" << 14 << 11;
    // The closing > must itself be selected. It sits at index 4, so 4 selected characters miss it
    // and 5 take it in.
    QTest::newRow("> just past the selection") << "a <B> c" << 0 << 4 << "a <B> c" << 4 << 0;
    QTest::newRow("> as last selected character") << "a <B> c" << 0 << 5 << "a  c" << 5 << 3;
    QTest::newRow("tag before the selection stays") << "<B>x</B>" << 3 << 1 << "<B>x</B>" << 1 << 0;
    QTest::newRow("comment") << "a <!-- note --> b" << 0 << 17 << "a  b" << 17 << 13;
    QTest::newRow("> inside a comment ends it")
        << "<!-- a > b -->" << 0 << 14 << " b -->" << 14 << 8;
    QTest::newRow("many stray <") << "<<<<x" << 0 << 5 << "<<<<x" << 5 << 0;
    // The first < pairs with the first >, so "<a<b>" goes as one tag of 5 characters and the later
    // > is plain text.
    QTest::newRow("nested <") << "<a<b>c>" << 0 << 7 << "c>" << 7 << 5;
    // Nothing is left to pass at column 3 of a 3-character line, whatever the selected length.
    QTest::newRow("column at the end") << "abc" << 3 << 4 << "abc" << 0 << 0;
}

void StripTagsTest::strippedLine()
{
    QFETCH(QString, line);
    QFETCH(int, column);
    QFETCH(int, selected);
    QFETCH(QString, text);
    QFETCH(int, passed);
    QFETCH(int, removed);

    const StrippedLine result = stripTagsInLine(line, column, selected);
    QCOMPARE(result.text, text);
    QCOMPARE(result.passed, passed);
    QCOMPARE(result.removed, removed);
}

void StripTagsTest::stripsSelection_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("selectedAfter");

    QTest::newRow("one line") << "Say <B>hello</B> now\r\n"
                              << 0 << 20 << "Say hello now\r\n"
                              << "Say hello now";
    // The 42 characters are 12 + 2 + 19 + 2 + 7: each \r\n counts as two, and the selection stops
    // before the third line end.
    QTest::newRow("three lines")
        << "<H1>Top</H1>\r\n<P>Some <I>text</I>\r\nend<BR>\r\nafter <B>x</B>" << 0 << 42
        << "Top\r\nSome text\r\nend\r\nafter <B>x</B>"
        << "Top\r\nSome text\r\nend";
    // The selection ends right after the second line end, so the third line is reached but none of
    // it is selected.
    QTest::newRow("line ends selected too") << "<P>a\r\n<P>b\r\n<P>c" << 0 << 12 << "a\r\nb\r\n<P>c"
                                            << "a\r\nb\r\n";
    QTest::newRow("starts inside a line")
        << "<B>x</B> <I>y</I>\r\n<U>z</U>" << 9 << 18 << "<B>x</B> y\r\nz"
        << "y\r\nz";
    QTest::newRow("only < without >") << "a < b\r\nc > d" << 0 << 12 << "a < b\r\nc > d"
                                      << "a < b\r\nc > d";
    QTest::newRow("stray < before a tag") << "if a < b then <B>bold</B>" << 0 << 25 << "if a bold"
                                          << "if a bold";
    // Lines are stripped one by one, so a < and a > on different lines never make a tag.
    QTest::newRow("tag split across lines")
        << "text <A\r\nHREF=x> more" << 0 << 21 << "text <A\r\nHREF=x> more"
        << "text <A\r\nHREF=x> more";
    // The 13 characters stop one short of the > of "</B>", so that tag stays, cut by the end of
    // the selection.
    QTest::newRow("selection ends inside a tag")
        << "one <B>two</B> three" << 0 << 13 << "one two</B> three"
        << "one two</B";
    QTest::newRow("tags outside the selection stay")
        << "<B>in</B>side <I>out</I>" << 3 << 2 << "<B>in</B>side <I>out</I>"
        << "in";
    QTest::newRow("selection is one whole tag") << "a<BR>b" << 1 << 4 << "ab"
                                                << "";
    QTest::newRow("long line") << QString(250, u'x') + "<B>bold</B>" + QString(300, u'y')
            + "<I>i</I>" << 0 << 572
                               << QString(250, u'x') + "bold" + QString(300, u'y') + "i"
                               << QString(250, u'x') + "bold" + QString(300, u'y') + "i";
    // Character 307 is the B of "</B>", one short of its >, so just the opening tag goes.
    QTest::newRow("long line, tail unselected")
        << QString(300, u'x') + "<B>b</B>" + QString(100, u'z') + "<I>i</I>" << 0 << 307
        << QString(300, u'x') + "b</B>" + QString(100, u'z') + "<I>i</I>"
        << QString(300, u'x') + "b</B";
    // Half of a surrogate pair is not valid text on its own but takes one position, so offsets
    // behind it must not shift.
    const QString lone(QChar(0xD800));
    const QString loneBefore = "a" + lone + "<B>bc</B>d\r\n";
    const QString loneAfter = "a" + lone + "bcd\r\n";
    QTest::newRow("lone surrogate before the tags")
        << loneBefore << 0 << 12 << loneAfter << "a" + lone + "bcd";
    // Repeats the case inside larger pages. The selection start moves by the length of the text in
    // front, and that text and the text behind must come back unchanged.
    for (const auto &[name, before, after] : LargePage::placements())
        QTest::addRow("lone surrogate before the tags, %s", name)
            << before + loneBefore + after << int(before.size()) << 12 << before + loneAfter + after
            << "a" + lone + "bcd";
    // The character beyond U+FFFF takes two positions in a QString, and selection lengths count
    // both.
    QTest::newRow("not Latin-1") << "<B>\u00e9t\u00e9</B> \U0001F600<I>x</I>" << 0 << 22
                                 << "\u00e9t\u00e9 \U0001F600x"
                                 << "\u00e9t\u00e9 \U0001F600x";
}

// Every tag wholly inside the selection goes; the line ends and everything else stay, and
// the new selection covers exactly what is left of the selected text.
void StripTagsTest::stripsSelection()
{
    QFETCH(QString, before);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(QString, after);
    QFETCH(QString, selectedAfter);

    page = openPage(before, selStart, selLength);
    page->runCommand(PageFixture::command("stripTagsItem"));
    QCOMPARE(page->memo->memoText(), after);
    QCOMPARE(page->memo->selectionStart(), selStart);
    QCOMPARE(page->memo->selectedText(), selectedAfter);
    QCOMPARE(page->memo->selectionLength(), selectedAfter.size());
    // Holds also for rows where no tag is found: running the command on a selection marks the page
    // modified.
    QVERIFY(page->memo->isModified());
    QCOMPARE(visibleItems(*page).first(), "stripTagsItem");
}

// The toolbar button strips like the popup item; a selection left empty disables it again.
void StripTagsTest::fromToolbarAndPopup()
{
    page = openPage("a <B>b</B>\r\n<BR>", 2, 8);
    // This first use also puts the item in the popup, where the second half of the test triggers
    // it.
    releaseOverButton("stripTagsButton", Qt::LeftButton);
    QCOMPARE(page->memo->memoText(), "a b\r\n<BR>");
    QCOMPARE(page->memo->selectedText(), "b");

    // The text is now "a b\r\n<BR>", so the remaining tag starts at 3 + 2 = 5 and is 4 characters
    // long.
    page->memo->setSelectionStart(5);
    page->memo->setSelectionLength(4);
    testFrame().updateEditMenus();
    popupItem(*page, "stripTagsItem")->trigger();
    QCOMPARE(page->memo->memoText(), "a b\r\n");
    QCOMPARE(page->memo->selectionLength(), 0);
    QVERIFY(!testFrame().findChild<SpeedButton *>("stripTagsButton")->isEnabled());
}

void StripTagsTest::emptySelection()
{
    // The caret stands inside "<B>", yet with nothing selected the tag stays.
    page = openPage("<B>x</B>", 1, 0);
    page->runCommand(PageFixture::command("stripTagsItem"));
    QCOMPARE(page->memo->memoText(), "<B>x</B>");
    QCOMPARE(page->memo->selectionStart(), 1);
    QVERIFY(!page->memo->isModified());
    // The item moves to the top of the popup even though the text was left alone.
    QCOMPARE(visibleItems(*page).first(), "stripTagsItem");
}

// However many lines are rewritten, the page's change handling runs once, after the new
// selection is set, and one undo brings the selected text back whole.
void StripTagsTest::oneChangeAndOneUndoStep()
{
    const QString before = "<P>one\r\ntwo\r\n<B>three</B>\r\nfour";
    // The 25 characters cover the first three lines, 6 + 2 + 3 + 2 + 12. Two of them hold tags, so
    // a signal for each rewritten line would count 2.
    page = openPage(before, 0, 25);
    // Created after openPage, so changes made while the page is set up are not counted.
    QSignalSpy changes(page->memo, &Memo::changed);
    page->runCommand(PageFixture::command("stripTagsItem"));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(page->memo->memoText(), "one\r\ntwo\r\nthree\r\nfour");

    page->memo->undo();
    QCOMPARE(page->memo->memoText(), before);
}

// Pending messages are let through during the strip, but a close request among them waits:
// the page is still open, and its text complete, when the strip is done.
void StripTagsTest::pageStaysOpenDuringStrip()
{
    page = openPage("<B>a</B>\r\n<B>b</B>", 0, 18);
    // The wait has to come before the close event is posted, since it runs the event loop and
    // would deliver the event itself.
    QTest::qWait(20); // so the strip's first dispatch is not held back by an earlier one
    // The event must be on the heap: postEvent takes ownership and Qt deletes it after delivery.
    QCoreApplication::postEvent(page->subWindow(), new QCloseEvent);
    page->runCommand(PageFixture::command("stripTagsItem"));
    QVERIFY(page->isOpen());
    QCOMPARE(page->memo->memoText(), "a\r\nb");
}

KRO_TEST(StripTagsTest)
#include "tst_striptags.moc"
