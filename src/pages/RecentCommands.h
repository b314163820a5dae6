// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class PageWindow;
struct PageCommand;

// The page's popup menu as a short list of recently used commands: the command items stand
// hidden in the table's order until used, the newest on top, at most five showing.

// Position of the command item named itemName in the page's popup menu, or -1.
qsizetype findMenuItem(const PageWindow &page, const QString &itemName);

// Shows the command's item on top of the popup unless it is already showing; at most five
// command items show at a time.
void promoteMenuItem(PageWindow &page, const PageCommand &command);
