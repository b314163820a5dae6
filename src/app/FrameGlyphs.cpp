// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FrameGlyphs.h"

#include "platform/GlyphPainting.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <iterator>

using namespace GlyphPainting;

namespace {

// One row of the table: a button's name and the function that draws its picture.
struct FrameGlyph
{
    // Compared character for character, case included, with the name given to frameGlyph, so
    // renaming a button means changing its row too.
    const char *button;
    GlyphPainter paint;
};

// In toolbar order.
const FrameGlyph frameGlyphs[] = {
    { "newButton",
      [](QPainter &p) {
          sheet(p, QRectF(3.5, 1.5, 12, 16), 5);
          // A spark in the corner: this page is new.
          textLines(p, { { 3, 5, 8, 5 }, { 5.5, 2.5, 5.5, 7.5 } }, QColor(0xe0, 0x90, 0x00), 1.4);
      } },
    { "openButton",
      [](QPainter &p) {
          p.setPen(pen(QColor(0x70, 0x50, 0x10)));
          // The darker back goes down first and the front flap covers its lower part. Both share
          // the bottom edge from 1.5 to 15.5, and the flap's top is shifted 3 to the right, which
          // makes the folder look open.
          p.setBrush(FolderBack);
          QPolygonF back;
          back << QPointF(1.5, 4.5) << QPointF(6.5, 4.5) << QPointF(8, 6.5) << QPointF(15.5, 6.5)
               << QPointF(15.5, 16.5) << QPointF(1.5, 16.5);
          p.drawPolygon(back);
          p.setBrush(Folder);
          QPolygonF front;
          front << QPointF(4.5, 9.5) << QPointF(18.5, 9.5) << QPointF(15.5, 16.5)
                << QPointF(1.5, 16.5);
          p.drawPolygon(front);
      } },
    { "saveButton", [](QPainter &p) { floppy(p, QRectF(2.5, 2.5, 14, 14)); } },
    { "closeButton",
      [](QPainter &p) {
          sheet(p, QRectF(1.5, 1.5, 11, 14));
          p.setPen(pen(Ink));
          p.setBrush(Red);
          // Reaches 18 to the right and below, past the sheet's corner at 12.5 and 15.5, so it
          // reads as a badge on the page. The cross comes last to lie on top.
          p.drawEllipse(QPointF(13, 13), 5, 5);
          textLines(p, { { 10.8, 10.8, 15.2, 15.2 }, { 15.2, 10.8, 10.8, 15.2 } }, Paper, 1.8);
      } },
    { "saveAllButton",
      [](QPainter &p) {
          // The rear disk is drawn first; the second covers it where the two squares overlap, from
          // 6.5 to 12.5 both ways.
          floppy(p, QRectF(6.5, 0.5, 12, 12));
          floppy(p, QRectF(0.5, 6.5, 12, 12));
      } },
    { "helpButton",
      [](QPainter &p) { letters(p, QStringLiteral("?"), Face::Sans, Style::Bold, 17, Navy); } },
    { "extraPanelButton",
      [](QPainter &p) {
          // A column of further buttons that folds out.
          p.setPen(pen(Ink));
          p.setBrush(QColor(0xe8, 0xe8, 0xe8));
          // Squares 4 wide at a step of 5 leave a gap of 1: the columns start at 2.5 and 7.5.
          for (int row = 0; row < 3; ++row) {
              for (int col = 0; col < 2; ++col)
                  p.drawRect(QRectF(2.5 + col * 5, 2.5 + row * 5, 4, 4));
          }
          p.setPen(Qt::NoPen);
          p.setBrush(Navy);
          p.drawPolygon(QPolygonF({ QPointF(13, 5), QPointF(18, 9.5), QPointF(13, 14) }));
      } },
};

} // namespace

// A linear search that takes the first match.
QIcon frameGlyph(const QString &buttonName)
{
    const auto found = std::find_if(
        std::begin(frameGlyphs), std::end(frameGlyphs),
        [&](const FrameGlyph &glyph) { return buttonName == QLatin1String(glyph.button); });
    return found == std::end(frameGlyphs) ? QIcon() : glyphIcon(found->paint);
}
