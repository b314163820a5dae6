// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <typeindex>
#include <utility>
#include <vector>

class QWidget;

// The dialogs a frame makes once, at start-up, and keeps for the run with the values the user
// last gave them. A command in any layer finds its dialog by type, through the page's host or
// an argument, so no layer has to know the one above that made it.
class DialogSet
{
public:
    DialogSet() = default;
    DialogSet(const DialogSet &) = delete;
    DialogSet &operator=(const DialogSet &) = delete;
    virtual ~DialogSet() = default;

    template<typename Dialog> Dialog &get() const
    {
        return *static_cast<Dialog *>(find(typeid(Dialog)));
    }

protected:
    // Makes a dialog owned by parent and keeps it under its type.
    template<typename Dialog> Dialog &make(QWidget *parent)
    {
        auto *dialog = new Dialog(parent);
        add(typeid(Dialog), dialog);
        return *dialog;
    }

private:
    QDialog *find(std::type_index type) const;
    void add(std::type_index type, QDialog *dialog);

    std::vector<std::pair<std::type_index, QDialog *>> dialogs;
};
