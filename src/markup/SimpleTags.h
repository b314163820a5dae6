// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <Qt>

class PageWindow;
struct PageCommand;

// The operation of the simple commands, whose rows carry their tags: it wraps the selection
// in the opening and closing tag, or puts a lone opening tag in front of the selection.
// Wrapping needs a selection: without one, text, selection and popup stay as they are.
void insertSimpleTag(PageWindow &page, const PageCommand &command, Qt::MouseButton button);
