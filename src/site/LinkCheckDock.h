// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "site/FolderWalk.h"
#include "site/LinkCheck.h"
#include "site/ResultsDock.h"

#include <QFutureWatcher>

#include <atomic>

// The link check of a folder and its findings, in a dock of the frame. The check runs in the
// background on every core: the folder is listed, the pages are checked side by side, then
// the anchors they name in each other; the frame stays usable throughout.
class LinkCheckDock : public ResultsDock
{
    Q_OBJECT
public:
    LinkCheckDock(PageHost &frame, QWidget *parent);
    ~LinkCheckDock() override;

    // Checks every page below folder, after stopping a check still running.
    void start(const QString &folder);
    // Stops a running check; what the pages checked so far found is listed.
    void cancel() override;

protected:
    // "page:line:column: problem: reference", the form compilers and editors read.
    QString rowText(const QTreeWidgetItem &item) const override;

private:
    enum { ColumnColumn = LineColumn + 1, ReferenceColumn, ProblemColumn };

    void pagesListed();
    void pagesChecked();
    void reportReady();
    void stopAll();

    std::atomic_bool walkCancelled = false;
    bool cancelled = false;
    QStringList unreadableFolders;
    qsizetype pageCount = 0;
    QFutureWatcher<FolderFiles> walkWatcher;
    QFutureWatcher<LinkCheck::PageCheck> pageWatcher;
    QFutureWatcher<LinkCheck::Report> reportWatcher;
};
