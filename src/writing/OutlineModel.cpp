// SPDX-License-Identifier: GPL-3.0-or-later
#include "writing/OutlineModel.h"

#include <QThreadPool>

// Shows an OutlineTree to Qt's views. Each index carries its node's number as internal id, and
// parent, rowCount and data find the node by it. The top level is the three group nodes, so the
// tree must hold them at all times; building from an empty list gives them before the first
// setTree. A new tree makes old indexes invalid, and indexOfKey finds an item again by its key.
OutlineModel::OutlineModel(QObject *parent) : QAbstractItemModel(parent)
{
    tree = OutlineTree::build({});
}

// The old tree of a large page holds tens of thousands of strings: freeing them takes longer
// than the GUI may stall, so it is done on a worker thread.
void OutlineModel::setTree(OutlineTree outline)
{
    beginResetModel();
    // From here on the parameter holds the old tree, and the view sees the new one when the reset
    // ends.
    std::swap(tree, outline);
    endResetModel();
    // The task has an empty body: the closure owns the old tree, which is freed when the pool
    // destroys it. 1000 nodes are still freed here, 1001 go to the pool.
    if (outline.nodes.size() > FreedHere)
        QThreadPool::globalInstance()->start([old = std::move(outline)] {});
}

QModelIndex OutlineModel::indexOfNode(int node) const
{
    // Takes -1 on purpose: a missing key and the parent of a group both come here as -1 and give
    // an invalid index.
    if (node < 0 || node >= int(tree.nodes.size()))
        return {};
    // The row is stored in the node, so no search among its siblings is needed.
    return createIndex(tree.nodes[size_t(node)].row, 0, quintptr(node));
}

QModelIndex OutlineModel::indexOfKey(const QString &key) const
{
    return indexOfNode(tree.byKey.value(key, -1));
}

QModelIndex OutlineModel::index(int row, int column, const QModelIndex &parent) const
{
    if (column != 0 || row < 0)
        return {};
    // At the top level the row is the node number, as the groups are nodes 0 to 2.
    if (!parent.isValid())
        return row < 3 ? indexOfNode(row) : QModelIndex();
    const auto &children = tree.nodes[size_t(parent.internalId())].children;
    return row < int(children.size()) ? indexOfNode(children[size_t(row)]) : QModelIndex();
}

QModelIndex OutlineModel::parent(const QModelIndex &child) const
{
    if (!child.isValid())
        return {};
    return indexOfNode(tree.nodes[size_t(child.internalId())].parent);
}

int OutlineModel::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return 3;
    // By Qt's convention only items in the first column have children.
    if (parent.column() != 0)
        return 0;
    return int(tree.nodes[size_t(parent.internalId())].children.size());
}

int OutlineModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QString OutlineModel::caption(const OutlineTree::Node &node) const
{
    // A group's row tells which group it is. The count is of its direct children: H1, H2, H2, H1
    // gives 2 headings, as the H2s lie under the first H1.
    if (node.entry < 0) {
        const auto count = node.children.size();
        switch (node.row) {
        case OutlineTree::Headings:
            return tr("Headings (%1)").arg(count);
        case OutlineTree::Anchors:
            return tr("Anchors (%1)").arg(count);
        default:
            return tr("Images (%1)").arg(count);
        }
    }
    const OutlineEntry &entry = tree.entries[size_t(node.entry)];
    switch (entry.kind) {
    case OutlineEntry::Kind::Heading:
        return entry.text.isEmpty() ? tr("(%1 without text)").arg(entry.tagName) : entry.text;
    case OutlineEntry::Kind::Anchor:
        return u'#' + entry.text;
    case OutlineEntry::Kind::Image:
        if (entry.detail.isEmpty())
            return entry.text.isEmpty() ? tr("(image without source)") : entry.text;
        return tr("%1 (%2)").arg(entry.text, entry.detail);
    }
    return QString();
}

QVariant OutlineModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const OutlineTree::Node &node = tree.nodes[size_t(index.internalId())];
    switch (role) {
    case Qt::DisplayRole:
        return caption(node);
    case Qt::ToolTipRole:
        // For an anchor, detail is the attribute that names it, so an ID on an H2 reads "ID of
        // <H2>".
        if (node.entry >= 0) {
            const OutlineEntry &entry = tree.entries[size_t(node.entry)];
            if (entry.kind == OutlineEntry::Kind::Anchor)
                return tr("%1 of <%2>").arg(entry.detail.toUpper(), entry.tagName);
            return u'<' + entry.tagName + u'>';
        }
        return {};
    // A group gives an invalid value, by which PageOutline::goToEntry knows that there is nowhere
    // to go.
    case PositionRole:
        if (node.entry >= 0)
            return QVariant::fromValue(tree.entries[size_t(node.entry)].position);
        return {};
    case KeyRole:
        return node.key;
    default:
        return {};
    }
}
