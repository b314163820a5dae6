// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The calls to the help viewer with the help file KRO.HLP. The result is ignored and a
// missing viewer or file shows no error.
enum class HelpCommand { Context, Contents, HelpOnHelp, PartialKey };

class QWidget;

// The help file of a frame, set at start-up; the frame owns its help from then on.
void setHelpFile(const QString &path, QWidget *frame);

// A request from one of a frame's windows (a dialog, the frame itself) to that frame's help.
void requestHelp(const QWidget *from, HelpCommand command, int context = 0);
void requestHelp(const QWidget *from, HelpCommand command, const QString &key);
