// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileFixture.h"
#include "TestMain.h"

#include "pagefile/DurableFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

using FileFixture::contents;
using FileFixture::modeOf;
using FileFixture::put;

// Everything but the file itself: a write must leave no temporary file behind.
QStringList othersIn(const QString &directory, const QString &name)
{
    // Hidden takes in names that begin with a dot, as the temporary files of a save do, and System
    // takes in FIFOs and dangling links. Without these flags a leftover could go unseen and a test
    // would pass wrongly.
    QStringList entries = QDir(directory).entryList(QDir::AllEntries | QDir::Hidden
                                                    | QDir::NoDotAndDotDot | QDir::System);
    entries.removeAll(name);
    return entries;
}

// It fits the fsync hook. The descriptor is left alone, so the code under test still has to close
// it and clean up.
int failingCall(int)
{
    errno = EIO;
    return -1;
}
// Neither name is touched, so the old file stays in place and the caller must choose between a
// rewrite in place and reporting the error.
int failingRename(const char *, const char *)
{
    errno = EXDEV;
    return -1;
}
// Like posix_fallocate, this returns the error number itself. errno is not set, so a caller that
// looked there would find an unrelated value.
int failingFallocate(int, off_t, off_t)
{
    return ENOSPC;
}

// What a crash would leave: the folder as it is while the new content is flushed.
QString watchedFolder;
// Each flush replaces the list, so a test sees the folder as it was at the last flush. If the hook
// is never called the list stays empty and the comparison with one name fails too.
QStringList seenWhileWriting;
int watchingSync(int fd)
{
    // The listing is taken before the real flush, when the content has been written but is not yet
    // certain to be on the disk.
    seenWhileWriting
        = QDir(watchedFolder)
              .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System);
    return ::fsync(fd);
}

// Writes of the new content's size stop halfway: with an error, or with the process killed.
qsizetype cutSize = 0;
// Size alone tells the writes apart. With cutSize at 1000, a write of 1000 bytes puts down 500 and
// then reports an error, while the 3000 bytes of old content pass through whole, both into the
// copy and back into the file.
ssize_t halfThenFails(int fd, const void *buffer, size_t count, off_t offset)
{
    if (qsizetype(count) != cutSize)
        return ::pwrite(fd, buffer, count, offset);
    const ssize_t half = ::pwrite(fd, buffer, count / 2, offset);
    (void)half;
    // errno is set after the real pwrite, which may change it.
    errno = EIO;
    return -1;
}
// _exit runs no destructors and no exit handlers, so nothing gets the chance to tidy up, just as
// with a killed process. The parent recognises this ending by status 9.
ssize_t halfThenDies(int fd, const void *buffer, size_t count, off_t offset)
{
    if (qsizetype(count) != cutSize)
        return ::pwrite(fd, buffer, count, offset);
    const ssize_t half = ::pwrite(fd, buffer, count / 2, offset);
    (void)half;
    ::_exit(9);
}
// The count lasts for the whole process, so a test that installs lastSyncFails must first set it
// to 0, or the wrong flush fails.
int syncCalls = 0;
// Only the third call fails. From the fourth on the flush is real again, so the old content can be
// put back and flushed.
int lastSyncFails(int fd)
{
    // The copy of the old content and its record flush first; the rewrite's flush fails.
    return ++syncCalls == 3 ? (errno = EIO, -1) : ::fsync(fd);
}

// A page with a further hard link, so that saving rewrites it in place.
struct LinkedPage
{
    LinkedPage()
    {
        // The content is written before the link is made. Both names then stand for one file, and
        // a change through either shows in the other.
        put(path, old);
        QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()),
                 0);
    }
    // Members are initialised in the order they are declared, and path and other are built from
    // this folder, so it must stay above them. Its destructor removes the folder with both names.
    QTemporaryDir here;
    const QString path = here.filePath(QStringLiteral("one.htm"));
    const QString other = here.filePath(QStringLiteral("two.htm"));
    // Old content is longer than the 1000 bytes the tests write over it, so a rewrite cut short
    // leaves a recognisable tail of old bytes.
    const QByteArray old = QByteArray(3000, 'o');
};

