// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/DialogSet.h"

// Every dialog of the program, made once with the frame as their parent, in their fixed order;
// each keeps the values the user last gave it until the frame goes.
class FrameDialogs : public DialogSet
{
public:
    explicit FrameDialogs(QWidget *frame);
};
