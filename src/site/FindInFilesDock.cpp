// SPDX-License-Identifier: GPL-3.0-or-later
#include "site/FindInFilesDock.h"

#include "pages/PageHost.h"
#include "pages/PageWindow.h"
#include "platform/Memo.h"
#include "platform/Modal.h"
#include "site/MarkedTextDelegate.h"
#include "site/SitePlaces.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QtConcurrent>

namespace {

// The confirmation lists this many files before it sums up the rest.
constexpr qsizetype ListedFiles = 20;
// The dock lists this many matches at most; a search that finds more says so.
constexpr int ListedMatches = 10000;

} // namespace

// Wires up a chain of background stages, each started by the finished handler of the one before:
// the walk leads to filesListed, which starts the search, and filesSearched either ends the run or
// starts the replacing that filesReplaced sums up. The handlers run in the dock's own thread, so
// they may touch widgets. Connecting before a future is set keeps a quick job's signals from being
// missed.
FindInFilesDock::FindInFilesDock(PageHost &frame, QWidget *parent)
    : ResultsDock(frame, { tr("File"), tr("Line"), tr("Text") }, QStringLiteral("found.txt"),
                  parent)
{
    setObjectName(QStringLiteral("findInFilesDock"));
    setWindowTitle(tr("Found in Files"));
    cancelButton->setObjectName(QStringLiteral("cancelSearchButton"));
    resultList->setItemDelegateForColumn(TextColumn, new MarkedTextDelegate(resultList));

    connect(&walkWatcher, &QFutureWatcher<FolderFiles>::finished, this,
            &FindInFilesDock::filesListed);
    connect(&searchWatcher, &QFutureWatcher<FileReplace::FileFound>::progressValueChanged, this,
            [this](int done) {
                progressLabel->setText(
                    tr("Searched %1 of %2 files").arg(count(done), count(fileCount)));
            });
    connect(&searchWatcher, &QFutureWatcher<FileReplace::FileFound>::finished, this,
            &FindInFilesDock::filesSearched);
    connect(&replaceWatcher, &QFutureWatcher<FileReplace::Outcome>::progressValueChanged, this,
            [this](int done) {
                progressLabel->setText(
                    tr("Replaced in %1 of %2 files").arg(count(done), count(toReplace.size())));
            });
    connect(&replaceWatcher, &QFutureWatcher<FileReplace::Outcome>::finished, this,
            &FindInFilesDock::filesReplaced);
}

// The walk holds a pointer to walkCancelled, so no job may outlive the members.
FindInFilesDock::~FindInFilesDock()
{
    stopAll();
}

// All stages are told to stop before the first wait, so they wind down together. A future from
// QtConcurrent::run cannot be cancelled, hence the flag for the walk. The call blocks until the
// files in work are done.
void FindInFilesDock::stopAll()
{
    walkCancelled = true;
    searchWatcher.cancel();
    replaceWatcher.cancel();
    walkWatcher.waitForFinished();
    searchWatcher.waitForFinished();
    replaceWatcher.waitForFinished();
}

void FindInFilesDock::find(const QString &folder, const QString &filePatterns,
                           const SearchOptions &options)
{
    start(folder, filePatterns, options, false);
}

void FindInFilesDock::replace(const QString &folder, const QString &filePatterns,
                              const SearchOptions &options)
{
    start(folder, filePatterns, options, true);
}

// Starts a run from a clean state. stopAll has to come first: clearing walkCancelled while an old
// walk still ran would set that walk going again.
void FindInFilesDock::start(const QString &folder, const QString &filePatterns,
                            const SearchOptions &options, bool replace)
{
    stopAll();
    patterns = filePatterns;
    searchOptions = options;
    // Shared with the worker functions, which hold their own reference, so the compiled search
    // lives as long as the last of them, even after a new run replaces this pointer.
    search = std::make_shared<const FileSearch>(options);
    replacing = replace;
    cancelled = false;
    walkCancelled = false;
    toReplace.clear();
    openOutcomes.clear();
    begin(folder);
    // Open pages are searched as they stand in the frame, not as last saved.
    openBuffers.clear();
    // Pages without a file name, or whose file identity cannot be told, are left out. The text is
    // fetched here, in the thread of the memos, so that the workers need only the buffers.
    for (const PageWindow *page : frame.pages()) {
        const FileIdentity identity
            = page->fileName.isEmpty() ? FileIdentity() : DurableFile::identityOf(page->fileName);
        if (identity.known)
            openBuffers.append({ identity, page->memo->documentUtf8().toByteArray() });
    }
    progressLabel->setText(
        tr("Listing the files in %1...").arg(QDir::toNativeSeparators(this->folder())));
    // The folder and the pattern list go in by value; only the flag is shared, so that cancel can
    // reach a walk under way.
    walkWatcher.setFuture(QtConcurrent::run(
        [top = this->folder(), list = FolderWalk::patternList(patterns), flag = &walkCancelled] {
            return FolderWalk::filesBelow(top, list, flag);
        }));
}

