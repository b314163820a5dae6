// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QIcon>
#include <QLineF>
#include <QList>
#include <QPen>
#include <QRectF>
#include <QString>

class QPainter;

// The pictures of the toolbar and extra-panel buttons are drawn in code on a 19 by 19 grid,
// at the pixel size of the screen that shows them. Each command draws its own with these
// strokes.
inline constexpr int GlyphSize = 19;
using GlyphPainter = void (*)(QPainter &painter);

// The picture as an icon, drawn when first shown at the density of its screen.
QIcon glyphIcon(GlyphPainter paint);

namespace GlyphPainting {

// Dark outlines everywhere, so that the greyed picture of a disabled button still reads.
inline const QColor Ink(0x20, 0x20, 0x20);
inline const QColor Navy(0x10, 0x28, 0x80);
inline const QColor darkRed(0xa0, 0x10, 0x10);
inline const QColor Red(0xd8, 0x20, 0x20);
inline const QColor darkGreen(0x10, 0x70, 0x20);
inline const QColor Paper(0xff, 0xff, 0xff);
inline const QColor Folder(0xf0, 0xc8, 0x40);
inline const QColor FolderBack(0xc8, 0x98, 0x20);
inline const QColor Grey(0x80, 0x80, 0x80);

enum class Face { Serif, Sans, Mono };
enum class Style { Plain, Bold, Italic, BoldItalic };
enum class Stroke { Solid, Dashed };

QPen pen(const QColor &color, qreal width = 1.0);
void letters(QPainter &p, const QString &text, Face face, Style style, int pixelSize,
             const QColor &color, const QRectF &box = QRectF(0, 0, GlyphSize, GlyphSize));
// A sheet of paper with its top right corner folded over.
void sheet(QPainter &p, const QRectF &r, qreal fold = 4);
void floppy(QPainter &p, const QRectF &r);
// A line end that turns back to the start of the next line.
void returnArrow(QPainter &p, const QColor &color, Stroke style, const QRectF &r);
void textLines(QPainter &p, const QList<QLineF> &lines, const QColor &color, qreal width = 1.6);

} // namespace GlyphPainting
