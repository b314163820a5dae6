/*
 * Puts a named anchor round the text selected on a page, after asking for the name in a modal
 * dialog. MakeAnchor1 runs the single dialog held in AnchorNameDlg, so that pointer has to be set
 * before the command is used. The OK handler files the name in the combo box's list, and
 * MakeAnchor1 reads the same box once the dialog has closed.
 */
#include "links/Anchname.h"

#include "links/AnchorScan.h"
#include "links/History.h"
#include "markup/Wrap.h"
#include "pages/EditingForm.h"
#include "platform/DialogButtons.h"
#include "platform/Memo.h"
#include "platform/Modal.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TAnchorNameDlg *AnchorNameDlg = nullptr;

TAnchorNameDlg::TAnchorNameDlg(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AnchorNameDlg"));
    setWindowTitle(QStringLiteral("Anchor Name"));

    NameCombo = new QComboBox(this);
    NameCombo->setObjectName(QStringLiteral("NameCombo"));
    NameCombo->setEditable(true);
    // The list changes only through OK, and a name is never completed from it.
    NameCombo->setInsertPolicy(QComboBox::NoInsert);
    NameCombo->setCompleter(nullptr);
    NameCombo->setMinimumWidth(260);
    Label1 = new QLabel(QStringLiteral("Please enter a Name for the Anchor"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setBuddy(NameCombo);

    const DialogButtons buttons = makeOkCancelButtons(
        this, QStringLiteral("OKBtn"), QStringLiteral("CancelBtn"), [this] { OKBtnClick(); });
    OKBtn = buttons.ok;
    CancelBtn = buttons.cancel;

    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(OKBtn);
    buttonRow->addWidget(CancelBtn);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(NameCombo);
    layout->addSpacing(6);
    layout->addLayout(buttonRow);
    // Holds the dialog at the size its layout asks for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TAnchorNameDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    NameCombo->setFocus(Qt::OtherFocusReason);
    // The last name shows selected, so typing replaces it.
    NameCombo->lineEdit()->selectAll();
}

void TAnchorNameDlg::OKBtnClick()
{
    const QString name = NameCombo->currentText();
    if (!name.isEmpty())
        setHistory(*NameCombo, WithAppended(history(*NameCombo), name));
}

void MakeAnchor1(TEditingForm &page, const PageCommand &command, Qt::MouseButton)
{
    // Tested before the dialog opens, so nobody is asked for a name that has nothing to wrap.
    if (page.SourcePage->SelLength() <= 0)
        return;
    if (Modal::exec(AnchorNameDlg) != QDialog::Accepted)
        return;
    // Closing the dialog only hides it, so the box still holds the accepted text here.
    const QString name = AnchorNameDlg->NameCombo->currentText();
    if (name.isEmpty())
        return;
    WrapSelection(page, AnchorOpenTag(name), QStringLiteral("</A>"));
    // Reached only after the selection was wrapped; a cancelled dialog or an empty name leaves the
    // menu alone.
    PromoteMenuItem(page, command);
}
