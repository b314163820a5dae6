// SPDX-License-Identifier: GPL-3.0-or-later
#include "site/ResultsDock.h"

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

#include <tuple>

namespace {

// Lists a site tool's findings in a dock, with each row carrying the data needed to reopen its
// place. The derived tool calls begin, adds rows made by newRow, then calls end, which shows the
// summary and allows saving. A header click sorts the rows through their own comparison,
// activating a row goes to SitePlaces::show, and saving writes the summary followed by the rows.
// The path, line, column and length sit on the page column under the roles below, whatever column
// is clicked or sorted.
enum Role { PathRole = Qt::UserRole, LineRole, ColumnRole, LengthRole };

// Sorted by the column clicked, then by page, line and column: the rows of a page stay in
// their order whatever the column.
class ResultRow : public QTreeWidgetItem
{
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    bool operator<(const QTreeWidgetItem &other) const override
    {
        // A row that is in no tree has no sort column and is compared by its place.
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        // Compared as variants, so line numbers, which newRow stores as int, sort by value: 9
        // comes before 12, where text would put "12" first.
        const QVariant mine = data(column, Qt::DisplayRole);
        const QVariant theirs = other.data(column, Qt::DisplayRole);
        const int order = QVariant::compare(mine, theirs) == QPartialOrdering::Less ? -1
            : QVariant::compare(mine, theirs) == QPartialOrdering::Greater          ? 1
                                                                                    : 0;
        // The page column falls through, since the place below starts with that column's text.
        if (order != 0 && column != 0)
            return order < 0;
        const auto place = [](const QTreeWidgetItem &row) {
            return std::tuple(row.text(0), row.data(0, LineRole).toInt(),
                              row.data(0, ColumnRole).toInt());
        };
        return place(*this) < place(other);
    }
};

} // namespace

ResultsDock::ResultsDock(PageHost &frame, const QStringList &headers, const QString &listFileName,
                         QWidget *parent)
    : QDockWidget(parent), frame(frame), listFileName(listFileName)
{
    auto *body = new QWidget(this);
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(4, 4, 4, 4);
    auto *row = new QHBoxLayout;
    progressLabel = new QLabel(body);
    progressLabel->setObjectName(QStringLiteral("progressLabel"));
    // A long summary is cut, not laid out wider than the frame.
    progressLabel->setMinimumWidth(1);
    cancelButton = new QPushButton(tr("Cancel"), body);
    // Both buttons start disabled; begin and end then switch them in opposite directions, so a
    // list can be saved from the dock only after a run has ended.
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
    resultList->setHeaderLabels(headers);
    resultList->header()->setStretchLastSection(true);
    resultList->header()->setSectionsClickable(true);
    layout->addWidget(resultList);
    setWidget(body);

    // cancel is pure virtual here; the click reaches the derived tool's override.
    connect(cancelButton, &QPushButton::clicked, this, &ResultsDock::cancel);
    connect(saveButton, &QPushButton::clicked, this, &ResultsDock::chooseListFile);
    connect(resultList, &QTreeWidget::itemActivated, this, &ResultsDock::showPlace);
    // The tree's own sorting stays off, so rows keep the order in which the tool adds them until
    // sortBy sorts them.
    connect(resultList->header(), &QHeaderView::sectionClicked, this, &ResultsDock::sortBy);
}

// Counts in the program's English texts, grouped the same way whatever the user's locale.
QString ResultsDock::count(qsizetype n)
{
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(n);
}

// The row belongs to no tree yet: the caller adds it to resultList or has to delete it. The page
// text is relative to root, so begin must have run first; with root /site, /site/a/b.htm is shown
// as a/b.htm, with the platform's separators.
QTreeWidgetItem *ResultsDock::newRow(const QString &path, int line, int column, int length) const
{
    auto *item = new ResultRow;
    item->setText(PageColumn, QDir::toNativeSeparators(QDir(root).relativeFilePath(path)));
    item->setData(PageColumn, PathRole, path);
    // A row about the whole file leaves its line cell blank and these roles unset; they then read
    // back as 0, which placeOf and showPlace rely on.
    if (line > 0) {
        item->setData(LineColumn, Qt::DisplayRole, line);
        item->setData(PageColumn, LineRole, line);
        item->setData(PageColumn, ColumnRole, column);
        item->setData(PageColumn, LengthRole, length);
    }
    return item;
}

