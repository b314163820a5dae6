// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QSize>
#include <functional>

class QPainter;

// Draws a picture in logical coordinates of the icon's size.
using IconPainter = std::function<void(QPainter &painter)>;

// An icon drawn in code when a screen first asks for it, at that screen's pixel size, so it
// is sharp at any device pixel ratio and costs nothing until it is shown. Each size, mode and
// button face is drawn once. The pictures are drawn for a light face; on a dark one each part
// keeps its contrast on the other side (dark outlines turn light). The disabled look is grey
// and faded but keeps 3:1 where the picture had it; the selected look is the style's.
QIcon drawnIcon(IconPainter paint, QSize logicalSize);
