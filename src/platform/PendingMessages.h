// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace Platform {

// Lets the event loop dispatch what is waiting (timers, paints), but no user input, so a
// long operation stays responsive while nothing can close a page or change its text
// underneath it. Cheap to call often: it dispatches at most every few milliseconds.
void dispatchPendingMessages();

} // namespace Platform
