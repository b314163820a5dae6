// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SpeedButton.h"

#include <QMouseEvent>

SpeedButton::SpeedButton(QWidget *parent) : QToolButton(parent)
{
    setFixedSize(25, 25);
    setIconSize(QSize(19, 19));
    // A click leaves the keyboard focus where it was, for instance in the text being edited.
    setFocusPolicy(Qt::NoFocus);
    setAutoRaise(false);
}

void SpeedButton::setGroupIndex(int index)
{
    group = index;
    setCheckable(index > 0);
}

void SpeedButton::setDown(bool down)
{
    if (group <= 0)
        return;
    // Mates are put up with setChecked() directly. Putting a button up leaves them alone, so a
    // group can end with none down.
    setChecked(down);
    if (down) {
        for (auto *mate : groupMates())
            mate->setChecked(false);
    }
}

void SpeedButton::setHint(const QString &hint)
{
    setStatusTip(hint);
    setAccessibleName(hint);
}

QList<SpeedButton *> SpeedButton::groupMates() const
{
    QList<SpeedButton *> mates;
    if (!parentWidget() || group <= 0)
        return mates;
    for (auto *button : parentWidget()->findChildren<SpeedButton *>(Qt::FindDirectChildrenOnly)) {
        if (button != this && button->group == group)
            mates.append(button);
    }
    return mates;
}

// Replaces the plain toggle on a click: a down button stays down unless all-up is allowed. Without
// a group, setDown() returns at once.
void SpeedButton::nextCheckState()
{
    if (isChecked()) {
        if (allUpAllowed)
            setChecked(false);
    } else {
        setDown(true);
    }
}

void SpeedButton::mousePressEvent(QMouseEvent *event)
{
    pressedButtons |= event->button();
    QToolButton::mousePressEvent(event);
}

void SpeedButton::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasPressed = pressedButtons.testFlag(event->button());
    // Cleared before the base class handles the release, which may emit clicked(); mouseUp follows
    // that. The release position is not checked, so letting go outside the button counts too.
    pressedButtons &= ~event->button();
    QToolButton::mouseReleaseEvent(event);
    if (wasPressed)
        Q_EMIT mouseUp(event->button());
}
