// SPDX-License-Identifier: GPL-3.0-or-later
#include "site/SitePlaces.h"

#include "pages/FileCommands.h"
#include "pages/FilePaths.h"
#include "pages/PageHost.h"
#include "pages/PageWindow.h"
#include "platform/Memo.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

namespace SitePlaces {

// Takes the user from a result to its place in a page. show looks for the page with openPageOf,
// opens the file if there is none, then activates the window and selects the place in its memo.
// Pages without a file name never match.
PageWindow *openPageOf(PageHost &frame, const QString &path)
{
    for (PageWindow *page : frame.pages()) {
        if (!page->fileName.isEmpty() && FilePaths::sameFile(page->fileName, path))
            return page;
    }
    return nullptr;
}

void show(PageHost &frame, const QString &path, int line, int column, int length)
{
    PageWindow *page = openPageOf(frame, path);
    if (!page) {
        FileCommands::openNamedFile(frame, path);
        // The open page is looked up again; if there still is none, the file was not opened and
        // the frame is left as it is.
        page = openPageOf(frame, path);
        if (!page)
            return;
    }
    frame.mdiArea()->setActiveSubWindow(page->subWindow());
    Memo &memo = *page->memo;
    if (line >= 1 && line <= memo.lineCount()) {
        const qsizetype lineLength = memo.lineText(line - 1).size();
        // The page may have changed since it was scanned, so the place is kept within its line: in
        // a line of 10 characters, column 15 gives offset 10, the line's end, and the length
        // becomes 0.
        const qsizetype at = std::clamp<qsizetype>(column - 1, 0, lineLength);
        memo.setSelectionStart(memo.lineIndex(line - 1) + at);
        memo.setSelectionLength(std::min<qsizetype>(length, lineLength - at));
        memo.ensureSelectionVisible();
    }
    memo.setFocus();
    page->refreshStatus();
    frame.updateEditMenus();
}

} // namespace SitePlaces
