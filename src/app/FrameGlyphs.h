// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QString>

// The pictures of the frame's own buttons (New, Open, Save, Close, Save All, Help and the
// extra-panel switch); each command's button has its picture in its row. An unknown name
// gives a null icon.
QIcon frameGlyph(const QString &buttonName);
