// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileFixture.h"
#include "PageFixture.h"
#include "TestMain.h"

#include "pagefile/DurableFile.h"
#include "pages/FileCommands.h"
#include "pages/PageFileWatch.h"
#include "platform/Panel.h"

#include <QDir>
#include <QLockFile>
#include <QSaveFile>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// Plays another program that rewrites, touches, removes or locks the file of an open page, and
// checks how the page responds. A test opens path through openPage, changes the file behind the
// page's back, and lets the event loop run until the expected outcome shows. Where nothing further
// may happen, settle() gives late reports time to arrive before the counts are checked. Answers
// are queued before the file changes, since the watch asks at a moment of its own. Patience is the
// limit of a wait in milliseconds; a wait ends as soon as its condition holds.
constexpr int Patience = 10000;

// Lines are numbered from 1 and end in CR LF: a count of 2 with the word old gives 2 * 7 = 14
// bytes.
QByteArray numberedLines(int count, const char *word)
{
    QByteArray text;
    for (int i = 1; i <= count; ++i)
        text += QByteArray(word) + ' ' + QByteArray::number(i) + "\r\n";
    return text;
}

// How other programs write a file.
enum class Writer { InPlace, ReplacedByRename, Burst };

// A failed QVERIFY in here returns from this function only, and the calling test goes on.
void writeAsAnotherProgram(const QString &path, const QByteArray &bytes, Writer writer)
{
    switch (writer) {
    case Writer::InPlace:
        FileFixture::put(path, bytes);
        break;
    case Writer::ReplacedByRename: {
        // QSaveFile writes a temporary file and commit() renames it over path, so the path names a
        // different file afterwards.
        QSaveFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        QVERIFY(file.commit());
        break;
    }
    case Writer::Burst:
        // Each round writes a longer beginning of the bytes and the last one writes them all: 11
        // bytes go out as 2, 4, 6, 8 and 11. The shorter states must not be taken for the finished
        // file.
        for (int i = 0; i < 5; ++i)
            FileFixture::put(path, bytes.left(bytes.size() * (i + 1) / 5));
        break;
    }
}

QString statusNote()
{
    return PageFixture::frameControl<Panel>("statusLine")->caption();
}

// Lets the watch see whatever the system reports, and act on it.
void settle()
{
    // qWait keeps the event loop running, so file reports and timers are handled meanwhile. Four
    // times the watch's own delay leaves room for a late report.
    QTest::qWait(PageFileWatch::SettleDelayMs * 4);
}

} // namespace

// Pages notice another program changing their files: an unmodified page reloads, a modified
// one asks once, a file that went away leaves its page modified; the pages' own saves are
// never taken for another program's.
class PageFileWatchTest : public QObject
{
    Q_OBJECT

private:
    // Deleted together with the test object, including files that a test leaves behind, such as
    // elsewhere.htm.
    QTemporaryDir dir;
    QString path;

    // The file is written before it is opened, so this write is not a change to an open page. The
    // result is null if the file did not become the active page; callers check that, because
    // QVERIFY cannot be used in a function that returns a value.
    PageWindow *openPage(const QByteArray &bytes)
    {
        FileFixture::put(path, bytes);
        FileCommands::openNamedFile(testFrame(), path);
        PageWindow *page = testFrame().activePage();
        return page && page->fileName == path ? page : nullptr;
    }

private Q_SLOTS:
    void initTestCase()
    {
        testFrame().show();
        QVERIFY(QTest::qWaitForWindowExposed(&testFrame()));
    }
    void init() { path = dir.filePath(QStringLiteral("page.htm")); }
    void cleanup()
    {
        // Pages close before their file is removed, or the removal could be taken for another
        // program's and mark them modified.
        PageFixture::closeAllPages();
        QFile::remove(path);
    }

    void unchangedPageReloads_data()
    {
        QTest::addColumn<Writer>("writer");
        QTest::newRow("written in place") << Writer::InPlace;
        QTest::newRow("replaced by a rename") << Writer::ReplacedByRename;
        QTest::newRow("burst of writes") << Writer::Burst;
    }
    void unchangedPageReloads()
    {
        QFETCH(Writer, writer);
        PageWindow *page = openPage(numberedLines(200, "old"));
        QVERIFY(page);
        Memo &memo = *page->memo;
        // Caret and view are placed well down the page, so a reload that jumped to the top would
        // show. The view is read back to compare with the position the memo really took.
        memo.setSelectionStart(memo.lineIndex(120));
        memo.setScrollPosition({ 100, 0 });
        const Memo::ScrollPosition view = memo.scrollPosition();
        // Counting starts here, so opening the page is not among the changes.
        QSignalSpy changes(&memo, &Memo::changed);

        const QByteArray changed = numberedLines(300, "new");
        writeAsAnotherProgram(path, changed, writer);
        QTRY_COMPARE_WITH_TIMEOUT(memo.memoText().toUtf8(), changed, Patience);
        QCOMPARE(statusNote(), QStringLiteral("Reloaded: page.htm, changed by another program"));
        QVERIFY(!memo.isModified());
        QCOMPARE(page->currentLine(), 120);
        QCOMPARE(memo.scrollPosition().firstLine, view.firstLine);
        // The text can be right while another reload is still to come. Only after this wait does a
        // count of 1 show that even the five writes of a burst cause a single change.
        settle();
        QCOMPARE(changes.count(), 1);
        QVERIFY(Modal::messages().isEmpty());

        // The watch goes on after a file was replaced, and a save then asks no question.
        writeAsAnotherProgram(path, "<P>again\r\n", Writer::ReplacedByRename);
        QTRY_COMPARE_WITH_TIMEOUT(memo.memoText(), QStringLiteral("<P>again\r\n"), Patience);
        // The save is silent only if the reload also renewed what the page knows about its file.
        memo.appendLine(QStringLiteral("mine"));
        QVERIFY(FileCommands::saveFile(testFrame()));
        QVERIFY(Modal::messages().isEmpty());
    }

