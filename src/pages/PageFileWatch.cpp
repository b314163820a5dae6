// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/PageFileWatch.h"

#include "pagefile/TextCodec.h"
#include "pages/FilePaths.h"
#include "pages/PageHost.h"
#include "pages/PageWindow.h"
#include "pages/Recovery.h"
#include "platform/Memo.h"
#include "platform/Modal.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QMdiArea>
#include <QSet>
#include <QStandardPaths>

namespace {
// While a dialog is up a page is not changed under it; the watch looks again this much later.
constexpr int DialogRetryMs = 1000;
} // namespace

PageFileWatch::PageFileWatch(PageHost &host, QObject *parent)
    : QObject(parent), host(host), watcher(this), settle(this)
{
    settle.setSingleShot(true);
    settle.setInterval(SettleDelayMs);
    connect(&watcher, &QFileSystemWatcher::fileChanged, this, &PageFileWatch::noteChange);
    connect(&watcher, &QFileSystemWatcher::directoryChanged, this, &PageFileWatch::noteChange);
    connect(&settle, &QTimer::timeout, this, &PageFileWatch::checkDuePages);
}

void PageFileWatch::follow(PageWindow &page)
{
    if (page.fileName.isEmpty())
        return;
    const QString path = FilePaths::fullPath(page.fileName);
    if (!pages.contains(&page)) {
        connect(&page, &PageWindow::closed, this, [this, &page] { forget(&page); });
        // By the time destroyed is sent the page is only a QObject: the pointer is a key here,
        // never cast back.
        connect(&page, &QObject::destroyed, this, [this, key = &page] { forget(key); });
    }
    Watched &watched = pages[&page];
    if (watched.path != path) {
        watched = { path, QFileInfo(path).absolutePath(), {}, false, {}, {}, false, false };
        lockFile(watched);
    } else {
        watched.kept = {};
        watched.gone = false;
        watched.digested = {};
    }
    updateWatches();
}

QString PageFileWatch::lockPathFor(const QString &path)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        return {};
    const QByteArray key
        = QCryptographicHash::hash(QFile::encodeName(path), QCryptographicHash::Sha256).toHex();
    return folder + QStringLiteral("/kro-open-") + QString::fromLatin1(key)
        + QStringLiteral(".lock");
}

// A lock another running editor holds means the file is open there too: the user hears of
// it once, as the page opens, and both go on.
void PageFileWatch::lockFile(Watched &watched)
{
    const QString lockPath = lockPathFor(watched.path);
    if (lockPath.isEmpty())
        return;
    // A page of this editor on the same file (the command line may name it twice) shares
    // the lock it holds.
    for (const Watched &other : std::as_const(pages)) {
        if (other.path == watched.path && other.lock) {
            watched.lock = other.lock;
            return;
        }
    }
    auto lock = std::make_shared<QLockFile>(lockPath);
    // Only a live holder counts, however long it has held the lock.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        watched.lock = std::move(lock);
        return;
    }
    if (lock->error() == QLockFile::LockFailedError) {
        Modal::message(Modal::MessageKind::Warning,
                       watched.path + tr("\nThis file is open in another Kromark window too."),
                       QMessageBox::Ok);
    }
}

void PageFileWatch::forget(PageWindow *page)
{
    if (pages.remove(page))
        updateWatches();
}

// The system drops the watch of a file that was replaced or deleted; whatever now stands
// under a page's name is watched again, and nothing that no page needs any longer.
void PageFileWatch::updateWatches()
{
    QSet<QString> wanted;
    for (const Watched &watched : std::as_const(pages)) {
        wanted.insert(watched.folder);
        if (QFileInfo::exists(watched.path))
            wanted.insert(watched.path);
    }
    QStringList unwanted;
    for (const QString &path : watcher.files() + watcher.directories()) {
        if (!wanted.remove(path))
            unwanted.append(path);
    }
    if (!unwanted.isEmpty())
        watcher.removePaths(unwanted);
    if (!wanted.isEmpty())
        watcher.addPaths(QStringList(wanted.cbegin(), wanted.cend()));
}

// A file or a folder changed: its pages are looked at once the writes have settled.
void PageFileWatch::noteChange(const QString &path)
{
    for (auto it = pages.cbegin(); it != pages.cend(); ++it) {
        if ((it->path == path || it->folder == path) && !due.contains(it.key()))
            due.append(it.key());
    }
    if (!due.isEmpty())
        settle.start(SettleDelayMs);
}

