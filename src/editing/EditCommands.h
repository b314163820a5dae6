// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editing/Search.h"

#include <QString>

class FindDialog;
class GoToLineDialog;
class Memo;

// The Edit menu's search and go-to-line commands on a page's memo, each with the frame's
// dialog it asks through. Each returns the note for the status line, empty when there is
// nothing to say.
namespace Editing {

QString findText(FindDialog &dialog, Memo &memo);
QString replaceText(FindDialog &dialog, Memo &memo);
// Goes on with the last search; with nothing searched yet it asks what to find.
QString findAgain(FindDialog &dialog, Memo &memo, SearchDirection direction);
// Puts the caret at the start of the line the user names.
void goToLine(GoToLineDialog &dialog, Memo &memo);

} // namespace Editing
