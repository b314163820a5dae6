// SPDX-License-Identifier: GPL-3.0-or-later
#include "markup/SizeScaleDialog.h"

#include "help/Help.h"
#include "platform/RadioGroup.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace {
constexpr int ButtonWidth = 80;
constexpr int ButtonHeight = 26;
// Measured from top to top: with buttons 26 high, a step of 32 leaves a gap of 6 between them.
constexpr int ButtonStep = 32;
} // namespace

QLabel *makeSizeLabel(QDialog *dialog, const char *name, const QString &caption)
{
    auto *label = new QLabel(caption, dialog);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

QStringList absoluteSizeCaptions()
{
    QStringList captions;
    for (int size = 1; size <= SizeRows; ++size)
        captions.append(QString::number(size));
    return captions;
}

QStringList relativeSizeCaptions(int baseIndex)
{
    QStringList captions;
    // Row baseIndex gets "+0" and the rows above it negative steps: a baseIndex of 2 gives "-2" in
    // row 0 up to "+4" in row 6.
    for (int row = 0; row < SizeRows; ++row)
        captions.append(relativeSizeCaption(row - baseIndex));
    return captions;
}

SizeScale makeSizeScale(QDialog *dialog, int x, const QString &title, const QStringList &captions,
                        const SizeScaleNames &names, const QString &thirdCaption)
{
    SizeScale scale;
    scale.group = new RadioGroup(dialog);
    scale.group->setObjectName(QString::fromLatin1(names.group));
    scale.group->setTitle(title);
    scale.group->setItemHeight(SizeRowHeight);
    scale.group->setItems(captions);
    // The group is placed so that its rows fall on the fixed row positions, whatever the
    // height of its caption in the current style.
    scale.group->resize(SizeScaleWidth, SizeRows * SizeRowHeight + 60);
    // The group's own y is worked back from its first row: that row belongs at 35, so with an
    // itemTop of 20, say, the group goes to y = 15.
    const int top = sizeRowTop(0) - scale.group->itemTop(0);
    // The rows end at 35 + 7 * 17 = 154, so the bottom edge lies at 160 wherever the top falls.
    const int bottom = sizeRowTop(SizeRows) + 6;
    scale.group->setGeometry(x, top, SizeScaleWidth, bottom - top);

    const int labelX = x + SizeScaleWidth + SizeLabelGap;
    scale.first = makeSizeLabel(dialog, names.first,
                                QCoreApplication::translate("SizeScaleDialog", "Smallest"));
    scale.third = makeSizeLabel(dialog, names.third, thirdCaption);
    scale.last = makeSizeLabel(dialog, names.last,
                               QCoreApplication::translate("SizeScaleDialog", "Largest"));
    // The y of 0 is provisional: placeBesideRow keeps the x set here and replaces only y, so this
    // has to come first.
    for (QLabel *label : { scale.first, scale.third, scale.last })
        label->setGeometry(labelX, 0, SizeLabelWidth, SizeRowHeight);
    placeBesideRow(scale.first, 0);
    // Rows count from 0, so 2 is the third row, with its top at 35 + 2 * 17 = 69.
    placeBesideRow(scale.third, 2);
    placeBesideRow(scale.last, SizeRows - 1);
    return scale;
}

void placeBesideRow(QLabel *label, int row)
{
    label->move(label->x(), sizeRowTop(row));
}

QString relativeSizeCaption(int step)
{
    // QString::number writes the minus sign itself but no plus, so zero and positive steps get
    // theirs here.
    return step >= 0 ? QStringLiteral("+%1").arg(step) : QString::number(step);
}

SizeScaleDialog::SizeScaleDialog(QWidget *parent) : QDialog(parent)
{
    const SizeScale scale = makeSizeScale(
        this, SizeScaleX, tr("Size"), absoluteSizeCaptions(),
        { "sizeScale", "smallestLabel", "normalLabel", "largestLabel" }, tr("Normal"));
    sizeScale = scale.group;
    smallestLabel = scale.first;
    normalLabel = scale.third;
    largestLabel = scale.last;
    // Index 2 is the row captioned "3", the one the "Normal" label stands beside.
    sizeScale->setItemIndex(2);
}

// A derived dialog has to call this before it is shown or asks for buttonColumnRight: okButton is
// null until then, and both showEvent and buttonColumnRight dereference it.
void SizeScaleDialog::addButtonColumn(HelpButtonLook helpLook, int x)
{
    const DialogButtons buttons = makeDialogButtons(this, QStringLiteral("okButton"),
                                                    QStringLiteral("cancelButton"), helpLook);
    okButton = buttons.ok;
    cancelButton = buttons.cancel;
    helpButton = buttons.help;
    connect(helpButton, &QPushButton::clicked, this, &SizeScaleDialog::showHelp);
    // Counted from the group's final y, which the constructor has already set through
    // makeSizeScale; the three buttons then start 6, 38 and 70 below the group's top.
    int y = sizeScale->y() + 6;
    for (QPushButton *button : { okButton, cancelButton, helpButton }) {
        button->setGeometry(x, y, ButtonWidth, ButtonHeight);
        y += ButtonStep;
    }
}

int SizeScaleDialog::buttonColumnRight() const
{
    return okButton->x() + ButtonWidth;
}

void SizeScaleDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    okButton->setFocus();
}

void SizeScaleDialog::showHelp()
{
    requestHelp(this, HelpCommand::Context, 15);
}
