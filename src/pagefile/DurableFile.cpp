// SPDX-License-Identifier: GPL-3.0-or-later
// Written on the system calls rather than through QSaveFile: a save has to keep the file's
// owner, group and extended attributes, keep further hard links seeing the file (a rewrite
// in place with a flushed copy of the old content to fall back on), and leave no named
// temporary file that a crash could strand; QSaveFile does none of these.
#include "pagefile/DurableFile.h"

#include "pagefile/ContentDigest.h"
#include "platform/FileNames.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <new>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

QString systemReason(int code)
{
    return QString::fromLocal8Bit(std::strerror(code)) + QLatin1Char('.');
}

bool fail(TextFileError &error, const QString &fileName, int code, const QString &step)
{
    error.fileName = fileName;
    error.code = code ? code : EIO;
    error.reason = step.isEmpty() ? systemReason(error.code)
                                  : step + QStringLiteral(": ") + systemReason(error.code);
    return false;
}

FileIdentity identityFrom(const struct stat &st)
{
    FileIdentity identity;
    identity.known = true;
    identity.device = st.st_dev;
    identity.inode = st.st_ino;
    identity.size = st.st_size;
    identity.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    identity.statusChangedNs = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return identity;
}

QByteArray encodedName(const QString &path)
{
    return FileNames::encode(path);
}

bool notRegular(TextFileError &error, const QString &fileName, mode_t mode)
{
    error.fileName = fileName;
    error.code = S_ISDIR(mode) ? EISDIR : EINVAL;
    error.reason = S_ISDIR(mode)
        ? QCoreApplication::translate("DurableFile", "It is a folder, not a file.")
        : QCoreApplication::translate("DurableFile",
                                      "It is a device or a pipe, not a regular file.");
    return false;
}

// Follows symbolic links to the file they finally name, which need not exist yet, the way
// the system follows them: a link's text is taken from the real directory that holds the
// link, so a ".." in it leaves that directory, not the folder whose name led to the link.
bool resolveLinks(const QString &path, QString &target, TextFileError &error)
{
    QByteArray current = encodedName(path);
    if (!current.startsWith('/')) {
        char here[PATH_MAX];
        if (!::getcwd(here, sizeof here))
            return fail(error, path, errno, {});
        current = QByteArray(here) + '/' + current;
    }
    for (int hops = 0; hops < 40; ++hops) {
        const qsizetype slash = current.lastIndexOf('/');
        const QByteArray name = current.mid(slash + 1);
        if (name.isEmpty() || name == "." || name == "..")
            return fail(error, path, EISDIR, {});
        char real[PATH_MAX];
        if (!::realpath(slash == 0 ? "/" : current.left(slash).constData(), real))
            return fail(error, path, errno, {});
        QByteArray file(real);
        if (!file.endsWith('/'))
            file += '/';
        const qsizetype directoryLength = file.size();
        file += name;
        struct stat st;
        if (::lstat(file.constData(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            target = FileNames::decode(file);
            return true;
        }
        QByteArray link(PATH_MAX, Qt::Uninitialized);
        const ssize_t length = ::readlink(file.constData(), link.data(), link.size());
        if (length < 0)
            return fail(error, path, errno,
                        QCoreApplication::translate("DurableFile", "The link could not be read"));
        link.truncate(length);
        current = link.startsWith('/') ? link : file.left(directoryLength) + link;
    }
    return fail(error, path, ELOOP, {});
}

// A file descriptor closed when it goes out of scope.
class Descriptor
{
public:
    explicit Descriptor(int fd = -1) : fd(fd) { }
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return fd; }
    bool valid() const { return fd >= 0; }
    void reset(int other = -1)
    {
        if (fd >= 0)
            ::close(fd);
        fd = other;
    }
    // Closes now, giving the result of close().
    int close()
    {
        const int result = DurableFile::hooks().close(fd);
        fd = -1;
        return result;
    }

private:
    int fd;
};

bool writeAll(int fd, QByteArrayView bytes)
{
    const char *p = bytes.data();
    qsizetype left = bytes.size();
    off_t offset = 0;
    while (left > 0) {
        const ssize_t written
            = DurableFile::hooks().pwrite(fd, p, size_t(qMin<qsizetype>(left, 1 << 30)), offset);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (written == 0) {
            errno = ENOSPC;
            return false;
        }
        p += written;
        offset += written;
        left -= written;
    }
    return true;
}

// Copies the whole content of one open file to another from the start, in pieces.
bool copyContent(int from, int to, off_t size)
{
    QByteArray piece(qsizetype(4) << 20, Qt::Uninitialized);
    off_t offset = 0;
    while (offset < size) {
        const ssize_t got = ::pread(from, piece.data(), size_t(piece.size()), offset);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            if (got == 0)
                errno = EIO;
            return false;
        }
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = DurableFile::hooks().pwrite(to, piece.data() + done,
                                                            size_t(got - done), offset + done);
            if (put < 0 && errno == EINTR)
                continue;
            if (put <= 0) {
                if (put == 0)
                    errno = ENOSPC;
                return false;
            }
            done += put;
        }
        offset += got;
    }
    return ::ftruncate(to, size) == 0;
}

