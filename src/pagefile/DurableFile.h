// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <sys/types.h>

// Page files on disk: reading them whole, and replacing them so that no crash, full disk or
// refused step ever leaves a damaged file behind.

// What makes a file the same file: a replaced or rewritten file differs in one of these.
struct FileIdentity
{
    bool known = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    // The inode's change time, which no program can put back; 0 where it is not known (the
    // identity of a recovered page).
    qint64 statusChangedNs = 0;

    bool operator==(const FileIdentity &) const = default;
    // True when the file now, as given, is still in the state this identity records; the
    // change time counts only where this identity knows it.
    bool unchangedIn(const FileIdentity &now) const
    {
        return known && now.known && device == now.device && inode == now.inode && size == now.size
            && modifiedNs == now.modifiedNs
            && (statusChangedNs == 0 || statusChangedNs == now.statusChangedNs);
    }
};

// A failed step, with the file it concerns and the system's reason.
struct TextFileError
{
    QString fileName;
    QString reason;
    int code = 0;

    bool failed() const { return code != 0; }
    // "name" and the reason on the next line, as a message box shows it.
    QString message(const QString &what) const;
};

namespace DurableFile {

// The identity of the file at path now (following symbolic links); unknown when missing.
FileIdentity identityOf(const QString &path);

// Reads a whole page file. Only regular files are read; a missing file is created empty
// when missingCreated is given (and set to true), otherwise it is an error. progress runs
// between the chunks of a long read.
bool read(const QString &path, QByteArray &bytes, FileIdentity &identity, TextFileError &error,
          bool *missingCreated = nullptr, const std::function<void()> &progress = {});

// Files larger than this are not read into a page.
inline constexpr qint64 MaximumSize = qint64(1) << 30;

// Replaces the file at path with bytes. A symbolic link is written through to its target
// as the system resolves it; the file keeps its mode, owner, group and extended attributes.
// The new content goes to a file beside the target that has no name until it is flushed to
// disk and renamed over the target, so a crash leaves nothing behind. Where that cannot be
// done (the directory takes no new file, the file has further hard links, the rename is
// refused) the file is rewritten in place: its old content is copied and flushed first
// (beside it, or in the recovery folder), room for the new content is reserved, and a
// failed rewrite puts the old content back. identity receives the written file's identity.
bool write(const QString &path, QByteArrayView bytes, FileIdentity &identity, TextFileError &error);

// The folder that keeps what must outlive a crash of the program: copies of files being
// rewritten in place and the recovery files of modified pages. It is
// $XDG_STATE_HOME/kro/recovery (~/.local/state/kro/recovery), made on first use and open to
// the user alone; empty when it cannot be had, and whyNot, when given, then says why.
QString recoveryFolder(TextFileError *whyNot = nullptr);

// The old content of a file whose rewrite in place did not finish, kept in copy.
struct LeftCopy
{
    QString target;
    QString copy;
    QString record;
    // The file holds neither the old content nor the whole of the new: the rewrite was cut
    // short and the file is damaged. False when the file is missing or the record is of a
    // version that did not note the new content.
    bool targetDamaged = false;
};
// The copies that no running rewrite holds any longer and that still hold something the
// file lacks. Copies of rewrites that did finish (the file holds the whole new content, or
// still the old) are removed on the way, and so are those whose removal failed before.
QList<LeftCopy> leftCopies();
// Removes the copy and then its record; a record whose copy cannot be removed stays, so a
// later start tries again. False when the copy stays.
bool discardLeftCopy(const LeftCopy &left);

// The system calls whose failure is hard to provoke, replaceable by tests.
struct Hooks
{
    int (*fsync)(int fd);
    int (*rename)(const char *from, const char *to);
    int (*fallocate)(int fd, off_t offset, off_t length);
    ssize_t (*pwrite)(int fd, const void *buffer, size_t count, off_t offset);
    int (*close)(int fd);
    int (*unlink)(const char *path);
};
Hooks &hooks();
void resetHooks();

} // namespace DurableFile
