// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DialogSet.h"

#include <algorithm>

QDialog *DialogSet::find(std::type_index type)
{
    for (Entry &entry : entries) {
        if (entry.type == type)
            return entry.dialog ? entry.dialog : build(entry);
    }
    // Every dialog is planned with the set, so a missing one is a fault of the program.
    qFatal("no dialog of type %s in the set", type.name());
}

// What a dialog does once made may ask for another (the base font dialog relabels the font
// size dialog), which is then made first; the list itself does not change after planning.
QDialog *DialogSet::build(Entry &entry)
{
    entry.dialog = entry.make();
    return entry.dialog;
}

void DialogSet::buildAll()
{
    for (Entry &entry : entries) {
        if (!entry.dialog)
            build(entry);
    }
}

bool DialogSet::isBuilt() const
{
    return std::all_of(entries.begin(), entries.end(),
                       [](const Entry &entry) { return entry.dialog != nullptr; });
}

void DialogSet::add(std::type_index type, std::function<QDialog *()> make)
{
    entries.push_back({ type, std::move(make) });
}
