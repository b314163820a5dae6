// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DialogSet.h"

QDialog *DialogSet::find(std::type_index type) const
{
    for (const auto &[made, dialog] : dialogs) {
        if (made == type)
            return dialog;
    }
    // Every dialog is made with the set, so a missing one is a fault of the program.
    qFatal("no dialog of type %s in the set", type.name());
}

void DialogSet::add(std::type_index type, QDialog *dialog)
{
    dialogs.emplace_back(type, dialog);
}
