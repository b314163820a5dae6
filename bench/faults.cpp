// Fault injection against the real save (DurableFile::write, which Save calls): kill -9 at
// points during a 50 MB save, replaced and rewritten in place, and failing system calls.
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
    bool held = now == old || now == fresh;
    QStringList left = entries(here.path());
    left.removeAll(QStringLiteral("page.htm"));
    left.removeAll(QStringLiteral("link.htm"));
    if (inPlace) {
        // A rewrite cut short leaves the old content whole in a copy the next start offers.
        for (const DurableFile::LeftCopy &copy : DurableFile::leftCopies()) {
            if (copy.target != path)
                continue;
            const bool whole = contents(copy.copy) == old;
            result
                += QStringLiteral(", copy of the old content %1").arg(whole ? "whole" : "DAMAGED");
            held = held || (whole && now != old);
            if (!whole)
                held = false;
            left.removeAll(QFileInfo(copy.copy).fileName());
            DurableFile::discardLeftCopy(copy);
        }
    }
    if (!left.isEmpty()) {
        result += QStringLiteral(", left behind: ") + left.join(u' ');
        held = false;
    }
    row(name, inPlace ? "old or new, or old kept in a copy" : "old or new, nothing left behind",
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
    fullDisk(false);
    fullDisk(true);
    return failures == 0 ? 0 : 1;
}