// The rewritten file is the one with a further hard link: its close fails, not the copy's.
int failingCloseOfLinked(int fd)
{
    struct stat st;
    // The link count has to be read before the close, since the descriptor is no longer valid
    // afterwards. A count above 1 marks the rewritten page, because a fresh copy has a single
    // name.
    const bool linked = ::fstat(fd, &st) == 0 && st.st_nlink > 1;
    // The real close runs in both cases, so the reported failure leaks no descriptor.
    const int result = ::close(fd);
    return linked ? (errno = EIO, -1) : result;
}
// Nothing is removed, whatever the path, so a copy of old content stays on the disk until the hook
// is reset.
int failingUnlink(const char *)
{
    errno = EIO;
    return -1;
}
// Set from the data row before the hook is installed, so that one function can stand in for
// several kinds of failure.
int injectedError = 0;
// Fails at any size without writing a byte. For a page with a further hard link the first content
// written is the copy, so the save stops before the page is touched.
ssize_t failingWrite(int, const void *, size_t, off_t)
{
    errno = injectedError;
    return -1;
}

QStringList recoveryEntries()
{
    // Only names are returned, hidden ones included. The tests expect an empty list once a save
    // has been settled, so files left there by anything else would make them fail.
    return QDir(DurableFile::recoveryFolder()).entryList(QDir::Files | QDir::Hidden);
}

} // namespace

// QTest runs each private slot as a test, once for each row its _data slot adds. Tests that save
// set up their own folder, apart from identityNoticesChange, and inject failures by replacing
// system calls in DurableFile::hooks().
class DurableFileTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest calls this after each row, also after a failed one. The hooks belong to the process
    // and not to the test object, so a replacement left in place would break the tests that
    // follow.
    void cleanup() { DurableFile::resetHooks(); }

    void finishedRewriteLeavesNoCopy_data();
    void finishedRewriteLeavesNoCopy();
    void failedCopySaysWhy_data();
    void failedCopySaysWhy();

    void readRefusesWhatIsNoRegularFile_data();
    void readRefusesWhatIsNoRegularFile();
    void readMissingFile();

    void writeKeepsMode_data();
    void writeKeepsMode();
    void writeThroughSymbolicLink();
    void writeThroughLinkInLinkedFolder();
    void writeKeepsHardLinks();
    void writingLeavesNothingVisible();
    void staleTemporariesGo_data();
    void staleTemporariesGo();
    void failedRewriteInPlaceKeepsOldContent_data();
    void failedRewriteInPlaceKeepsOldContent();
    void killedRewriteInPlaceLeavesCopy();
    void writeKeepsExtendedAttributes();
    void failedFlushKeepsOldContent();
    void refusedRenameRewritesInPlace();
    void noRoomKeepsOldContent();
    void fullDiskKeepsOldContent_data();
    void fullDiskKeepsOldContent();
    void writeKeepsForeignOwner();
    void readOnlyDirectoryRewritesInPlace();
    void readOnlyFileIsReported_data();
    void readOnlyFileIsReported();
    void identityNoticesChange();

private:
    // Shared by both read tests and the identity test, and kept for all their rows, so a later row
    // finds what an earlier one created.
    QTemporaryDir dir;
};

void DurableFileTest::readRefusesWhatIsNoRegularFile_data()
{
    // Each of these would do harm if it were simply opened and read: /dev/zero has no end, a FIFO
    // without a writer blocks the open, and a folder has no bytes to give.
    QTest::addColumn<QString>("path");
    QTest::newRow("device") << QStringLiteral("/dev/zero");
    QTest::newRow("folder") << QStringLiteral("folder");
    QTest::newRow("FIFO") << QStringLiteral("fifo");
}

void DurableFileTest::readRefusesWhatIsNoRegularFile()
{
    QFETCH(QString, path);
    // From the second row on the folder exists and mkdir returns false, which is why the result is
    // not checked.
    QDir(dir.path()).mkdir(QStringLiteral("folder"));
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    // mkfifo fails on an existing name, and the FIFO of the first row is still there in the later
    // ones.
    if (!QFileInfo::exists(fifo))
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Only the relative names are placed in the test folder; the device keeps its absolute path.
    if (!path.startsWith(u'/'))
        path = dir.filePath(path);

    QByteArray bytes;
    FileIdentity identity;
    TextFileError error;
    bool created = false;
    // The created pointer is passed on purpose: permission to create a missing file must not turn
    // into permission to read or replace something that is there but is no regular file.
    QVERIFY(!DurableFile::read(path, bytes, identity, error, &created));
    QVERIFY(!created);
    QCOMPARE(error.fileName, path);
    QVERIFY(!error.reason.isEmpty());
    QVERIFY(error.message(QStringLiteral("x")).contains(path));
}

