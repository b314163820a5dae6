// SPDX-License-Identifier: GPL-3.0-or-later
#include "site/LinkCheckDock.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QtConcurrent>

// Runs a link check as three background stages and lists the findings as rows. Each stage has a
// watcher whose finished signal starts the next: pagesListed hands the files to pageWatcher,
// pagesChecked hands the page results to reportWatcher, and reportReady fills the list and ends
// the run. A cancelled run goes through the same chain, so its partial findings are still shown.
// walkCancelled is shared with the thread that walks the folders, while cancelled is used only by
// the dock's own methods.
LinkCheckDock::LinkCheckDock(PageHost &frame, QWidget *parent)
    : ResultsDock(frame, { tr("Page"), tr("Line"), tr("Column"), tr("Reference"), tr("Problem") },
                  QStringLiteral("links.txt"), parent)
{
    setObjectName(QStringLiteral("linkCheckDock"));
    setWindowTitle(tr("Links"));
    cancelButton->setObjectName(QStringLiteral("cancelCheckButton"));

    connect(&walkWatcher, &QFutureWatcher<FolderFiles>::finished, this,
            &LinkCheckDock::pagesListed);
    connect(&pageWatcher, &QFutureWatcher<LinkCheck::PageCheck>::progressValueChanged, this,
            [this](int checked) {
                progressLabel->setText(
                    tr("Checked %1 of %2 pages").arg(count(checked), count(pageCount)));
            });
    connect(&pageWatcher, &QFutureWatcher<LinkCheck::PageCheck>::finished, this,
            &LinkCheckDock::pagesChecked);
    connect(&reportWatcher, &QFutureWatcher<LinkCheck::Report>::finished, this,
            &LinkCheckDock::reportReady);
}

LinkCheckDock::~LinkCheckDock()
{
    stopAll();
}

void LinkCheckDock::stopAll()
{
    // Both stages are told to stop before any wait, otherwise the waits would last as long as the
    // full work. The waits are needed because the walk reads walkCancelled through a pointer into
    // this object.
    walkCancelled = true;
    pageWatcher.cancel();
    walkWatcher.waitForFinished();
    pageWatcher.waitForFinished();
    reportWatcher.waitForFinished();
}

void LinkCheckDock::start(const QString &folder)
{
    stopAll();
    // Cleared only after stopAll has waited: an earlier walk still running would see false again
    // and carry on.
    walkCancelled = false;
    cancelled = false;
    begin(folder);
    progressLabel->setText(
        tr("Listing the pages in %1...").arg(QDir::toNativeSeparators(this->folder())));
    walkWatcher.setFuture(QtConcurrent::run([top = this->folder(), flag = &walkCancelled] {
        return FolderWalk::filesBelow(top, LinkCheck::pagePatterns(), flag);
    }));
}

void LinkCheckDock::cancel()
{
    if (!running())
        return;
    // Requests a stop whichever stage is running and does not wait. A report already being put
    // together is left to finish.
    cancelled = true;
    walkCancelled = true;
    pageWatcher.cancel();
    cancelButton->setEnabled(false);
}

void LinkCheckDock::pagesListed()
{
    const FolderFiles listed = walkWatcher.result();
    unreadableFolders = listed.unreadableFolders;
    pageCount = listed.files.size();
    progressLabel->setText(tr("Checked %1 of %2 pages").arg(count(0), count(pageCount)));
    std::function<LinkCheck::PageCheck(const QString &)> check
        = [top = folder()](const QString &page) { return LinkCheck::checkPage(top, page); };
    // After a cancel an empty list is mapped, so that pageWatcher still finishes and the chain
    // reaches reportReady.
    pageWatcher.setFuture(QtConcurrent::mapped(cancelled ? QStringList() : listed.files, check));
}

void LinkCheckDock::pagesChecked()
{
    // A cancelled check lists what the pages it finished found.
    QList<LinkCheck::PageCheck> checks;
    const QFuture<LinkCheck::PageCheck> future = pageWatcher.future();
    for (int i = 0; i < future.resultCount(); ++i) {
        // Only results that are ready are taken, since resultAt would wait for one that is not.
        if (future.isResultReadyAt(i))
            checks.append(future.resultAt(i));
    }
    reportWatcher.setFuture(
        QtConcurrent::run([found = std::move(checks)] { return LinkCheck::finish(found); }));
}

void LinkCheckDock::reportReady()
{
    LinkCheck::Report report = reportWatcher.result();
    // Added after finish has sorted the problems, so unreadable folders stand above the pages;
    // they count as problems in the summary.
    for (const QString &unreadable : std::as_const(unreadableFolders))
        report.problems.prepend({ unreadable, 0, 0, QString(), tr("this folder cannot be read") });
    QList<QTreeWidgetItem *> items;
    items.reserve(report.problems.size());
    for (const LinkProblem &problem : std::as_const(report.problems)) {
        QTreeWidgetItem *item = newRow(problem.page, problem.line, problem.column);
        if (problem.line > 0)
            item->setData(ColumnColumn, Qt::DisplayRole, problem.column);
        item->setText(ReferenceColumn, problem.reference);
        item->setText(ProblemColumn, problem.problem);
        items.append(item);
    }
    resultList->addTopLevelItems(items);
    const auto counted = [](qsizetype n, const QString &one, const QString &many) {
        return count(n) + u' ' + (n == 1 ? one : many);
    };
    const QString summary = tr("%1 in %2; %3 to other services not checked")
                                .arg(counted(report.problems.size(), tr("problem"), tr("problems")),
                                     counted(report.pages, tr("page"), tr("pages")),
                                     counted(report.notChecked, tr("reference"), tr("references")));
    end(cancelled ? tr("Cancelled: %1").arg(summary) : summary);
}

QString LinkCheckDock::rowText(const QTreeWidgetItem &item) const
{
    // Rows about a whole folder or page have no reference, so their text ends with the problem.
    QString text = placeOf(item) + QStringLiteral(": ") + item.text(ProblemColumn);
    if (!item.text(ReferenceColumn).isEmpty())
        text += QStringLiteral(": ") + item.text(ReferenceColumn);
    return text;
}
