// SPDX-License-Identifier: GPL-3.0-or-later
#include "links/LinkCommands.h"

#include "links/AnchorNameDialog.h"
#include "links/LinkEditorDialog.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

using namespace GlyphPainting;

namespace {

// Each row: popup item and caption, button, hint, place, enable group, trigger, operation or
// tags, and the button's picture.
const PageCommand rows[] = {
    {
        .item = "makeAnchorItem",
        .caption = QT_TRANSLATE_NOOP("PageCommand", "Make Anchor"),
        .button = "makeAnchorButton",
        .hint = QT_TRANSLATE_NOOP("PageCommand", "Make Selected Text an Anchor"),
        .bar = ButtonBar::SpeedBar,
        .place = 408,
        .group = EnableGroup::Selection,
        .operation = makeAnchor,
        .glyph =
            [](QPainter &p) {
                p.setPen(pen(Navy, 1.6));
                p.setBrush(Qt::NoBrush);
                // The ring of radius 2 round y 3.5 ends at y 5.5, exactly where the shank below
                // starts.
                p.drawEllipse(QPointF(9.5, 3.5), 2, 2);
                p.drawLine(QLineF(9.5, 5.5, 9.5, 17));
                p.drawLine(QLineF(5.5, 8, 13.5, 8));
                // Two curves meet at (9.5, 17), the foot of the shank; their outer ends at x 3 and
                // x 16 lie inside the arrowheads drawn below.
                QPainterPath arms;
                arms.moveTo(3, 11.5);
                arms.quadTo(3.5, 17, 9.5, 17);
                arms.quadTo(15.5, 17, 16, 11.5);
                p.drawPath(arms);
                // Without an outline the filled arrowheads keep the exact size of their corner
                // points.
                p.setPen(Qt::NoPen);
                p.setBrush(Navy);
                p.drawPolygon(QPolygonF({ QPointF(1, 13), QPointF(3, 10), QPointF(5, 13) }));
                p.drawPolygon(QPolygonF({ QPointF(14, 13), QPointF(16, 10), QPointF(18, 13) }));
            },
    },
    {
        .item = "makeLinkItem",
        .caption = QT_TRANSLATE_NOOP("PageCommand", "Make Link"),
        .button = "makeLinkButton",
        .hint = QT_TRANSLATE_NOOP(
            "PageCommand",
            "Create a Link to Another Document, a Local Anchor, or to an Animation or Sound File"),
        .bar = ButtonBar::SpeedBar,
        .place = 432,
        .group = EnableGroup::Selection,
        .operation = makeLink,
        .glyph =
            [](QPainter &p) {
                p.setBrush(Qt::NoBrush);
                // The two centres lie on the rising diagonal about 8.5 units apart; each link is
                // 11 long, so their ends overlap like a chain.
                for (const QPointF centre : { QPointF(6.5, 12.5), QPointF(12.5, 6.5) }) {
                    // Saved and restored for each link; otherwise the second translation would be
                    // applied inside the first link's rotated coordinates.
                    p.save();
                    p.translate(centre);
                    p.rotate(-45);
                    p.setPen(pen(Navy, 2));
                    // Centred on the translated origin; a corner radius of half the height, 2.75
                    // of 5.5, makes the ends round.
                    p.drawRoundedRect(QRectF(-5.5, -2.75, 11, 5.5), 2.75, 2.75);
                    p.restore();
                }
            },
    },
};

} // namespace

// The rows have static storage, so the span stays valid for the whole run.
std::span<const PageCommand> linkCommands()
{
    return rows;
}
