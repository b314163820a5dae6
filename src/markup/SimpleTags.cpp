// SPDX-License-Identifier: GPL-3.0-or-later
#include "markup/SimpleTags.h"

#include "markup/Wrap.h"
#include "pages/PageWindow.h"
#include "platform/Memo.h"

// Inserts a command's tags through wrapSelection, then promotes its menu item; a row whose
// closeTag is null passes an empty closing string, for which wrapSelection skips its second
// insertion.
void insertSimpleTag(PageWindow &page, const PageCommand &command, Qt::MouseButton)
{
    const bool wraps = command.closeTag != nullptr;
    if (wraps && page.memo->selectionLength() <= 0)
        return;
    wrapSelection(page, QString::fromLatin1(command.openTag),
                  wraps ? QString::fromLatin1(command.closeTag) : QString());
    promoteMenuItem(page, command);
}