void DurableFileTest::readMissingFile()
{
    const QString path = dir.filePath(QStringLiteral("missing.htm"));
    QByteArray bytes;
    FileIdentity identity;
    TextFileError error;
    // Without the created pointer a missing file is an error, and the failed read must not leave
    // an empty file behind.
    QVERIFY(!DurableFile::read(path, bytes, identity, error));
    QCOMPARE(error.code, ENOENT);
    QVERIFY(!QFileInfo::exists(path));

    bool created = false;
    // With the pointer the same call creates the file, reports that through it and succeeds with
    // no bytes.
    QVERIFY(DurableFile::read(path, bytes, identity, error, &created));
    QVERIFY(created);
    QVERIFY(bytes.isEmpty());
    QCOMPARE(QFileInfo(path).size(), 0);
}

void DurableFileTest::writeKeepsMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("hardLinked");
    // The values are octal: the leading 2 is the setgid bit and the leading 1 the sticky bit. A
    // replacement made with plain permissions would lose either one.
    QTest::newRow("0640") << 0640 << false;
    QTest::newRow("2755") << 02755 << false;
    QTest::newRow("0600 sticky") << 01600 << false;
    // Rewritten in place: the write itself must not cost the setgid bit.
    QTest::newRow("2755 hard-linked") << 02755 << true;
}

void DurableFileTest::writeKeepsMode()
{
    QFETCH(int, mode);
    QFETCH(bool, hardLinked);
    QTemporaryDir here;
    const QString path = here.filePath(QStringLiteral("mode.htm"));
    put(path, "old");
    const QString other = here.filePath(QStringLiteral("other.htm"));
    if (hardLinked)
        QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()),
                 0);
    // The mode belongs to the file and not to the name, so with a hard link both names get it.
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(mode)), 0);
    // chmod can succeed and still drop a bit, as Linux does with setgid when the file's group is
    // not one of the caller's. The mode is therefore read back before the save is judged by it.
    if (modeOf(path) != mode_t(mode))
        QSKIP("The file system does not keep this mode.");
    FileIdentity identity;
    TextFileError error;
    QVERIFY2(DurableFile::write(path, "new content", identity, error), qPrintable(error.reason));
    QCOMPARE(contents(path), QByteArray("new content"));
    QCOMPARE(modeOf(path), mode_t(mode));
    QCOMPARE(othersIn(here.path(), QStringLiteral("mode.htm")),
             hardLinked ? QStringList { QStringLiteral("other.htm") } : QStringList());
    // A replacement under the first name would leave the old content under the second, so this
    // proves that the file was rewritten in place.
    if (hardLinked)
        QCOMPARE(contents(other), QByteArray("new content"));
}

void DurableFileTest::writeThroughSymbolicLink()
{
    QTemporaryDir here;
    const QString target = here.filePath(QStringLiteral("target.htm"));
    const QString link = here.filePath(QStringLiteral("link.htm"));
    put(target, "old");
    // The link holds a relative name, which counts from the link's own folder and not from the
    // working directory of the test.
    QVERIFY(QFile::link(QStringLiteral("target.htm"), link));
    FileIdentity identity;
    TextFileError error;
    QVERIFY2(DurableFile::write(link, "new", identity, error), qPrintable(error.reason));
    // Renaming a new file over the link would turn it into a regular file and leave the target
    // old, so the link and the target are both checked.
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(contents(target), QByteArray("new"));
    QCOMPARE(QDir(here.path())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System),
             QStringList({ QStringLiteral("link.htm"), QStringLiteral("target.htm") }));
}

