// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ColourContrast.h"

#include <cmath>

namespace ColourContrast {

namespace {
double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}
} // namespace

double luminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF())
        + 0.0722 * linear(rgb.blueF());
}

double ratio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

bool isDark(const QColor &colour)
{
    // Dark where white on it reads better than black.
    return ratio(colour, Qt::white) > ratio(colour, Qt::black);
}

QColor readableOn(const QColor &colour, const QColor &background, double minimum)
{
    if (ratio(colour, background) >= minimum)
        return colour;
    const bool lighten = isDark(background);
    const QColor hsl = colour.toHsl();
    // Lightness in small steps keeps the hue and comes no further than needed; the end of
    // the scale (white or black) always reaches any minimum up to 21 on a background dark or
    // light enough, and is the best there is otherwise.
    constexpr int Steps = 100;
    const double from = hsl.lightnessF();
    const double to = lighten ? 1.0 : 0.0;
    QColor moved = colour;
    for (int step = 1; step <= Steps; ++step) {
        const double lightness = from + (to - from) * step / Steps;
        moved
            = QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), float(lightness), hsl.alphaF())
                  .toRgb();
        if (ratio(moved, background) >= minimum)
            break;
    }
    return moved;
}

} // namespace ColourContrast
