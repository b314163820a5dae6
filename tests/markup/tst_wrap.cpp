// SPDX-License-Identifier: GPL-3.0-or-later
#include "LargePage.h"
#include "PageFixture.h"
#include "SelectionFixture.h"
#include "TestMain.h"

#include "markup/Wrap.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

// Checks attribute escaping, putting tags around a page's selection, and the popup menu that
// brings recently used commands to its top. Each slot ending in _data fills a table, and QtTest
// runs the slot of the same name once per row. Tests that need a page store it in the shared page
// pointer, act on it through the free functions under test, then compare the memo's text or the
// popup's items. They leave closing to cleanup(), which runs after each row.
class WrapTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void escapeAttribute_data();
    void escapeAttribute();

    void wrapSelection_data();
    void wrapSelection();
    void wrapSelectionMarksPageModified();

    void newPagePopupShowsOnlyFixedItems();
    void findMenuItem_data();
    void findMenuItem();
    void sixthCommandHidesOldest();
    void visibleItemKeepsItsPlace();
    void commandWithoutItemLeavesPopup();
    void promotionKeepsInvariants();

private:
    // Null unless the running test has opened a page. A test opens at most one, since cleanup()
    // closes only the page stored here.
    PageWindow *page = nullptr;
};

// QtTest calls this after every test function and data row, even when a failed QCOMPARE has
// returned early, so a page is closed on that path too.
void WrapTest::cleanup()
{
    // The escapeAttribute() rows open no page.
    if (page)
        closeTestPage(page);
    // Without the reset, a following row that opens no page would close the same one again.
    page = nullptr;
}

// The rows expect just the ampersand and the double quote to be replaced; everything else passes
// unchanged.
void WrapTest::escapeAttribute_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("plain") << "Home page"
                           << "Home page";
    // This row also fixes the order of replacement: escaping ampersands after quotes would give
    // &amp;quot; here.
    QTest::newRow("quote") << R"(say "hi")"
                           << "say &quot;hi&quot;";
    QTest::newRow("ampersand") << "Tom & Jerry"
                               << "Tom &amp; Jerry";
    // Input is taken as plain text, so the ampersand of an entity is escaped like any other.
    QTest::newRow("entity escaped again") << "&amp;"
                                          << "&amp;amp;";
    QTest::newRow("angle brackets pass") << "<B>a</B>"
                                         << "<B>a</B>";
    QTest::newRow("non-latin passes") << "Grüße 😀"
                                      << "Grüße 😀";
    // 200 quotes grow to 1200 characters and the 100 letters follow, so a result cut short
    // anywhere below 1300 fails.
    QTest::newRow("long result kept whole") << QString(200, u'"') + QString(100, u'x')
                                            << QString("&quot;").repeated(200) + QString(100, u'x');
}

void WrapTest::escapeAttribute()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // The leading :: reaches the free function; inside the class the plain name means this slot,
    // which takes no arguments.
    QCOMPARE(::escapeAttribute(text), expected);
}