// W/a -> b/c and W/b/c/link.htm -> ../t.htm: the link's ".." leaves b/c, the real folder
// holding it, so the save reaches W/b/t.htm as every other program would.
void DurableFileTest::writeThroughLinkInLinkedFolder()
{
    QTemporaryDir here;
    const QDir top(here.path());
    QVERIFY(top.mkpath(QStringLiteral("b/c")));
    QVERIFY(QFile::link(QStringLiteral("b/c"), top.filePath(QStringLiteral("a"))));
    put(top.filePath(QStringLiteral("b/t.htm")), "old line\r\n");
    QVERIFY(QFile::link(QStringLiteral("../t.htm"), top.filePath(QStringLiteral("b/c/link.htm"))));
    FileIdentity identity;
    TextFileError error;
    QVERIFY2(DurableFile::write(top.filePath(QStringLiteral("a/link.htm")), "new line\r\n",
                                identity, error),
             qPrintable(error.reason));
    QCOMPARE(contents(top.filePath(QStringLiteral("b/t.htm"))), QByteArray("new line\r\n"));
    // Shortening a/../t.htm as mere text would give W/t.htm. No file may appear there.
    QVERIFY(!QFileInfo::exists(top.filePath(QStringLiteral("t.htm"))));
    // The identity handed back must describe the file behind the links, or the next check for
    // outside changes would compare the wrong thing.
    QCOMPARE(identity, DurableFile::identityOf(top.filePath(QStringLiteral("b/t.htm"))));
}

void DurableFileTest::writeKeepsHardLinks()
{
    QTemporaryDir here;
    const QString path = here.filePath(QStringLiteral("one.htm"));
    const QString other = here.filePath(QStringLiteral("two.htm"));
    // Old content has 26 bytes and the new one 3, so a rewrite that did not cut the file to its
    // new length would leave 23 old bytes at the end.
    put(path, "old content that is longer");
    QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()), 0);
    FileIdentity identity;
    TextFileError error;
    QVERIFY2(DurableFile::write(path, "new", identity, error), qPrintable(error.reason));
    QCOMPARE(contents(path), QByteArray("new"));
    QCOMPARE(contents(other), QByteArray("new"));
}

void DurableFileTest::writingLeavesNothingVisible()
{
    QTemporaryDir here;
    const QString path = here.filePath(QStringLiteral("page.htm"));
    put(path, "old");
    // The folder must be set before the save starts, since the hook reads it at each flush.
    watchedFolder = here.path();
    DurableFile::hooks().fsync = &watchingSync;
    FileIdentity identity;
    TextFileError error;
    QVERIFY2(DurableFile::write(path, "new", identity, error), qPrintable(error.reason));
    QCOMPARE(contents(path), QByteArray("new"));
    // Only the page has a name at that moment, so a crash there would leave no stray file in the
    // folder.
    QCOMPARE(seenWhileWriting, QStringList { QStringLiteral("page.htm") });
}

// A temporary file of a save that never finished goes at the next save of that file, when
// it is ours and no save holds it; others' files and running saves' files stay.
void DurableFileTest::staleTemporariesGo_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("removed");
    // The pattern is a dot, the file's own name, .kro- and six characters. The rows differ from it
    // in one respect each: a lock, another file name, a seventh character, or the word backup,
    // which marks old content that may still be needed.
    QTest::newRow("stale") << ".page.htm.kro-a1B2c3" << false << true;
    QTest::newRow("held by a running save") << ".page.htm.kro-a1B2c3" << true << false;
    QTest::newRow("another file's") << ".other.htm.kro-a1B2c3" << false << false;
    QTest::newRow("not our pattern") << ".page.htm.kro-a1B2c3x" << false << false;
    QTest::newRow("copy of old content") << ".page.htm.kro-backup-a1B2c3" << false << false;
}

void DurableFileTest::staleTemporariesGo()
{
    QFETCH(QString, name);
    QFETCH(bool, locked);
    QFETCH(bool, removed);
    QTemporaryDir here;
    const QString path = here.filePath(QStringLiteral("page.htm"));
    put(path, "old");
    put(here.filePath(name), "left behind");
    // The file is opened in every row, so the unlocked rows also show that an open descriptor
    // alone does not protect it; only the lock does.
    QFile holder(here.filePath(name));
    QVERIFY(holder.open(QIODevice::ReadOnly));
    // flock belongs to the open file and not to the process, so this lock also stands against a
    // second open of the same file by the save in this process.
    if (locked)
        QCOMPARE(::flock(holder.handle(), LOCK_EX), 0);
    FileIdentity identity;
    TextFileError error;
    QVERIFY2(DurableFile::write(path, "new", identity, error), qPrintable(error.reason));
    QCOMPARE(QFileInfo::exists(here.filePath(name)), !removed);
}

