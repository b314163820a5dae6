// SPDX-License-Identifier: GPL-3.0-or-later
#include "site/LinkCheckDock.h"

#include "pagefile/DurableFile.h"
#include "platform/Modal.h"
#include "site/SitePlaces.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtConcurrent>

namespace {

enum Column { PageColumn, LineColumn, ColumnColumn, ReferenceColumn, ProblemColumn };

// Counts in the program's English texts, grouped the same way whatever the user's locale.
QString count(qsizetype n)
{
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(n);
}

QString counted(qsizetype n, const QString &one, const QString &many)
{
    return count(n) + u' ' + (n == 1 ? one : many);
}

} // namespace

LinkCheckDock::LinkCheckDock(PageHost &frame, QWidget *parent) : QDockWidget(parent), frame(frame)
{
    setObjectName(QStringLiteral("linkCheckDock"));
    setWindowTitle(tr("Links"));
    auto *body = new QWidget(this);
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(4, 4, 4, 4);
    auto *row = new QHBoxLayout;
    progressLabel = new QLabel(body);
    progressLabel->setObjectName(QStringLiteral("progressLabel"));
    cancelButton = new QPushButton(tr("Cancel"), body);
    cancelButton->setObjectName(QStringLiteral("cancelCheckButton"));
    cancelButton->setEnabled(false);
    saveButton = new QPushButton(tr("&Save List..."), body);
    saveButton->setObjectName(QStringLiteral("saveListButton"));
    saveButton->setEnabled(false);
    row->addWidget(progressLabel, 1);
    row->addWidget(cancelButton);
    row->addWidget(saveButton);
    layout->addLayout(row);
    resultList = new QTreeWidget(body);
    resultList->setObjectName(QStringLiteral("resultList"));
    resultList->setRootIsDecorated(false);
    resultList->setUniformRowHeights(true);
    resultList->setHeaderLabels(
        { tr("Page"), tr("Line"), tr("Column"), tr("Reference"), tr("Problem") });
    resultList->header()->setStretchLastSection(true);
    layout->addWidget(resultList);
    setWidget(body);

    connect(cancelButton, &QPushButton::clicked, this, &LinkCheckDock::cancel);
    connect(saveButton, &QPushButton::clicked, this, &LinkCheckDock::chooseListFile);
    connect(resultList, &QTreeWidget::itemActivated, this, &LinkCheckDock::showPage);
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

bool LinkCheckDock::running() const
{
    return busy;
}

void LinkCheckDock::stopAll()
{
    walkCancelled = true;
    pageWatcher.cancel();
    walkWatcher.waitForFinished();
    pageWatcher.waitForFinished();
    reportWatcher.waitForFinished();
}

void LinkCheckDock::start(const QString &folder)
{
    stopAll();
    root = QDir::cleanPath(folder);
    walkCancelled = false;
    cancelled = false;
    busy = true;
    resultList->clear();
    saveButton->setEnabled(false);
    cancelButton->setEnabled(true);
    progressLabel->setText(tr("Listing the pages in %1...").arg(QDir::toNativeSeparators(root)));
    walkWatcher.setFuture(QtConcurrent::run([folder = root, flag = &walkCancelled] {
        return FolderWalk::filesBelow(folder, LinkCheck::pagePatterns(), flag);
    }));
}

void LinkCheckDock::cancel()
{
    if (!running())
        return;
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
        = [folder = root](const QString &page) { return LinkCheck::checkPage(folder, page); };
    pageWatcher.setFuture(QtConcurrent::mapped(cancelled ? QStringList() : listed.files, check));
}

void LinkCheckDock::pagesChecked()
{
    // A cancelled check lists what the pages it finished found.
    QList<LinkCheck::PageCheck> checks;
    const QFuture<LinkCheck::PageCheck> future = pageWatcher.future();
    for (int i = 0; i < future.resultCount(); ++i) {
        if (future.isResultReadyAt(i))
            checks.append(future.resultAt(i));
    }
    reportWatcher.setFuture(
        QtConcurrent::run([found = std::move(checks)] { return LinkCheck::finish(found); }));
}

void LinkCheckDock::reportReady()
{
    LinkCheck::Report report = reportWatcher.result();
    for (const QString &folder : std::as_const(unreadableFolders))
        report.problems.prepend({ folder, 0, 0, QString(), tr("this folder cannot be read") });
    QList<QTreeWidgetItem *> items;
    items.reserve(report.problems.size());
    const QDir top(root);
    for (const LinkProblem &problem : std::as_const(report.problems)) {
        auto *item = new QTreeWidgetItem;
        item->setText(PageColumn, QDir::toNativeSeparators(top.relativeFilePath(problem.page)));
        item->setData(PageColumn, Qt::UserRole, problem.page);
        if (problem.line > 0) {
            item->setData(LineColumn, Qt::DisplayRole, problem.line);
            item->setData(ColumnColumn, Qt::DisplayRole, problem.column);
        }
        item->setText(ReferenceColumn, problem.reference);
        item->setText(ProblemColumn, problem.problem);
        items.append(item);
    }
    resultList->addTopLevelItems(items);
    for (int column = PageColumn; column < ProblemColumn; ++column)
        resultList->resizeColumnToContents(column);
    const QString summary = tr("%1 in %2; %3 to other services not checked")
                                .arg(counted(report.problems.size(), tr("problem"), tr("problems")),
                                     counted(report.pages, tr("page"), tr("pages")),
                                     counted(report.notChecked, tr("reference"), tr("references")));
    progressLabel->setText(cancelled ? tr("Cancelled: %1").arg(summary) : summary);
    cancelButton->setEnabled(false);
    saveButton->setEnabled(true);
    busy = false;
    Q_EMIT finished();
}

void LinkCheckDock::showPage(QTreeWidgetItem *item)
{
    const QString page = item->data(PageColumn, Qt::UserRole).toString();
    if (LinkCheck::isPageName(page))
        SitePlaces::show(frame, page, item->data(LineColumn, Qt::DisplayRole).toInt(),
                         item->data(ColumnColumn, Qt::DisplayRole).toInt());
}

void LinkCheckDock::chooseListFile()
{
    if (!listFileDialog) {
        listFileDialog = new QFileDialog(this, tr("Save List As"));
        listFileDialog->setObjectName(QStringLiteral("listFileDialog"));
        listFileDialog->setOption(QFileDialog::DontUseNativeDialog);
        listFileDialog->setAcceptMode(QFileDialog::AcceptSave);
        listFileDialog->setNameFilters({ tr("Text (*.txt)"), tr("All files (*)") });
        listFileDialog->setDefaultSuffix(QStringLiteral("txt"));
        listFileDialog->setDirectory(root);
        listFileDialog->selectFile(QStringLiteral("links.txt"));
    }
    if (Modal::exec(listFileDialog) != QDialog::Accepted)
        return;
    const QString chosen = listFileDialog->selectedFiles().value(0);
    if (!chosen.isEmpty())
        saveList(chosen);
}

bool LinkCheckDock::saveList(const QString &path)
{
    // "page:line:column: problem: reference", the form compilers and editors read.
    QString text = progressLabel->text() + u'\n';
    for (int i = 0; i < resultList->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = resultList->topLevelItem(i);
        text += item->text(PageColumn);
        if (!item->text(LineColumn).isEmpty())
            text += u':' + item->text(LineColumn) + u':' + item->text(ColumnColumn);
        text += QStringLiteral(": ") + item->text(ProblemColumn);
        if (!item->text(ReferenceColumn).isEmpty())
            text += QStringLiteral(": ") + item->text(ReferenceColumn);
        text += u'\n';
    }
    FileIdentity written;
    TextFileError error;
    if (DurableFile::write(path, text.toUtf8(), written, error))
        return true;
    Modal::message(Modal::MessageKind::Error, error.message(tr("The list could not be saved.")),
                   QMessageBox::Ok);
    return false;
}