QString ResultsDock::placeOf(const QTreeWidgetItem &item)
{
    const int line = item.data(PageColumn, LineRole).toInt();
    if (line <= 0)
        return item.text(PageColumn);
    return QStringLiteral("%1:%2:%3")
        .arg(item.text(PageColumn))
        .arg(line)
        .arg(item.data(PageColumn, ColumnRole).toInt());
}

void ResultsDock::begin(const QString &folder)
{
    root = QDir::cleanPath(folder);
    busy = true;
    // Deletes the rows of the last run, so a tool must not keep pointers to them past this call.
    resultList->clear();
    // A new run lists in the tool's order until a header is clicked again.
    resultList->header()->setSortIndicatorShown(false);
    saveButton->setEnabled(false);
    cancelButton->setEnabled(true);
}

void ResultsDock::end(const QString &summary)
{
    // The last column is left out because it stretches to fill the list; with three columns, 0 and
    // 1 are fitted to their contents.
    for (int column = PageColumn; column < resultList->columnCount() - 1; ++column)
        resultList->resizeColumnToContents(column);
    progressLabel->setText(summary);
    cancelButton->setEnabled(false);
    saveButton->setEnabled(true);
    // Cleared before the signal, so that a slot called directly by finished sees running() as
    // false.
    busy = false;
    Q_EMIT finished();
}

void ResultsDock::sortBy(int column)
{
    QHeaderView &header = *resultList->header();
    // A hidden indicator counts as no earlier sort, so the first click after begin sorts ascending
    // even on the column used last time.
    const bool again = header.isSortIndicatorShown() && header.sortIndicatorSection() == column;
    const Qt::SortOrder order = again && header.sortIndicatorOrder() == Qt::AscendingOrder
        ? Qt::DescendingOrder
        : Qt::AscendingOrder;
    header.setSortIndicatorShown(true);
    header.setSortIndicator(column, order);
    // Sorts once the rows now in the list; rows added afterwards go where the tool puts them.
    resultList->sortItems(column, order);
}

void ResultsDock::showPlace(QTreeWidgetItem *item)
{
    const QString path = item->data(PageColumn, PathRole).toString();
    // A page deleted or moved since the run is passed over without a message. For a row about the
    // whole file the line is 0, and show then leaves the caret alone.
    if (QFileInfo(path).isFile())
        SitePlaces::show(frame, path, item->data(PageColumn, LineRole).toInt(),
                         item->data(PageColumn, ColumnRole).toInt(),
                         item->data(PageColumn, LengthRole).toInt());
}

void ResultsDock::chooseListFile()
{
    // Made at the first save and kept, with the dock as its parent. The folder and file name are
    // set again at each call, so the dialog opens on the current run's folder with the tool's own
    // name, not the last choice.
    if (!listFileDialog) {
        listFileDialog = new QFileDialog(this, tr("Save List As"));
        listFileDialog->setObjectName(QStringLiteral("listFileDialog"));
        listFileDialog->setOption(QFileDialog::DontUseNativeDialog);
        listFileDialog->setAcceptMode(QFileDialog::AcceptSave);
        listFileDialog->setNameFilters({ tr("Text (*.txt)"), tr("All files (*)") });
        listFileDialog->setDefaultSuffix(QStringLiteral("txt"));
    }
    listFileDialog->setDirectory(root);
    listFileDialog->selectFile(listFileName);
    if (Modal::exec(listFileDialog) != QDialog::Accepted)
        return;
    const QString chosen = listFileDialog->selectedFiles().value(0);
    if (!chosen.isEmpty())
        saveList(chosen);
}

bool ResultsDock::saveList(const QString &path)
{
    QString text = progressLabel->text() + u'\n';
    // Read from the list itself, so the file keeps the order the user has sorted the rows into.
    for (int i = 0; i < resultList->topLevelItemCount(); ++i)
        text += rowText(*resultList->topLevelItem(i)) + u'\n';
    FileIdentity written;
    TextFileError error;
    if (DurableFile::write(path, text.toUtf8(), written, error))
        return true;
    Modal::message(Modal::MessageKind::Error, error.message(tr("The list could not be saved.")),
                   QMessageBox::Ok);
    return false;
}