// A file with a further hard link is rewritten in place. A rewrite that fails part way puts
// the old content back, in both links, and leaves no copy behind.
void DurableFileTest::failedRewriteInPlaceKeepsOldContent_data()
{
    QTest::addColumn<bool>("writeFails");
    QTest::newRow("write fails halfway") << true;
    QTest::newRow("flush fails") << false;
}

void DurableFileTest::failedRewriteInPlaceKeepsOldContent()
{
    QFETCH(bool, writeFails);
    const LinkedPage page;
    const QString &path = page.path;
    const QByteArray &old = page.old;
    const QByteArray fresh(1000, 'n');
    // cutSize must equal the size of the new content, and that size must differ from the 3000 old
    // bytes, or the hook would also cut the copy or the repair.
    cutSize = fresh.size();
    syncCalls = 0;
    if (writeFails)
        DurableFile::hooks().pwrite = &halfThenFails;
    else
        DurableFile::hooks().fsync = &lastSyncFails;
    FileIdentity identity;
    TextFileError error;
    QVERIFY(!DurableFile::write(path, fresh, identity, error));
    // The first failure is what gets reported, even though putting the old content back succeeds
    // afterwards.
    QCOMPARE(error.code, EIO);
    QCOMPARE(contents(path), old);
    QCOMPARE(contents(page.other), old);
    QCOMPARE(othersIn(page.here.path(), QStringLiteral("one.htm")),
             QStringList { QStringLiteral("two.htm") });
    QCOMPARE(recoveryEntries(), QStringList());
}

// kill -9 halfway through a rewrite in place: the old content is whole in a copy that the
// next start finds.
void DurableFileTest::killedRewriteInPlaceLeavesCopy()
{
    const LinkedPage page;
    const QString &path = page.path;
    const QByteArray &old = page.old;
    const QByteArray fresh(1000, 'n');
    cutSize = fresh.size();
    // Without a recovery folder, recoveryEntries would list some other directory and its check
    // would mean nothing.
    QVERIFY(!DurableFile::recoveryFolder().isEmpty());
    // The hook is installed in the child only, so the parent keeps the real calls and can examine
    // what is left.
    const pid_t child = ::fork();
    if (child == 0) {
        DurableFile::hooks().pwrite = &halfThenDies;
        FileIdentity identity;
        TextFileError error;
        // The hook ends the child inside this call. Should the save return instead, the exit
        // status is 0 and the check for 9 fails. _exit also keeps the child from removing the
        // temporary folder that the parent still needs.
        DurableFile::write(path, fresh, identity, error);
        ::_exit(0);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QCOMPARE(WEXITSTATUS(status), 9);
    // The first 500 bytes are new and the other 2500 old, so the file was not cut to length before
    // the write began.
    QCOMPARE(contents(path), QByteArray(500, 'n') + old.mid(500));

    const QList<DurableFile::LeftCopy> left = DurableFile::leftCopies();
    QCOMPARE(left.size(), 1);
    QCOMPARE(left.at(0).target, path);
    QCOMPARE(contents(left.at(0).copy), old);
    // The page is now neither the old content nor the new, which is what makes the copy worth
    // offering.
    QVERIFY(left.at(0).targetDamaged);
    // Discarding must take away the copy and whatever was noted about it, so the page's folder and
    // the recovery folder are both checked.
    DurableFile::discardLeftCopy(left.at(0));
    QCOMPARE(othersIn(page.here.path(), QStringLiteral("one.htm")),
             QStringList { QStringLiteral("two.htm") });
    QCOMPARE(recoveryEntries(), QStringList());
}

// A rewrite whose new content reached the disk is a save, whatever the last steps say: a
// failing close, or a copy of the old content that cannot be removed yet, which the next
// start removes without offering it.
void DurableFileTest::finishedRewriteLeavesNoCopy_data()
{
    QTest::addColumn<bool>("closeFails");
    QTest::newRow("close fails") << true;
    QTest::newRow("copy cannot be removed") << false;
}

void DurableFileTest::finishedRewriteLeavesNoCopy()
{
    QFETCH(bool, closeFails);
    const LinkedPage page;
    if (closeFails)
        DurableFile::hooks().close = &failingCloseOfLinked;
    else
        DurableFile::hooks().unlink = &failingUnlink;
    FileIdentity identity;
    TextFileError error;
    QVERIFY2(DurableFile::write(page.path, "new", identity, error), qPrintable(error.reason));
    // The real unlink has to be back before leftCopies runs, or the copy could not be removed this
    // time either.
    DurableFile::resetHooks();
    QCOMPARE(contents(page.path), QByteArray("new"));
    // This call comes before the two folder checks because it stands for the next start: it offers
    // nothing, and a copy that could not be removed earlier goes now.
    QCOMPARE(DurableFile::leftCopies().size(), 0);
    QCOMPARE(othersIn(page.here.path(), QStringLiteral("one.htm")),
             QStringList { QStringLiteral("two.htm") });
    QCOMPARE(recoveryEntries(), QStringList());
}

void DurableFileTest::failedCopySaysWhy_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("reason");
    const QString noRoom = QStringLiteral("There is no room for a copy of the old content");
    // A full disk and an exhausted quota share one reason, because both mean the same to the user.
    // The error code still tells them apart.
    QTest::newRow("disk full") << ENOSPC << noRoom;
    QTest::newRow("quota") << EDQUOT << noRoom;
    QTest::newRow("input/output error")
        << EIO << QStringLiteral("The copy of the old content could not be written");
    QTest::newRow("refused") << EACCES
                             << QStringLiteral("A copy of the old content may be written neither "
                                               "beside the file nor in the recovery folder");
}

