// SPDX-License-Identifier: GPL-3.0-or-later
#include "writing/PageOutline.h"

#include "platform/Memo.h"
#include "writing/OutlineModel.h"
#include "writing/TextChanges.h"

#include <QElapsedTimer>
#include <QHeaderView>
#include <QTreeView>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

namespace {

// Above this many headings new ones stay closed, so that a first look at a large page does
// not lay out thousands of rows.
constexpr size_t HeadingsOpenedAtFirst = 500;
// The copy of a large page's text is taken this many bytes at a time, for about this long at
// each turn of the event loop: copying 50 MB at once keeps the GUI from its events too long.
constexpr qsizetype CopySlice = qsizetype(1024) * 1024;
constexpr qint64 CopyTurnNanoseconds = 4'000'000;

OutlineTree readOutline(const QByteArray &text)
{
    return OutlineTree::build(scanOutline(text));
}

} // namespace

PageOutline::PageOutline(QWidget *parent)
    : QWidget(parent), tree(new QTreeView(this)), outline(new OutlineModel(this))
{
    setObjectName(QStringLiteral("pageOutline"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tree);
    tree->setObjectName(QStringLiteral("outlineTree"));
    // The frame's captions are bold; a list of headings reads better in the regular weight,
    // as the status line's text does.
    QFont regular;
    regular.setWeight(QFont::Normal);
    tree->setFont(regular);
    tree->setModel(outline);
    tree->setHeaderHidden(true);
    tree->setUniformRowHeights(true);
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree->header()->setStretchLastSection(true);
    connect(tree, &QTreeView::clicked, this,
            [this](const QModelIndex &index) { goToEntry(index, false); });
    connect(tree, &QTreeView::activated, this,
            [this](const QModelIndex &index) { goToEntry(index, true); });
    connect(tree, &QTreeView::expanded, this, [this](const QModelIndex &index) {
        expandedKeys.insert(index.data(OutlineModel::KeyRole).toString());
    });
    connect(tree, &QTreeView::collapsed, this, [this](const QModelIndex &index) {
        expandedKeys.remove(index.data(OutlineModel::KeyRole).toString());
    });
    settle.setSingleShot(true);
    settle.setInterval(SettleDelay);
    connect(&settle, &QTimer::timeout, this, &PageOutline::update);
    copying.setInterval(0);
    connect(&copying, &QTimer::timeout, this, &PageOutline::copySlices);
    connect(&reading, &QFutureWatcher<OutlineTree>::finished, this, [this] {
        if (page && !changedWhileReading)
            install(reading.future().takeResult());
        if (changedWhileReading) {
            changedWhileReading = false;
            update();
        }
    });
}

// A read still running finishes on its own copy of the text; its result is dropped.
PageOutline::~PageOutline()
{
    if (reading.isRunning())
        reading.waitForFinished();
}

void PageOutline::setMemo(Memo *memo)
{
    if (memo == page)
        return;
    if (page)
        disconnect(page, nullptr, this, nullptr);
    disconnect(edits);
    stopCopy();
    page = memo;
    firstOfPage = true;
    expandedKeys.clear();
    changedWhileReading = reading.isRunning();
    settle.stop();
    if (!page) {
        outline->setTree(OutlineTree::build({}));
        Q_EMIT updated();
        return;
    }
    connect(page, &Memo::changed, this, &PageOutline::scheduleUpdate);
    // A copy being taken is out of date at the first change; changed() brings a new one.
    edits = TextChanges::watch(*page, this, [this](qsizetype) { stopCopy(); });
    update();
}

void PageOutline::scheduleUpdate()
{
    settle.start();
}

void PageOutline::update()
{
    if (!page)
        return;
    if (reading.isRunning()) {
        changedWhileReading = true;
        return;
    }
    stopCopy();
    if (page->documentBytes() < BackgroundFrom) {
        install(OutlineTree::build(scanOutline(page->documentUtf8())));
        return;
    }
    copy.reserve(page->documentBytes());
    copying.start();
}

void PageOutline::stopCopy()
{
    copying.stop();
    copy = QByteArray();
}

// Slices that end at the caret, where the control's gap stands after typing, and start there:
// reading a range across the gap would move text.
void PageOutline::copySlices()
{
    if (!page) {
        stopCopy();
        return;
    }
    const qsizetype length = page->documentBytes();
    const qsizetype caret = page->caretByte();
    QElapsedTimer turn;
    turn.start();
    while (copy.size() < length && turn.nsecsElapsed() < CopyTurnNanoseconds) {
        const qsizetype from = copy.size();
        qsizetype to = qMin(from + CopySlice, length);
        if (from < caret && caret < to)
            to = caret;
        copy.append(page->documentRange(from, to));
    }
    if (copy.size() < length)
        return;
    copying.stop();
    reading.setFuture(QtConcurrent::run(readOutline, std::exchange(copy, QByteArray())));
}

// The new tree replaces the old; what was expanded and selected is found again by its key.
void PageOutline::install(OutlineTree result)
{
    const QString selected = tree->currentIndex().data(OutlineModel::KeyRole).toString();
    const bool freshPage = firstOfPage;
    if (firstOfPage) {
        firstOfPage = false;
        expandedKeys
            = { QStringLiteral("group 0"), QStringLiteral("group 1"), QStringLiteral("group 2") };
    }
    // A heading not seen before opens, unless there are too many to lay out at once; the keys
    // of the outline shown tell which are new.
    if (result.nodes[0].children.size() <= HeadingsOpenedAtFirst) {
        const QHash<QString, int> &known = outline->outline().byKey;
        for (size_t n = 3; n < result.nodes.size(); ++n) {
            const OutlineTree::Node &node = result.nodes[n];
            if (!node.children.empty() && (freshPage || !known.contains(node.key)))
                expandedKeys.insert(node.key);
        }
    }
    const QSet<QString> keep = expandedKeys;
    outline->setTree(std::move(result));
    for (const QString &key : keep) {
        const QModelIndex index = outline->indexOfKey(key);
        if (index.isValid())
            tree->expand(index);
    }
    expandedKeys = keep;
    if (const QModelIndex current = outline->indexOfKey(selected); current.isValid()) {
        tree->setCurrentIndex(current);
        tree->scrollTo(current);
    }
    Q_EMIT updated();
}

void PageOutline::goToEntry(const QModelIndex &index, bool focusPage)
{
    const QVariant position = index.data(OutlineModel::PositionRole);
    if (!page || !position.isValid())
        return;
    const qsizetype byte = qMin(position.value<qsizetype>(), page->documentBytes());
    page->setSelectionStart(page->positionFromByte(byte));
    page->ensureSelectionVisible();
    if (focusPage)
        page->setFocus();
}
