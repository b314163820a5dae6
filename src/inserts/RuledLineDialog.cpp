#include "inserts/RuledLineDialog.h"

#include "help/Help.h"
#include "markup/Wrap.h"
#include "pages/PageWindow.h"
#include "platform/DialogButtons.h"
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

RuledLineDialog *LineSelectDlg = nullptr;

namespace {

QSpinBox *makeSpinEdit(QWidget *parent, const char *name, int minimum, int maximum, int value)
{
    auto *edit = new QSpinBox(parent);
    edit->setObjectName(QString::fromLatin1(name));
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
    setObjectName(QStringLiteral("LineSelectDlg"));
    setWindowTitle(QStringLiteral("Rule Selection"));

    auto *sizeFrame = new QGroupBox(QStringLiteral("Rule Size"), this);
    sizeFrame->setObjectName(QStringLiteral("RuleSizeFrame"));
    lineSizeEdit = makeSpinEdit(sizeFrame, "lineSizeEdit", 1, 50, 4);
    WidthEdit = makeSpinEdit(sizeFrame, "WidthEdit", 1, 100000, 100);
    PixelsBut = new QRadioButton(QStringLiteral("Pixels"), sizeFrame);
    PixelsBut->setObjectName(QStringLiteral("PixelsBut"));
    PercentBut = new QRadioButton(QStringLiteral("Percent"), sizeFrame);
    PercentBut->setObjectName(QStringLiteral("PercentBut"));
    PercentBut->setChecked(true);
    // One pair of its own, whatever else the frame holds.
    auto *unit = new QButtonGroup(sizeFrame);
    unit->addButton(PixelsBut);
    unit->addButton(PercentBut);
    connect(PercentBut, &QRadioButton::clicked, this, &RuledLineDialog::PercentButClick);

    auto *sizeGrid = new QGridLayout(sizeFrame);
    sizeGrid->addWidget(makeLabel(sizeFrame, QStringLiteral("Height"), lineSizeEdit), 0, 0);
    sizeGrid->addWidget(makeLabel(sizeFrame, QStringLiteral("Width"), WidthEdit), 0, 1);
    sizeGrid->addWidget(lineSizeEdit, 1, 0);
    sizeGrid->addWidget(WidthEdit, 1, 1);
    auto *units = new QVBoxLayout;
    units->setSpacing(0);
    units->addWidget(PixelsBut);
    units->addWidget(PercentBut);
    sizeGrid->addLayout(units, 0, 2, 2, 1);
    sizeGrid->setColumnMinimumWidth(0, 70);
    sizeGrid->setColumnMinimumWidth(1, 90);

    NoShade = new QCheckBox(QStringLiteral("Solid Bar (No Shadow)"), this);
    NoShade->setObjectName(QStringLiteral("NoShade"));

    Allignment = new RadioGroup(this);
    Allignment->setObjectName(QStringLiteral("Allignment"));
    Allignment->setTitle(QStringLiteral("Allignment"));
    Allignment->setItemsSideBySide(true);
    Allignment->setItems(
        { QStringLiteral("Left"), QStringLiteral("Centre"), QStringLiteral("Right") });
    Allignment->setItemIndex(1);

    const DialogButtons buttons = makeDialogButtons(
        this, QStringLiteral("OKBtn"), QStringLiteral("CancelBtn"), HelpButtonLook::Picture);
    OKBtn = buttons.ok;
    CancelBtn = buttons.cancel;
    HelpBtn = buttons.help;
    connect(HelpBtn, &QPushButton::clicked, this, &RuledLineDialog::HelpBtnClick);

    auto *fields = new QVBoxLayout;
    fields->addWidget(sizeFrame);
    fields->addWidget(NoShade);
    fields->addWidget(Allignment);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(fields, 1);
    layout->addLayout(makeButtonColumn(buttons));
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

RuleTagFields RuledLineDialog::ruleFields() const
{
    static constexpr RuleAlignment alignments[]
        = { RuleAlignment::Left, RuleAlignment::Centre, RuleAlignment::Right };
    const int chosen = Allignment->itemIndex();
    return { .size = lineSizeEdit->value(),
             .width = WidthEdit->value(),
             .percent = PercentBut->isChecked(),
             .alignment = chosen >= 0 ? alignments[chosen] : RuleAlignment::Centre,
             .noShade = NoShade->isChecked() };
}

// A width in percent is at most 100; choosing Pixels again only switches the unit, so the
// width stays.
void RuledLineDialog::PercentButClick()
{
    if (WidthEdit->value() > 100)
        WidthEdit->setValue(100);
}

void RuledLineDialog::HelpBtnClick()
{
    requestHelp(HelpCommand::Context, 14);
}

void InsertRuledLine1(PageWindow &page, const PageCommand &command, Qt::MouseButton button)
{
    if (button != Qt::LeftButton
        && (Modal::exec(LineSelectDlg) != QDialog::Accepted
            || LineSelectDlg->lineSizeEdit->value() <= 0))
        return;
    wrapSelection(page, RuleTag(LineSelectDlg->ruleFields()), QString());
    promoteMenuItem(page, command);
}