void DurableFileTest::failedCopySaysWhy()
{
    QFETCH(int, code);
    QFETCH(QString, reason);
    const LinkedPage page;
    injectedError = code;
    DurableFile::hooks().pwrite = &failingWrite;
    FileIdentity identity;
    TextFileError error;
    QVERIFY(!DurableFile::write(page.path, "new", identity, error));
    QCOMPARE(error.code, code);
    // The fixed sentence ends at a colon, and the text after it is left open, so the test does not
    // depend on the system's wording.
    QVERIFY2(error.reason.startsWith(reason + u':'), qPrintable(error.reason));
    QCOMPARE(contents(page.path), page.old);
    QCOMPARE(othersIn(page.here.path(), QStringLiteral("one.htm")),
             QStringList { QStringLiteral("two.htm") });
    QCOMPARE(recoveryEntries(), QStringList());
}

void DurableFileTest::writeKeepsExtendedAttributes()
{
    QTemporaryDir here;
    const QString path = here.filePath(QStringLiteral("attributes.htm"));
    put(path, "old");
    const QByteArray name = QFile::encodeName(path);
    // Not every file system takes attributes in the user namespace, so a refusal here skips the
    // test. The length 5 leaves out the terminating NUL.
    if (::setxattr(name.constData(), "user.kro.test", "value", 5, 0) != 0)
        QSKIP("The file system takes no user attributes.");
    FileIdentity identity;
    TextFileError error;
    QVERIFY2(DurableFile::write(path, "new", identity, error), qPrintable(error.reason));
    // The buffer starts as zeros and the value takes 5 of its 16 bytes, so it can be read as a
    // terminated string below.
    char value[16] = {};
    QCOMPARE(::getxattr(name.constData(), "user.kro.test", value, sizeof value), ssize_t(5));
    QCOMPARE(QByteArray(value), QByteArray("value"));
}

void DurableFileTest::failedFlushKeepsOldContent()
{
    QTemporaryDir here;
    const QString path = here.filePath(QStringLiteral("page.htm"));
    put(path, "old");
    // Here every flush fails. The page has a single name, so the new content is prepared apart
    // from it, and the old file must stay as it was.
    DurableFile::hooks().fsync = &failingCall;
    FileIdentity identity;
    TextFileError error;
    QVERIFY(!DurableFile::write(path, "new", identity, error));
    QCOMPARE(error.code, EIO);
    QCOMPARE(error.fileName, path);
    QVERIFY(error.reason.contains(QStringLiteral("flushed")));
    QCOMPARE(contents(path), QByteArray("old"));
    QCOMPARE(othersIn(here.path(), QStringLiteral("page.htm")), QStringList());
}