// Extended attributes of the old file onto the new one. Attributes of namespaces that the
// process may not write (security, trusted) are left to the system.
bool copyAttributes(const QByteArray &from, int fd)
{
    ssize_t size = ::listxattr(from.constData(), nullptr, 0);
    if (size <= 0)
        return size == 0 || errno == ENOTSUP;
    QByteArray names(size, Qt::Uninitialized);
    size = ::listxattr(from.constData(), names.data(), names.size());
    if (size < 0)
        return false;
    for (const QByteArray &attribute : names.left(size).split('\0')) {
        if (attribute.isEmpty())
            continue;
        const ssize_t length = ::getxattr(from.constData(), attribute.constData(), nullptr, 0);
        if (length < 0)
            return false;
        QByteArray value(length, Qt::Uninitialized);
        if (::getxattr(from.constData(), attribute.constData(), value.data(), value.size()) < 0)
            return false;
        if (::fsetxattr(fd, attribute.constData(), value.constData(), value.size(), 0) != 0
            && errno != EPERM && errno != ENOTSUP && errno != EACCES)
            return false;
    }
    return true;
}

mode_t creationMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

int defaultFallocate(int fd, off_t offset, off_t length)
{
    return ::posix_fallocate(fd, offset, length);
}

DurableFile::Hooks defaultHooks()
{
    return { &::fsync, &::rename, &defaultFallocate, &::pwrite, &::close, &::unlink };
}

