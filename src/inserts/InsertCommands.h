// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pages/PageCommand.h"

#include <span>

// The commands that insert images, ruled lines, lists and the page colours.
std::span<const PageCommand> insertCommands();
