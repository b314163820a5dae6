// SPDX-License-Identifier: GPL-3.0-or-later
#include "inserts/RuledLineDialog.h"

#include "help/Help.h"
#include "markup/Wrap.h"
#include "pages/PageHost.h"
#include "pages/PageWindow.h"
#include "platform/DialogButtons.h"
#include "platform/DialogSet.h"
#include "platform/FieldColours.h"
#include "platform/Modal.h"
#include "platform/RadioGroup.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Builds the dialog that holds the attributes of a ruled line and inserts the matching tag into a
// page. The constructor sets the starting values in the controls, ruleFields reads them back, and
// insertRuledLine passes the result through makeRuleTag to wrapSelection. The controls are the
// only store of the attributes here, so an insertion that skips the dialog still uses whatever
// they hold at that moment.
QSpinBox *makeSpinBox(QWidget *parent, const char *name, int minimum, int maximum, int value)
{
    auto *edit = new QSpinBox(parent);
    edit->setObjectName(QString::fromLatin1(name));
    // The range must come before the value: a new QSpinBox stops at 99, so the starting width of
    // 100 would be cut to 99 if it were set first.
    edit->setRange(minimum, maximum);
    edit->setValue(value);
    applyFieldColour(edit);
    return edit;
}

QLabel *makeLabel(QWidget *parent, const QString &caption, QWidget *buddy)
{
    auto *label = new QLabel(caption, parent);
    label->setBuddy(buddy);
    return label;
}

} // namespace

RuledLineDialog::RuledLineDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ruledLineDialog"));
    setWindowTitle(tr("Rule Selection"));

    auto *sizeFrame = new QGroupBox(tr("Rule Size"), this);
    sizeFrame->setObjectName(QStringLiteral("ruleSizeGroup"));
    sizeSpin = makeSpinBox(sizeFrame, "sizeSpin", 1, 50, 4);
    widthSpin = makeSpinBox(sizeFrame, "widthSpin", 1, 100000, 100);
    pixelsButton = new QRadioButton(tr("Pixels"), sizeFrame);
    pixelsButton->setObjectName(QStringLiteral("pixelsButton"));
    percentButton = new QRadioButton(tr("Percent"), sizeFrame);
    percentButton->setObjectName(QStringLiteral("percentButton"));
    percentButton->setChecked(true);
    // One pair of its own, whatever else the frame holds.
    auto *unit = new QButtonGroup(sizeFrame);
    unit->addButton(pixelsButton);
    unit->addButton(percentButton);
    // Only Percent needs a handler, because its limit is the tighter one. The clicked signal comes
    // from the user's click and not from setChecked, so code that switches the unit does not touch
    // the width.
    connect(percentButton, &QRadioButton::clicked, this, &RuledLineDialog::limitPercentWidth);

    auto *sizeGrid = new QGridLayout(sizeFrame);
    sizeGrid->addWidget(makeLabel(sizeFrame, tr("Height"), sizeSpin), 0, 0);
    sizeGrid->addWidget(makeLabel(sizeFrame, tr("Width"), widthSpin), 0, 1);
    sizeGrid->addWidget(sizeSpin, 1, 0);
    sizeGrid->addWidget(widthSpin, 1, 1);
    auto *units = new QVBoxLayout;
    units->setSpacing(0);
    units->addWidget(pixelsButton);
    units->addWidget(percentButton);
    // Row 0, column 2, two rows high: the two unit buttons stand beside both the labels and the
    // spin boxes.
    sizeGrid->addLayout(units, 0, 2, 2, 1);
    sizeGrid->setColumnMinimumWidth(0, 70);
    sizeGrid->setColumnMinimumWidth(1, 90);

    noShadeCheck = new QCheckBox(tr("Solid Bar (No Shadow)"), this);
    noShadeCheck->setObjectName(QStringLiteral("noShadeCheck"));

    alignmentGroup = new RadioGroup(this);
    alignmentGroup->setObjectName(QStringLiteral("alignmentGroup"));
    alignmentGroup->setTitle(tr("Allignment"));
    alignmentGroup->setItemsSideBySide(true);
    alignmentGroup->setItems({ tr("Left"), tr("Centre"), tr("Right") });
    // Item 1 is Centre; the order of the items has to match the alignments array in ruleFields.
    alignmentGroup->setItemIndex(1);

    const DialogButtons buttons = makeDialogButtons(
        this, QStringLiteral("okButton"), QStringLiteral("cancelButton"), HelpButtonLook::Picture);
    okButton = buttons.ok;
    cancelButton = buttons.cancel;
    helpButton = buttons.help;
    connect(helpButton, &QPushButton::clicked, this, &RuledLineDialog::showHelp);

    auto *fields = new QVBoxLayout;
    fields->addWidget(sizeFrame);
    fields->addWidget(noShadeCheck);
    fields->addWidget(alignmentGroup);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(fields, 1);
    layout->addLayout(makeButtonColumn(buttons));
    // Ties the dialog to the size its contents ask for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// The index of the chosen item picks from an array in the same order as the radio items, so 2
// gives Right. With nothing chosen the index is negative and Centre is taken instead of reading
// before the array.
RuleTagFields RuledLineDialog::ruleFields() const
{
    static constexpr RuleAlignment alignments[]
        = { RuleAlignment::Left, RuleAlignment::Centre, RuleAlignment::Right };
    const int chosen = alignmentGroup->itemIndex();
    return { .size = sizeSpin->value(),
             .width = widthSpin->value(),
             .percent = percentButton->isChecked(),
             .alignment = chosen >= 0 ? alignments[chosen] : RuleAlignment::Centre,
             .noShade = noShadeCheck->isChecked() };
}

// A width in percent is at most 100; choosing Pixels again only switches the unit, so the
// width stays.
void RuledLineDialog::limitPercentWidth()
{
    // A width of 640 pixels becomes 100 here, and the 640 is not remembered for a return to
    // Pixels.
    if (widthSpin->value() > 100)
        widthSpin->setValue(100);
}

void RuledLineDialog::showHelp()
{
    requestHelp(this, HelpCommand::Context, 14);
}

void insertRuledLine(PageWindow &page, const PageCommand &command, Qt::MouseButton button)
{
    auto &dialog = page.host().dialogs().get<RuledLineDialog>();
    // The left button short-circuits the test, so the dialog is never run for it. Otherwise a
    // dialog that is not accepted leaves the page as it was and the menu item where it was.
    if (button != Qt::LeftButton
        && (Modal::exec(&dialog) != QDialog::Accepted || dialog.sizeSpin->value() <= 0))
        return;
    // The closing part is empty because a rule has no end tag; the selected text simply follows
    // the tag.
    wrapSelection(page, makeRuleTag(dialog.ruleFields()), QString());
    promoteMenuItem(page, command);
}
