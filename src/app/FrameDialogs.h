// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/DialogSet.h"

#include <QTimer>

// Every dialog of the program, with the frame as their parent, in their fixed order; each
// keeps the values the user last gave it until the frame goes. They are made one at a time
// once the frame has been painted, or at once when a command asks for one sooner.
class FrameDialogs : public DialogSet
{
public:
    explicit FrameDialogs(QWidget *frame);

    // Starts making the dialogs not yet made, one per step of the event loop's timer.
    void buildAfterFirstPaint();

private:
    QTimer buildTimer;
};
