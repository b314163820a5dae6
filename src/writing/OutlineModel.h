// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "writing/OutlineTree.h"

#include <QAbstractItemModel>

// The outline tree for a view: one column, the groups on top. A new tree replaces the whole
// model at once; the view asks only for the rows it shows, so a page of thousands of headings
// costs nothing until they are expanded.
class OutlineModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    // The entry's byte offset in the page, for the item of an entry.
    static constexpr int PositionRole = Qt::UserRole + 1;
    static constexpr int KeyRole = Qt::UserRole + 2;

    explicit OutlineModel(QObject *parent = nullptr);

    // A tree of up to this many nodes is freed where it is replaced.
    static constexpr size_t FreedHere = 1000;

    void setTree(OutlineTree tree);
    const OutlineTree &outline() const { return tree; }
    QModelIndex indexOfKey(const QString &key) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QModelIndex indexOfNode(int node) const;
    QString caption(const OutlineTree::Node &node) const;

    OutlineTree tree;
};
