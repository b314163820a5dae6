#pragma once

#include <QIcon>
#include <QString>
#include <QStringList>

// The pictures of the toolbar and extra-panel buttons, drawn in code at 19 by 19 pixels
// (and twice that for high-density screens). An unknown button name gives a null icon.
QIcon glyphFor(const QString &buttonName);

// The names of the buttons that have a glyph, in toolbar order and then extra-panel order.
QStringList glyphNames();

inline constexpr int GlyphSize = 19;
