// SPDX-License-Identifier: GPL-3.0-or-later
#include "site/MarkedTextDelegate.h"

#include <QApplication>
#include <QPainter>

// Paints an item whose text has a marked stretch by letting the style draw the item without its
// text, then drawing the text in three pieces. Each piece starts where the one before ended, so
// they must be drawn from left to right. Items without a positive mark length go to the base
// class.
void MarkedTextDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    const int markLength = index.data(MarkLengthRole).toInt();
    if (markLength <= 0) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QString text = item.text;
    // Emptied after the copy is taken; otherwise the style would draw the text too, under the
    // pieces.
    item.text.clear();
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

    const int markStart = index.data(MarkStartRole).toInt();
    const QRect area
        = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget).adjusted(2, 0, -2, 0);
    const QFontMetrics metrics(item.font);
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette &palette = option.palette;
    painter->save();
    // The pieces are not shortened to fit, so the clip cuts off a long line at the edge of the
    // text area.
    painter->setClipRect(area);
    painter->setFont(item.font);
    int x = area.left();
    const auto drawPart = [&](const QString &part, bool marked) {
        const int width = metrics.horizontalAdvance(part);
        const QRect box(x, area.top(), width, area.height());
        if (marked && !selected)
            painter->fillRect(box, palette.brush(QPalette::Highlight));
        painter->setPen(
            palette.color(selected || marked ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(box, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, part);
        if (marked && selected) {
            // On a selected row the match is underlined instead.
            painter->drawLine(box.left(), box.bottom() - 1, box.right(), box.bottom() - 1);
        }
        x += width;
    };
    // For "see index.htm" with start 4 and length 5 the pieces are "see ", "index" and ".htm".
    drawPart(text.left(markStart), false);
    drawPart(text.mid(markStart, markLength), true);
    drawPart(text.mid(markStart + markLength), false);
    painter->restore();
}
