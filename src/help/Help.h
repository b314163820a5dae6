#pragma once

#include <QString>

// The calls to the help viewer with the help file KRO.HLP. The result is ignored and a
// missing viewer or file shows no error.
enum class HelpCommand { Context, Contents, HelpOnHelp, PartialKey };

class QWidget;

// The help file and the window that the viewer belongs to, set once at start-up.
void setHelpFile(const QString &path, QWidget *owner);

void requestHelp(HelpCommand command, int context = 0);
void requestHelp(HelpCommand command, const QString &key);
