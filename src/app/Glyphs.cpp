/*
 * Draws the pictures of the toolbar and extra-panel buttons in code and turns them into icons.
 * glyphFor finds a button's row in a table built on first use, and render runs that row's painter
 * on a transparent pixmap, once at normal and once at double resolution. The painters work in
 * logical units within a GlyphSize square and share helpers for letters, sheets, disks, arrows and
 * lines. These helpers leave their pen and brush set on the painter, so a step that follows one
 * must set what it needs itself. Later shapes cover earlier ones, which makes the order of drawing
 * part of each picture.
 */
#include "app/Glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QtMath>
#include <algorithm>
#include <functional>
#include <vector>

namespace {

// Dark outlines everywhere, so that the greyed picture of a disabled button still reads.
const QColor Ink(0x20, 0x20, 0x20);
const QColor Navy(0x10, 0x28, 0x80);
const QColor DarkRed(0xa0, 0x10, 0x10);
const QColor Red(0xd8, 0x20, 0x20);
const QColor DarkGreen(0x10, 0x70, 0x20);
const QColor Paper(0xff, 0xff, 0xff);
// The light tone is the front of the folder and the darker one its back, which gives it depth.
const QColor Folder(0xf0, 0xc8, 0x40);
const QColor FolderBack(0xc8, 0x98, 0x20);
const QColor Grey(0x80, 0x80, 0x80);

using Painter = std::function<void(QPainter &)>;

QPen pen(const QColor &color, qreal width = 1.0)
{
    QPen p(color, width);
    p.setJoinStyle(Qt::MiterJoin);
    p.setCapStyle(Qt::FlatCap);
    return p;
}

enum class Face { Serif, Sans, Mono };
// One value stands for both font flags; letters splits it into bold and italic.
enum class Style { Plain, Bold, Italic, BoldItalic };

// Centres the text in the box, so a picture moves its letter by moving the box: a top of -1 and a
// height of 17 put the middle at 7.5. Afterwards the painter keeps this font and the text colour
// as its pen.
void letters(QPainter &p, const QString &text, Face face, Style style, int pixelSize,
             const QColor &color, const QRectF &box = QRectF(0, 0, GlyphSize, GlyphSize))
{
    QFont font;
    switch (face) {
    case Face::Serif:
        // The families are tried in order, and the style hint guides Qt's choice where neither is
        // installed.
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
    // Pixels here are logical: at ratio 2 a size of 17 is drawn 34 device pixels high. A size in
    // points would depend on the screen's resolution and could outgrow the picture.
    font.setPixelSize(pixelSize);
    font.setBold(style == Style::Bold || style == Style::BoldItalic);
    font.setItalic(style == Style::Italic || style == Style::BoldItalic);
    p.setFont(font);
    p.setPen(color);
    p.drawText(box, Qt::AlignCenter, text);
}

// A sheet of paper with its top right corner folded over.
void sheet(QPainter &p, const QRectF &r, qreal fold = 4)
{
    // Leaves out the top right corner. For a sheet at 3.5, 1.5 of 12 by 16 with fold 5, the
    // slanted edge runs from (10.5, 1.5) to (15.5, 6.5).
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
    QPainterPath ear;
    // The path is left open: filling closes it by itself, and its missing third side is the
    // slanted edge that the outline has already drawn.
    ear.moveTo(r.right() - fold, r.top());
    ear.lineTo(r.right() - fold, r.top() + fold);
    ear.lineTo(r.right(), r.top() + fold);
    p.setBrush(QColor(0xd0, 0xd0, 0xd0));
    p.drawPath(ear);
}

// Measures come from the width, so the disk looks the same at 14 units and at 12. The label alone
// also uses the height.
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
    // The details lie on a grid of 15 units across. For a disk 12 wide a unit is 0.8, so the
    // shutter starts 2.4 from the left and is 6.4 wide and 4 high.
    const qreal unit = r.width() / 15;
    // The metal shutter with its window, and the label below it.
    p.setBrush(QColor(0xc8, 0xc8, 0xd0));
    p.drawRect(QRectF(r.left() + 3 * unit, r.top(), 8 * unit, 5 * unit));
    // The body's own blue makes this look like a hole in the shutter. It has no outline, which
    // would nearly fill so small a shape.
    p.setBrush(QColor(0x28, 0x48, 0xb0));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(r.left() + 8 * unit, r.top() + 1 * unit, 2 * unit, 3 * unit));
    p.setPen(pen(Ink));
    p.setBrush(Paper);
    // Takes the height left below 8 units, so the label ends on the disk's bottom edge. With 2
    // units before it and 11 across, 2 remain on the right.
    p.drawRect(QRectF(r.left() + 2 * unit, r.top() + 8 * unit, 11 * unit, r.height() - 8 * unit));
}

