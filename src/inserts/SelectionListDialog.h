// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "inserts/ListKeys.h"

#include <QDialog>
#include <QPointer>
#include <functional>
#include <initializer_list>

class ListBox;
class PageWindow;
class QHBoxLayout;
class QPushButton;

// A dialog whose list opens filled with the selected lines of the page it is shown for, with
// buttons under the list that work on its lines and OK, Cancel and Help beside it. The list
// is filled once the dialog is on screen: the fill lets pending messages through, and during
// the show event those would still size the window as it was before its layout.
class SelectionListDialog : public QDialog
{
    Q_OBJECT
public:
    using QDialog::QDialog;

    // Shows the dialog modally for page, whose selection fills the list.
    int execFor(PageWindow &page);
    // Cancel or Escape throws the lines away.
    void reject() override;

    ::ListBox *lineList = nullptr;
    QPushButton *addButton = nullptr;
    QPushButton *deleteButton = nullptr;
    QPushButton *editButton = nullptr;
    QPushButton *okButton = nullptr;
    QPushButton *cancelButton = nullptr;
    QPushButton *helpButton = nullptr;

protected:
    // One button under the list: where it is kept, its objectName and caption, the key that
    // does the same in the list, and what it does.
    struct LineButton
    {
        QPushButton *&button;
        const char *name;
        QString caption;
        ListKey key;
        std::function<void()> action;
    };

    // Makes the list, the line buttons in the order given and OK, Cancel and Help (OK runs
    // accepting first, when given). Returns the row of line buttons for the dialog's layout.
    QHBoxLayout *buildListControls(std::initializer_list<LineButton> lineButtons,
                                   const std::function<void()> &accepting = {});

    void showEvent(QShowEvent *event) override;
    // Called once the dialog shows, for the page it is shown for, out of editing.
    virtual void loadSelection(PageWindow &page) = 0;
    // Empties the fields beside the list when the dialog is cancelled.
    virtual void clearFields() { }
    // Empties the list and hands each selected line of page to add; then selects the first
    // line and gives the list the focus, when it has lines.
    void fillFromSelection(PageWindow &page, const std::function<void(const QString &)> &add);

    // While a line is edited Enter presses Edit, which puts the edit back; otherwise OK.
    bool isEditing() const { return editing; }
    void setEditing(bool on);

private:
    QPointer<PageWindow> page;
    bool editing = false;
};
