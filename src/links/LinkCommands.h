// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pages/PageCommand.h"

#include <span>

// The commands that make anchors and links.
std::span<const PageCommand> linkCommands();
