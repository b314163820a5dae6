// SPDX-License-Identifier: GPL-3.0-or-later
#include "writing/PageOutline.h"

#include "platform/Memo.h"
#include "writing/OutlineModel.h"

#include <QHeaderView>
#include <QTreeView>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// Above this many headings new ones stay closed, so that a first look at a large page does
// not lay out thousands of rows.
constexpr size_t HeadingsOpenedAtFirst = 500;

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
    if (page->documentBytes() < BackgroundFrom) {
        install(OutlineTree::build(scanOutline(page->documentUtf8())));
        return;
    }
    QByteArray copy;
    page->appendDocumentTo(copy);
    reading.setFuture(QtConcurrent::run(readOutline, std::move(copy)));
}

// The new tree replaces the old; what was expanded and selected is found again by its key.
void PageOutline::install(OutlineTree result)
{
    const QString selected = tree->currentIndex().data(OutlineModel::KeyRole).toString();
    if (firstOfPage) {
        firstOfPage = false;
        knownKeys.clear();
        expandedKeys
            = { QStringLiteral("group 0"), QStringLiteral("group 1"), QStringLiteral("group 2") };
    }
    // A heading not seen before opens, unless there are too many to lay out at once.
    const bool openNew = result.nodes[0].children.size() <= HeadingsOpenedAtFirst;
    QSet<QString> seen;
    for (size_t n = 3; n < result.nodes.size(); ++n) {
        const QString &key = result.nodes[n].key;
        seen.insert(key);
        if (openNew && !result.nodes[n].children.empty() && !knownKeys.contains(key))
            expandedKeys.insert(key);
    }
    knownKeys = seen;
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
