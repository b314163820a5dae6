// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

// How well one colour reads on another, by the measure of the Web Content Accessibility
// Guidelines (WCAG 2), and colours moved just far enough to read: markup on the page's paper,
// pictures on a button's face. Qt has no such measure, so it is written here.
namespace ColourContrast {

// Text needs this much against its background, large shapes and pictures this much.
inline constexpr double TextMinimum = 4.5;
inline constexpr double GraphicMinimum = 3.0;

// The colour's relative luminance, 0 for black to 1 for white.
double luminance(const QColor &colour);
// The contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double ratio(const QColor &a, const QColor &b);
bool isDark(const QColor &colour);

// The colour of the same hue, made lighter on a dark background and darker on a light one
// until it reaches minimum against background; unchanged when it already does.
QColor readableOn(const QColor &colour, const QColor &background, double minimum);

} // namespace ColourContrast
