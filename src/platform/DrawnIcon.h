#pragma once

#include <QIcon>
#include <QSize>
#include <functional>

class QPainter;

// Draws a picture in logical coordinates of the icon's size.
using IconPainter = std::function<void(QPainter &painter)>;

// An icon drawn in code when a screen first asks for it, at that screen's pixel size, so it
// is sharp at any device pixel ratio and costs nothing until it is shown. Each size and mode
// is drawn once; the disabled and selected looks are the style's.
QIcon drawnIcon(IconPainter paint, QSize logicalSize);
