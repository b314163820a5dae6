// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Input fields of the dialogs show whether they take input by their colour: the window
// colour (white) while enabled, silver while disabled (on a dark desktop its base and button
// colours), set as the field's base colour (a panel's face). Call after the enabled state
// changes; the colour follows field->isEnabled(), and the
// desktop's palette whenever it changes.
void applyFieldColour(QWidget *field);

// Enables or disables field and recolours it to match.
void setFieldEnabled(QWidget *field, bool enabled);
