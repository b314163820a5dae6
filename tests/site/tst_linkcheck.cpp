// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageFixture.h"
#include "SiteFixture.h"
#include "TestMain.h"

#include "app/SiteItems.h"
#include "site/FolderWalk.h"
#include "site/LinkCheck.h"
#include "site/LinkCheckDock.h"
#include "site/PageLinks.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <unistd.h>

using SiteFixture::put;
using SiteFixture::siteItems;

namespace {

// The dock's rows as "page line:column reference | problem".
QStringList rowsOf(const QTreeWidget &list)
{
    // Gives the rows in the order the dock shows them, so a comparison with a list of expected
    // rows checks their order as well as their texts.
    QStringList rows;
    for (int i = 0; i < list.topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = list.topLevelItem(i);
        // All five texts go into one arg() call, which fills the markers in a single pass. With
        // chained calls, a reference such as a%20b.htm would bring its own "%20" into the string,
        // and the next arg() could take it for a marker.
        rows.append(
            QStringLiteral("%1 %2:%3 %4 | %5")
                .arg(item->text(0), item->text(1), item->text(2), item->text(3), item->text(4)));
    }
    return rows;
}

// Runs the Tools menu's check on folder through the folder dialog and waits for its list.
void checkThroughMenu(const QString &folder)
{
    LinkCheckDock &dock = *siteItems().linkCheckDock;
    // The spy must exist before the menu item is triggered, or a check that ends quickly could
    // send its signal unseen.
    QSignalSpy finished(&dock, &LinkCheckDock::finished);
    // The answer to the folder dialog is set up first, because trigger() opens the dialog and
    // comes back only once the dialog has been dealt with.
    SiteFixture::chooseFolderNext(folder);
    siteItems().checkLinksItem->trigger();
    QVERIFY(!dock.isHidden());
    // wait() counts only a signal that arrives while it waits, so the check has to end from the
    // event loop, after trigger() has returned. The limit is 60 seconds.
    QVERIFY(finished.wait(60000));
}

} // namespace

// The references and anchors a page offers, in the forms hand-written pages use.
class PageLinksTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls this before scan() and then runs scan() once for each row. The values of a row
    // must follow the columns in order and type: page, references, anchors, base.
    void scan_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QStringList>("references");
        QTest::addColumn<QStringList>("anchors");
        QTest::addColumn<QString>("base");
        // Lines and columns count from 1 and point at the first character of the value, past any
        // quote: <a HREF=" takes nine columns, so one.htm stands at 1:10. The last tag spreads
        // over three lines, and its value is reported where it stands, at 4:2, not where the tag
        // began.
        QTest::newRow("quoting and case")
            << QByteArray("<a HREF=\"one.htm\">x</a><IMG src='two.gif' LowSrc=three.gif>\r\n"
                          "<body background = four.jpg><A\r\n  href=\r\n\"five.htm\">")
            << QStringList { "1:10 one.htm", "1:34 two.gif", "1:50 three.gif", "2:20 four.jpg",
                             "4:2 five.htm" }
            << QStringList() << QString();
        // The expected anchors are written in sorted order, because scan() sorts what it found.
        // The character reference in the last name is decoded, a&amp;b to a&b.
        QTest::newRow("anchors: A NAME and any ID, not other NAMEs")
            << QByteArray("<A NAME=\"top\"></A><h2 id=part-2>x</h2><meta name=\"keywords\">"
                          "<a name=\"a&amp;b\">")
            << QStringList() << QStringList { "a&b", "part-2", "top" } << QString();
        QTest::newRow("comments, scripts and styles hold no references")
            << QByteArray("<!-- <a href=\"gone.htm\"> --><script>x = '<a href=\"js.htm\">'"
                          "</SCRIPT><style>a{}</style><a href=kept.htm>")
            << QStringList { "1:95 kept.htm" } << QStringList() << QString();
        // The base tag takes 18 columns, the é one and the emoji two, a surrogate pair. The nine
        // characters of <a href=" then end at column 30 and the value starts at 31. Counting bytes
        // would give 34, counting code points 30.
        QTest::newRow("base, character references, columns in UTF-16 units")
            << QByteArray("<base href=\"sub/\">\xc3\xa9\xf0\x9f\x98\x80<a href=\"a&amp;b.htm\">")
            << QStringList { "1:31 a&b.htm" } << QStringList() << QStringLiteral("sub/");
        QTest::newRow("a tag left open ends the text")
            << QByteArray("<a href=\"open") << QStringList { "1:10 open" } << QStringList()
            << QString();
    }
    void scan()
    {
        QFETCH(QByteArray, page);
        // The scan works on the raw bytes of a page, with no file or folder involved, so a row
        // needs nothing on disk.
        const PageLinks links = scanPageLinks(page);
        QStringList references;
        for (const PageReference &reference : links.references)
            references.append(QStringLiteral("%1:%2 %3")
                                  .arg(reference.line)
                                  .arg(reference.column)
                                  .arg(reference.text));
        QTEST(references, "references");
        QStringList anchors(links.anchors.cbegin(), links.anchors.cend());
        // Sorted so that the comparison does not depend on the order in which the anchors are
        // stored.
        anchors.sort();
        QTEST(anchors, "anchors");
        QTEST(links.base, "base");
    }
};

