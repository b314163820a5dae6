// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "site/FileReplace.h"
#include "site/FolderWalk.h"

#include <QDockWidget>
#include <QFutureWatcher>

#include <atomic>
#include <memory>

class PageHost;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// Find in Files and Replace in Files, run in the background over a folder, with what they
// found and did in a dock of the frame. A replace first searches and shows the count per file,
// then asks; pages open in the frame are changed in their buffers, each as one undo step.
class FindInFilesDock : public QDockWidget
{
    Q_OBJECT
public:
    FindInFilesDock(PageHost &frame, QWidget *parent);
    ~FindInFilesDock() override;

    void find(const QString &folder, const QString &filePatterns, const SearchOptions &options);
    void replace(const QString &folder, const QString &filePatterns, const SearchOptions &options);
    bool running() const { return busy; }
    // Stops between files: the files done stay done and are listed.
    void cancel();

    QLabel *progressLabel = nullptr;
    QPushButton *cancelButton = nullptr;
    QTreeWidget *resultList = nullptr;

Q_SIGNALS:
    void finished();

private:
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
    void end(const QString &summary);
    void showPlace(QTreeWidgetItem *item);
    void stopAll();

    PageHost &frame;
    QString root;
    QString patterns;
    SearchOptions searchOptions;
    std::shared_ptr<const FileSearch> search;
    bool replacing = false;
    bool busy = false;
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
