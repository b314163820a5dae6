// SPDX-License-Identifier: GPL-3.0-or-later
#include "inserts/SelectionListDialog.h"

#include "help/Help.h"
#include "inserts/SelectionLines.h"
#include "pages/PageWindow.h"
#include "platform/DialogButtons.h"
#include "platform/ListBox.h"
#include "platform/Modal.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QShowEvent>

// Supplies what dialogs that edit a page's selection as a list of lines have in common: the list,
// its buttons and keys, and the loading and clearing of its contents. execFor sets the page for
// the length of one modal run, and showEvent queues the loadSelection call that needs it. A
// derived loadSelection can use fillFromSelection to refill the list, while reject empties it
// again.
QHBoxLayout *SelectionListDialog::buildListControls(std::initializer_list<LineButton> lineButtons,
                                                    const std::function<void()> &accepting)
{
    lineList = new ::ListBox(this);
    lineList->setObjectName(QStringLiteral("lineList"));

    ListKeyActions keys;
    auto *row = new QHBoxLayout;
    for (const LineButton &line : lineButtons) {
        line.button = makePlainButton(this, QLatin1String(line.name), line.caption);
        connect(line.button, &QPushButton::clicked, this, line.action);
        row->addWidget(line.button);
        // The key gets the same action as the button, so both ways of giving a command stay alike.
        switch (line.key) {
        case ListKey::Left:
            keys.left = line.action;
            break;
        case ListKey::Right:
            keys.right = line.action;
            break;
        case ListKey::Add:
            keys.add = line.action;
            break;
        case ListKey::Delete:
            keys.remove = line.action;
            break;
        case ListKey::Edit:
            keys.edit = line.action;
            break;
        case ListKey::None:
            break;
        }
    }
    // The handler keeps its own copy of keys, which is gone when this method returns; the copy is
    // taken after the loop so that it holds every action.
    connect(lineList, &::ListBox::keyDown, this,
            [keys](QKeyEvent *event) { runListKey(event, keys); });

    const DialogButtons buttons
        = makeDialogButtons(this, QStringLiteral("okButton"), QStringLiteral("cancelButton"),
                            HelpButtonLook::Plain, accepting);
    okButton = buttons.ok;
    cancelButton = buttons.cancel;
    helpButton = buttons.help;
    connect(helpButton, &QPushButton::clicked, this,
            [this] { requestHelp(this, HelpCommand::Context, 15); });
    return row;
}

// page is set only while the dialog runs; resetting it makes a load still waiting in the queue do
// nothing.
int SelectionListDialog::execFor(PageWindow &target)
{
    page = &target;
    const int result = Modal::exec(this);
    page = nullptr;
    return result;
}

void SelectionListDialog::reject()
{
    lineList->clear();
    clearFields();
    QDialog::reject();
}

// The default button is the one Enter presses: Edit while a line is being edited, OK otherwise.
// The old default is dropped before the new one is set.
void SelectionListDialog::setEditing(bool on)
{
    editing = on;
    QPushButton *before = on ? okButton : editButton;
    QPushButton *after = on ? editButton : okButton;
    before->setDefault(false);
    after->setDefault(true);
}

void SelectionListDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, such as a restore after minimizing, and
    // must not reload the list over the user's work.
    if (event->spontaneous())
        return;
    // Queued, so the load runs from the event loop once this show event has been handled.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (page) {
                editing = false;
                loadSelection(*page);
            }
        },
        Qt::QueuedConnection);
}

void SelectionListDialog::fillFromSelection(PageWindow &target,
                                            const std::function<void(const QString &)> &add)
{
    lineList->clear();
    splitSelectionLines(target, add);
    // A selection that yields no lines leaves the current item and the focus alone.
    if (lineList->count() > 0) {
        lineList->setItemIndex(0);
        lineList->setFocus();
    }
}
