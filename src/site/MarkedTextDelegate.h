// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStyledItemDelegate>

// Draws an item's text with one stretch of it marked in the selection's colours: the match
// in a line of found text. The stretch is the item's MarkStartRole and MarkLengthRole.
class MarkedTextDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int MarkStartRole = Qt::UserRole + 10;
    static constexpr int MarkLengthRole = Qt::UserRole + 11;

    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
};
