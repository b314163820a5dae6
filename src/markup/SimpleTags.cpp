#include "markup/SimpleTags.h"

#include "markup/Wrap.h"
#include "pages/PageWindow.h"
#include "platform/Memo.h"

void InsertSimpleTag(PageWindow &page, const PageCommand &command, Qt::MouseButton)
{
    const bool wraps = command.closeTag != nullptr;
    if (wraps && page.SourcePage->SelLength() <= 0)
        return;
    WrapSelection(page, QString::fromLatin1(command.openTag),
                  wraps ? QString::fromLatin1(command.closeTag) : QString());
    PromoteMenuItem(page, command);
}
