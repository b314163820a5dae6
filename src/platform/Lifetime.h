// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

// Steps of units that keep state for the whole run: start steps run before the first form
// is made, end steps after the event loop has ended, the last registered first.
namespace Lifetime {

using Step = std::function<void()>;

void addStartStep(Step step);
void addEndStep(Step step);
void runStartSteps();
void runEndSteps();

} // namespace Lifetime
