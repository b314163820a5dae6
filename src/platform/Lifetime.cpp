// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Lifetime.h"

#include <vector>

namespace Lifetime {
namespace {
// Each list is built on the first call, so a unit can register a step from a static initialiser
// whatever order the units are initialised in.
std::vector<Step> &startSteps()
{
    static std::vector<Step> steps;
    return steps;
}
std::vector<Step> &endSteps()
{
    static std::vector<Step> steps;
    return steps;
}
} // namespace

void addStartStep(Step step)
{
    startSteps().push_back(std::move(step));
}

void addEndStep(Step step)
{
    endSteps().push_back(std::move(step));
}

void runStartSteps()
{
    // A start step may register further start or end steps.
    for (std::size_t i = 0; i < startSteps().size(); ++i)
        startSteps()[i]();
    startSteps().clear();
}

void runEndSteps()
{
    // The steps are taken out first: an end step registered while these run goes into the emptied
    // list and waits for another call.
    auto steps = std::move(endSteps());
    endSteps().clear();
    for (auto it = steps.rbegin(); it != steps.rend(); ++it)
        (*it)();
}

} // namespace Lifetime
