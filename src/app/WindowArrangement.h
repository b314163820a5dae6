// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QRect>

class QMdiArea;
class QMdiSubWindow;

// Where the Window commands put the page windows inside the page area. Every rectangle lies
// wholly inside the area, whatever the number of windows, so arranging never makes the
// frame grow.
namespace WindowArrangement {

// One above the other at the full width of the area while each window gets at least
// minHeight; beyond that, in the fewest columns that give each window that height, the
// later columns taking the extra window of an uneven split.
QList<QRect> tile(const QRect &area, int count, int minHeight);

// Each window one step to the right of and below the one before, all of one size: the area
// less the steps of one round. A round keeps that size at half the area or more;
// the window after a full round starts again at the top left.
QList<QRect> cascade(const QRect &area, int count, int step);

// A new window of size, the index-th window open: at its place in the cascade, moved back
// and, where the area is smaller than size, made smaller so it lies wholly in the area.
QRect place(const QRect &area, const QSize &size, int index, int step);

// The Window menu lists at most this many pages, numbered 1 to 9.
constexpr int MenuWindows = 9;
// The indexes of the pages the Window menu lists, of count open pages: the first nine, with
// the active one in the ninth place when it comes later.
QList<int> listedInMenu(int count, int active);

// The same rules applied to the page windows of area. Tile and Cascade arrange the windows
// that are not minimised, above the row of those that are, the active one first in the tile
// and on top of the cascade; Place puts a window just made where the next cascade step is.
void tile(QMdiArea &area);
void cascade(QMdiArea &area);
void place(QMdiArea &area, QMdiSubWindow &window);

} // namespace WindowArrangement
