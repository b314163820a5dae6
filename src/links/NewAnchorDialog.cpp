#include "links/NewAnchorDialog.h"

#include "links/NamePrompt.h"
#include "platform/DialogButtons.h"

#include <QLabel>
#include <QLineEdit>

NewAnchorDialog *NewAnchorDlg = nullptr;

NewAnchorDialog::NewAnchorDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("NewAnchorDlg"));
    setWindowTitle(QStringLiteral("Add Anchor"));

    NewAnchor = new QLineEdit(this);
    NewAnchor->setObjectName(QStringLiteral("NewAnchor"));
    Label1 = new QLabel(QStringLiteral("New Anchor Name"), this);
    Label1->setObjectName(QStringLiteral("Label1"));

    const DialogButtons buttons
        = makeOkCancelButtons(this, QStringLiteral("OKBtn"), QStringLiteral("CancelBtn"));
    OKBtn = buttons.ok;
    CancelBtn = buttons.cancel;
    layOutNamePrompt(*this, Label1, NewAnchor, buttons);
}
