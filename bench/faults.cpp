// SPDX-License-Identifier: GPL-3.0-or-later
// Fault injection against the real save (DurableFile::write, which Save calls): kill -9 at
// points during a 50 MB save, replaced and rewritten in place; kill -9 at, and EIO from,
// each of the save's system calls that DurableFile::hooks() reaches (pwrite, fsync,
// fallocate, rename, close, unlink) in turn; failing calls chosen by hand; a real full disk.
// Prints a table of case, expected and result; exits non-zero when a case does not hold.
#include "pagefile/DurableFile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

int failures = 0;

void row(const char *name, const char *expected, bool held, const QString &result)
{
    std::printf("| %s | %s | %s %s |\n", name, expected,
                held ? "held:" : "FAILED:", qPrintable(result));
    std::fflush(stdout);
    if (!held)
        ++failures;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot
                                  | QDir::System);
}

QString describe(const QByteArray &now, const QByteArray &old, const QByteArray &fresh)
{
    if (now == old)
        return QStringLiteral("old");
    if (now == fresh)
        return QStringLiteral("new");
    return QStringLiteral("mixed (%1 bytes)").arg(now.size());
}

bool save(const QString &path, const QByteArray &bytes, TextFileError *error = nullptr)
{
    FileIdentity identity;
    TextFileError local;
    return DurableFile::write(path, bytes, identity, error ? *error : local);
}

// What a save left beside the file, after the next start's look at the left copies: the
// copies it offers must hold the old content whole, and the file must then be damaged.
QString leftBehind(const QString &folder, const QString &path, const QByteArray &old, bool &held,
                   bool &copyOffered)
{
    copyOffered = false;
    for (const DurableFile::LeftCopy &copy : DurableFile::leftCopies()) {
        if (copy.target != path)
            continue;
        copyOffered = true;
        if (contents(copy.copy) != old || contents(path) == old)
            held = false;
        DurableFile::discardLeftCopy(copy);
    }
    QStringList left = entries(folder);
    left.removeAll(QStringLiteral("page.htm"));
    left.removeAll(QStringLiteral("link.htm"));
    if (!left.isEmpty())
        held = false;
    return left.isEmpty() ? QString() : QStringLiteral(", left behind: ") + left.join(u' ');
}

// A kill between naming the new file and renaming it over the old leaves the named,
// unlocked temporary that the next save of the file removes: that save is made.
void saveAgainIfTemporaryLeft(const QString &folder, const QString &path, const QByteArray &now)
{
    const QStringList left = entries(folder).filter(QStringLiteral(".page.htm.kro-"));
    if (left.size() > left.filter(QStringLiteral(".kro-backup-")).size())
        save(path, now);
}

// Saves in a child that is killed after delay microseconds; gives what the file holds then.
void killedSave(const char *name, bool inPlace, useconds_t delay)
{
    QTemporaryDir here;
    const QString path = here.filePath(QStringLiteral("page.htm"));
    const QByteArray old(50 << 20, 'o');
    const QByteArray fresh = QByteArray(50 << 20, 'n');
    put(path, old);
    const QString other = here.filePath(QStringLiteral("link.htm"));
    if (inPlace)
        ::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData());
    const pid_t child = ::fork();
    if (child == 0) {
        save(path, fresh);
        ::_exit(0);
    }
    ::usleep(delay);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    const QByteArray now = contents(path);
    QString result
        = QStringLiteral("kill at %1 ms: file %2").arg(delay / 1000).arg(describe(now, old, fresh));
    saveAgainIfTemporaryLeft(here.path(), path, now);
    bool held = true;
    bool copyOffered = false;
    result += leftBehind(here.path(), path, old, held, copyOffered);
    if (copyOffered)
        result += QStringLiteral(", old kept in a copy");
    held = held && (now == old || now == fresh || copyOffered);
    row(name,
        inPlace ? "old or new, or old kept in a copy; nothing left after the next save"
                : "old or new; nothing left after the next save",
        held, result);
}