// Selection positions and lengths count UTF-16 units, as QString does. An empty closeTag stands
// for a tag without an end.
void WrapTest::wrapSelection_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<QString>("openTag");
    QTest::addColumn<QString>("closeTag");
    QTest::addColumn<QString>("expected");

    QTest::newRow("word mid-line") << "one two three" << 4 << 3 << "<B>"
                                   << "</B>"
                                   << "one <B>two</B> three";
    QTest::newRow("single tag before selection") << "one two" << 4 << 3 << "<P>"
                                                 << ""
                                                 << "one <P>two";
    QTest::newRow("caret, single tag") << "one two" << 4 << 0 << "<P>"
                                       << ""
                                       << "one <P>two";
    // With nothing selected both tags land at the caret, the closing one directly after the
    // opening one.
    QTest::newRow("caret, pair") << "ab" << 1 << 0 << "<B>"
                                 << "</B>"
                                 << "a<B></B>b";
    QTest::newRow("whole text") << "abc" << 0 << 3 << "<I>"
                                << "</I>"
                                << "<I>abc</I>";
    const QString lone(QChar(0xD800));
    // The lone surrogate counts as one unit: a is 0, the surrogate 1, b 2, c 3, so position 4 is
    // d. The surrogate itself must come through unchanged.
    QTest::newRow("after a lone surrogate") << "a" + lone + "bcd" << 4 << 1 << "<B>"
                                            << "</B>"
                                            << "a" + lone + "bc<B>d</B>";
    // The same case inside larger pages: the text in front moves the selection start by
    // before.size().
    for (const auto &[name, before, after] : LargePage::placements())
        QTest::addRow("after a lone surrogate, %s", name)
            << before + "a" + lone + "bcd" + after << int(before.size()) + 4 << 1 << "<B>"
            << "</B>" << before + "a" + lone + "bc<B>d</B>" + after;
    // Each line end inside the selection counts two.
    QTest::newRow("several lines") << "ab\r\ncd\r\nef" << 1 << 8 << "<PRE>"
                                   << "</PRE>"
                                   << "a<PRE>b\r\ncd\r\ne</PRE>f";
    // Each emoji takes two units, so two of them and the space put the word at 5.
    QTest::newRow("after surrogate pairs") << "😀😀 word" << 5 << 4 << "<EM>"
                                           << "</EM>"
                                           << "😀😀 <EM>word</EM>";
    QTest::newRow("selection over 255") << "x" + QString(300, u'a') + "y" << 1 << 300 << "<CODE>"
                                        << "</CODE>"
                                        << "x<CODE>" + QString(300, u'a') + "</CODE>y";
    // The tag is 9 + 290 + 2 = 301 characters long.
    const QString longTag = "<A HREF=\"" + QString(290, u'p') + "\">";
    QTest::newRow("tag over 255 kept whole") << "go here" << 3 << 4 << longTag << "</A>"
                                             << "go " + longTag + "here</A>";
}

// Besides the text, the selection is checked: it must still cover the same characters, without the
// tags. For "one two three" with <B> it moves from 4 to 7 and stays 3 long.
void WrapTest::wrapSelection()
{
    QFETCH(QString, text);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(QString, openTag);
    QFETCH(QString, closeTag);
    QFETCH(QString, expected);

    page = openPage(text, selStart, selLength);
    // Read before wrapping, as the reference for the last comparison.
    const QString selected = page->memo->selectedText();
    ::wrapSelection(*page, openTag, closeTag);

    QCOMPARE(page->memo->memoText(), expected);
    QCOMPARE(page->memo->selectionStart(), selStart + openTag.size());
    QCOMPARE(page->memo->selectionLength(), selLength);
    QCOMPARE(page->memo->selectedText(), selected);
}

void WrapTest::wrapSelectionMarksPageModified()
{
    page = openPage("one two", 4, 3);
    // Created after openPage(), so signals sent while the page loads are not counted; wrapping
    // with a pair of tags must send exactly two.
    QSignalSpy changes(page->memo, &Memo::changed);
    ::wrapSelection(*page, "<B>", "</B>");
    QVERIFY(page->memo->isModified());
    QCOMPARE(changes.count(), 2);
}

void WrapTest::newPagePopupShowsOnlyFixedItems()
{
    page = openPage(QString());
    QCOMPARE(visibleItems(*page), fixedItems());

    // The command items exist from the start, hidden above the fixed ones; promotion only has to
    // move and show them.
    QCOMPARE(allItems(*page), PageFixture::commandItems() + fixedItems());
}

// Positions count hidden items too. The search covers the commands and the separator after them,
// is case-sensitive, and gives -1 for anything else, including the file items below the separator.
void WrapTest::findMenuItem_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("position");

    QTest::newRow("first") << "insertLineBreakItem" << 0;
    QTest::newRow("middle") << "makeBoldItem" << 4;
    const QStringList items = PageFixture::commandItems();
    QTest::newRow("last command") << items.last() << int(items.size() - 1);
    QTest::newRow("separator") << "fixedItemsSeparator" << int(items.size());
    QTest::newRow("file item") << "savePageItem" << -1;
    QTest::newRow("last file item") << "saveAsItem" << -1;
    QTest::newRow("other case") << "makebolditem" << -1;
    QTest::newRow("unknown") << "Nothing1" << -1;
    QTest::newRow("empty") << "" << -1;
}

void WrapTest::findMenuItem()
{
    QFETCH(QString, name);
    QFETCH(int, position);
    // A fresh page for each row keeps the commands in their initial order, which the expected
    // positions rely on.
    page = openPage(QString());
    QCOMPARE(::findMenuItem(*page, name), position);
}