// What a reference resolves to, on a small tree: files, folders, the outside, other services.
class ResolveTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Builds the tree once for all rows: site is the checked folder and outside.htm lies next to
    // it. The rows only read the tree, so their order does not matter.
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        const QDir top(dir.path());
        put(top, QStringLiteral("site/page.htm"), "x");
        put(top, QStringLiteral("site/a b.htm"), "x");
        put(top, QStringLiteral("site/sub/index.html"), "x");
        put(top, QStringLiteral("site/empty/other.gif"), "x");
        put(top, QStringLiteral("outside.htm"), "x");
        QVERIFY(QFile::link(top.filePath(QStringLiteral("site/page.htm")),
                            top.filePath(QStringLiteral("site/linked.htm"))));
        // QFile::link() makes the link although nowhere.htm is never created; that is what makes
        // it dangling.
        QVERIFY(QFile::link(top.filePath(QStringLiteral("site/nowhere.htm")),
                            top.filePath(QStringLiteral("site/dangling.htm"))));
    }

    // The two problem texts are taken from LinkCheck, so new wording there needs no change here.
    // "not checked" and "anchor ... in ..." are spelled by resolve() below and must match it. The
    // plain literals are turned into QString by QtTest.
    void resolve_data()
    {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("expected");
        const QString fine = QStringLiteral("fine");
        const QString missing = LinkCheck::noSuchFile();
        const QString outside = LinkCheck::outsideFolder();
        QTest::newRow("a file") << "page.htm" << QString() << fine;
        QTest::newRow("a missing file") << "nope.htm" << QString() << missing;
        QTest::newRow("query ignored") << "page.htm?x=1" << QString() << fine;
        QTest::newRow("percent-encoded") << "a%20b.htm" << QString() << fine;
        QTest::newRow("dot steps inside") << "sub/../page.htm" << QString() << fine;
        // The file exists on disk, so this row tells "outside the folder" from "no such file": the
        // place is judged, not the presence of the file.
        QTest::newRow("dot steps out") << "../outside.htm" << QString() << outside;
        // A leading slash means the root of the file system, not the checked folder. Taken as a
        // path below site it would have been a missing file instead.
        QTest::newRow("absolute path out") << "/etc/passwd" << QString() << outside;
        QTest::newRow("folder with index.html") << "sub/" << QString() << fine;
        QTest::newRow("folder without index") << "empty/" << QString() << missing;
        // page.htm exists, but the slash at the end asks for a folder of that name.
        QTest::newRow("file named as a folder") << "page.htm/" << QString() << missing;
        QTest::newRow("through a link") << "linked.htm" << QString() << fine;
        QTest::newRow("dangling link") << "dangling.htm" << QString() << missing;
        QTest::newRow("http") << "http://example.org/" << QString() << "not checked";
        QTest::newRow("MAILTO") << "MAILTO:someone@example.org" << QString() << "not checked";
        QTest::newRow("network path") << "//example.org/x.htm" << QString() << "not checked";
        QTest::newRow("file URL") << "file:page.htm" << QString() << fine;
        QTest::newRow("file URL, other host") << "file://far/x.htm" << QString() << "not checked";
        // There is no index.html in site itself, so this row passes only if the base is applied:
        // sub/ and index.html give sub/index.html.
        QTest::newRow("base folder") << "index.html"
                                     << "sub/" << fine;
        // A base that names a file counts as the folder the file is in: sub/index.html loses its
        // last part before index.html is added.
        QTest::newRow("base file") << "index.html"
                                   << "sub/index.html" << fine;
        // page.htm exists beside the page, yet the base moves the reference to another service, so
        // the local file must not count.
        QTest::newRow("web base") << "page.htm"
                                  << "http://example.org/"
                                  << "not checked";
        // An anchor is not settled by resolve() alone. The result names the target page and the
        // anchor, and whether the page has it is left to the caller.
        QTest::newRow("own anchor") << "#top" << QString() << "anchor top in page.htm";
        QTest::newRow("anchor in a folder's index")
            << "sub/#x" << QString() << "anchor x in index.html";
        // The picture exists and is no page to search for anchors, so the fragment is dropped and
        // the file alone decides.
        QTest::newRow("anchor of a picture") << "empty/other.gif#x" << QString() << fine;
    }
    void resolve()
    {
        QFETCH(QString, reference);
        QFETCH(QString, base);
        const QString site = dir.filePath(QStringLiteral("site"));
        // Each row is resolved as if it stood in site/page.htm, so relative references start from
        // site unless the row gives a base.
        const ResolvedReference resolved
            = LinkCheck::resolve(site, site + QStringLiteral("/page.htm"), base, reference);
        QString outcome;
        // Turns the result into one string, so that a row needs a single expected value. The
        // problem text is read only for Broken, the anchor and target only for NeedsAnchor.
        switch (resolved.kind) {
        case ResolvedReference::Kind::Fine:
            outcome = QStringLiteral("fine");
            break;
        case ResolvedReference::Kind::NotChecked:
            outcome = QStringLiteral("not checked");
            break;
        case ResolvedReference::Kind::Broken:
            outcome = resolved.problem;
            break;
        case ResolvedReference::Kind::NeedsAnchor:
            outcome = QStringLiteral("anchor %1 in %2")
                          .arg(resolved.anchor, QFileInfo(resolved.target).fileName());
            break;
        }
        QTEST(outcome, "expected");
    }

