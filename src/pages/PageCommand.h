// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/GlyphPainting.h"

#include <QList>
#include <Qt>

class PageWindow;
struct PageCommand;

// A page operation: the page it acts on, the command that runs it, and the mouse button that
// was released (the popup items and the plain buttons pass the left one).
using PageOperation
    = void (*)(PageWindow &page, const PageCommand &command, Qt::MouseButton button);

// Where a command's button sits: at x on the toolbar, or in a cell (row × 2 + column) of the
// two-column extra panel.
enum class ButtonBar { SpeedBar, ExtraPanel };
// The page group is enabled while a page is open, the selection group while the active page
// has a selection.
enum class EnableGroup { Page, Selection };
// A mouse-up button acts on the release of any mouse button and hands that button on.
enum class Trigger { Click, MouseUp };

// Everything the frame and the page need to offer one command: its popup item, its button
// with hint and picture, and what it does. Each command folder exports its rows; the program
// assembles them into one table that the frame and every page are handed.
struct PageCommand
{
    // The popup item; null for a command that has a button only.
    const char *item = nullptr;
    const char *caption = nullptr;
    const char *button = nullptr;
    const char *hint = nullptr;
    ButtonBar bar = ButtonBar::SpeedBar;
    int place = 0;
    EnableGroup group = EnableGroup::Page;
    // Extra-panel buttons that are enabled before any page exists (the panel is hidden then).
    bool startsEnabled = false;
    Trigger trigger = Trigger::Click;
    PageOperation operation = nullptr;
    // The tags of the simple commands that wrap the selection or put one tag before it.
    const char *openTag = nullptr;
    const char *closeTag = nullptr;
    GlyphPainter glyph = nullptr;
};

// The whole table in popup order; commands without a popup item come last.
using CommandTable = QList<const PageCommand *>;
