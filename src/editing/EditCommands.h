// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class GoToLineDialog;
class Memo;

// The Edit menu's go-to-line command on a page's memo, with the frame's dialog it asks
// through.
namespace Editing {

// Puts the caret at the start of the line the user names.
void goToLine(GoToLineDialog &dialog, Memo &memo);

} // namespace Editing
