#include "markup/LineBreakDialog.h"

#include "help/Help.h"
#include "markup/Wrap.h"
#include "pages/PageWindow.h"
#include "platform/DialogButtons.h"
#include "platform/FieldColours.h"
#include "platform/Modal.h"
#include "platform/Panel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

LineBreakDialog *BRTypeDlg = nullptr;

namespace {

QRadioButton *makeMargin(Panel *panel, const char *name, const char *caption)
{
    auto *button = new QRadioButton(QString::fromLatin1(caption), panel);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

} // namespace

LineBreakDialog::LineBreakDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("BRTypeDlg"));
    setWindowTitle(QStringLiteral("Line Break Type"));

    Label1 = new QLabel(
        QStringLiteral("Use Line Break with 'Floating Images'? (Image Allignment = 'left' or "
                       "'right')"),
        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    UseClear = new QCheckBox(this);
    UseClear->setObjectName(QStringLiteral("UseClear"));
    UseClear->setAccessibleName(QStringLiteral("Use Line Break with Floating Images"));
    Label1->setBuddy(UseClear);
    connect(UseClear, &QCheckBox::clicked, this, &LineBreakDialog::UseClearClick);

    Label2 = new QLabel(QStringLiteral("Move Text down to below an Image on which margin?"), this);
    Label2->setObjectName(QStringLiteral("Label2"));

    Panel1 = new Panel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setBevelOuter(Panel::Bevel::Lowered);
    Panel1->setBorderWidth(1);
    Left = makeMargin(Panel1, "Left", "Left");
    Right = makeMargin(Panel1, "Right", "Right");
    Both = makeMargin(Panel1, "Both", "Both");
    Left->setChecked(true);
    auto *margins = new QHBoxLayout(Panel1);
    margins->setContentsMargins(12, 6, 12, 6);
    margins->addWidget(Left);
    margins->addWidget(Right);
    margins->addWidget(Both);
    // Disabled, the panel keeps its buttons' choice but takes no input.
    setFieldEnabled(Panel1, false);

    const DialogButtons buttons = makeDialogButtons(
        this, QStringLiteral("OKBtn"), QStringLiteral("CancelBtn"), HelpButtonLook::Plain);
    OKBtn = buttons.ok;
    CancelBtn = buttons.cancel;
    HelpBtn = buttons.help;
    connect(HelpBtn, &QPushButton::clicked, this, &LineBreakDialog::HelpBtnClick);

    auto *question = new QGridLayout;
    question->addWidget(Label1, 0, 0);
    question->addWidget(UseClear, 0, 1, Qt::AlignCenter);
    question->addWidget(Label2, 1, 0, 1, 2);
    question->addWidget(Panel1, 2, 0, 1, 2);
    question->setColumnStretch(0, 1);
    question->setVerticalSpacing(10);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(OKBtn);
    buttonRow->addWidget(CancelBtn);
    buttonRow->addWidget(HelpBtn);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(question);
    layout->addSpacing(6);
    layout->addLayout(buttonRow);
    Label1->setMinimumWidth(300);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString LineBreakDialog::breakTag() const
{
    if (!UseClear->isChecked())
        return QStringLiteral("<BR>");
    if (Left->isChecked())
        return QStringLiteral("<BR CLEAR=left>");
    if (Right->isChecked())
        return QStringLiteral("<BR CLEAR=right>");
    return QStringLiteral("<BR CLEAR=all>");
}

void LineBreakDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    OKBtn->setFocus();
}

void LineBreakDialog::UseClearClick()
{
    setFieldEnabled(Panel1, UseClear->isChecked());
}

void LineBreakDialog::HelpBtnClick()
{
    requestHelp(HelpCommand::Context, 10);
}

void InsertLineBreak1(PageWindow &page, const PageCommand &command, Qt::MouseButton button)
{
    if (button != Qt::LeftButton && Modal::exec(BRTypeDlg) != QDialog::Accepted)
        return;
    wrapSelection(page, BRTypeDlg->breakTag(), QString());
    promoteMenuItem(page, command);
}
