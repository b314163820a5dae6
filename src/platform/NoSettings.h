// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program keeps nothing between runs. Qt's own dialogs do keep things: the file dialog
// reads and writes its folder history, and the print dialog's file chooser its last file, in
// the settings file of the organisation "QtProject". Called before any dialog is made, this
// points every settings file of the run at a place where no file can exist, so those
// histories last only as long as the run.
namespace NoSettings {

void install();

} // namespace NoSettings
