// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/DialogSet.h"

// Every dialog of the program, with the frame as their parent, in their fixed order; each
// keeps the values the user last gave it until the frame goes. Each is made when a command
// first asks for it: most runs open few of them, and one takes a few milliseconds to make.
class FrameDialogs : public DialogSet
{
public:
    explicit FrameDialogs(QWidget *frame);
};