// Only asks the stages to stop and returns without waiting. Their finished handlers still run, and
// these read cancelled to word the summary and to start no further work.
void FindInFilesDock::cancel()
{
    if (!running())
        return;
    cancelled = true;
    walkCancelled = true;
    searchWatcher.cancel();
    replaceWatcher.cancel();
    cancelButton->setEnabled(false);
}

void FindInFilesDock::filesListed()
{
    const FolderFiles listed = walkWatcher.result();
    fileCount = listed.files.size();
    for (const QString &folder : listed.unreadableFolders)
        addRow(folder, tr("this folder cannot be read"));
    progressLabel->setText(tr("Searched %1 of %2 files").arg(count(0), count(fileCount)));
    // Captures copies and a shared pointer instead of the dock, so the workers read none of its
    // members.
    std::function<FileReplace::FileFound(const QString &)> searchOne
        = [searcher = search, buffers = openBuffers,
           purpose = replacing ? FileReplace::Purpose::Replace
                               : FileReplace::Purpose::Find](const QString &file) {
              return FileReplace::searchFile(file, *searcher, buffers, purpose);
          };
    // After a cancel an empty list is searched. Its future still finishes, so filesSearched runs
    // and ends the run in the usual way.
    searchWatcher.setFuture(
        QtConcurrent::mapped(cancelled ? QStringList() : listed.files, searchOne));
}

// The mark's start and length travel as item data under the roles of the delegate set in the
// constructor. The defaults of 0 serve rows about a whole file, such as a problem or an outcome.
void FindInFilesDock::addRow(const QString &path, const QString &text, int line, int column,
                             int length, int markStart, int markLength)
{
    QTreeWidgetItem *item = newRow(path, line, column, length);
    item->setText(TextColumn, text);
    item->setData(TextColumn, MarkedTextDelegate::MarkStartRole, markStart);
    item->setData(TextColumn, MarkedTextDelegate::MarkLengthRole, markLength);
    resultList->addTopLevelItem(item);
}

void FindInFilesDock::listMatches(const QList<FileReplace::FileFound> &found)
{
    for (const FileReplace::FileFound &file : found) {
        if (!file.problem.isEmpty())
            addRow(file.path, file.problem);
        for (const FileMatch &match : file.matches) {
            addRow(file.path, match.text, match.line, match.column, match.length, match.markStart,
                   match.markLength);
        }
    }
}

// Closes a search, or carries a replace on to its question and its last stage. The run ends here
// for Find, after a cancel, without matches, or when the user declines.
void FindInFilesDock::filesSearched()
{
    QList<FileReplace::FileFound> found;
    const QFuture<FileReplace::FileFound> future = searchWatcher.future();
    for (int i = 0; i < future.resultCount(); ++i) {
        // A cancelled future can lack results, and resultAt would wait for one that is not there.
        if (future.isResultReadyAt(i))
            found.append(future.resultAt(i));
    }
    qsizetype matches = 0;
    qsizetype files = 0;
    // File counts of 2, 0 and 5 give "7 matches in 2 of 3 files searched". The last number is that
    // of the results at hand, not fileCount, so a cancelled search claims only the files it got
    // through.
    for (const FileReplace::FileFound &file : std::as_const(found)) {
        matches += file.count;
        files += file.count > 0 ? 1 : 0;
    }
    QString summary = tr("%1 matches in %2 of %3 files searched")
                          .arg(count(matches), count(files), count(found.size()));
    if (!replacing && matches > ListedMatches)
        summary += tr("; the first %1 are listed").arg(count(ListedMatches));
    if (!replacing || cancelled || matches == 0) {
        listMatches(found);
        end(cancelled ? tr("Cancelled: %1").arg(summary) : summary);
        return;
    }
    for (const FileReplace::FileFound &file : std::as_const(found)) {
        if (!file.problem.isEmpty())
            addRow(file.path, file.problem);
    }
    if (!confirmReplace(found)) {
        listMatches(found);
        end(tr("Nothing replaced: %1").arg(summary));
        return;
    }
    // Open pages are changed here, in the dock's thread, because memos are widgets. Only files
    // that were not open go to the workers, so no file is handled twice.
    replaceInOpenPages(found);
    for (const FileReplace::FileFound &file : std::as_const(found)) {
        if (!file.open && file.count > 0)
            toReplace.append(file);
    }
    progressLabel->setText(tr("Replaced in %1 of %2 files").arg(count(0), count(toReplace.size())));
    std::function<FileReplace::Outcome(const FileReplace::FileFound &)> replaceOne
        = [searcher = search](const FileReplace::FileFound &file) {
              return FileReplace::replaceInFile(file, *searcher);
          };
    // toReplace may be empty when all matches are in open pages; the future still finishes, and
    // filesReplaced then reports those pages.
    replaceWatcher.setFuture(QtConcurrent::mapped(toReplace, replaceOne));
}

