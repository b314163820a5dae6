// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "site/FolderWalk.h"
#include "site/LinkCheck.h"

#include <QDockWidget>
#include <QFutureWatcher>

#include <atomic>

class PageHost;
class QFileDialog;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The link check of a folder and its findings, in a dock of the frame. The check runs in the
// background on every core: the folder is listed, the pages are checked side by side, then
// the anchors they name in each other; the frame stays usable throughout.
class LinkCheckDock : public QDockWidget
{
    Q_OBJECT
public:
    LinkCheckDock(PageHost &frame, QWidget *parent);
    ~LinkCheckDock() override;

    // Checks every page below folder, after stopping a check still running.
    void start(const QString &folder);
    bool running() const;
    // Stops a running check; what the pages checked so far found is listed.
    void cancel();
    // Writes the list as text, one finding a line; false, after saying why, when it failed.
    bool saveList(const QString &path);

    QLabel *progressLabel = nullptr;
    QPushButton *cancelButton = nullptr;
    QPushButton *saveButton = nullptr;
    QTreeWidget *resultList = nullptr;

Q_SIGNALS:
    // The check has ended, completed or cancelled, and its findings are listed.
    void finished();

private:
    void pagesListed();
    void pagesChecked();
    void reportReady();
    void showPage(QTreeWidgetItem *item);
    void chooseListFile();
    void stopAll();

    PageHost &frame;
    QString root;
    std::atomic_bool walkCancelled = false;
    bool cancelled = false;
    // From start() until the findings are listed, across the three stages.
    bool busy = false;
    QStringList unreadableFolders;
    qsizetype pageCount = 0;
    QFutureWatcher<FolderFiles> walkWatcher;
    QFutureWatcher<LinkCheck::PageCheck> pageWatcher;
    QFutureWatcher<LinkCheck::Report> reportWatcher;
    QFileDialog *listFileDialog = nullptr;
};
