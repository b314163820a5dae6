// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/GlyphPainting.h"

#include "platform/DrawnIcon.h"

#include <QPainter>
#include <QPainterPath>

namespace GlyphPainting {

// Flat caps end a line exactly at its end point, where Qt's default square cap would add half the
// pen's width; mitred joins keep corners sharp.
QPen pen(const QColor &color, qreal width)
{
    QPen p(color, width);
    p.setJoinStyle(Qt::MiterJoin);
    p.setCapStyle(Qt::FlatCap);
    return p;
}

void letters(QPainter &p, const QString &text, Face face, Style style, int pixelSize,
             const QColor &color, const QRectF &box)
{
    QFont font;
    switch (face) {
    case Face::Serif:
        font.setFamilies({ QStringLiteral("DejaVu Serif"), QStringLiteral("Times New Roman") });
        font.setStyleHint(QFont::Serif);
        break;
    case Face::Sans:
        font.setFamilies({ QStringLiteral("DejaVu Sans"), QStringLiteral("Arial") });
        font.setStyleHint(QFont::SansSerif);
        break;
    case Face::Mono:
        font.setFamilies({ QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Courier New") });
        font.setStyleHint(QFont::TypeWriter);
        break;
    }
    // A size in pixels follows the painter's coordinates, so the lettering scales with the drawing
    // and not with the device's dpi as points would.
    font.setPixelSize(pixelSize);
    font.setBold(style == Style::Bold || style == Style::BoldItalic);
    font.setItalic(style == Style::Italic || style == Style::BoldItalic);
    p.setFont(font);
    p.setPen(color);
    p.drawText(box, Qt::AlignCenter, text);
}

// The outline cuts the top right corner by fold, and the ear fills the cut. With r 12 wide and 16
// high at the origin and a fold of 4, the cut runs from (8, 0) to (12, 4) and the ear's corner is
// (8, 4).
void sheet(QPainter &p, const QRectF &r, qreal fold)
{
    QPainterPath outline;
    outline.moveTo(r.left(), r.top());
    outline.lineTo(r.right() - fold, r.top());
    outline.lineTo(r.right(), r.top() + fold);
    outline.lineTo(r.right(), r.bottom());
    outline.lineTo(r.left(), r.bottom());
    outline.closeSubpath();
    p.setPen(pen(Ink));
    p.setBrush(Paper);
    p.drawPath(outline);
    // The ear is left open because the outline has already drawn its diagonal; filling closes it
    // anyway.
    QPainterPath ear;
    ear.moveTo(r.right() - fold, r.top());
    ear.lineTo(r.right() - fold, r.top() + fold);
    ear.lineTo(r.right(), r.top() + fold);
    p.setBrush(QColor(0xd0, 0xd0, 0xd0));
    p.drawPath(ear);
}

void floppy(QPainter &p, const QRectF &r)
{
    const qreal cut = r.width() / 6;
    QPainterPath body;
    body.moveTo(r.left(), r.top());
    body.lineTo(r.right() - cut, r.top());
    body.lineTo(r.right(), r.top() + cut);
    body.lineTo(r.right(), r.bottom());
    body.lineTo(r.left(), r.bottom());
    body.closeSubpath();
    p.setPen(pen(Ink));
    p.setBrush(QColor(0x28, 0x48, 0xb0));
    p.drawPath(body);
    // The details are laid out in fifteenths of the width, vertically too, so r must be higher
    // than 8 units for the label to have any height.
    const qreal unit = r.width() / 15;
    // The metal shutter with its window, and the label below it.
    p.setBrush(QColor(0xc8, 0xc8, 0xd0));
    p.drawRect(QRectF(r.left() + 3 * unit, r.top(), 8 * unit, 5 * unit));
    p.setBrush(QColor(0x28, 0x48, 0xb0));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(r.left() + 8 * unit, r.top() + 1 * unit, 2 * unit, 3 * unit));
    p.setPen(pen(Ink));
    p.setBrush(Paper);
    p.drawRect(QRectF(r.left() + 2 * unit, r.top() + 8 * unit, 11 * unit, r.height() - 8 * unit));
}

void returnArrow(QPainter &p, const QColor &color, Stroke style, const QRectF &r)
{
    QPen stroke = pen(color, 2);
    // Dash lengths count in pen widths: at width 2 the dashes are 2.5 long and the gaps 2.
    if (style == Stroke::Dashed)
        stroke.setDashPattern({ 1.25, 1.0 });
    p.setPen(stroke);
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    path.moveTo(r.right(), r.top());
    path.lineTo(r.right(), r.bottom());
    // The line stops one unit inside the head, whose base is at left + 5, so no gap shows between
    // them and the flat end stays hidden.
    path.lineTo(r.left() + 4, r.bottom());
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    QPolygonF head;
    // The head reaches 4.5 below r, so the caller must leave room there.
    head << QPointF(r.left(), r.bottom()) << QPointF(r.left() + 5, r.bottom() - 4.5)
         << QPointF(r.left() + 5, r.bottom() + 4.5);
    p.drawPolygon(head);
}

void textLines(QPainter &p, const QList<QLineF> &lines, const QColor &color, qreal width)
{
    p.setPen(pen(color, width));
    for (const QLineF &line : lines)
        p.drawLine(line);
}

} // namespace GlyphPainting

QIcon glyphIcon(GlyphPainter paint)
{
    // paint does not run here but when a pixmap is first needed, and again for further sizes or
    // button faces, so it must draw the same picture each time.
    return drawnIcon(paint, QSize(GlyphSize, GlyphSize));
}
