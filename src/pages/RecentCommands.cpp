// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/RecentCommands.h"

#include "pages/PageWindow.h"

#include <QAction>
#include <QMenu>

namespace {

// The separator and the four file items always hold the last places of the popup.
constexpr qsizetype FixedItems = 5;
// At most this many command items show at the top of the popup.
constexpr qsizetype RecentItems = 5;

} // namespace

qsizetype findMenuItem(const PageWindow &page, const QString &itemName)
{
    // The four file items are never searched; the separator before them is.
    const QList<QAction *> items = page.popupMenu->actions();
    const qsizetype last = items.size() - FixedItems + 1;
    for (qsizetype position = 0; position < last; ++position) {
        if (items.at(position)->objectName() == itemName)
            return position;
    }
    return -1;
}

void promoteMenuItem(PageWindow &page, const PageCommand &command)
{
    QMenu &menu = *page.popupMenu;
    QAction *item = page.popupItem(command);
    // Only command items take part in the recently used list: a command without one leaves
    // the popup as it is.
    if (!item || item->isVisible())
        return;
    const qsizetype firstFixed = menu.actions().size() - FixedItems;
    item->setVisible(true);
    menu.removeAction(item);
    menu.insertAction(menu.actions().value(0), item);

    // The visible command items form one run at the top, so the item pushed to this place is
    // the oldest of six.
    if (RecentItems < firstFixed) {
        QAction *pushedOut = menu.actions().at(RecentItems);
        if (pushedOut->isVisible())
            pushedOut->setVisible(false);
    }
}
