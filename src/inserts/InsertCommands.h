#pragma once

#include "pages/PageCommand.h"

#include <span>

// The commands that insert images, ruled lines, lists and the page colours.
std::span<const PageCommand> insertCommands();
