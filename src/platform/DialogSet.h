// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <functional>
#include <typeindex>
#include <vector>

class QWidget;

// The dialogs a frame keeps for the run with the values the user last gave them. A command in
// any layer finds its dialog by type, through the page's host or an argument, so no layer has
// to know the one above that made it. The set knows at start how to make each dialog and makes
// one when it is first asked for, so start-up does not wait for them; to its callers every
// dialog is always there.
class DialogSet
{
public:
    DialogSet() = default;
    DialogSet(const DialogSet &) = delete;
    DialogSet &operator=(const DialogSet &) = delete;
    virtual ~DialogSet() = default;

    template<typename Dialog> Dialog &get() { return *static_cast<Dialog *>(find(typeid(Dialog))); }

    // Makes every dialog not yet made, in the order they were planned, as a start that waits
    // for them would.
    void buildAll();
    bool isBuilt() const;

protected:
    // Plans a dialog owned by parent, kept under its type; made runs once it is made.
    template<typename Dialog> void plan(QWidget *parent, std::function<void(Dialog &)> made = {})
    {
        add(typeid(Dialog), [parent, made = std::move(made)]() -> QDialog * {
            auto *dialog = new Dialog(parent);
            if (made)
                made(*dialog);
            return dialog;
        });
    }

private:
    struct Entry
    {
        std::type_index type;
        std::function<QDialog *()> make;
        QDialog *dialog = nullptr;
    };

    QDialog *find(std::type_index type);
    QDialog *build(Entry &entry);
    void add(std::type_index type, std::function<QDialog *()> make);

    std::vector<Entry> entries;
};