void DurableFileTest::refusedRenameRewritesInPlace()
{
    QTemporaryDir here;
    const QString path = here.filePath(QStringLiteral("page.htm"));
    put(path, "old content");
    ::chmod(QFile::encodeName(path).constData(), 0640);
    // A refused rename is no failure of the save while there is an existing file to rewrite. Mode
    // and content must then come out as if the rename had worked.
    DurableFile::hooks().rename = &failingRename;
    FileIdentity identity;
    TextFileError error;
    QVERIFY2(DurableFile::write(path, "new", identity, error), qPrintable(error.reason));
    QCOMPARE(contents(path), QByteArray("new"));
    QCOMPARE(modeOf(path), mode_t(0640));
    QCOMPARE(othersIn(here.path(), QStringLiteral("page.htm")), QStringList());

    // A new file cannot be rewritten in place: the refusal is reported.
    FileIdentity unused;
    QVERIFY(!DurableFile::write(here.filePath(QStringLiteral("new.htm")), "x", unused, error));
    QCOMPARE(error.code, EXDEV);
    // The listing leaves out page.htm only, so an empty result means that neither new.htm nor a
    // temporary file remains.
    QCOMPARE(othersIn(here.path(), QStringLiteral("page.htm")), QStringList());
}

void DurableFileTest::noRoomKeepsOldContent()
{
    QTemporaryDir here;
    const QString path = here.filePath(QStringLiteral("page.htm"));
    put(path, "old content");
    DurableFile::hooks().rename = &failingRename;
    // The two hooks work together: the refused rename leads to the rewrite in place, and the
    // refused reservation must stop that before old content is lost. The code reported is
    // therefore ENOSPC and not the EXDEV of the rename.
    DurableFile::hooks().fallocate = &failingFallocate;
    FileIdentity identity;
    TextFileError error;
    QVERIFY(!DurableFile::write(path, QByteArray(100000, 'n'), identity, error));
    QCOMPARE(error.code, ENOSPC);
    QCOMPARE(contents(path), QByteArray("old content"));
    QCOMPARE(othersIn(here.path(), QStringLiteral("page.htm")), QStringList());
}

// On a real small file system (TMPDIR on a tiny tmpfs): the disk fills during the write.
void DurableFileTest::fullDiskKeepsOldContent_data()
{
    QTest::addColumn<bool>("hardLinked");
    QTest::newRow("replaced") << false;
    QTest::newRow("rewritten in place") << true;
}

void DurableFileTest::fullDiskKeepsOldContent()
{
    QFETCH(bool, hardLinked);
    QTemporaryDir here;
    struct statvfs disk;
    QCOMPARE(::statvfs(QFile::encodeName(here.path()).constData(), &disk), 0);
    // f_bavail counts the blocks open to ordinary users, in units of f_frsize. Both are widened
    // first so that the product cannot overflow on a large disk.
    const qint64 free = qint64(disk.f_bavail) * qint64(disk.f_frsize);
    // The limit is 16 MiB. Above it the test would have to fill a real disk to get its error.
    if (free > (qint64(16) << 20))
        QSKIP("Needs TMPDIR on a file system with little room.");
    const QString path = here.filePath(QStringLiteral("page.htm"));
    const QByteArray old(4096, 'o');
    put(path, old);
    if (hardLinked)
        QVERIFY(::link(QFile::encodeName(path).constData(),
                       QFile::encodeName(here.filePath(QStringLiteral("other.htm"))).constData())
                == 0);
    FileIdentity identity;
    TextFileError error;
    // The new content is 64 KiB larger than the room measured before the page was written, so it
    // cannot fit.
    QVERIFY(!DurableFile::write(path, QByteArray(free + 65536, 'n'), identity, error));
    QCOMPARE(error.code, ENOSPC);
    QVERIFY(error.message(QString()).contains(path));
    QCOMPARE(contents(path), old);
    QCOMPARE(othersIn(here.path(), QStringLiteral("page.htm")),
             hardLinked ? QStringList { QStringLiteral("other.htm") } : QStringList());
}

