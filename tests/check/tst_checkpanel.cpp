// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageFixture.h"
#include "TestMain.h"

#include "check/CheckPanel.h"
#include "platform/Panel.h"

#include <QAction>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

// Opens pages with known markup, starts the check through the menu item or the panel, and compares
// the message list, the status line and the marks in the text with what that markup must give. The
// tests work on one shared frame, where the list shows the messages of the active page, so the
// pages are closed after each test. A report arrives by signal, and a test has to wait for it
// before it reads any rows.
class CheckPanelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { PageFixture::closeAllPages(); }
    void toolsMenuBetweenEditAndWindow();
    void listLeadsToTheSpots();
    void cleanPage();
    void eachPageKeepsItsMessages();

private:
    CheckPanel *panel() { return PageFixture::frameControl<CheckPanel>("checkPanel"); }
    // Checks the active page through its menu item and waits for the report.
    bool check()
    {
        // The spy must exist before the item is triggered. wait() counts only a signal that
        // arrives while it runs and gives false after 60 seconds without one.
        QSignalSpy finished(panel(), &CheckPanel::checkFinished);
        PageFixture::frameControl<QAction>("checkPageItem")->trigger();
        return finished.wait(60000);
    }
};

void CheckPanelTest::toolsMenuBetweenEditAndWindow()
{
    // Object names are compared instead of titles, so the order can be tested whatever language
    // the titles are in.
    QStringList menus;
    for (QAction *menu : testFrame().menuBar()->actions())
        menus << menu->objectName();
    QCOMPARE(menus.indexOf(QStringLiteral("toolsMenu")),
             menus.indexOf(QStringLiteral("editMenu")) + 1);
    QCOMPARE(menus.indexOf(QStringLiteral("windowMenu")),
             menus.indexOf(QStringLiteral("toolsMenu")) + 1);
    QCOMPARE(PageFixture::frameControl<QAction>("checkPageItem")->shortcut(),
             QKeySequence(Qt::Key_F7));
}

void CheckPanelTest::listLeadsToTheSpots()
{
    PageWindow *page = PageFixture::newPage(
        QStringLiteral("<P>one</P>\r\n<P>a <B>b</P>\r\n<BLINKY>x</BLINKY>\r\n"));
    QVERIFY(check());
    QTreeWidget *list = panel()->list;
    QVERIFY(list->topLevelItemCount() >= 3);
    // The unknown BLINKY tag is the one error; the unclosed B counts as a warning.
    QVERIFY(PageFixture::frameControl<Panel>("statusLine")
                ->caption()
                .startsWith(QStringLiteral("Check Page: 1 errors, ")));
    QCOMPARE(page->memo->problemMarkCount(), list->topLevelItemCount());
    // Column 3 holds the message text; columns 0 to 2 hold line, column and kind, counted from 1:
    // in "<P>a <B>b</P>" the "<" of <B> is the sixth character.
    const QList<QTreeWidgetItem *> rows
        = list->findItems(QStringLiteral("missing </b> before </p>"), Qt::MatchContains, 3);
    QCOMPARE(rows.size(), 1);
    QTreeWidgetItem *first = rows.first();
    QCOMPARE(first->text(0), QStringLiteral("2"));
    QCOMPARE(first->text(1), QStringLiteral("6"));
    QCOMPARE(first->text(2), QStringLiteral("warning"));

    // Enter on a row (as a double-click) selects its spot; an edit above it moves the spot.
    Memo &memo = *page->memo;
    memo.setSelectionStart(0);
    memo.replaceSelectedText(QStringLiteral("<!-- new -->\r\n"));
    Q_EMIT list->itemActivated(first, 0);
    QCOMPARE(memo.lineFromChar(memo.selectionStart()), 2);
    QCOMPARE(memo.selectionStart() - memo.lineIndex(2), 5);

    // F8 and Shift+F8 go from the caret to the next and previous spot, round at the end.
    auto *next = PageFixture::frameControl<QAction>("nextMessageItem");
    auto *previous = PageFixture::frameControl<QAction>("previousMessageItem");
    // One character past the start of the B spot, so the next spot is the BLINKY line at index 3
    // and not the same one again.
    memo.setSelectionStart(memo.lineIndex(2) + 6);
    next->trigger();
    QCOMPARE(memo.lineFromChar(memo.selectionStart()), 3);
    previous->trigger();
    QCOMPARE(memo.lineFromChar(memo.selectionStart()), 2);
    // Nothing lies before the start of the page, so going back wraps round to the last spot.
    memo.setSelectionStart(0);
    previous->trigger();
    QCOMPARE(memo.lineFromChar(memo.selectionStart()), 3);
    // The check never wrote the page.
    QCOMPARE(memo.lineText(1), QStringLiteral("<P>one</P>"));
}

static const QString CleanPage = QStringLiteral(
    "<HTML><HEAD><TITLE>t</TITLE></HEAD>\r\n<BODY>\r\n<CENTER>x</CENTER>\r\n</BODY></HTML>\r\n");

void CheckPanelTest::cleanPage()
{
    PageFixture::newPage(CleanPage);
    QVERIFY(check());
    QCOMPARE(PageFixture::frameControl<Panel>("statusLine")->caption(),
             QStringLiteral("Check Page: no problems found"));
    QCOMPARE(panel()->list->topLevelItemCount(), 0);
}

// A newer check replaces an older one; the list follows the active page.
void CheckPanelTest::eachPageKeepsItsMessages()
{
    PageWindow *faulty = PageFixture::newPage(QStringLiteral("<BLINKY>x</BLINKY>\r\n"));
    QSignalSpy finished(panel(), &CheckPanel::checkFinished);
    panel()->checkActivePage();
    // The text changes while the first check is still unreported. An empty list below can then
    // only come from the second check, since the first text has messages.
    faulty->memo->setMemoText(CleanPage);
    panel()->checkActivePage();
    QVERIFY(finished.wait(60000));
    // Lets events still waiting be handled, so that a late report of the first check would show up
    // in the count.
    QTest::qWait(0);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(panel()->list->topLevelItemCount(), 0);

    faulty->memo->setMemoText(QStringLiteral("<BLINKY>x</BLINKY>\r\n"));
    QVERIFY(check());
    const int rows = panel()->list->topLevelItemCount();
    QVERIFY(rows > 0);
    // The new page becomes the active one and has not been checked, so the list must be empty.
    PageFixture::newPage(QStringLiteral("<P>x</P>\r\n"));
    QCOMPARE(panel()->list->topLevelItemCount(), 0);
    // Going back brings the same number of rows without another check.
    testFrame().mdiArea()->setActiveSubWindow(faulty->subWindow());
    QCOMPARE(panel()->list->topLevelItemCount(), rows);
}

KRO_TEST(CheckPanelTest)
#include "tst_checkpanel.moc"
