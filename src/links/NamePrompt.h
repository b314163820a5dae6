// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QDialog;
class QLabel;
class QWidget;
struct DialogButtons;

// The layout of the small dialogs that ask for a name: the caption over the field, OK and
// Cancel below at the right, at the size the contents need.
void layOutNamePrompt(QDialog &dialog, QLabel *label, QWidget *field, const DialogButtons &buttons);
