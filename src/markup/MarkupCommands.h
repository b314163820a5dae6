// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pages/PageCommand.h"

#include <span>

// The markup commands: simple tags, headings and breaks, font sizes, extended characters and strip
// tags.
std::span<const PageCommand> markupCommands();