void PageFileWatch::checkDuePages()
{
    updateWatches();
    if (QApplication::activeModalWidget()) {
        settle.start(DialogRetryMs);
        return;
    }
    const QList<QPointer<PageWindow>> checked = std::exchange(due, {});
    for (const QPointer<PageWindow> &page : checked) {
        if (page && page->isOpen() && pages.contains(page))
            check(*page, pages[page]);
    }
}

void PageFileWatch::check(PageWindow &page, Watched &watched)
{
    const FileIdentity recorded = page.fileFormat.identity;
    // A page that never had its file's state (one recovered after a crash) has nothing to
    // compare with.
    if (!recorded.known || FilePaths::fullPath(page.fileFormat.identityPath) != watched.path)
        return;
    const QString name = page.caption();
    const FileIdentity now = DurableFile::identityOf(watched.path);
    if (!now.known) {
        if (!watched.gone) {
            watched.gone = true;
            page.memo->setModified(true);
            page.refreshStatus();
            host.showStatus(
                tr("Deleted or moved: %1, by another program; the page keeps its text").arg(name));
        }
        return;
    }
    watched.gone = false;
    if (now == recorded || now == watched.kept)
        return;
    if (page.fileFormat.digest.known() && now.size == recorded.size) {
        if (!(watched.digested == now)) {
            digestFile(page, watched, now);
            return;
        }
        if (watched.sameContent) {
            // Touched, or written again with the same bytes: nothing another program did
            // needs the user.
            page.fileFormat.identity = now;
            return;
        }
    }
    if (page.memo->isModified()) {
        host.mdiArea()->setActiveSubWindow(page.subWindow());
        const auto answer
            = Modal::message(Modal::MessageKind::Confirmation,
                             watched.path + tr("\nThis file has been changed by another program."),
                             QMessageBox::Yes | QMessageBox::Cancel,
                             { { QMessageBox::Yes, tr("Reload, losing your changes") },
                               { QMessageBox::Cancel, tr("Keep your version") } });
        if (answer != QMessageBox::Yes) {
            // Save still warns before it replaces the file.
            watched.kept = now;
            return;
        }
    }
    reload(page);
}

void PageFileWatch::digestFile(PageWindow &page, Watched &watched, const FileIdentity &now)
{
    if (watched.digesting)
        return;
    watched.digesting = true;
    ContentDigest::ofFile(watched.path, now.size)
        .whenKnown(this, [this, key = QPointer(&page), now](const QByteArray &onDisk) {
            if (!key || !pages.contains(key))
                return;
            Watched &looked = pages[key];
            looked.digesting = false;
            looked.digested = now;
            looked.sameContent = !onDisk.isEmpty() && onDisk == key->fileFormat.digest.value();
            // Checked in the state the file and the page are in by now.
            if (!due.contains(key))
                due.append(key);
            checkDuePages();
        });
}

// Reads the file into the page as Open would, in place: the caret stays on its line and
// the view where it was.
void PageFileWatch::reload(PageWindow &page)
{
    const QString path = pages.value(&page).path;
    QByteArray bytes;
    FileIdentity identity;
    TextFileError error;
    if (!DurableFile::read(path, bytes, identity, error)) {
        host.showStatus(error.message(tr("This file could not be reloaded.")).replace(u'\n', u' '));
        return;
    }
    TextFileFormat format;
    format.digest = ContentDigest::of(bytes);
    QByteArray document = TextCodec::decode(std::move(bytes), format);
    format.identityPath = path;
    format.identity = identity;

    Memo &memo = *page.memo;
    const qsizetype line = page.currentLine();
    const Memo::ScrollPosition view = memo.scrollPosition();
    {
        Memo::RepaintHold hold(memo);
        memo.setDocumentUtf8(document);
        memo.setSelectionStart(
            memo.lineIndex(qMax<qsizetype>(0, qMin(line, memo.lineCount() - 1))));
        memo.setScrollPosition(view);
    }
    page.fileFormat = format;
    memo.setModified(false);
    page.recovery->discard();
    page.minutesSinceSave = 0;
    pages[&page].kept = {};
    page.refreshStatus();
    host.showStatus(tr("Reloaded: %1, changed by another program").arg(page.caption()));
}