void syncDirectory(const QByteArray &directory)
{
    const int fd = ::open(directory.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

QByteArray directoryOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash <= 0 ? QByteArray("/") : path.left(slash);
}

QByteArray baseNameOf(const QByteArray &path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

// Six letters or digits, for a name no other file has.
QByteArray randomSuffix()
{
    static constexpr char Letters[]
        = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray suffix(6, Qt::Uninitialized);
    for (char &c : suffix)
        c = Letters[QRandomGenerator::system()->bounded(int(sizeof Letters - 1))];
    return suffix;
}

// Temporary files of a save are ".name.kro-XXXXXX" beside the file. One that has a name
// is locked for as long as its save runs, so one that is ours and unlocked was left by a
// save that never finished and can go.
QByteArray temporaryPrefix(const QByteArray &target)
{
    return '.' + baseNameOf(target) + ".kro-";
}

void removeStaleTemporaries(const QByteArray &target)
{
    const QByteArray directory = directoryOf(target);
    const QByteArray prefix = temporaryPrefix(target);
    DIR *listing = ::opendir(directory.constData());
    if (!listing)
        return;
    const int dirFd = ::dirfd(listing);
    while (const dirent *entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        if (!name.startsWith(prefix) || name.size() != prefix.size() + 6)
            continue;
        struct stat st;
        if (::fstatat(dirFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0
            || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
            continue;
        Descriptor file(::openat(dirFd, name.constData(),
                                 O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
        struct stat open;
        if (file.valid() && ::flock(file.get(), LOCK_EX | LOCK_NB) == 0
            && ::fstat(file.get(), &open) == 0 && open.st_ino == st.st_ino
            && open.st_dev == st.st_dev)
            ::unlinkat(dirFd, name.constData(), 0);
    }
    ::closedir(listing);
}

// A new file beside target, locked. It has no name while it is written where the file
// system allows (a crash then leaves nothing behind); name is empty until it gets one.
struct NewFile
{
    Descriptor fd;
    QByteArray name;
};

bool createBeside(const QByteArray &target, NewFile &file)
{
    file.fd.reset(::open(directoryOf(target).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
    if (file.fd.valid()) {
        ::flock(file.fd.get(), LOCK_EX);
        return true;
    }
    // EOPNOTSUPP, EISDIR or EINVAL: the file system makes no unnamed files.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
        return false;
    QByteArray pattern = directoryOf(target) + '/' + temporaryPrefix(target) + "XXXXXX";
    file.fd.reset(::mkostemp(pattern.data(), O_CLOEXEC));
    if (!file.fd.valid())
        return false;
    file.name = pattern;
    ::flock(file.fd.get(), LOCK_EX);
    return true;
}

// Gives an unnamed file the name prefix followed by six random letters. announce, when
// given, learns each name before it is tried.
bool linkUnnamed(int fd, const QByteArray &prefix, QByteArray &name,
                 const std::function<void(const QByteArray &)> &announce = {})
{
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray candidate = prefix + randomSuffix();
        if (announce)
            announce(candidate);
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, candidate.constData(), AT_SYMLINK_FOLLOW)
                == 0
            || ::linkat(fd, "", AT_FDCWD, candidate.constData(), AT_EMPTY_PATH) == 0) {
            name = candidate;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

// Gives the unnamed file its name just before it is renamed over the target.
bool nameFile(const QByteArray &target, NewFile &file)
{
    return !file.name.isEmpty()
        || linkUnnamed(file.fd.get(), directoryOf(target) + '/' + temporaryPrefix(target),
                       file.name);
}

enum class Replace { Done, InPlace, Failed };

// Writes bytes to a new file beside target and renames it over target. Gives InPlace when
// the file cannot be replaced without losing its owner, or the directory or the rename
// refuses; the new file is gone in every outcome but Done.
Replace replaceAtomically(const QString &target, const struct stat *old, QByteArrayView bytes,
                          TextFileError &error)
{
    const QByteArray targetName = encodedName(target);
    removeStaleTemporaries(targetName);
    NewFile file;
    auto abandon = [&](int code, const QString &step) {
        file.fd.reset();
        if (!file.name.isEmpty())
            ::unlink(file.name.constData());
        if (step.isEmpty())
            return Replace::InPlace;
        fail(error, target, code, step);
        return Replace::Failed;
    };
    if (!createBeside(targetName, file))
        return abandon(
            errno,
            old ? QString()
                : QCoreApplication::translate("DurableFile", "The file could not be created"));
    if (old) {
        // A replacement that cannot keep the owner and group would hand the file to us.
        if (::fchown(file.fd.get(), old->st_uid, old->st_gid) != 0)
            return abandon(0, {});
        if (!copyAttributes(targetName, file.fd.get()))
            return abandon(errno,
                           QCoreApplication::translate("DurableFile",
                                                       "The file's attributes could not be kept"));
    }
    if (!writeAll(file.fd.get(), bytes))
        return abandon(errno,
                       QCoreApplication::translate("DurableFile", "The file could not be written"));
    // After the owner and the content: changing the owner clears the setuid and setgid
    // bits, and so does an unprivileged process's write.
    if (::fchmod(file.fd.get(), old ? (old->st_mode & 07777) : creationMode()) != 0)
        return abandon(
            errno,
            QCoreApplication::translate("DurableFile", "The file's permissions could not be kept"));
    if (DurableFile::hooks().fsync(file.fd.get()) != 0)
        return abandon(
            errno,
            QCoreApplication::translate("DurableFile", "The file could not be flushed to disk"));
    if (!nameFile(targetName, file))
        return abandon(
            errno,
            old ? QString()
                : QCoreApplication::translate("DurableFile", "The file could not be created"));
    if (DurableFile::hooks().rename(file.name.constData(), targetName.constData()) != 0)
        return abandon(
            errno,
            old ? QString()
                : QCoreApplication::translate("DurableFile", "The file could not be put in place"));
    // The content is on disk already; the lock goes with the descriptor.
    file.fd.reset();
    syncDirectory(directoryOf(targetName));
    return Replace::Done;
}

// The copy of a file's old content kept while the file is rewritten in place, and the
// record in the recovery folder that lets the next start find it. The record stays locked
// while the rewrite runs, so another running copy of the program leaves it alone.
struct Backup
{
    QByteArray copy;
    QByteArray record;
    Descriptor recordFd;
};

// The copy is written without a name and flushed; then its record names it, and only then
// does it get that name. A crash therefore leaves either nothing, or a record whose copy
// does not exist (dropped at the next start), or both, which the next start offers.
bool makeBackup(const QByteArray &target, int fd, off_t size, const QByteArray &newDigest,
                Backup &backup)
{
    const QByteArray folder = encodedName(DurableFile::recoveryFolder());
    QByteArray prefix = directoryOf(target) + "/." + baseNameOf(target) + ".kro-backup-";
    Descriptor copy(::open(directoryOf(target).constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600));
    if (!copy.valid() && !folder.isEmpty()) {
        prefix = folder + "/copy-";
        copy.reset(::open(folder.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600));
    }
    bool named = false;
    if (!copy.valid()) {
        // A file system without unnamed files: a named copy, beside the file or in the
        // folder.
        for (const QByteArray &place :
             { directoryOf(target) + "/." + baseNameOf(target) + ".kro-backup-",
               folder.isEmpty() ? QByteArray() : folder + "/copy-" }) {
            if (place.isEmpty() || copy.valid())
                continue;
            QByteArray pattern = place + "XXXXXX";
            copy.reset(::mkostemp(pattern.data(), O_CLOEXEC));
            if (copy.valid())
                backup.copy = pattern;
        }
        named = copy.valid();
    }
    if (!copy.valid())
        return false;
    if (!copyContent(fd, copy.get(), size) || DurableFile::hooks().fsync(copy.get()) != 0)
        return false;
    if (!folder.isEmpty()) {
        QByteArray record = folder + "/rewrite-XXXXXX";
        backup.recordFd.reset(::mkostemp(record.data(), O_CLOEXEC));
        if (backup.recordFd.valid()) {
            backup.record = record;
            ::flock(backup.recordFd.get(), LOCK_EX);
        }
    }
    auto recordName = [&](const QByteArray &name) {
        if (!backup.recordFd.valid())
            return;
        const QByteArray content = target + '\0' + name + '\0' + newDigest + '\0';
        if (::ftruncate(backup.recordFd.get(), 0) == 0 && writeAll(backup.recordFd.get(), content))
            DurableFile::hooks().fsync(backup.recordFd.get());
        syncDirectory(folder);
    };
    if (named)
        recordName(backup.copy);
    else if (!linkUnnamed(copy.get(), prefix, backup.copy, recordName))
        return false;
    syncDirectory(directoryOf(backup.copy));
    return copy.close() == 0;
}

// The record goes only with its copy: a copy that cannot be removed stays named in its
// record, for the next start to remove.
void removeBackup(Backup &backup)
{
    const bool copyGone = backup.copy.isEmpty()
        || DurableFile::hooks().unlink(backup.copy.constData()) == 0 || errno == ENOENT;
    if (copyGone && !backup.record.isEmpty())
        ::unlink(backup.record.constData());
    backup.recordFd.reset();
}

QByteArray contentDigest(QByteArrayView bytes)
{
    return ContentDigest::digestOf(bytes).toHex();
}

// Why no copy of the old content could be made, in the terms of the failure.
QString backupFailure(int code)
{
    switch (code) {
    case ENOSPC:
    case EDQUOT:
        return QCoreApplication::translate("DurableFile",
                                           "There is no room for a copy of the old content");
    case EACCES:
    case EPERM:
    case EROFS:
        return QCoreApplication::translate(
            "DurableFile",
            "A copy of the old content may be written neither beside the file nor in the "
            "recovery folder");
    default:
        return QCoreApplication::translate("DurableFile",
                                           "The copy of the old content could not be written");
    }
}

// Rewrites the file itself, for when it cannot be replaced. Its old content is first
// copied and flushed to disk; room for the new content is reserved before a byte of the
// old is touched; a rewrite that fails puts the old content back from the copy, and one
// cut short by a crash leaves the copy for the next start to offer.
bool writeInPlace(const QString &target, QByteArrayView bytes, TextFileError &error)
{
    const QByteArray name = encodedName(target);
    Descriptor fd(::open(name.constData(), O_RDWR | O_CLOEXEC | O_NOCTTY));
    if (!fd.valid())
        return fail(
            error, target, errno,
            QCoreApplication::translate("DurableFile", "The file could not be opened for writing"));
    // Reserving room and writing clear the setuid and setgid bits for an unprivileged
    // process; they are put back afterwards.
    struct stat st;
    if (::fstat(fd.get(), &st) != 0)
        return fail(
            error, target, errno,
            QCoreApplication::translate("DurableFile", "The file could not be opened for writing"));
    Backup backup;
    if (!makeBackup(name, fd.get(), st.st_size, contentDigest(bytes), backup)) {
        const int code = errno;
        removeBackup(backup);
        return fail(error, target, code, backupFailure(code));
    }
    auto rewrite = [&](QByteArrayView content) -> QString {
        if (!content.isEmpty()) {
            const int reserved = DurableFile::hooks().fallocate(fd.get(), 0, off_t(content.size()));
            if (reserved != 0) {
                errno = reserved;
                return QCoreApplication::translate("DurableFile",
                                                   "There is no room for the new content");
            }
        }
        if (!writeAll(fd.get(), content) || ::ftruncate(fd.get(), off_t(content.size())) != 0)
            return QCoreApplication::translate("DurableFile", "The file could not be written");
        if ((st.st_mode & (S_ISUID | S_ISGID)) && ::fchmod(fd.get(), st.st_mode & 07777) != 0)
            return QCoreApplication::translate("DurableFile",
                                               "The file's permissions could not be kept");
        if (DurableFile::hooks().fsync(fd.get()) != 0)
            return QCoreApplication::translate("DurableFile",
                                               "The file could not be flushed to disk");
        return {};
    };
    const QString failedStep = rewrite(bytes);
    if (failedStep.isEmpty()) {
        // The new content is flushed to disk already: a failing close loses nothing, and
        // the copy of the old content is no longer needed.
        fd.close();
        removeBackup(backup);
        return true;
    }
    const int code = errno;
    // The old content goes back; only when that fails too does the copy stay.
    Descriptor copy(::open(backup.copy.constData(), O_RDONLY | O_CLOEXEC));
    if (copy.valid() && copyContent(copy.get(), fd.get(), st.st_size)
        && (!(st.st_mode & (S_ISUID | S_ISGID)) || ::fchmod(fd.get(), st.st_mode & 07777) == 0)
        && DurableFile::hooks().fsync(fd.get()) == 0) {
        copy.reset();
        removeBackup(backup);
        return fail(error, target, code, failedStep);
    }
    backup.recordFd.reset();
    fail(error, target, code, failedStep);
    error.reason += QCoreApplication::translate("DurableFile", "\nThe old content is kept in %1.")
                        .arg(FileNames::decode(backup.copy));
    return false;
}

} // namespace

QString TextFileError::message(const QString &what) const
{
    return QStringLiteral("%1\n%2\n%3").arg(what, FileNames::readable(fileName), reason);
}

namespace DurableFile {

Hooks &hooks()
{
    static Hooks current = defaultHooks();
    return current;
}

void resetHooks()
{
    hooks() = defaultHooks();
}

QString recoveryFolder(TextFileError *whyNot)
{
    TextFileError unused;
    TextFileError &error = whyNot ? *whyNot : unused;
    QByteArray state = qgetenv("XDG_STATE_HOME");
    if (!state.startsWith('/')) {
        const QByteArray home = qgetenv("HOME");
        if (!home.startsWith('/')) {
            error = { QString(),
                      QCoreApplication::translate(
                          "DurableFile", "Neither XDG_STATE_HOME nor HOME names a folder."),
                      ENOENT };
            return {};
        }
        state = home + "/.local/state";
    }
    // Each missing folder on the way is made for the user alone.
    QByteArray path;
    for (const QByteArray &step : (state + "/kro/recovery").split('/')) {
        if (step.isEmpty())
            continue;
        path += '/' + step;
        if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
            fail(error, FileNames::decode(path), errno,
                 QCoreApplication::translate("DurableFile", "The folder could not be made"));
            return {};
        }
    }
    QString folder = FileNames::decode(path);
    struct stat st;
    if (::lstat(path.constData(), &st) != 0) {
        fail(error, folder, errno, {});
        return {};
    }
    if (!S_ISDIR(st.st_mode)) {
        error = { folder, QCoreApplication::translate("DurableFile", "It is not a folder."),
                  ENOTDIR };
        return {};
    }
    if (st.st_uid != ::geteuid()) {
        error = { folder, QCoreApplication::translate("DurableFile", "It belongs to another user."),
                  EPERM };
        return {};
    }
    if ((st.st_mode & 0777) != 0700 && ::chmod(path.constData(), 0700) != 0) {
        fail(error, folder, errno,
             QCoreApplication::translate("DurableFile", "It could not be made private"));
        return {};
    }
    return folder;
}

namespace {

// The whole content of a file, or nothing when it cannot be read.
bool readWhole(const QByteArray &path, QByteArray &bytes)
{
    FileIdentity identity;
    TextFileError error;
    return DurableFile::read(FileNames::decode(path), bytes, identity, error);
}

} // namespace

QList<LeftCopy> leftCopies()
{
    QList<LeftCopy> found;
    const QByteArray folder = encodedName(recoveryFolder());
    DIR *listing = folder.isEmpty() ? nullptr : ::opendir(folder.constData());
    if (!listing)
        return found;
    while (const dirent *entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        if (!name.startsWith("rewrite-"))
            continue;
        const QByteArray record = folder + '/' + name;
        Descriptor fd(::open(record.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
        // A locked record belongs to a rewrite that is still running.
        if (!fd.valid() || ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0)
            continue;
        QByteArray content(3 * PATH_MAX + 3, Qt::Uninitialized);
        const ssize_t got = ::read(fd.get(), content.data(), size_t(content.size()));
        const QList<QByteArray> parts = content.left(qMax<ssize_t>(got, 0)).split('\0');
        struct stat st;
        if (parts.size() < 2 || ::stat(parts.at(1).constData(), &st) != 0) {
            ::unlink(record.constData());
            continue;
        }
        LeftCopy left { FileNames::decode(parts.at(0)), FileNames::decode(parts.at(1)),
                        FileNames::decode(record) };
        // The file as the rewrite left it: the old content or the whole new one leaves
        // nothing to offer.
        const QByteArray newDigest = parts.size() > 2 ? parts.at(2) : QByteArray();
        QByteArray now;
        QByteArray old;
        if (readWhole(parts.at(0), now) && readWhole(parts.at(1), old)) {
            if (now == old || (!newDigest.isEmpty() && contentDigest(now) == newDigest)) {
                discardLeftCopy(left);
                continue;
            }
            left.targetDamaged = !newDigest.isEmpty();
        }
        found.append(left);
    }
    ::closedir(listing);
    return found;
}

bool discardLeftCopy(const LeftCopy &left)
{
    if (hooks().unlink(encodedName(left.copy).constData()) != 0 && errno != ENOENT)
        return false;
    ::unlink(encodedName(left.record).constData());
    return true;
}

FileIdentity identityOf(const QString &path)
{
    struct stat st;
    if (::stat(encodedName(path).constData(), &st) != 0)
        return {};
    return identityFrom(st);
}

bool read(const QString &path, QByteArray &bytes, FileIdentity &identity, TextFileError &error,
          bool *missingCreated, const std::function<void()> &progress)
{
    bytes.clear();
    identity = {};
    if (missingCreated)
        *missingCreated = false;
    const QByteArray name = encodedName(path);
    // Not blocking on open, so a FIFO without a writer is refused rather than waited for.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int code = errno;
        if (code != ENOENT || !missingCreated)
            return fail(error, path, code, {});
        const int created
            = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (created < 0)
            return fail(
                error, path, errno,
                QCoreApplication::translate("DurableFile", "The file could not be created"));
        ::close(created);
        *missingCreated = true;
        identity = identityOf(path);
        return true;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        const int code = errno;
        ::close(fd);
        return fail(error, path, code, {});
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return notRegular(error, path, st.st_mode);
    }
    if (st.st_size > MaximumSize) {
        ::close(fd);
        error
            = { path, QCoreApplication::translate("DurableFile", "The file is too large."), EFBIG };
        return false;
    }
    constexpr qsizetype Chunk = qsizetype(8) << 20;
    try {
        bytes.resize(st.st_size);
        qsizetype filled = 0;
        for (;;) {
            if (filled == bytes.size()) {
                // The file may have grown since fstat: one byte more says so, before room
                // is made for what has been added, up to the limit.
                char probe;
                if (::pread(fd, &probe, 1, filled) <= 0)
                    break;
                if (bytes.size() >= MaximumSize) {
                    ::close(fd);
                    bytes.clear();
                    error = { path,
                              QCoreApplication::translate("DurableFile", "The file is too large."),
                              EFBIG };
                    return false;
                }
                bytes.resize(qMin(bytes.size() + Chunk, MaximumSize));
            }
            const ssize_t got = ::pread(fd, bytes.data() + filled,
                                        size_t(qMin(Chunk, bytes.size() - filled)), filled);
            if (got < 0) {
                if (errno == EINTR)
                    continue;
                const int code = errno;
                ::close(fd);
                bytes.clear();
                return fail(error, path, code, {});
            }
            if (got == 0)
                break;
            filled += got;
            if (progress)
                progress();
        }
        bytes.truncate(filled);
    } catch (const std::bad_alloc &) {
        ::close(fd);
        bytes.clear();
        error
            = { path, QCoreApplication::translate("DurableFile", "The file is too large."), EFBIG };
        return false;
    }
    identity = identityFrom(st);
    identity.size = bytes.size();
    ::close(fd);
    return true;
}

bool write(const QString &path, QByteArrayView bytes, FileIdentity &identity, TextFileError &error)
{
    QString target;
    if (!resolveLinks(path, target, error))
        return false;
    struct stat st;
    const bool exists = ::stat(encodedName(target).constData(), &st) == 0;
    if (!exists && errno != ENOENT)
        return fail(error, path, errno, {});
    if (exists && !S_ISREG(st.st_mode))
        return notRegular(error, path, st.st_mode);
    // A file the user may not write stays as it is, even where its folder would let a new
    // file take its place.
    if (exists && ::access(encodedName(target).constData(), W_OK) != 0)
        return fail(error, path, errno,
                    QCoreApplication::translate("DurableFile", "The file may not be written"));

    // Further hard links must keep seeing the file, so it is rewritten, not replaced.
    Replace outcome = exists && st.st_nlink > 1
        ? Replace::InPlace
        : replaceAtomically(target, exists ? &st : nullptr, bytes, error);
    if (outcome == Replace::Failed)
        return false;
    if (outcome == Replace::InPlace && !writeInPlace(target, bytes, error))
        return false;
    identity = identityOf(target);
    return true;
}

} // namespace DurableFile
