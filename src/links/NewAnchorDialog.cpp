// SPDX-License-Identifier: GPL-3.0-or-later
#include "links/NewAnchorDialog.h"

#include "links/NamePrompt.h"
#include "platform/DialogButtons.h"

#include <QLabel>
#include <QLineEdit>

// The dialog does not check the name. Its caller clears nameEdit before running it, reads the text
// once it is accepted and discards an empty one.
NewAnchorDialog::NewAnchorDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("newAnchorDialog"));
    setWindowTitle(tr("Add Anchor"));

    // Created before the buttons, the field precedes them in the tab order, which in Qt follows
    // creation.
    nameEdit = new QLineEdit(this);
    nameEdit->setObjectName(QStringLiteral("nameEdit"));
    promptLabel = new QLabel(tr("New Anchor Name"), this);
    promptLabel->setObjectName(QStringLiteral("promptLabel"));

    const DialogButtons buttons
        = makeOkCancelButtons(this, QStringLiteral("okButton"), QStringLiteral("cancelButton"));
    okButton = buttons.ok;
    cancelButton = buttons.cancel;
    layOutNamePrompt(*this, promptLabel, nameEdit, buttons);
}
