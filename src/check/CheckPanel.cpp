// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/CheckPanel.h"

#include "check/PageCheck.h"
#include "pages/PageHost.h"
#include "pages/PageWindow.h"
#include "platform/Memo.h"

#include <QFutureWatcher>
#include <QHeaderView>
#include <QLocale>
#include <QPointer>
#include <QTimer>
#include <QTreeWidget>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// Column 0 of a message's row keeps the message's index in the report under this role. A row
// without it stands for no message, and activate ignores it.
constexpr int MessageRole = Qt::UserRole;
// An underline runs to the end of the word or tag at the spot, no further than this.
constexpr qsizetype LongestUnderline = 40;
// Marks placed in one turn of the event loop.
constexpr qsizetype MarkBatch = 1000;

// Makes the page's results at its first check. They are looked up among the page's direct
// children, so they must stay parented to the page. The other methods search without creating, so
// there a page never checked simply has no results.
PageCheck *resultsOf(PageWindow &page)
{
    auto *results = page.findChild<PageCheck *>(QString(), Qt::FindDirectChildrenOnly);
    return results ? results : new PageCheck(&page);
}

QString kindName(HtmlCheck::Kind kind)
{
    switch (kind) {
    case HtmlCheck::Kind::Error:
        return CheckPanel::tr("error");
    case HtmlCheck::Kind::Warning:
        return CheckPanel::tr("warning");
    case HtmlCheck::Kind::Info:
        return CheckPanel::tr("info");
    }
    return {};
}

Memo::MarkKind markKind(HtmlCheck::Kind kind)
{
    switch (kind) {
    case HtmlCheck::Kind::Error:
        return Memo::MarkKind::Error;
    case HtmlCheck::Kind::Warning:
        return Memo::MarkKind::Warning;
    case HtmlCheck::Kind::Info:
        break;
    }
    return Memo::MarkKind::Info;
}

} // namespace

CheckPanel::CheckPanel(PageHost &frame, QWidget *parent)
    : QDockWidget(tr("Check Page"), parent), frame(frame)
{
    setObjectName(QStringLiteral("checkPanel"));
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    list = new QTreeWidget(this);
    list->setObjectName(QStringLiteral("checkMessages"));
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    list->setHeaderLabels({ tr("Line"), tr("Column"), tr("Kind"), tr("Message") });
    list->header()->setStretchLastSection(true);
    // Widths from the font, not from the rows: measuring ten thousand rows would hold up
    // the window.
    const QFontMetrics metrics(list->font());
    for (int column = 0; column < 3; ++column)
        list->setColumnWidth(column, metrics.horizontalAdvance(QStringLiteral("warning00000")));
    list->setAccessibleName(tr("Check Page messages"));
    setWidget(list);
    // Double-click and Enter both activate a row.
    connect(list, &QTreeWidget::itemActivated, this, &CheckPanel::activate);
}

// Starts a check of the active page on another thread and returns at once. The finished report
// comes back through takeReport, which has placeMarks underline the messages in batches; after the
// last batch reportDone fills the list and shows the counts.
void CheckPanel::checkActivePage()
{
    PageWindow *page = frame.activePage();
    if (!page)
        return;
    PageCheck *results = resultsOf(*page);
    // Each check takes a new number. A report or a batch of marks that carries an older number is
    // dropped, so when two checks of a page overlap only the later one counts.
    const quint64 generation = ++results->generation;
    results->running = true;
    // A copy of the text as it is now: the page goes on being edited while the check runs.
    const QByteArray snapshot = page->memo->documentUtf8().toByteArray();
    // The watcher is a child of results, so it goes when they do and its handler cannot run with a
    // dangling pointer to them.
    auto *watcher = new QFutureWatcher<HtmlCheck::Report>(results);
    QPointer<PageWindow> checked(page);
    connect(watcher, &QFutureWatcher<HtmlCheck::Report>::finished, this,
            [this, watcher, results, generation, checked] {
                watcher->deleteLater();
                if (checked && checked->isOpen() && generation == results->generation)
                    takeReport(checked, results, watcher->result());
            });
    watcher->setFuture(
        QtConcurrent::run([snapshot] { return HtmlCheck::check(snapshot, HtmlCheck::ListLimit); }));
    frame.showStatus(tr("Check Page: checking..."));
    show();
}

