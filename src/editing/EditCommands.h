#pragma once

#include "editing/Search.h"

#include <QString>

class Memo;

// The Edit menu's search and go-to-line commands on a page's memo. Each returns the note
// for the status line, empty when there is nothing to say.
namespace Editing {

QString FindText(Memo &memo);
QString ReplaceText(Memo &memo);
// Goes on with the last search; with nothing searched yet it asks what to find.
QString FindAgain(Memo &memo, SearchDirection direction);
// Puts the caret at the start of the line the user names.
void GoToLine(Memo &memo);

} // namespace Editing
