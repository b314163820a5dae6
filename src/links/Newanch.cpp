/*
 * Builds a small dialog that asks for an anchor name, with a caption over a text field and OK and
 * Cancel at the lower right. The constructor does all the work, and a caller reads the typed text
 * straight from the public field.
 */
#include "links/Newanch.h"

#include "platform/DialogButtons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Starts null, and the constructor does not set it, so code using this pointer depends on a dialog
// having been assigned first.
TNewAnchorDlg *NewAnchorDlg = nullptr;

TNewAnchorDlg::TNewAnchorDlg(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("NewAnchorDlg"));
    setWindowTitle(QStringLiteral("Add Anchor"));

    NewAnchor = new QLineEdit(this);
    NewAnchor->setObjectName(QStringLiteral("NewAnchor"));
    NewAnchor->setMinimumWidth(220);
    Label1 = new QLabel(QStringLiteral("New Anchor Name"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setBuddy(NewAnchor);

    const DialogButtons buttons
        = makeOkCancelButtons(this, QStringLiteral("OKBtn"), QStringLiteral("CancelBtn"));
    OKBtn = buttons.ok;
    CancelBtn = buttons.cancel;

    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(OKBtn);
    buttonRow->addWidget(CancelBtn);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(NewAnchor);
    layout->addSpacing(6);
    layout->addLayout(buttonRow);
    // The window follows its size hint and cannot be resized, so the field's minimum width of 220
    // also keeps the dialog from shrinking around a short caption.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