// The old marks and their indexes must both go before the first batch: placeMarks appends to
// markOf and counts on entry i belonging to message i.
void CheckPanel::takeReport(PageWindow *page, PageCheck *results, const HtmlCheck::Report &report)
{
    results->report = report;
    results->markOf.clear();
    page->memo->clearProblemMarks();
    placeMarks(page, results, results->generation, 0);
}

// Handles the messages from index from up to one batch, then queues itself for the rest, so the
// window stays responsive. With 2500 messages the calls start at 0, 1000 and 2000, and only the
// last one clears running and reports.
void CheckPanel::placeMarks(PageWindow *page, PageCheck *results, quint64 generation,
                            qsizetype from)
{
    const QList<HtmlCheck::Message> &messages = results->report.messages;
    const qsizetype to = qMin(from + MarkBatch, messages.size());
    Memo &memo = *page->memo;
    QList<Memo::ProblemMark> marks;
    marks.reserve(to - from);
    // New marks are numbered on from those the memo already holds, so markOf gets the index each
    // mark will have once addProblemMarks has appended the batch.
    qsizetype placed = memo.problemMarkCount();
    for (qsizetype i = from; i < to; ++i) {
        const HtmlCheck::Message &message = messages.at(i);
        const qsizetype start = message.line > 0 ? memo.lineIndex(message.line - 1) : -1;
        if (start < 0) {
            // A message without a line, or whose line the memo does not have, still gets an entry,
            // so that markOf stays parallel to the messages.
            results->markOf.append(-1);
            continue;
        }
        const QString line = memo.lineText(message.line - 1);
        // Message columns count from 1, string indexes from 0. The bounds keep a column of 0 or
        // one past the line's end inside the line.
        const qsizetype column
            = qBound(qsizetype(0), qsizetype(message.column) - 1, qsizetype(line.size()));
        qsizetype end = column + 1;
        // In "a word here" with column 3, the mark starts at index 2 and end moves from 3 to 6,
        // where the space stops it: four characters. A closing angle bracket is included, and ends
        // the run.
        while (end < line.size() && end - column < LongestUnderline && !line.at(end).isSpace()
               && line.at(end - 1) != u'>')
            ++end;
        results->markOf.append(placed++);
        // At the very end of a line, end is one past the text; the limit turns that into an empty
        // mark instead of one reaching into the next line.
        marks.append(
            { start + column, qMin(end, qsizetype(line.size())) - column, markKind(message.kind) });
    }
    memo.addProblemMarks(marks);
    if (to < messages.size()) {
        QPointer<PageWindow> next(page);
        // With results as the timer's context, the call is dropped if they are destroyed first.
        // The number is compared again because a newer check may have begun between batches.
        QTimer::singleShot(0, results, [this, next, results, generation, to] {
            if (next && next->isOpen() && generation == results->generation)
                placeMarks(next, results, generation, to);
        });
        return;
    }
    results->running = false;
    reportDone(page, results->report);
}

// The list is rebuilt only when the checked page is still the active one, but the status text and
// checkFinished come either way. The counts are grouped the US way, as in 1,234, whatever the
// user's locale.
void CheckPanel::reportDone(PageWindow *page, const HtmlCheck::Report &report)
{
    if (frame.activePage() == page)
        showPage(page);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    frame.showStatus(
        report.errors == 0 && report.warnings == 0
            ? tr("Check Page: no problems found")
            : tr("Check Page: %1 errors, %2 warnings")
                  .arg(english.toString(report.errors), english.toString(report.warnings)));
    Q_EMIT checkFinished();
}

