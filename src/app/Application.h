// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The program's lifetime around the event loop.
namespace Application {

inline const QString Title = QStringLiteral("Kromark");
inline const QString HelpFile = QStringLiteral("KRO.HLP");

// Turns off the settings files of Qt's own dialogs, registers the units that keep state for
// the run and runs their start steps, then sets the application's title and help file.
void prepare();
// The help file's full path: KRO_HELP_FILE when set, else beside the program, else in the
// installed data folder.
QString helpFilePath();
// The help file of a program in programDir: beside it in a build tree, in the data folder
// next to the program's folder once installed.
QString helpFileFor(const QString &programDir);
// Runs the end steps of the units, the last registered first.
void finish();

} // namespace Application
