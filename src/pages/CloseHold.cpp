// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/CloseHold.h"

#include "pages/PageHost.h"
#include "pages/PageWindow.h"

#include <QEvent>
#include <QMdiSubWindow>

// Holds the page, its subwindow and the frame window open for as long as this object lives; null
// ones are skipped.
CloseHold::CloseHold(PageWindow &page) : held { &page, page.subWindow(), page.host().frameWindow() }
{
    for (QObject *target : held) {
        if (target)
            target->installEventFilter(this);
    }
}

CloseHold::~CloseHold()
{
    for (QObject *target : held) {
        if (target)
            target->removeEventFilter(this);
    }
}

// Returning true keeps the close event from the target's own handler; other events pass.
bool CloseHold::eventFilter(QObject *, QEvent *event)
{
    if (event->type() != QEvent::Close)
        return false;
    event->ignore();
    return true;
}
