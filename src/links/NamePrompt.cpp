// SPDX-License-Identifier: GPL-3.0-or-later
#include "links/NamePrompt.h"

#include "platform/DialogButtons.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// The dialog must not have a layout yet, because the one made here is installed on it and takes
// over placing the widgets passed in.
void layOutNamePrompt(QDialog &dialog, QLabel *label, QWidget *field, const DialogButtons &buttons)
{
    label->setBuddy(field);
    field->setMinimumWidth(240);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(buttons.ok);
    buttonRow->addWidget(buttons.cancel);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(label);
    layout->addWidget(field);
    layout->addSpacing(6);
    layout->addLayout(buttonRow);
    // The dialog is held at its size hint: a longer caption widens it, and the user cannot resize
    // it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