enum class Stroke { Solid, Dashed };

// A line end that turns back to the start of the next line.
void returnArrow(QPainter &p, const QColor &color, Stroke style, const QRectF &r)
{
    // The rectangle frames the bend of the line, not the whole arrow: the head reaches 4.5 below
    // its bottom. With a bottom of 11.5 the picture extends to 16.
    QPen stroke = pen(color, 2);
    // Dash lengths count in pen widths, so at width 2 the dashes are 2.5 long and the gaps 2.
    if (style == Stroke::Dashed)
        stroke.setDashPattern({ 1.25, 1.0 });
    p.setPen(stroke);
    // A brush left by an earlier step would fill the open bend of the path.
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    path.moveTo(r.right(), r.top());
    path.lineTo(r.right(), r.bottom());
    // Stops at 4 while the base of the head is at 5, so the two overlap by 1 and no gap shows
    // between them.
    path.lineTo(r.left() + 4, r.bottom());
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    QPolygonF head;
    head << QPointF(r.left(), r.bottom()) << QPointF(r.left() + 5, r.bottom() - 4.5)
         << QPointF(r.left() + 5, r.bottom() + 4.5);
    p.drawPolygon(head);
}

// Lines are given as x1, y1, x2, y2. The pen stays on the painter, so a filled shape drawn next
// gets this outline unless the pen is set again.
void textLines(QPainter &p, const QList<QLineF> &lines, const QColor &color, qreal width = 1.6)
{
    p.setPen(pen(color, width));
    for (const QLineF &line : lines)
        p.drawLine(line);
}

// The name is the key that glyphFor compares exactly; the painter gets a fresh QPainter and must
// choose its own pen and brush.
struct Glyph
{
    QString name;
    Painter paint;
};

