// SPDX-License-Identifier: GPL-3.0-or-later
#include "inserts/AlignmentPictures.h"

#include <QPainter>

namespace {

const QColor Paper(Qt::white);
const QColor TextInk(0x40, 0x40, 0x40);
const QColor Picture(0x30, 0x70, 0xd0);
const QColor Level(0xd0, 0x20, 0x20);

// A word of "letters" standing on baseline: x-height 5, with an ascender and a descender so
// that the text's top and bottom can be told from its middle.
void drawWord(QPainter &p, qreal x, qreal width, qreal baseline)
{
    p.fillRect(QRectF(x, baseline - 5, width, 5), TextInk);
    p.fillRect(QRectF(x + 1, baseline - 8, 1.5, 3), TextInk);
    p.fillRect(QRectF(x + width - 2.5, baseline, 1.5, 2.5), TextInk);
}

// Text flowing round a picture that stands at one margin.
void drawFloating(QPainter &p, bool atLeft)
{
    const QRectF box(atLeft ? 2 : 18, 3, 12, 14);
    p.fillRect(box, Picture);
    const qreal textLeft = atLeft ? 16 : 2;
    for (int row = 0; row < 5; ++row) {
        const qreal y = 4 + row * 5.5;
        const bool beside = y < box.bottom();
        const qreal left = beside ? textLeft : 2;
        const qreal right = beside ? textLeft + 14 : 30;
        p.fillRect(QRectF(left, y, right - left, 2.5), TextInk);
    }
}

// A line of text with the picture placed so that its edge or middle meets the level that
// the alignment names, the level marked across the picture.
void drawInline(QPainter &p, qreal pictureTop, qreal level)
{
    constexpr qreal Baseline = 20;
    drawWord(p, 2, 7, Baseline);
    p.fillRect(QRectF(11, pictureTop, 10, 12), Picture);
    drawWord(p, 23, 7, Baseline);
    p.setPen(QPen(Level, 1, Qt::DotLine));
    p.drawLine(QPointF(0, level + 0.5), QPointF(32, level + 0.5));
}

} // namespace

QPixmap alignmentPicture(int alignment)
{
    QPixmap picture(32, 32);
    picture.fill(Paper);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing, false);
    constexpr qreal Baseline = 20;
    switch (alignment) {
    case 0: // Left
        drawFloating(p, true);
        break;
    case 1: // Right
        drawFloating(p, false);
        break;
    case 2: // Top: level with the tallest thing in the line
        drawInline(p, Baseline - 14, Baseline - 14);
        p.fillRect(QRectF(28, Baseline - 14, 2, 14), TextInk);
        break;
    case 3: // Text Top: level with the top of the tallest letters
        drawInline(p, Baseline - 8, Baseline - 8);
        break;
    case 4: // Middle: the picture's middle on the baseline
        drawInline(p, Baseline - 6, Baseline);
        break;
    case 5: // Absolute Middle: the picture's middle on the middle of the text
        drawInline(p, Baseline - 9.5, Baseline - 3.5);
        break;
    case 7: // Absolute Bottom: the picture's bottom with the descenders
        drawInline(p, Baseline + 2.5 - 12, Baseline + 2.5);
        break;
    default: // Baseline and Bottom, the browsers' own choice: the bottom on the baseline
        drawInline(p, Baseline - 12, Baseline);
        break;
    }
    return picture;
}
