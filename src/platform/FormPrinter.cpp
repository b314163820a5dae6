// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FormPrinter.h"

#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QWidget>

namespace FormPrinter {

bool print(QWidget &form, QPrinter &printer)
{
    const QPixmap picture = form.grab();
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // Logical units become printer units: at 96 dpi on screen and 1200 on the printer, a form 200
    // wide prints 2500 wide.
    const qreal scaleX = qreal(printer.logicalDpiX()) / form.logicalDpiX();
    const qreal scaleY = qreal(printer.logicalDpiY()) / form.logicalDpiY();
    const QSizeF size = picture.deviceIndependentSize();
    // The source rectangle is in device pixels, unlike size, so a high-density screen adds detail
    // without enlarging the print.
    painter.drawPixmap(QRectF(0, 0, size.width() * scaleX, size.height() * scaleY), picture,
                       QRectF(picture.rect()));
    return painter.end();
}

} // namespace FormPrinter
