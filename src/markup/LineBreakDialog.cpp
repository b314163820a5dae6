// SPDX-License-Identifier: GPL-3.0-or-later
#include "markup/LineBreakDialog.h"

#include "help/Help.h"
#include "markup/Wrap.h"
#include "pages/PageHost.h"
#include "pages/PageWindow.h"
#include "platform/DialogButtons.h"
#include "platform/DialogSet.h"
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

namespace {

// Builds the BR tag for a line break, optionally with a CLEAR attribute, from a check box and
// three margin buttons. insertLineBreak shows the dialog unless the left button was used, then
// asks breakTag for the text and hands it to wrapSelection with an empty closing tag. The check
// box decides whether the margin buttons count, and updateMarginsEnabled keeps the panel in step
// with it. The widgets are the only store of the choice.
QRadioButton *makeMargin(Panel *panel, const char *name, const QString &caption)
{
    auto *button = new QRadioButton(caption, panel);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

} // namespace

LineBreakDialog::LineBreakDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("lineBreakDialog"));
    setWindowTitle(tr("Line Break Type"));

    floatingImagesLabel
        = new QLabel(tr("Use Line Break with 'Floating Images'? (Image Allignment = 'left' or "
                        "'right')"),
                     this);
    floatingImagesLabel->setObjectName(QStringLiteral("floatingImagesLabel"));
    floatingImagesLabel->setWordWrap(true);
    // The check box carries no text because the question stands in the label, so it gets an
    // accessible name of its own and becomes the label's buddy.
    useClearBox = new QCheckBox(this);
    useClearBox->setObjectName(QStringLiteral("useClearBox"));
    useClearBox->setAccessibleName(tr("Use Line Break with Floating Images"));
    floatingImagesLabel->setBuddy(useClearBox);
    // Only a user's click emits clicked. Code that calls setChecked on the box must call
    // updateMarginsEnabled itself, or the panel keeps its old state.
    connect(useClearBox, &QCheckBox::clicked, this, &LineBreakDialog::updateMarginsEnabled);

    marginLabel = new QLabel(tr("Move Text down to below an Image on which margin?"), this);
    marginLabel->setObjectName(QStringLiteral("marginLabel"));

    marginPanel = new Panel(this);
    marginPanel->setObjectName(QStringLiteral("marginPanel"));
    marginPanel->setBevelOuter(Panel::Bevel::Lowered);
    marginPanel->setBorderWidth(1);
    // Qt makes radio buttons with the same parent mutually exclusive, so having marginPanel as
    // their common parent is what keeps a single margin chosen. No button group is needed.
    leftMarginButton = makeMargin(marginPanel, "leftMarginButton", tr("Left"));
    rightMarginButton = makeMargin(marginPanel, "rightMarginButton", tr("Right"));
    bothMarginsButton = makeMargin(marginPanel, "bothMarginsButton", tr("Both"));
    leftMarginButton->setChecked(true);
    auto *margins = new QHBoxLayout(marginPanel);
    margins->setContentsMargins(12, 6, 12, 6);
    margins->addWidget(leftMarginButton);
    margins->addWidget(rightMarginButton);
    margins->addWidget(bothMarginsButton);
    // Disabled, the panel keeps its buttons' choice but takes no input.
    setFieldEnabled(marginPanel, false);

    const DialogButtons buttons = makeDialogButtons(
        this, QStringLiteral("okButton"), QStringLiteral("cancelButton"), HelpButtonLook::Plain);
    okButton = buttons.ok;
    cancelButton = buttons.cancel;
    helpButton = buttons.help;
    connect(helpButton, &QPushButton::clicked, this, &LineBreakDialog::showHelp);

    auto *question = new QGridLayout;
    question->addWidget(floatingImagesLabel, 0, 0);
    question->addWidget(useClearBox, 0, 1, Qt::AlignCenter);
    question->addWidget(marginLabel, 1, 0, 1, 2);
    question->addWidget(marginPanel, 2, 0, 1, 2);
    question->setColumnStretch(0, 1);
    question->setVerticalSpacing(10);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(okButton);
    buttonRow->addWidget(cancelButton);
    buttonRow->addWidget(helpButton);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(question);
    layout->addSpacing(6);
    layout->addLayout(buttonRow);
    // With word wrap the label could become very narrow. The minimum width gives the question its
    // line length, and SetFixedSize then holds the dialog at the size the layout asks for.
    floatingImagesLabel->setMinimumWidth(300);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// The check box outranks the margin: with Right chosen but the box off, the result is a plain BR.
// With the box on, Left and Right are tested and everything else falls through to CLEAR=all, which
// is the Both button.
QString LineBreakDialog::breakTag() const
{
    if (!useClearBox->isChecked())
        return QStringLiteral("<BR>");
    if (leftMarginButton->isChecked())
        return QStringLiteral("<BR CLEAR=left>");
    if (rightMarginButton->isChecked())
        return QStringLiteral("<BR CLEAR=right>");
    return QStringLiteral("<BR CLEAR=all>");
}

// Runs at each showing, so OK has the focus again even if another control had it when the dialog
// was last closed.
void LineBreakDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    okButton->setFocus();
}

void LineBreakDialog::updateMarginsEnabled()
{
    setFieldEnabled(marginPanel, useClearBox->isChecked());
}

void LineBreakDialog::showHelp()
{
    requestHelp(this, HelpCommand::Context, 10);
}

void insertLineBreak(PageWindow &page, const PageCommand &command, Qt::MouseButton button)
{
    LineBreakDialog &dialog = page.host().dialogs().get<LineBreakDialog>();
    if (button != Qt::LeftButton && Modal::exec(&dialog) != QDialog::Accepted)
        return;
    wrapSelection(page, dialog.breakTag(), QString());
    promoteMenuItem(page, command);
}
