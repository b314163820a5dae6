// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "site/FileReplace.h"
#include "site/FolderWalk.h"
#include "site/ResultsDock.h"

#include <QFutureWatcher>

#include <atomic>
#include <memory>

// Find in Files and Replace in Files, run in the background over a folder, with what they
// found and did in a dock of the frame. A replace first searches and shows the count per file,
// then asks; pages open in the frame are changed in their buffers, each as one undo step.
class FindInFilesDock : public ResultsDock
{
    Q_OBJECT
public:
    FindInFilesDock(PageHost &frame, QWidget *parent);
    ~FindInFilesDock() override;

    void find(const QString &folder, const QString &filePatterns, const SearchOptions &options);
    void replace(const QString &folder, const QString &filePatterns, const SearchOptions &options);
    // Stops between files: the files done stay done and are listed.
    void cancel() override;

protected:
    // "file:line:column: text", the form compilers and editors read.
    QString rowText(const QTreeWidgetItem &item) const override;

private:
    enum { TextColumn = LineColumn + 1 };

    void start(const QString &folder, const QString &filePatterns, const SearchOptions &options,
               bool replacing);
    void filesListed();
    void filesSearched();
    void filesReplaced();
    void listMatches(const QList<FileReplace::FileFound> &found);
    bool confirmReplace(const QList<FileReplace::FileFound> &found);
    void replaceInOpenPages(const QList<FileReplace::FileFound> &found);
    void addRow(const QString &path, const QString &text, int line = 0, int column = 0,
                int length = 0, int markStart = 0, int markLength = 0);
    void stopAll();

    QString patterns;
    SearchOptions searchOptions;
    std::shared_ptr<const FileSearch> search;
    bool replacing = false;
    bool cancelled = false;
    std::atomic_bool walkCancelled = false;
    qsizetype fileCount = 0;
    QList<FileReplace::OpenBuffer> openBuffers;
    QList<FileReplace::FileFound> toReplace;
    QList<FileReplace::Outcome> openOutcomes;
    QFutureWatcher<FolderFiles> walkWatcher;
    QFutureWatcher<FileReplace::FileFound> searchWatcher;
    QFutureWatcher<FileReplace::Outcome> replaceWatcher;
};