// Accepts null, which empties the list, as does a page without results. Rows are added in message
// order, so a row's number equals its message's index; selectMessage relies on that.
void CheckPanel::showPage(PageWindow *page)
{
    shown = page;
    list->clear();
    PageCheck *results
        = page ? page->findChild<PageCheck *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!results)
        return;
    const HtmlCheck::Report &report = results->report;
    QList<QTreeWidgetItem *> rows;
    rows.reserve(report.messages.size() + 1);
    for (qsizetype i = 0; i < report.messages.size(); ++i) {
        const HtmlCheck::Message &message = report.messages.at(i);
        auto *row
            = new QTreeWidgetItem({ message.line > 0 ? QString::number(message.line) : QString(),
                                    message.line > 0 ? QString::number(message.column) : QString(),
                                    kindName(message.kind), message.text });
        row->setData(0, MessageRole, QVariant::fromValue(i));
        rows.append(row);
    }
    if (report.notListed > 0) {
        auto *more = new QTreeWidgetItem(
            { QString(), QString(), QString(), tr("… and %1 more").arg(report.notListed) });
        // Enabled but not selectable, and without an index, since it stands for the messages left
        // out of the list.
        more->setFlags(Qt::ItemIsEnabled);
        rows.append(more);
    }
    list->addTopLevelItems(rows);
}

void CheckPanel::activate(QTreeWidgetItem *item)
{
    if (!item || !shown || !item->data(0, MessageRole).isValid())
        return;
    PageCheck *results = shown->findChild<PageCheck *>(QString(), Qt::FindDirectChildrenOnly);
    if (results)
        selectMessage(*shown, *results, item->data(0, MessageRole).value<qsizetype>());
}

// An index beyond markOf is refused, which also covers messages whose batch has not been placed
// yet. A message without a mark sends the cursor to the start of the page.
void CheckPanel::selectMessage(PageWindow &page, const PageCheck &results, qsizetype message)
{
    if (message < 0 || message >= results.markOf.size())
        return;
    Memo &memo = *page.memo;
    const qsizetype mark = results.markOf.at(message);
    const qsizetype position = mark >= 0 ? memo.problemMarkPosition(mark) : 0;
    memo.setSelectionStart(qMax<qsizetype>(0, position));
    memo.setSelectionLength(0);
    memo.ensureSelectionVisible();
    memo.setFocus();
    // The list may be showing another page, whose rows would not match this index.
    if (page.host().activePage() == &page && shown == &page && message < list->topLevelItemCount())
        list->setCurrentItem(list->topLevelItem(int(message)));
    page.refreshStatus();
}

// Only the sign of step matters: above zero looks forward, otherwise back. One pass finds both the
// nearest mark beyond the cursor and the outermost one to wrap to. With marks at 10, 50 and 90 and
// the cursor at 50, forward gives 90; from 90 nothing lies beyond, so it wraps to 10.
void CheckPanel::goToMessage(int step)
{
    PageWindow *page = frame.activePage();
    PageCheck *results
        = page ? page->findChild<PageCheck *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!results || results->markOf.isEmpty())
        return;
    Memo &memo = *page->memo;
    const qsizetype caret = memo.selectionStart();
    // The messages in the order of their spots as the page now stands.
    qsizetype best = -1;
    qsizetype bestAt = 0;
    qsizetype wrap = -1;
    qsizetype wrapAt = 0;
    for (qsizetype i = 0; i < results->markOf.size(); ++i) {
        const qsizetype mark = results->markOf.at(i);
        if (mark < 0)
            continue;
        const qsizetype at = memo.problemMarkPosition(mark);
        const bool beyond = step > 0 ? at > caret : at < caret;
        const bool closer = best < 0 || (step > 0 ? at < bestAt : at > bestAt);
        if (beyond && closer) {
            best = i;
            bestAt = at;
        }
        const bool outer = wrap < 0 || (step > 0 ? at < wrapAt : at > wrapAt);
        if (outer) {
            wrap = i;
            wrapAt = at;
        }
    }
    if (best < 0)
        best = wrap;
    if (best >= 0)
        selectMessage(*page, *results, best);
}
