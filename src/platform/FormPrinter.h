// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QPrinter;
class QWidget;

namespace FormPrinter {

// Prints the picture of form, as the screen shows it, on one page at its top left corner,
// scaled by the printer's resolution over the screen's. False when printing could not start.
bool print(QWidget &form, QPrinter &printer);

} // namespace FormPrinter