// In toolbar order, then extra-panel order.
const std::vector<Glyph> &glyphs()
{
    // Built once, on the first call, and shared from then on. glyphNames lists the rows in this
    // order, so moving a row changes that list too.
    static const std::vector<Glyph> all {
        { QStringLiteral("NewBut"),
          [](QPainter &p) {
              sheet(p, QRectF(3.5, 1.5, 12, 16), 5);
              // A spark in the corner: this page is new.
              textLines(p, { { 3, 5, 8, 5 }, { 5.5, 2.5, 5.5, 7.5 } }, QColor(0xe0, 0x90, 0x00),
                        1.4);
          } },
        { QStringLiteral("OpenBut"),
          [](QPainter &p) {
              p.setPen(pen(QColor(0x70, 0x50, 0x10)));
              p.setBrush(FolderBack);
              // The extra points at the top left form the tab, which steps down from 4.5 to 6.5.
              QPolygonF back;
              back << QPointF(1.5, 4.5) << QPointF(6.5, 4.5) << QPointF(8, 6.5)
                   << QPointF(15.5, 6.5) << QPointF(15.5, 16.5) << QPointF(1.5, 16.5);
              p.drawPolygon(back);
              p.setBrush(Folder);
              QPolygonF front;
              // Painted over the back and slanted to the right, with the same bottom edge, so the
              // folder stands open.
              front << QPointF(4.5, 9.5) << QPointF(18.5, 9.5) << QPointF(15.5, 16.5)
                    << QPointF(1.5, 16.5);
              p.drawPolygon(front);
          } },
        { QStringLiteral("SaveBut"), [](QPainter &p) { floppy(p, QRectF(2.5, 2.5, 14, 14)); } },
        { QStringLiteral("CloseBut"),
          [](QPainter &p) {
              sheet(p, QRectF(1.5, 1.5, 11, 14));
              p.setPen(pen(Ink));
              p.setBrush(Red);
              // The disc spans 8 to 18 both ways and hangs over the sheet's corner. The cross in
              // it reaches 2.2 from the centre along both axes, well inside the radius of 5.
              p.drawEllipse(QPointF(13, 13), 5, 5);
              textLines(p, { { 10.8, 10.8, 15.2, 15.2 }, { 15.2, 10.8, 10.8, 15.2 } }, Paper, 1.8);
          } },
        { QStringLiteral("SaveAllBut"),
          [](QPainter &p) {
              // The rear disk comes first, so that the front one covers part of it.
              floppy(p, QRectF(6.5, 0.5, 12, 12));
              floppy(p, QRectF(0.5, 6.5, 12, 12));
          } },
        { QStringLiteral("BreakBut"),
          [](QPainter &p) { returnArrow(p, Navy, Stroke::Solid, QRectF(2.5, 3, 13.5, 8.5)); } },
        { QStringLiteral("ParagraphBut"),
          [](QPainter &p) {
              letters(p, QStringLiteral("\u00b6"), Face::Serif, Style::Bold, 17, Navy);
          } },
        { QStringLiteral("HeadingBut"),
          [](QPainter &p) { letters(p, QStringLiteral("H"), Face::Sans, Style::Bold, 17, Navy); } },
        { QStringLiteral("CenterBut"),
          [](QPainter &p) {
              // The lines differ in length but share the middle 9.5: 2 to 17, 5 to 14, 3 to 16 and
              // 6 to 13. A changed end must be matched at the other side or the text no longer
              // looks centred.
              textLines(p,
                        { { 2, 3.5, 17, 3.5 },
                          { 5, 7, 14, 7 },
                          { 3, 10.5, 16, 10.5 },
                          { 6, 14, 13, 14 },
                          { 2, 17.5, 17, 17.5 } },
                        Ink, 1.8);
          } },
        { QStringLiteral("BoldBut"),
          [](QPainter &p) { letters(p, QStringLiteral("B"), Face::Serif, Style::Bold, 17, Ink); } },
        { QStringLiteral("ItalicsBut"),
          [](QPainter &p) {
              letters(p, QStringLiteral("I"), Face::Serif, Style::BoldItalic, 17, Ink);
          } },
        { QStringLiteral("UnderlineBut"),
          [](QPainter &p) {
              // Smaller than the other letters and centred at 7.5, to leave room for the line
              // below, which is 2 thick and covers 16 to 18.
              letters(p, QStringLiteral("U"), Face::Serif, Style::Bold, 14, Ink,
                      QRectF(0, -1, 19, 17));
              textLines(p, { { 3, 17, 16, 17 } }, Ink, 2);
          } },
        { QStringLiteral("PreFormatBut"),
          [](QPainter &p) {
              // Monospaced lines that keep their own indentation.
              p.setPen(pen(Ink));
              p.setBrush(Paper);
              p.drawRect(QRectF(1.5, 1.5, 16, 16));
              p.setPen(Qt::NoPen);
              p.setBrush(Navy);
              // Each row holds its first column and its number of columns: { 1, 3 } fills columns
              // 1 to 3, at x 6.5, 9.5 and 12.5. First plus count may be at most 4, or the blocks
              // run into the right side of the frame.
              const int rows[4][2] = { { 0, 4 }, { 1, 3 }, { 2, 2 }, { 0, 3 } };
              for (int row = 0; row < 4; ++row) {
                  for (int col = rows[row][0]; col < rows[row][0] + rows[row][1]; ++col)
                      p.drawRect(QRectF(3.5 + col * 3, 3.5 + row * 3.5, 2, 2));
              }
          } },
        { QStringLiteral("QuoteBut"),
          [](QPainter &p) {
              // Two opening quotation marks drawn as filled "66" shapes.
              p.setPen(Qt::NoPen);
              p.setBrush(Navy);
              // With a radius of 3 the round parts cover 2 to 8 and 9.5 to 15.5, which keeps the
              // marks apart.
              for (const qreal x : { 5.0, 12.5 }) {
                  p.drawEllipse(QPointF(x, 11), 3, 3);
                  QPainterPath tail;
                  // Rises from the left edge of the circle to the upper right and returns to its
                  // centre. Circle and tail have one colour and no outline, so their overlap shows
                  // no seam.
                  tail.moveTo(x - 3, 11);
                  tail.quadTo(x - 3, 5, x + 2.5, 3.5);
                  tail.lineTo(x + 2.5, 5.2);
                  tail.quadTo(x - 0.5, 6.5, x, 11);
                  tail.closeSubpath();
                  p.drawPath(tail);
              }
          } },
        { QStringLiteral("AddressBut"),
          [](QPainter &p) {
              p.setPen(pen(Ink));
              p.setBrush(Paper);
              p.drawRect(QRectF(1.5, 4.5, 16, 11));
              p.setBrush(Qt::NoBrush);
              QPolygonF flap;
              // The flap joins the envelope's two top corners and dips to the middle at 9.5.
              flap << QPointF(1.5, 4.5) << QPointF(9.5, 11) << QPointF(17.5, 4.5);
              p.drawPolyline(flap);
          } },
        { QStringLiteral("AnchorBut"),
          [](QPainter &p) {
              p.setPen(pen(Navy, 1.6));
              // Needed for the ring and the curved arms, which would otherwise be filled.
              p.setBrush(Qt::NoBrush);
              p.drawEllipse(QPointF(9.5, 3.5), 2, 2);
              p.drawLine(QLineF(9.5, 5.5, 9.5, 17));
              p.drawLine(QLineF(5.5, 8, 13.5, 8));
              QPainterPath arms;
              // Two curves mirrored about x 9.5 that meet at the foot of the shank, at (9.5, 17).
              arms.moveTo(3, 11.5);
              arms.quadTo(3.5, 17, 9.5, 17);
              arms.quadTo(15.5, 17, 16, 11.5);
              p.drawPath(arms);
              p.setPen(Qt::NoPen);
              p.setBrush(Navy);
              // The points of the anchor are centred on the ends of the arms, at x 3 and 16.
              p.drawPolygon(QPolygonF({ QPointF(1, 13), QPointF(3, 10), QPointF(5, 13) }));
              p.drawPolygon(QPolygonF({ QPointF(14, 13), QPointF(16, 10), QPointF(18, 13) }));
          } },
        { QStringLiteral("LinkBut"),
          [](QPainter &p) {
              p.setBrush(Qt::NoBrush);
              for (const QPointF centre : { QPointF(6.5, 12.5), QPointF(12.5, 6.5) }) {
                  // The move and the turn add up on the painter, so without save and restore the
                  // second link would be placed relative to the first.
                  p.save();
                  p.translate(centre);
                  // Turns the link along the line between the two centres. These are about 8.5
                  // apart and a link is 11 long, so the links overlap by about 2.5 and look
                  // joined.
                  p.rotate(-45);
                  p.setPen(pen(Navy, 2));
                  p.drawRoundedRect(QRectF(-5.5, -2.75, 11, 5.5), 2.75, 2.75);
                  p.restore();
              }
          } },
        { QStringLiteral("ColorBut"),
          [](QPainter &p) {
              QPainterPath palette;
              palette.addEllipse(QRectF(1.5, 2.5, 16, 14));
              QPainterPath thumb;
              thumb.addEllipse(QRectF(9, 10.5, 4, 4));
              p.setPen(pen(Ink));
              p.setBrush(QColor(0xf0, 0xdc, 0xb0));
              // Subtracting the ellipse cuts a real hole: the button shows through it, and the
              // outline runs round it as well.
              p.drawPath(palette.subtracted(thumb));
              const std::pair<QPointF, QColor> dots[]
                  = { { { 5.5, 7 }, Red },
                      { { 9.5, 5.5 }, QColor(0xf0, 0xd0, 0x00) },
                      { { 13.5, 7 }, QColor(0x20, 0xa0, 0x20) },
                      { { 5.5, 11.5 }, QColor(0x20, 0x40, 0xe0) } };
              for (const auto &[at, colour] : dots) {
                  p.setBrush(colour);
                  // Thinner than the palette's outline, which would weigh too much on dots of
                  // radius 1.8.
                  p.setPen(pen(Ink, 0.6));
                  p.drawEllipse(at, 1.8, 1.8);
              }
          } },
        { QStringLiteral("ImageBut"),
          [](QPainter &p) {
              p.setPen(pen(Ink));
              p.setBrush(QColor(0xa8, 0xd8, 0xff));
              p.drawRect(QRectF(1.5, 3.5, 16, 12));
              p.setPen(Qt::NoPen);
              p.setBrush(QColor(0x20, 0x90, 0x30));
              // Kept between 2 and 17 and down to 15, the inner edge of the frame's outline, so
              // that the hills do not paint over it.
              p.drawPolygon(QPolygonF({ QPointF(2, 15), QPointF(7, 8), QPointF(10, 12),
                                        QPointF(12.5, 9.5), QPointF(17, 15) }));
              p.setBrush(QColor(0xf0, 0xc0, 0x00));
              p.setPen(pen(QColor(0xa0, 0x70, 0x00), 0.6));
              p.drawEllipse(QPointF(13.5, 6.5), 1.8, 1.8);
          } },
        { QStringLiteral("LineBut"),
          [](QPainter &p) {
              textLines(p, { { 3, 3.5, 16, 3.5 }, { 3, 15.5, 12, 15.5 } }, Grey, 1.2);
              // The rule itself, shaded like a browser draws it.
              p.setPen(Qt::NoPen);
              p.setBrush(Ink);
              // The dark band covers 8 to 9.5 and the lighter one below it 9.5 to 11, which gives
              // the rule its relief.
              p.drawRect(QRectF(1, 8, 17, 1.5));
              p.setBrush(QColor(0x90, 0x90, 0x90));
              p.drawRect(QRectF(1, 9.5, 17, 1.5));
          } },
        { QStringLiteral("StripTagsBut"),
          [](QPainter &p) {
              p.setPen(pen(Navy, 2));
              p.setBrush(Qt::NoBrush);
              // The two brackets mirror each other about x 9.5. The red stroke comes after them so
              // that it crosses them out.
              p.drawPolyline(QPolygonF({ QPointF(7.5, 4), QPointF(2, 9.5), QPointF(7.5, 15) }));
              p.drawPolyline(QPolygonF({ QPointF(11.5, 4), QPointF(17, 9.5), QPointF(11.5, 15) }));
              p.setPen(pen(Red, 2));
              p.drawLine(QLineF(2.5, 17.5, 16.5, 1.5));
          } },
        { QStringLiteral("HelpBut"),
          [](QPainter &p) { letters(p, QStringLiteral("?"), Face::Sans, Style::Bold, 17, Navy); } },
        { QStringLiteral("ExtraMenuBut"),
          [](QPainter &p) {
              // A column of further buttons that folds out.
              p.setPen(pen(Ink));
              p.setBrush(QColor(0xe8, 0xe8, 0xe8));
              // The step of 5 leaves 1 between squares 4 wide; the last column ends at 11.5, short
              // of the arrow at 13.
              for (int row = 0; row < 3; ++row) {
                  for (int col = 0; col < 2; ++col)
                      p.drawRect(QRectF(2.5 + col * 5, 2.5 + row * 5, 4, 4));
              }
              p.setPen(Qt::NoPen);
              p.setBrush(Navy);
              p.drawPolygon(QPolygonF({ QPointF(13, 5), QPointF(18, 9.5), QPointF(13, 14) }));
          } },
        { QStringLiteral("DefListBut"),
          [](QPainter &p) {
              // Two short heavy lines for the terms, with thinner indented lines below them for
              // their definitions.
              textLines(p, { { 2, 3, 9, 3 }, { 2, 11, 10, 11 } }, Ink, 2.2);
              textLines(p, { { 6, 7, 17, 7 }, { 6, 15, 17, 15 }, { 6, 18, 14, 18 } }, Navy, 1.4);
          } },
        { QStringLiteral("ListBut"),
          [](QPainter &p) {
              for (const qreal y : { 3.5, 9.5, 15.5 }) {
                  // Has to be set again on each pass: textLines leaves its ink pen behind, which
                  // would outline the next bullet.
                  p.setPen(Qt::NoPen);
                  p.setBrush(Navy);
                  p.drawEllipse(QPointF(3.5, y), 2, 2);
                  textLines(p, { { 7.5, y, 17.5, y } }, Ink, 1.6);
              }
          } },
        { QStringLiteral("FontSizeBut"),
          [](QPainter &p) {
              letters(p, QStringLiteral("A"), Face::Sans, Style::Bold, 16, Ink,
                      QRectF(-1, 0, 13, 19));
              // Its box is centred at 12.5 and not 9.5, which lowers the small letter towards the
              // foot of the large one.
              letters(p, QStringLiteral("A"), Face::Sans, Style::Bold, 9, Ink,
                      QRectF(10, 6, 9, 13));
          } },
        { QStringLiteral("BaseFontBut"),
          [](QPainter &p) {
              // The box ends at 15 and is centred at 7, which lifts the letter to make room for
              // the bar at 14.5.
              letters(p, QStringLiteral("A"), Face::Sans, Style::Bold, 13, Ink,
                      QRectF(0, -1, 19, 16));
              p.setPen(pen(Ink));
              p.setBrush(QColor(0x60, 0x80, 0xc0));
              p.drawRect(QRectF(1.5, 14.5, 16, 3));
          } },
        { QStringLiteral("NobrBut"),
          [](QPainter &p) {
              // Drawn first, so that the red ring and bar lie across it.
              returnArrow(p, Ink, Stroke::Solid, QRectF(4.5, 5, 9.5, 6.5));
              p.setPen(pen(Red, 1.8));
              p.setBrush(Qt::NoBrush);
              p.drawEllipse(QPointF(9.5, 9.5), 7.6, 7.6);
              // Runs 5.3 from the centre along both axes, about 7.5 on the slant, so it just meets
              // the ring of radius 7.6 without sticking out.
              p.drawLine(QLineF(4.2, 4.2, 14.8, 14.8));
          } },
        { QStringLiteral("WbrBut"),
          [](QPainter &p) {
              // A break that the browser may or may not make: the arrow of a line break,
              // dashed.
              returnArrow(p, DarkGreen, Stroke::Dashed, QRectF(2.5, 3, 13.5, 8.5));
          } },
        { QStringLiteral("CiteBut"),
          [](QPainter &p) {
              // A closed book, the cited work.
              p.setPen(pen(Ink));
              p.setBrush(Paper);
              // The pages lie 1 to the right of the cover and 1 below it; as the cover is drawn
              // over them, just a thin edge stays visible there.
              p.drawRect(QRectF(4.5, 2.5, 12, 15));
              p.setBrush(DarkRed);
              p.drawRect(QRectF(3.5, 1.5, 12, 15));
              p.setBrush(QColor(0x60, 0x08, 0x08));
              p.drawRect(QRectF(3.5, 1.5, 2.5, 15));
              textLines(p, { { 8, 6, 13.5, 6 } }, QColor(0xf0, 0xd0, 0x60), 1.5);
          } },
        { QStringLiteral("CommentBut"),
          [](QPainter &p) {
              letters(p, QStringLiteral("<!>"), Face::Mono, Style::Bold, 10, DarkGreen);
          } },
        { QStringLiteral("EmphasisBut"),
          [](QPainter &p) {
              letters(p, QStringLiteral("em"), Face::Serif, Style::Italic, 13, DarkRed,
                      QRectF(-1, 0, 20, 19));
          } },
        { QStringLiteral("StrongBut"),
          [](QPainter &p) {
              letters(p, QStringLiteral("S"), Face::Sans, Style::Bold, 18, DarkRed);
          } },
        { QStringLiteral("SampleBut"),
          [](QPainter &p) {
              // Sample output of a program, on a terminal screen.
              p.setPen(pen(Ink));
              p.setBrush(QColor(0x10, 0x10, 0x10));
              p.drawRect(QRectF(1.5, 2.5, 16, 14));
              // Two strokes form the prompt, and the line after them is the place for input.
              textLines(p, { { 4, 6, 7, 8.5 }, { 7, 8.5, 4, 11 } }, QColor(0x40, 0xe0, 0x40), 1.4);
              textLines(p, { { 9, 12.5, 14, 12.5 } }, QColor(0x40, 0xe0, 0x40), 1.4);
          } },
        { QStringLiteral("VarBut"),
          [](QPainter &p) {
              // Alignment centres the line of text and not the visible shape, and a letter without
              // an ascender sits low in its line. The box is raised by 2 to make up for it.
              letters(p, QStringLiteral("x"), Face::Serif, Style::BoldItalic, 19, Navy,
                      QRectF(0, -2, 19, 19));
          } },
        { QStringLiteral("TTBut"),
          [](QPainter &p) { letters(p, QStringLiteral("Tt"), Face::Mono, Style::Bold, 12, Ink); } },
        { QStringLiteral("ExtendedBut"),
          [](QPainter &p) {
              letters(p, QStringLiteral("\u00e9"), Face::Serif, Style::Bold, 17, Navy,
                      QRectF(0, -1, 19, 19));
          } },
        { QStringLiteral("BlinkBut"),
          [](QPainter &p) {
              QPolygonF star;
              // Sixteen points at steps of 22.5 degrees alternate between the two radii, giving
              // eight rays. The -90 turns the first ray upwards: point 0 is (9.5, 1) and point 1,
              // on the inner radius, is about (10.95, 5.99).
              for (int i = 0; i < 16; ++i) {
                  const qreal radius = i % 2 == 0 ? 8.5 : 3.8;
                  const qreal angle = qDegreesToRadians(i * 22.5 - 90);
                  star << QPointF(9.5 + radius * qCos(angle), 9.5 + radius * qSin(angle));
              }
              p.setPen(pen(QColor(0x90, 0x50, 0x00), 0.9));
              p.setBrush(QColor(0xff, 0xc8, 0x00));
              p.drawPolygon(star);
          } },
        { QStringLiteral("CodeBut"),
          [](QPainter &p) {
              letters(p, QStringLiteral("{}"), Face::Mono, Style::Bold, 15,
                      QColor(0x60, 0x10, 0x80));
          } },
    };
    return all;
}