private:
    QTemporaryDir dir;
};

// The whole check through the Tools menu and its dock, on a tree with the faults pages have.
class LinkCheckTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Builds the tree once for all slots. A new page or a new fault here changes the expected
    // rows, the counts in the summary line and the seven files of the folder walk.
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        site = QDir(dir.filePath(QStringLiteral("site")));
        // Four of the references are faults: gone.htm, #nowhere, #lost and the picture outside the
        // folder. The http and mailto links are the two that the summary counts as not checked.
        put(site, QStringLiteral("index.htm"),
            "<html><body>\r\n"
            "<A HREF=\"good.html\">ok</A> <a href='gone.htm'>gone</a>\r\n"
            "<a href=\"good.html#there\">ok</a> <a href=\"good.html#nowhere\">bad</a>\r\n"
            "<a href=\"#top\">ok</a><a name=\"top\"></a> <a href=\"#lost\">bad</a>\r\n"
            "<img src=\"../secret.gif\"> <a href=\"http://example.org/\">web</a>\r\n"
            "<a href=\"mailto:me@example.org\">mail</a> <a href=\"sub/\">folder</a>\r\n"
            "</body></html>\r\n");
        put(site, QStringLiteral("good.html"), "<p id=\"there\">x</p>\r\n");
        // Windows-1252: the é of the name is one byte, decoded as Open decodes it.
        put(site, QStringLiteral("sub/index.HTM"), "x");
        put(site, QStringLiteral("sub/index.htm"),
            "<a href=\"caf\xe9.htm\">ok</a>\r\n<a href=\"../index.htm#nope\">bad</a>\r\n");
        // The file that the page's single byte E9 has to lead to. Decoded otherwise, the link
        // would add an eighth problem to the list.
        put(site, QString::fromUtf8("sub/caf\xc3\xa9.htm"), "x");
        // A folder link back up the tree is entered once.
        QVERIFY(QFile::link(site.path(), site.filePath(QStringLiteral("sub/loop"))));
        // The 20 MB page: its broken link on the last line.
        QByteArray large;
        // 98 characters and the line end make exactly 100 bytes, which lets the line number below
        // be had by division.
        const QByteArray line = QByteArray(98, 'x') + "\r\n";
        large.reserve(20 << 20);
        while (large.size() < (20 << 20))
            large += line;
        largeLine = int(large.size() / line.size()) + 1;
        large += "<a href=\"missing.htm\">x</a>\r\n";
        put(site, QStringLiteral("large.htm"), large);
        put(site, QStringLiteral("locked.htm"), "<a href=\"gone.htm\">");
        QVERIFY(QFile::setPermissions(site.filePath(QStringLiteral("locked.htm")),
                                      QFileDevice::Permissions()));
        // Taking the permissions away does not stop a process with root rights, so the file is
        // tried here, and the expected list is chosen by the outcome.
        lockedReadable
            = ::access(QFile::encodeName(site.filePath(QStringLiteral("locked.htm"))), R_OK) == 0;
    }
    // Runs after each slot, so the count of open pages starts from none in the next one.
    void cleanup() { PageFixture::closeAllPages(); }

    void everyFaultIsListedInPageOrder()
    {
        checkThroughMenu(site.path());
        LinkCheckDock &dock = *siteItems().linkCheckDock;
        QStringList expected {
            "index.htm 2:37 gone.htm | no such file",
            "index.htm 3:43 good.html#nowhere | no anchor nowhere in good.html",
            "index.htm 4:50 #lost | no anchor lost in index.htm",
            "index.htm 5:11 ../secret.gif | outside the folder",
            QStringLiteral("large.htm %1:10 missing.htm | no such file").arg(largeLine),
            lockedReadable ? "locked.htm 1:10 gone.htm | no such file"
                           : "locked.htm   | this page cannot be read: Permission denied",
            "sub/index.htm 2:10 ../index.htm#nope | no anchor nope in index.htm",
        };
        QCOMPARE(rowsOf(*dock.resultList), expected);
        // Two references to other services; the loop back up the tree adds no page.
        QCOMPARE(dock.progressLabel->text(),
                 QStringLiteral("7 problems in 7 pages; 2 references to other services not "
                                "checked"));
        // Once a check has ended, its list can be saved and there is nothing left to cancel.
        QVERIFY(dock.saveButton->isEnabled());
        QVERIFY(!dock.cancelButton->isEnabled());
    }

    void doubleClickOpensThePageAtTheReference()
    {
        checkThroughMenu(site.path());
        QTreeWidget &list = *siteItems().linkCheckDock->resultList;
        // Emits the signal of the list directly instead of sending mouse events. Row 2, counted
        // from 0, is #lost at 4:50.
        Q_EMIT list.itemActivated(list.topLevelItem(2), 0);
        PageWindow *page = testFrame().activePage();
        QVERIFY(page);
        QCOMPARE(QFileInfo(page->fileName).fileName(), QStringLiteral("index.htm"));
        Memo &memo = *page->memo;
        QCOMPARE(memo.selectionStart(), memo.lineIndex(3) + 49);
        // A second double-click goes to the page already open, with no warning.
        Q_EMIT list.itemActivated(list.topLevelItem(0), 0);
        QCOMPARE(testFrame().pages().size(), 1);
        QCOMPARE(memo.selectionStart(), memo.lineIndex(1) + 36);
        QVERIFY(Modal::messages().isEmpty());
    }

    void theListIsSavedAsText()
    {
        checkThroughMenu(site.path());
        LinkCheckDock &dock = *siteItems().linkCheckDock;
        // Written beside site and not into it, so the checked tree stays the same for the other
        // slots.
        const QString listFile = dir.filePath(QStringLiteral("links.txt"));
        QVERIFY(dock.saveList(listFile));
        const QList<QByteArray> lines = SiteFixture::contents(listFile).split('\n');
        // The first line of the file is the summary, and each problem follows as page:line:column:
        // problem: reference.
        QCOMPARE(lines.value(0), dock.progressLabel->text().toUtf8());
        QCOMPARE(lines.value(1), QByteArray("index.htm:2:37: no such file: gone.htm"));
        // The failing save below shows a message and waits for it to be closed, so the answer has
        // to be ready beforehand.
        Modal::respond(Modal::answer(QMessageBox::Ok));
        QVERIFY(!dock.saveList(dir.filePath(QStringLiteral("no/such/folder/links.txt"))));
        QCOMPARE(Modal::messages().size(), 1);
    }

    void cancelListsWhatWasChecked()
    {
        LinkCheckDock &dock = *siteItems().linkCheckDock;
        QSignalSpy finished(&dock, &LinkCheckDock::finished);
        // Starts the check without the menu and its dialog. The click on Cancel follows before the
        // event loop runs again, so it meets a check still under way.
        dock.start(site.path());
        QVERIFY(dock.cancelButton->isEnabled());
        dock.cancelButton->click();
        // A cancelled check still reports that it finished, and the dock counts as running until
        // then.
        QVERIFY(finished.wait(60000));
        QVERIFY(dock.progressLabel->text().startsWith(QStringLiteral("Cancelled: ")));
        QVERIFY(!dock.running());
    }

    void folderWalkEndsOnLoops()
    {
        const FolderFiles found = FolderWalk::filesBelow(site.path(), LinkCheck::pagePatterns());
        QStringList names;
        // Names relative to site, so that the search for "loop" below does not look at the random
        // name of the temporary folder.
        for (const QString &file : found.files)
            names.append(site.relativeFilePath(file));
        // index.HTM and index.htm are two files; the loop's way back adds none.
        QCOMPARE(names.size(), 7);
        QVERIFY(!names.join(u' ').contains(QStringLiteral("loop")));
    }

private:
    QTemporaryDir dir;
    // Set in initTestCase(), once the temporary folder is known to be valid.
    QDir site;
    // The line of the broken link in large.htm, counted from 1 as the dock shows it.
    int largeLine = 0;
    bool lockedReadable = false;
};

// The test classes with Q_OBJECT are declared in this source file, so the moc output has to be
// included here, after them.
KRO_TEST(PageLinksTest)
KRO_TEST(ResolveTest)
KRO_TEST(LinkCheckTest)
#include "tst_linkcheck.moc"
