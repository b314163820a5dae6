// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pagefile/DurableFile.h"

#include <QFileSystemWatcher>
#include <QHash>
#include <QLockFile>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>

class PageHost;
class PageWindow;

// Notices another program changing the files of the open pages, as the system reports it (no
// polling). A page without changes reads its file again at once, keeping its caret line and
// view; a page with changes asks once for each new state of the file whether to reload it.
// A file whose size is as it was is looked at for its content: one only touched, or
// rewritten with the same bytes, is neither reloaded nor asked about (its page takes its new
// state quietly); a large one is digested on a worker thread.
// A file deleted or moved away leaves its page as it is, modified, with a note. The pages'
// own saves record the file they wrote, so they never count as another program's.
//
// Each page also holds a lock on its file's name for as long as it shows the file, in the
// user's runtime folder, so that another running editor opening the same file can warn.
//
// One watcher serves every page of the frame: each one holds a system watch, and their
// number is limited per user. It watches each file and the folder it is in, as a program
// that saves by writing a new file and renaming it over the old one ends the file's watch.
class PageFileWatch : public QObject
{
    Q_OBJECT
public:
    explicit PageFileWatch(PageHost &host, QObject *parent = nullptr);

    // Watches the page's file under its present name, from its state as last read or
    // written; called after every load and save.
    void follow(PageWindow &page);

    // How long the watch waits for a burst of writes to end before it looks at the file.
    static constexpr int SettleDelayMs = 150;

    // The lock that tells other editors a file is open; empty without a runtime folder.
    static QString lockPathFor(const QString &path);

private:
    struct Watched
    {
        QString path;
        QString folder;
        // The file's state the user chose to keep the page's own text against.
        FileIdentity kept;
        bool gone = false;
        std::shared_ptr<QLockFile> lock;
        // The state of the file whose content was last looked at, and whether it held what
        // the page read or wrote; a worker may be looking now.
        FileIdentity digested;
        bool sameContent = false;
        bool digesting = false;
    };

    void forget(PageWindow *page);
    void lockFile(Watched &watched);
    void updateWatches();
    void noteChange(const QString &path);
    void checkDuePages();
    void check(PageWindow &page, Watched &watched);
    // Looks at the content of the file in the state now; the page is checked again then.
    void digestFile(PageWindow &page, Watched &watched, const FileIdentity &now);
    void reload(PageWindow &page);

    PageHost &host;
    QFileSystemWatcher watcher;
    QHash<PageWindow *, Watched> pages;
    QList<QPointer<PageWindow>> due;
    QTimer settle;
};
