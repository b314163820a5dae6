// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// The settings every page of a run shares, with their defaults. The frame owns one and hands
// it to its pages and their memos; nothing of it is stored between runs.
struct PageSettings
{
    // The memo's tab stops, every this many columns; a line's width in columns counts a tab
    // to the next stop.
    int tabWidth = 8;
    // A page larger than this many bytes opens uncoloured: colouring it would slow every
    // scroll and edit.
    qsizetype colouringSizeLimit = qsizetype(5) << 20;
    // A line is coloured again from its start on every edit in it, so a page with a line
    // wider than this many columns (minified markup) opens uncoloured too.
    qsizetype longLineLimit = 20000;
    // The save reminder comes up after this many focused minutes of editing without a save.
    int saveReminderMinutes = 15;
};
