// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowArrangement.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>

namespace WindowArrangement {
namespace {

// Splits length into parts pieces that differ by at most one; the later pieces are longer.
QList<int> split(int length, int parts)
{
    QList<int> pieces;
    for (int i = 0; i < parts; ++i)
        pieces << (length * (i + 1)) / parts - (length * i) / parts;
    return pieces;
}

// The number of windows in one round of the cascade.
int roundLength(const QRect &area, int step)
{
    if (step <= 0)
        return 1;
    const int steps = qMin(area.width(), area.height()) / 2 / step;
    return steps + 1;
}

QList<QMdiSubWindow *> arrangedWindows(const QMdiArea &area)
{
    QList<QMdiSubWindow *> windows;
    for (auto *window : area.subWindowList(QMdiArea::CreationOrder)) {
        if (window->isVisible() && !window->isMinimized())
            windows << window;
    }
    if (QMdiSubWindow *active = area.activeSubWindow(); windows.removeOne(active))
        windows.prepend(active);
    return windows;
}

// The part of the page area above the minimised pages' row.
QRect arrangedArea(const QMdiArea &area)
{
    int iconRow = 0;
    for (auto *window : area.subWindowList()) {
        if (window->isVisible() && window->isMinimized())
            iconRow = qMax(iconRow, window->height());
    }
    return area.viewport()->rect().adjusted(0, 0, 0, -iconRow);
}

// A cascade step: a window's title bar and frame, so each title shows below the one before.
int stepOf(const QMdiArea &area)
{
    const QStyle *style = area.style();
    return style->pixelMetric(QStyle::PM_TitleBarHeight)
        + style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
}

// The least height at which a page still shows its title bar, a line of its text and its
// horizontal scroll bar.
int usableHeight(const QMdiArea &area)
{
    const QStyle *style = area.style();
    return stepOf(area) + style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth)
        + area.fontMetrics().height() + style->pixelMetric(QStyle::PM_ScrollBarExtent) + 12;
}

void setGeometries(const QList<QMdiSubWindow *> &windows, const QList<QRect> &rects)
{
    for (qsizetype i = 0; i < windows.size() && i < rects.size(); ++i) {
        if (windows.at(i)->isMaximized())
            windows.at(i)->showNormal();
        windows.at(i)->setGeometry(rects.at(i));
    }
}

} // namespace

QList<QRect> tile(const QRect &area, int count, int minHeight)
{
    QList<QRect> rects;
    if (count <= 0 || area.isEmpty())
        return rects;
    const int rowsThatFit = qMax(1, area.height() / qMax(1, minHeight));
    const int columns = qMin((count + rowsThatFit - 1) / rowsThatFit, qMax(1, area.width()));
    const QList<int> perColumn = split(count, columns);
    const QList<int> widths = split(area.width(), columns);
    int x = area.left();
    for (int c = 0; c < columns; ++c) {
        int y = area.top();
        for (int height : split(area.height(), perColumn.at(c))) {
            rects << QRect(x, y, widths.at(c), height);
            y += height;
        }
        x += widths.at(c);
    }
    return rects;
}

QList<QRect> cascade(const QRect &area, int count, int step)
{
    QList<QRect> rects;
    if (count <= 0 || area.isEmpty())
        return rects;
    const int round = qMin(count, roundLength(area, step));
    const QSize size(area.width() - (round - 1) * step, area.height() - (round - 1) * step);
    for (int i = 0; i < count; ++i) {
        const int offset = (i % round) * step;
        rects << QRect(area.topLeft() + QPoint(offset, offset), size);
    }
    return rects;
}

QRect place(const QRect &area, const QSize &size, int index, int step)
{
    const QSize fitting = size.boundedTo(area.size());
    const int offset = (qMax(0, index) % roundLength(area, step)) * step;
    const int x = qMin(offset, area.width() - fitting.width());
    const int y = qMin(offset, area.height() - fitting.height());
    return QRect(area.topLeft() + QPoint(x, y), fitting);
}

QList<int> listedInMenu(int count, int active)
{
    QList<int> listed;
    for (int i = 0; i < qMin(count, MenuWindows); ++i)
        listed << i;
    if (active >= MenuWindows && active < count)
        listed.last() = active;
    return listed;
}

void tile(QMdiArea &area)
{
    const QList<QMdiSubWindow *> windows = arrangedWindows(area);
    setGeometries(windows, tile(arrangedArea(area), int(windows.size()), usableHeight(area)));
}

void cascade(QMdiArea &area)
{
    QList<QMdiSubWindow *> windows = arrangedWindows(area);
    if (windows.isEmpty())
        return;
    // The active page ends on top, the others below it in the order they were opened.
    windows.append(windows.takeFirst());
    setGeometries(windows, cascade(arrangedArea(area), int(windows.size()), stepOf(area)));
    for (auto *window : windows)
        window->raise();
}

void place(QMdiArea &area, QMdiSubWindow &window)
{
    const qsizetype before = area.subWindowList().size() - 1;
    window.setGeometry(place(area.viewport()->rect(), window.size(), int(before), stepOf(area)));
}

} // namespace WindowArrangement
