// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class PageHost;
class PageWindow;

// Going from a line of a site tool's results to the page it names.
namespace SitePlaces {

// The open page of path, or null.
PageWindow *openPageOf(PageHost &frame, const QString &path);

// Shows the page of path, opening it the way Open does when it is not open yet, with the
// caret at line and column (counting from 1) and length characters from there selected.
void show(PageHost &frame, const QString &path, int line, int column, int length = 0);

} // namespace SitePlaces
