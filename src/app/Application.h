#pragma once

#include <QString>

// The program's lifetime around the event loop.
namespace Application {

inline const QString Title = QStringLiteral("Kromark");
inline const QString HelpFile = QStringLiteral("KRO.HLP");

// Turns off the settings files of Qt's own dialogs, registers the units that keep state for
// the run and runs their start steps, then sets the application's title and help file.
void prepare();
// The help file's full path: beside the program unless KRO_HELP_FILE names another.
QString helpFilePath();
// Runs the end steps of the units, the last registered first.
void finish();

} // namespace Application