void DurableFileTest::writeKeepsForeignOwner()
{
    if (::geteuid() != 0)
        QSKIP("Only the superuser can give a file to another user.");
    QTemporaryDir here;
    const QString path = here.filePath(QStringLiteral("theirs.htm"));
    put(path, "old");
    const QByteArray name = QFile::encodeName(path);
    // The superuser runs the test, so a replacement would belong to user 0 unless the save hands
    // it over.
    QCOMPARE(::chown(name.constData(), 65534, 65534), 0);
    FileIdentity identity;
    TextFileError error;
    QVERIFY2(DurableFile::write(path, "new", identity, error), qPrintable(error.reason));
    struct stat st;
    QCOMPARE(::stat(name.constData(), &st), 0);
    QCOMPARE(st.st_uid, uid_t(65534));
    QCOMPARE(st.st_gid, gid_t(65534));
    QCOMPARE(contents(path), QByteArray("new"));
}

void DurableFileTest::readOnlyDirectoryRewritesInPlace()
{
    if (::geteuid() == 0)
        QSKIP("Folder permissions do not bind the superuser.");
    QTemporaryDir here;
    const QString path = here.filePath(QStringLiteral("page.htm"));
    put(path, "old");
    // Read and search permission remain but write does not, so no name can be added or renamed in
    // the folder, while the page itself can still be written.
    QVERIFY(QFile::setPermissions(here.path(), QFile::ReadOwner | QFile::ExeOwner));
    FileIdentity identity;
    TextFileError error;
    const bool written = DurableFile::write(path, "new", identity, error);
    // Permissions come back before any check, since a failed check leaves the function at once and
    // the temporary folder could then not be emptied.
    QFile::setPermissions(here.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY2(written, qPrintable(error.reason));
    QCOMPARE(contents(path), QByteArray("new"));
}

void DurableFileTest::readOnlyFileIsReported_data()
{
    QTest::addColumn<bool>("folderWritable");
    QTest::newRow("read-only folder") << false;
    // The folder would take a replacement, but the file itself is protected.
    QTest::newRow("writable folder") << true;
}

void DurableFileTest::readOnlyFileIsReported()
{
    QFETCH(bool, folderWritable);
    if (::geteuid() == 0)
        QSKIP("File permissions do not bind the superuser.");
    QTemporaryDir here;
    const QString path = here.filePath(QStringLiteral("page.htm"));
    put(path, "old");
    if (!folderWritable)
        QVERIFY(QFile::setPermissions(here.path(), QFile::ReadOwner | QFile::ExeOwner));
    // Changing a file's mode needs no write permission on its folder, so this also works in the
    // row where the folder is already read-only.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
    FileIdentity identity;
    TextFileError error;
    const bool written = DurableFile::write(path, "new", identity, error);
    QFile::setPermissions(here.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!written);
    // Renaming needs permission on the folder only, so in the writable folder a replacement would
    // get past the file's protection. The save must refuse in both rows.
    QCOMPARE(error.code, EACCES);
    QCOMPARE(contents(path), QByteArray("old"));
    QCOMPARE(othersIn(here.path(), QStringLiteral("page.htm")), QStringList());
}

void DurableFileTest::identityNoticesChange()
{
    const QString path = dir.filePath(QStringLiteral("identity.htm"));
    FileIdentity written;
    TextFileError error;
    QVERIFY(DurableFile::write(path, "one", written, error));
    QCOMPARE(DurableFile::identityOf(path), written);
    QVERIFY(DurableFile::write(path, "two!", written, error));
    // The identity is copied after the second save, so it is the latest state this program knows
    // of.
    const FileIdentity before = written;
    put(path, "changed elsewhere");
    // The outside change also alters the size, from 4 bytes to 17, so the test does not hang on
    // the resolution of time stamps.
    QVERIFY(DurableFile::identityOf(path) != before);
    QFile::remove(path);
    // A missing file gives an identity marked as not known, and no error.
    QVERIFY(!DurableFile::identityOf(path).known);
}

KRO_TEST(DurableFileTest)
#include "tst_durablefile.moc"