void WrapTest::sixthCommandHidesOldest()
{
    page = openPage(QString());
    const QStringList used { "makeBoldItem",   "makeItalicsItem",     "centerTextItem",
                             "makeStrongItem", "insertWordBreakItem", "makeCodeItem" };
    for (const QString &name : used)
        promoteMenuItem(*page, PageFixture::command(qPrintable(name)));

    // The newest of the six comes first, and makeBoldItem, used first, has dropped out.
    QCOMPARE(visibleItems(*page),
             QStringList({ "makeCodeItem", "insertWordBreakItem", "makeStrongItem",
                           "centerTextItem", "makeItalicsItem" })
                 + fixedItems());
    QVERIFY(!popupItem(*page, "makeBoldItem")->isVisible());

    // A hidden command returns at the top and pushes out the oldest one showing, now
    // makeItalicsItem.
    promoteMenuItem(*page, PageFixture::command("makeBoldItem"));
    QCOMPARE(visibleItems(*page),
             QStringList({ "makeBoldItem", "makeCodeItem", "insertWordBreakItem", "makeStrongItem",
                           "centerTextItem" })
                 + fixedItems());
    // Items are hidden, not removed, so the total stays the same.
    QCOMPARE(page->popupMenu->actions().size(),
             PageFixture::commandItems().size() + fixedItems().size());
}

// Promoting a command that already shows must not reorder the popup. After three promotions
// makeBoldItem is the lowest of the three, and it stays there when used again.
void WrapTest::visibleItemKeepsItsPlace()
{
    page = openPage(QString());
    for (const char *name : { "makeBoldItem", "makeItalicsItem", "centerTextItem" })
        promoteMenuItem(*page, PageFixture::command(name));
    const QStringList before = allItems(*page);

    promoteMenuItem(*page, PageFixture::command("makeBoldItem"));
    QCOMPARE(allItems(*page), before);
    QCOMPARE(visibleItems(*page).first(), "centerTextItem");
}

void WrapTest::commandWithoutItemLeavesPopup()
{
    page = openPage(QString());
    promoteMenuItem(*page, PageFixture::command("makeBoldItem"));
    const QStringList before = allItems(*page);
    // Taken separately because allItems() lists hidden items as well and would not reveal a change
    // of visibility alone.
    const QStringList shown = visibleItems(*page);
    promoteMenuItem(*page, PageFixture::command("pageColoursButton"));
    QCOMPARE(allItems(*page), before);
    QCOMPARE(visibleItems(*page), shown);
}

// Against a model of the recently used list: the visible command items are always one run
// at the top, newest first, at most five, and the fixed items keep the last five places.
void WrapTest::promotionKeepsInvariants()
{
    page = openPage(QString());
    const QStringList commandNames = PageFixture::commandItems();

    // The fixed seed repeats the same sequence on every run, so a failure can be reproduced.
    QRandomGenerator random(31);
    QStringList recent;
    // Odd steps draw from the first eight commands, even steps from all of them.
    for (int step = 0; step < 400; ++step) {
        // A small pool makes repeats of showing items frequent.
        const QString name
            = commandNames.at(random.bounded(step % 2 ? 8 : int(commandNames.size())));
        promoteMenuItem(*page, PageFixture::command(qPrintable(name)));
        // A name already in the model keeps its place, as visibleItemKeepsItsPlace() expects of
        // the popup.
        if (!recent.contains(name)) {
            recent.prepend(name);
            if (recent.size() > 5)
                recent.removeLast();
        }

        const QList<QAction *> items = page->popupMenu->actions();
        QCOMPARE(items.size(), commandNames.size() + fixedItems().size());
        QCOMPARE(allItems(*page).mid(commandNames.size()), fixedItems());
        // The first recent.size() commands must show and the rest be hidden, which rules out gaps
        // in the run.
        for (qsizetype i = 0; i < commandNames.size(); ++i)
            QCOMPARE(items.at(i)->isVisible(), i < recent.size());
        QCOMPARE(visibleItems(*page), recent + fixedItems());
    }
}

KRO_TEST(WrapTest)
#include "tst_wrap.moc"