int failingSync(int)
{
    errno = EIO;
    return -1;
}
int refusedRename(const char *, const char *)
{
    errno = EXDEV;
    return -1;
}
int noRoom(int, off_t, off_t)
{
    return ENOSPC;
}
qsizetype cutAt = 0;
ssize_t failingHalfway(int fd, const void *buffer, size_t count, off_t offset)
{
    if (qsizetype(count) != cutAt)
        return ::pwrite(fd, buffer, count, offset);
    [[maybe_unused]] const ssize_t half = ::pwrite(fd, buffer, count / 2, offset);
    errno = EIO;
    return -1;
}

void injected(const char *name, const char *expected, bool inPlace, void (*arm)(), bool newExpected)
{
    QTemporaryDir here;
    const QString path = here.filePath(QStringLiteral("page.htm"));
    const QByteArray old(1 << 20, 'o');
    const QByteArray fresh(1 << 19, 'n');
    put(path, old);
    if (inPlace)
        ::link(QFile::encodeName(path).constData(),
               QFile::encodeName(here.filePath(QStringLiteral("link.htm"))).constData());
    cutAt = fresh.size();
    arm();
    TextFileError error;
    const bool saved = save(path, fresh, &error);
    DurableFile::resetHooks();
    const QByteArray now = contents(path);
    QStringList left = entries(here.path());
    left.removeAll(QStringLiteral("page.htm"));
    left.removeAll(QStringLiteral("link.htm"));
    const bool held = (newExpected ? saved && now == fresh : !saved && now == old) && left.isEmpty()
        && DurableFile::leftCopies().isEmpty();
    row(name, expected, held,
        QStringLiteral("save %1, file %2%3")
            .arg(
                saved
                    ? QStringLiteral("reported done")
                    : QStringLiteral("reported failed (%1)").arg(error.reason.section(u'\n', 0, 0)))
            .arg(describe(now, old, fresh))
            .arg(left.isEmpty() ? QString() : QStringLiteral(", left behind: ") + left.join(u' ')));
}

// The save's hooked calls counted, and the one numbered target made to fail: the process
// killed before it, or EIO instead of it.
int calls = 0;
int target = 0;
bool killing = false;
bool strikes()
{
    if (++calls != target)
        return false;
    if (killing)
        ::raise(SIGKILL);
    errno = EIO;
    return true;
}
int countedSync(int fd)
{
    return strikes() ? -1 : ::fsync(fd);
}
int countedRename(const char *from, const char *to)
{
    return strikes() ? -1 : ::rename(from, to);
}
int countedFallocate(int fd, off_t offset, off_t length)
{
    return strikes() ? EIO : ::posix_fallocate(fd, offset, length);
}
ssize_t countedPwrite(int fd, const void *buffer, size_t count, off_t offset)
{
    return strikes() ? -1 : ::pwrite(fd, buffer, count, offset);
}
int countedClose(int fd)
{
    if (!strikes())
        return ::close(fd);
    // The descriptor goes all the same, as with a real failing close.
    ::close(fd);
    errno = EIO;
    return -1;
}
int countedUnlink(const char *path)
{
    return strikes() ? -1 : ::unlink(path);
}
void countCalls(int failing, bool kill)
{
    calls = 0;
    target = failing;
    killing = kill;
    DurableFile::hooks() = { &countedSync,   &countedRename, &countedFallocate,
                             &countedPwrite, &countedClose,  &countedUnlink };
}