// Runs a painter at the given pixel density. The picture keeps its logical size while its pixels
// grow with the ratio, so ratio 2 gives twice GlyphSize in both directions.
QPixmap render(const Painter &paint, qreal ratio)
{
    QPixmap pixmap(qRound(GlyphSize * ratio), qRound(GlyphSize * ratio));
    // Must be set before the QPainter is opened, which takes its scale from it; the painters can
    // then use the same coordinates at any ratio.
    pixmap.setDevicePixelRatio(ratio);
    // A new pixmap has undefined contents, so it has to be cleared before shapes that leave parts
    // of it open are drawn.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    paint(p);
    return pixmap;
}

} // namespace

// An unknown name gives a null icon. The icon is drawn anew on each call and is not kept here.
QIcon glyphFor(const QString &buttonName)
{
    const auto &all = glyphs();
    const auto found = std::ranges::find(all, buttonName, &Glyph::name);
    if (found == all.end())
        return {};
    QIcon icon;
    icon.addPixmap(render(found->paint, 1));
    // With both densities in the icon Qt can take the sharper one on a high-resolution screen and
    // need not enlarge the small one.
    icon.addPixmap(render(found->paint, 2));
    return icon;
}

// Gives the keys that glyphFor accepts, in the order of the table.
QStringList glyphNames()
{
    QStringList names;
    for (const Glyph &glyph : glyphs())
        names.append(glyph.name);
    return names;
}
