// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pagefile/TextFileFormat.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>

class QTimer;
class PageHost;
class PageWindow;

// Crash recovery. While a page is modified its text is written, a few seconds after the
// last change, to a recovery file of its own in DurableFile::recoveryFolder(): the snapshot is
// taken on the GUI thread and written by one background writer, atomically, readable by the
// user alone. Each page holds a lock on its file for its whole life, so a file whose lock
// is free was left by a program that no longer runs. The file goes when the page is saved
// or closes (the user chose to save or to drop the changes, or the program ends normally).
// SIGTERM, SIGHUP, SIGINT and the desktop session's logout write every modified page's file
// first. When the folder cannot be had or a write fails, the user is told once a run, on the
// status line and in a message; a failed write keeps the older file.
namespace Recovery {

// The recovery file of one page.
class PageRecovery : public QObject
{
    Q_OBJECT
public:
    explicit PageRecovery(PageWindow &page);
    // The page closes: its recovery file goes.
    ~PageRecovery() override;

    // The page's text changed: a write is due a few seconds after the last change, and at
    // the latest a little later while changes keep coming.
    void changed();
    // The page was saved, or its changes are no longer wanted.
    void discard();
    // Hands the page's present text to the writer now (a modified page) or drops its file.
    void writeNow();

    QString recoveryFile() const;

private:
    void ensureLock();
    // Tells the user, once a run, that recovery cannot keep the pages' changes.
    void reportFailure(const TextFileError &error);
    // Has the writer make the memory of the page's snapshots ready, while the page is
    // modified.
    void prepare();

    PageWindow &page;
    QTimer *quiet = nullptr;
    QElapsedTimer firstUnwritten;
    int lockFd = -1;
    // The page's files are <folder>/<id>.page and, locked, <folder>/<id>.lock.
    QByteArray id;
    QString folder;
    // The writer has been asked to make the memory of the page's snapshots ready.
    bool prepared = false;
};

// What a recovery file holds.
struct RecoveredPage
{
    QString fileName; // empty for a page never saved
    QString caption;
    TextFileFormat format;
    QByteArray document; // UTF-8, CR LF line ends
};

// What a recovery file's bytes were found to hold.
enum class RecoveryContent { Page, Damaged, UnknownEncoding, UnknownForm };

// The file's bytes for a page, and back: the format with its line-end map and digest. A file
// that names an encoding this version does not know gives the page's file name and caption,
// and the name in unknownEncoding; one written in a later form of the file, nothing.
QByteArray encodeRecovery(const RecoveredPage &page);
RecoveryContent decodeRecovery(QByteArray bytes, RecoveredPage &page,
                               QByteArray *unknownEncoding = nullptr);

// Waits until the writer has written everything handed to it.
void flush();

// The pages left by a program that no longer runs, and the old content of files whose
// rewrite did not finish, offered at start in one question that names what each holds.
// "Open Them" opens each as a modified page with its file name, and its files go once this
// run keeps the page in a recovery file of its own; "Decide Later" (Escape, the close box)
// keeps everything for the next start; "Discard" deletes them after a second question that
// names what goes. A recovery file of a later form, or that names an encoding this version
// does not know, is not offered: a note names it, and it stays for a version that knows it. Lock
// files left without a recovery file go.
void offerLeftPages(PageHost &frame);

// Writes every modified page's recovery file on SIGTERM, SIGHUP, SIGINT and at the session's
// logout; the signals then end the program, keeping the files for the next start.
void installHandlers(PageHost &frame);

} // namespace Recovery