// One save of a 4 KB page with the call numbered failing killed (in a child) or failing
// with EIO; false once failing is past the save's last call.
bool faultAtCall(bool inPlace, bool kill, int failing)
{
    QTemporaryDir here;
    const QString path = here.filePath(QStringLiteral("page.htm"));
    const QByteArray old(4096, 'o');
    const QByteArray fresh(3000, 'n');
    put(path, old);
    if (inPlace)
        ::link(QFile::encodeName(path).constData(),
               QFile::encodeName(here.filePath(QStringLiteral("link.htm"))).constData());
    bool saved = false;
    bool reached = true;
    TextFileError error;
    if (kill) {
        const pid_t child = ::fork();
        if (child == 0) {
            countCalls(failing, true);
            save(path, fresh);
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        reached = WIFSIGNALED(status);
    } else {
        countCalls(failing, false);
        saved = save(path, fresh, &error);
        reached = calls >= failing;
        DurableFile::resetHooks();
    }
    if (!reached)
        return false;
    const QByteArray now = contents(path);
    if (kill)
        saveAgainIfTemporaryLeft(here.path(), path, now);
    // Killed: the old or the new content, or the old kept in a copy. EIO: failure reported
    // with the old content, or success with the new (a failing close or unlink after the
    // content is on disk loses nothing).
    bool held = true;
    bool copyOffered = false;
    const QString left = leftBehind(here.path(), path, old, held, copyOffered);
    held = held
        && (kill ? now == old || now == fresh || copyOffered : (saved ? now == fresh : now == old));
    const QString name = QStringLiteral("%1 at call %2, %3")
                             .arg(kill ? "kill -9" : "EIO")
                             .arg(failing)
                             .arg(inPlace ? "in place (hard link)" : "replaced");
    row(qPrintable(name),
        kill ? "old or new, or old kept in a copy; nothing left after the next save"
             : "failed with old, or done with new; nothing left",
        held,
        QStringLiteral("%1file %2%3")
            .arg(kill        ? QString()
                     : saved ? QStringLiteral("save reported done, ")
                             : QStringLiteral("save reported failed (%1), ")
                                   .arg(error.reason.section(u':', 0, 0)))
            .arg(describe(now, old, fresh)
                     + (copyOffered ? QStringLiteral(", old kept in a copy") : QString()),
                 left));
    return true;
}

void fullDisk(bool inPlace)
{
    QTemporaryDir base;
    if (::mount("tmpfs", QFile::encodeName(base.path()).constData(), "tmpfs", 0, "size=256k")
        != 0) {
        std::printf(
            "| full disk (%s) | old content | not run: no tiny file system can be mounted |\n",
            inPlace ? "in place" : "replaced");
        return;
    }
    const QString path = base.path() + QStringLiteral("/page.htm");
    const QByteArray old(100 << 10, 'o');
    const QByteArray fresh(200 << 10, 'n');
    put(path, old);
    if (inPlace)
        ::link(QFile::encodeName(path).constData(),
               QFile::encodeName(base.path() + QStringLiteral("/link.htm")).constData());
    TextFileError error;
    const bool saved = save(path, fresh, &error);
    const QByteArray now = contents(path);
    QStringList left = entries(base.path());
    left.removeAll(QStringLiteral("page.htm"));
    left.removeAll(QStringLiteral("link.htm"));
    row(inPlace ? "full disk, rewritten in place" : "full disk, replaced",
        "reported failed, old content", !saved && now == old && left.isEmpty(),
        QStringLiteral("save %1, file %2")
            .arg(saved ? "reported done" : "reported failed")
            .arg(describe(now, old, fresh)));
    ::umount(QFile::encodeName(base.path()).constData());
}

} // namespace

int main()
{
    QTemporaryDir state;
    qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
    std::printf("| case | expected | result |\n|---|---|---|\n");
    for (int point = 0; point < 10; ++point)
        killedSave("kill -9 during a 50 MB save, replaced", false,
                   useconds_t(point) * 30000 + 5000);
    for (int point = 0; point < 10; ++point)
        killedSave("kill -9 during a 50 MB save, in place (hard link)", true,
                   useconds_t(point) * 40000 + 5000);
    injected(
        "EIO from fsync, replaced", "reported failed, old content", false,
        [] { DurableFile::hooks().fsync = &failingSync; }, false);
    injected(
        "EIO from pwrite halfway, in place", "reported failed, old content", true,
        [] { DurableFile::hooks().pwrite = &failingHalfway; }, false);
    injected(
        "no room reserved, in place", "reported failed, old content", true,
        [] { DurableFile::hooks().fallocate = &noRoom; }, false);
    injected(
        "rename refused (EXDEV)", "rewritten in place, new content", false,
        [] { DurableFile::hooks().rename = &refusedRename; }, true);
    for (const bool inPlace : { false, true }) {
        for (const bool kill : { true, false }) {
            for (int call = 1; faultAtCall(inPlace, kill, call); ++call) { }
        }
    }
    fullDisk(false);
    fullDisk(true);
    return failures == 0 ? 0 : 1;
}
