#pragma once

#include "pages/PageCommand.h"

#include <span>

// The markup commands: simple tags, headings and breaks, font sizes, extended characters and strip
// tags.
std::span<const PageCommand> markupCommands();
