#include "links/AnchorNameDialog.h"

#include "links/AnchorScan.h"
#include "links/History.h"
#include "links/NamePrompt.h"
#include "markup/Wrap.h"
#include "pages/PageWindow.h"
#include "platform/DialogButtons.h"
#include "platform/Memo.h"
#include "platform/Modal.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

AnchorNameDialog *AnchorNameDlg = nullptr;

AnchorNameDialog::AnchorNameDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AnchorNameDlg"));
    setWindowTitle(QStringLiteral("Anchor Name"));

    NameCombo = makeHistoryCombo(this, QStringLiteral("NameCombo"));
    Label1 = new QLabel(QStringLiteral("Please enter a Name for the Anchor"), this);
    Label1->setObjectName(QStringLiteral("Label1"));

    const DialogButtons buttons = makeOkCancelButtons(
        this, QStringLiteral("OKBtn"), QStringLiteral("CancelBtn"), [this] { OKBtnClick(); });
    OKBtn = buttons.ok;
    CancelBtn = buttons.cancel;
    layOutNamePrompt(*this, Label1, NameCombo, buttons);
}

void AnchorNameDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    NameCombo->setFocus(Qt::OtherFocusReason);
    // The last name shows selected, so typing replaces it.
    NameCombo->lineEdit()->selectAll();
}

void AnchorNameDialog::OKBtnClick()
{
    const QString name = NameCombo->currentText();
    if (!name.isEmpty())
        setHistory(*NameCombo, WithAppended(history(*NameCombo), name));
}

void MakeAnchor1(PageWindow &page, const PageCommand &command, Qt::MouseButton)
{
    if (page.memo->selectionLength() <= 0)
        return;
    if (Modal::exec(AnchorNameDlg) != QDialog::Accepted)
        return;
    const QString name = AnchorNameDlg->NameCombo->currentText();
    if (name.isEmpty())
        return;
    wrapSelection(page, AnchorOpenTag(name), QStringLiteral("</A>"));
    promoteMenuItem(page, command);
}