    void ownSavesAreNotChanges()
    {
        PageWindow *page = openPage("<P>one\r\n");
        QVERIFY(page);
        // The saves follow each other without a wait, so a report on an earlier one may arrive
        // after a later one was written.
        for (int i = 0; i < 3; ++i) {
            page->memo->appendLine(QStringLiteral("<P>more"));
            QVERIFY(FileCommands::saveFile(testFrame()));
        }
        const QString text = page->memo->memoText();
        settle();
        QVERIFY(Modal::messages().isEmpty());
        // No responder is queued, so a question would count here as unanswered.
        QCOMPARE(Modal::unansweredDialogs(), 0);
        QVERIFY(!statusNote().startsWith(QStringLiteral("Reloaded")));
        QCOMPARE(page->memo->memoText(), text);
        QCOMPARE(FileFixture::contents(path), text.toUtf8());
    }

    void modifiedPageAsksOnce_data()
    {
        QTest::addColumn<bool>("reload");
        QTest::newRow("reload") << true;
        QTest::newRow("keep") << false;
    }
    void modifiedPageAsksOnce()
    {
        QFETCH(bool, reload);
        PageWindow *page = openPage("<P>one\r\n");
        QVERIFY(page);
        page->memo->appendLine(QStringLiteral("mine"));
        const QString mine = page->memo->memoText();
        // Yes takes the other program's version, and Cancel keeps the page's own text.
        Modal::respond(Modal::answer(reload ? QMessageBox::Yes : QMessageBox::Cancel));
        writeAsAnotherProgram(path, "<P>theirs\r\n", Writer::Burst);
        QTRY_COMPARE_WITH_TIMEOUT(Modal::messages().size(), 1, Patience);
        QVERIFY(Modal::messages().first().text.contains(path));
        QVERIFY(Modal::messages().first().text.contains(QStringLiteral("another program")));
        // The five writes may bring further reports after the first answer, and none of them may
        // ask again.
        settle();
        QCOMPARE(Modal::messages().size(), 1);
        QCOMPARE(Modal::unansweredDialogs(), 0);
        if (reload) {
            QCOMPARE(page->memo->memoText(), QStringLiteral("<P>theirs\r\n"));
            QVERIFY(!page->memo->isModified());
            return;
        }
        QCOMPARE(page->memo->memoText(), mine);
        QVERIFY(page->memo->isModified());
        // Save still warns before it replaces their version.
        Modal::respond(Modal::answer(QMessageBox::Cancel));
        // False tells that the save was cancelled, and the file must still hold the other
        // program's bytes.
        QVERIFY(!FileCommands::saveFile(testFrame()));
        QCOMPARE(Modal::messages().size(), 2);
        QVERIFY(Modal::messages().last().text.contains(QStringLiteral("changed by another")));
        QCOMPARE(FileFixture::contents(path), QByteArray("<P>theirs\r\n"));
    }

