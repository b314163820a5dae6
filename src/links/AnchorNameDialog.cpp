// SPDX-License-Identifier: GPL-3.0-or-later
#include "links/AnchorNameDialog.h"

#include "links/AnchorScan.h"
#include "links/History.h"
#include "links/NamePrompt.h"
#include "markup/Wrap.h"
#include "pages/PageHost.h"
#include "pages/PageWindow.h"
#include "platform/DialogButtons.h"
#include "platform/DialogSet.h"
#include "platform/Memo.h"
#include "platform/Modal.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

AnchorNameDialog::AnchorNameDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("anchorNameDialog"));
    setWindowTitle(tr("Anchor Name"));

    nameCombo = makeHistoryCombo(this, QStringLiteral("nameCombo"));
    promptLabel = new QLabel(tr("Please enter a Name for the Anchor"), this);
    promptLabel->setObjectName(QStringLiteral("promptLabel"));

    // The callback given here is the only place that adds to the name list; cancelling leaves the
    // list as it was.
    const DialogButtons buttons
        = makeOkCancelButtons(this, QStringLiteral("okButton"), QStringLiteral("cancelButton"),
                              [this] { rememberName(); });
    okButton = buttons.ok;
    cancelButton = buttons.cancel;
    layOutNamePrompt(*this, promptLabel, nameCombo, buttons);
}

void AnchorNameDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    nameCombo->setFocus(Qt::OtherFocusReason);
    // The last name shows selected, so typing replaces it.
    nameCombo->lineEdit()->selectAll();
}

void AnchorNameDialog::rememberName()
{
    const QString name = nameCombo->currentText();
    // An empty box adds nothing. The comparison ignores ASCII case, so "top" given after "Top"
    // leaves only "Top" in the list, while setHistory keeps "top" in the box for makeAnchor to
    // use.
    if (!name.isEmpty())
        setHistory(*nameCombo, withAppended(history(*nameCombo), name));
}

void makeAnchor(PageWindow &page, const PageCommand &command, Qt::MouseButton)
{
    if (page.memo->selectionLength() <= 0)
        return;
    auto &dialog = page.host().dialogs().get<AnchorNameDialog>();
    if (Modal::exec(&dialog) != QDialog::Accepted)
        return;
    const QString name = dialog.nameCombo->currentText();
    // OK with an empty box is accepted by the dialog, so the empty name has to be caught here.
    if (name.isEmpty())
        return;
    // The opening tag has the exact spelling that findAnchors searches for, spaces round the
    // equals sign included; another spelling would keep the new anchor out of its results.
    wrapSelection(page, anchorOpenTag(name), QStringLiteral("</A>"));
    promoteMenuItem(page, command);
}
