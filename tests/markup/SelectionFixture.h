// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TestMain.h"
#include "app/MainWindow.h"
#include "pages/PageWindow.h"
#include "platform/Memo.h"

#include <QAction>
#include <QMdiArea>
#include <QMenu>
#include <QStringList>

// A page of the frame holding text with the given selection, made the active page so the
// toolbar acts on it. Its popup and memo are the real ones.
inline PageWindow *openPage(const QString &text, qsizetype selStart = 0, qsizetype selLength = 0)
{
    auto *page = testFrame().newPage();
    testFrame().mdiArea()->setActiveSubWindow(page->subWindow());
    page->memo->setMemoText(text);
    page->memo->setModified(false);
    page->memo->setSelectionStart(selStart);
    page->memo->setSelectionLength(selLength);
    return page;
}

inline void closeTestPage(PageWindow *page)
{
    page->memo->setModified(false);
    page->closePage();
}

// The names of the popup's items that show, top to bottom.
inline QStringList visibleItems(const PageWindow &page)
{
    QStringList names;
    for (const QAction *item : page.popupMenu->actions()) {
        if (item->isVisible())
            names << item->objectName();
    }
    return names;
}

inline QStringList allItems(const PageWindow &page)
{
    QStringList names;
    for (const QAction *item : page.popupMenu->actions())
        names << item->objectName();
    return names;
}

inline QAction *popupItem(const PageWindow &page, const QString &name)
{
    for (QAction *item : page.popupMenu->actions()) {
        if (item->objectName() == name)
            return item;
    }
    return nullptr;
}

inline const QStringList &fixedItems()
{
    static const QStringList names { "fixedItemsSeparator", "savePageItem", "closePageItem",
                                     "openNewItem", "saveAsItem" };
    return names;
}