    // A file of the size the page read is looked at for its content: touched, it is neither
    // reloaded nor asked about, and its new state is the page's; rewritten with other bytes,
    // it is. A large one is looked at on a worker thread.
    void sameSizeIsDecidedByContent_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("sameBytes");
        QTest::addColumn<bool>("modified");
        const QByteArray small = "<P>one\r\n";
        // Above what ContentDigest digests on the GUI thread.
        const QByteArray large = numberedLines(100000, "line");
        QTest::newRow("touched") << small << true << false;
        QTest::newRow("touched, modified page") << small << true << true;
        QTest::newRow("touched, large") << large << true << false;
        QTest::newRow("other bytes") << small << false << false;
        QTest::newRow("other bytes, modified page") << small << false << true;
        QTest::newRow("other bytes, large") << large << false << false;
    }
    void sameSizeIsDecidedByContent()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, sameBytes);
        QFETCH(bool, modified);
        PageWindow *page = openPage(bytes);
        QVERIFY(page);
        if (modified)
            page->memo->appendLine(QStringLiteral("mine"));
        const QString text = page->memo->memoText();
        // Created after the page was modified, so the test's own edit is not counted.
        QSignalSpy changes(page->memo, &Memo::changed);
        // Queued for each row; with the same bytes it must stay unused, which the count of pending
        // responders shows below.
        Modal::respond(Modal::answer(QMessageBox::Cancel));

        // One byte is replaced and the length kept: in the small text the n of "one" becomes X, in
        // the large one the first space does.
        QByteArray written = bytes;
        if (!sameBytes)
            written[4] = 'X';
        // Written in place a little later, so that the file's time changes as well.
        QTest::qWait(10);
        writeAsAnotherProgram(path, written, Writer::InPlace);
        const FileIdentity after = DurableFile::identityOf(path);
        // Guards the premise of the test: sizes that differ would give the change away without a
        // look at the content.
        QCOMPARE(after.size, page->fileFormat.identity.size);
        if (sameBytes) {
            // A touch leaves nothing to see on the page, so the identity it takes over is the sign
            // that the watch has looked.
            QTRY_COMPARE_WITH_TIMEOUT(page->fileFormat.identity, after, Patience);
            settle();
            QCOMPARE(changes.count(), 0);
            QCOMPARE(page->memo->memoText(), text);
            QCOMPARE(page->memo->isModified(), modified);
            QVERIFY(Modal::messages().isEmpty());
            QCOMPARE(Modal::pendingResponders(), 1);
            // Drops the unused answer, which would otherwise still be queued when the save below
            // runs.
            Modal::resetForTest();
            // Nor does Save take the touch for a change.
            page->memo->appendLine(QStringLiteral("saved"));
            QVERIFY(FileCommands::saveFile(testFrame()));
            QVERIFY(Modal::messages().isEmpty());
            return;
        }
        if (modified) {
            QTRY_COMPARE_WITH_TIMEOUT(Modal::messages().size(), 1, Patience);
            QVERIFY(Modal::messages().first().text.contains(QStringLiteral("another program")));
            QCOMPARE(page->memo->memoText(), text);
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(page->memo->memoText().toUtf8(), written, Patience);
        QVERIFY(Modal::messages().isEmpty());
    }

    void fileGoneKeepsThePage_data()
    {
        QTest::addColumn<bool>("moved");
        QTest::newRow("deleted") << false;
        QTest::newRow("moved") << true;
    }
    void fileGoneKeepsThePage()
    {
        QFETCH(bool, moved);
        PageWindow *page = openPage("<P>one\r\n");
        QVERIFY(page);
        // QFile::rename does not overwrite an existing file. The target is free because just one
        // row moves the file.
        if (moved)
            QVERIFY(QFile::rename(path, dir.filePath(QStringLiteral("elsewhere.htm"))));
        else
            QVERIFY(QFile::remove(path));
        // The page turns modified without an edit, because its text no longer stands in a file at
        // path.
        QTRY_VERIFY_WITH_TIMEOUT(page->memo->isModified(), Patience);
        QVERIFY(statusNote().contains(QStringLiteral("page.htm")));
        QVERIFY(statusNote().contains(QStringLiteral("another program")));
        QCOMPARE(page->memo->memoText(), QStringLiteral("<P>one\r\n"));
        QVERIFY(page->isOpen());
        QVERIFY(Modal::messages().isEmpty());
    }

    // Another editor that has the file open holds its lock: opening it here warns once, and
    // the page works as ever. A page's own lock goes when it closes.
    void fileOpenElsewhereIsWarnedAbout()
    {
        const QString lockPath = PageFileWatch::lockPathFor(path);
        if (lockPath.isEmpty())
            QSKIP("no runtime folder");
        {
            // Stands for the other editor. The lock is released by the destructor at the end of
            // the block, so the second openPage finds it free.
            QLockFile elsewhere(lockPath);
            QVERIFY(elsewhere.tryLock(0));
            Modal::respond(Modal::answer(QMessageBox::Ok));
            PageWindow *page = openPage("<P>one\r\n");
            QVERIFY(page);
            QCOMPARE(Modal::messages().size(), 1);
            QCOMPARE(Modal::messages().first().kind, Modal::MessageKind::Warning);
            QVERIFY(Modal::messages().first().text.startsWith(path));
            QVERIFY(Modal::messages().first().text.contains(QStringLiteral("another Kromark")));
            page->memo->appendLine(QStringLiteral("mine"));
            QVERIFY(FileCommands::saveFile(testFrame()));
            // The warning belongs to opening the file, so the save must not add another.
            QCOMPARE(Modal::messages().size(), 1);
            // The page has to close here, so that the next openPage opens the file anew instead of
            // meeting a page that is already open.
            PageFixture::closeAllPages();
        }
        PageWindow *page = openPage("<P>one\r\n");
        QVERIFY(page);
        // This relies on the record of the first warning having been cleared by now.
        QVERIFY(Modal::messages().isEmpty());
        QLockFile elsewhere(lockPath);
        // A timeout of 0 means no waiting: the attempt fails at once while the page holds the
        // lock, and the same object gets it after the page has closed.
        QVERIFY(!elsewhere.tryLock(0));
        PageFixture::closeAllPages();
        QVERIFY(elsewhere.tryLock(0));
    }
};

KRO_TEST(PageFileWatchTest)
#include "tst_pagefilewatch.moc"