// Asks with the totals over all files but names only the first ListedFiles that have matches. With
// 23 such files the text lists 20 and adds "and 3 more files". Any answer but Yes counts as no.
bool FindInFilesDock::confirmReplace(const QList<FileReplace::FileFound> &found)
{
    QString text;
    qsizetype matches = 0;
    qsizetype files = 0;
    for (const FileReplace::FileFound &file : found) {
        if (file.count == 0)
            continue;
        matches += file.count;
        if (++files <= ListedFiles) {
            text += tr("%1: %2").arg(
                        QDir::toNativeSeparators(QDir(folder()).relativeFilePath(file.path)),
                        count(file.count))
                + u'\n';
        }
    }
    if (files > ListedFiles)
        text += tr("and %1 more files").arg(count(files - ListedFiles)) + u'\n';
    const QString question
        = tr("Replace %1 matches in %2 files?").arg(count(matches), count(files));
    return Modal::message(Modal::MessageKind::Confirmation,
                          question + QStringLiteral("\n\n") + text,
                          QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes;
}

// A page open in the frame takes the change in its buffer, as Replace All makes it there:
// one undo step, the page left modified for the user to save.
void FindInFilesDock::replaceInOpenPages(const QList<FileReplace::FileFound> &found)
{
    for (const FileReplace::FileFound &file : found) {
        if (!file.open || file.count == 0)
            continue;
        PageWindow *page = SitePlaces::openPageOf(frame, file.path);
        if (!page)
            continue;
        // The memo searches its text as it stands now, so its own count is reported, which can
        // differ from the one found earlier in the copied buffer.
        const qsizetype replaced = page->memo->replaceAll(
            searchOptions.pattern, searchOptions.replacement, findFlags(searchOptions));
        page->refreshStatus();
        openOutcomes.append({ file.path, replaced, {} });
    }
}

// Merges the outcomes of the open pages with those of the workers into one list of rows and ends
// the run.
void FindInFilesDock::filesReplaced()
{
    QList<FileReplace::Outcome> outcomes = openOutcomes;
    const QFuture<FileReplace::Outcome> future = replaceWatcher.future();
    for (int i = 0; i < future.resultCount(); ++i) {
        if (future.isResultReadyAt(i))
            outcomes.append(future.resultAt(i));
    }
    // Puts open pages in their place among the other files. The comparison goes by character code,
    // so "B.htm" comes before "a.htm".
    std::sort(outcomes.begin(), outcomes.end(),
              [](const FileReplace::Outcome &a, const FileReplace::Outcome &b) {
                  return a.path < b.path;
              });
    qsizetype replaced = 0;
    qsizetype files = 0;
    qsizetype skipped = 0;
    for (const FileReplace::Outcome &outcome : std::as_const(outcomes)) {
        const bool open = std::any_of(openOutcomes.cbegin(), openOutcomes.cend(),
                                      [&](const auto &o) { return o.path == outcome.path; });
        // A file with a problem counts as skipped and adds nothing to the totals. Outcomes of 4
        // and 1 and one problem give "5 replaced in 2 files; 1 files skipped".
        if (!outcome.problem.isEmpty()) {
            ++skipped;
            addRow(outcome.path, outcome.problem);
            continue;
        }
        replaced += outcome.replaced;
        ++files;
        addRow(outcome.path,
               open ? tr("%1 replaced in the open page, not saved yet").arg(count(outcome.replaced))
                    : tr("%1 replaced").arg(count(outcome.replaced)));
    }
    QString summary = tr("%1 replaced in %2 files").arg(count(replaced), count(files));
    if (skipped > 0)
        summary += tr("; %1 files skipped").arg(count(skipped));
    // After a cancel, the changes already made to pages and files remain and are part of the
    // summary.
    end(cancelled ? tr("Cancelled: %1").arg(summary) : summary);
}

QString FindInFilesDock::rowText(const QTreeWidgetItem &item) const
{
    return placeOf(item) + QStringLiteral(": ") + item.text(TextColumn);
}
