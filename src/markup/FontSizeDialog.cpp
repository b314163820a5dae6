// SPDX-License-Identifier: GPL-3.0-or-later
#include "markup/FontSizeDialog.h"

#include "markup/Wrap.h"
#include "pages/PageHost.h"
#include "pages/PageWindow.h"
#include "platform/DialogSet.h"
#include "platform/Modal.h"
#include "platform/RadioGroup.h"

#include <QLabel>
#include <QRadioButton>

namespace {

// A radio button without caption of its own and a label beside it that names it, for the
// eye and for assistive technology.
QRadioButton *makeCaptionedRadio(QDialog *dialog, const char *name, const char *labelName,
                                 const QString &caption, QLabel *&label, QPoint at)
{
    auto *button = new QRadioButton(dialog);
    button->setObjectName(QString::fromLatin1(name));
    button->setAccessibleName(caption);
    // The radio button has no caption, so this shrinks it to its indicator. It must come before
    // the label is placed, because the label starts 2 pixels past the button's width and takes
    // over its height.
    button->adjustSize();
    button->move(at);
    label = makeSizeLabel(dialog, labelName, caption);
    label->setBuddy(button);
    label->setGeometry(at.x() + button->width() + 2, at.y(), SizeLabelWidth, button->height());
    return button;
}

} // namespace

FontSizeDialog::FontSizeDialog(QWidget *parent) : SizeScaleDialog(parent)
{
    setObjectName(QStringLiteral("fontSizeDialog"));
    setWindowTitle(tr("Font Size"));
    // Relative is the starting mode, so the absolute scale from the base class starts disabled to
    // agree with relativeButton being checked further down. changeFontSize looks at the scales,
    // not at the radio buttons.
    sizeScale->setEnabled(false);

    constexpr int RelativeX = 190;
    const SizeScale relative = makeSizeScale(
        this, RelativeX, tr("Relative"), relativeSizeCaptions(2),
        { "relativeScale", "relativeSmallestLabel", "baseLabel", "relativeLargestLabel" },
        tr("Base Font Size"));
    relativeScale = relative.group;
    relativeSmallestLabel = relative.first;
    baseLabel = relative.third;
    relativeLargestLabel = relative.last;
    relativeScale->setItemIndex(2);

    // The mode buttons sit under their scales, with "Or..." between them.
    const int modeY = sizeScale->geometry().bottom() + 10;
    absoluteButton = makeCaptionedRadio(this, "absoluteButton", "absoluteLabel", tr("Set Size"),
                                        absoluteLabel, QPoint(SizeScaleX + 4, modeY));
    relativeButton
        = makeCaptionedRadio(this, "relativeButton", "relativeLabel", tr("Relative to Base"),
                             relativeLabel, QPoint(RelativeX + 4, modeY));
    relativeButton->setChecked(true);
    connect(absoluteButton, &QRadioButton::clicked, this, &FontSizeDialog::useAbsoluteSize);
    connect(relativeButton, &QRadioButton::clicked, this, &FontSizeDialog::useRelativeSize);
    orLabel = makeSizeLabel(this, "orLabel", tr("Or..."));
    orLabel->setAlignment(Qt::AlignCenter);
    orLabel->setGeometry(absoluteLabel->geometry().right(), modeY,
                         RelativeX - absoluteLabel->geometry().right(), absoluteButton->height());

    addButtonColumn(HelpButtonLook::Plain,
                    RelativeX + SizeScaleWidth + SizeLabelGap + SizeLabelWidth + 6);
    setFixedSize(buttonColumnRight() + 10, modeY + absoluteButton->height() + 12);
}

// Row baseIndex becomes the base row: base size 3 has index 2, so row 2 is chosen and labelled. At
// index 0 the base label stands where the smallest label would, and at SizeRows - 1 where the
// largest would, so that end label is hidden instead of sharing the row.
void FontSizeDialog::setBaseSize(int baseIndex)
{
    const QStringList captions = relativeSizeCaptions(baseIndex);
    for (int row = 0; row < captions.size(); ++row)
        relativeScale->setItemCaption(row, captions.at(row));
    relativeScale->setItemIndex(baseIndex);
    placeBesideRow(baseLabel, baseIndex);
    relativeSmallestLabel->setVisible(baseIndex != 0);
    relativeLargestLabel->setVisible(baseIndex != SizeRows - 1);
}

// The clicked signal also arrives when the button is already down, hence the early return. Both
// scales are switched together, so exactly one is enabled when the method ends.
void FontSizeDialog::useAbsoluteSize()
{
    if (sizeScale->isEnabled())
        return;
    relativeScale->setEnabled(false);
    sizeScale->setEnabled(true);
}

void FontSizeDialog::useRelativeSize()
{
    if (relativeScale->isEnabled())
        return;
    sizeScale->setEnabled(false);
    relativeScale->setEnabled(true);
}

void changeFontSize(PageWindow &page, const PageCommand &command, Qt::MouseButton)
{
    // The mouse button is ignored here: each use asks for the size, and cancelling leaves the page
    // untouched.
    FontSizeDialog &dialog = page.host().dialogs().get<FontSizeDialog>();
    if (Modal::exec(&dialog) != QDialog::Accepted)
        return;
    const bool absolute = dialog.sizeScale->isEnabled();
    const RadioGroup *scale = absolute ? dialog.sizeScale : dialog.relativeScale;
    // The chosen caption goes into the tag as it stands, so the captions are page text as well as
    // labels: caption 5 gives SIZE=5. Translating or decorating them would change the markup.
    const QString openTag
        = QStringLiteral("<FONT SIZE=") + scale->itemCaption(scale->itemIndex()) + u'>';
    wrapSelection(page, openTag, absolute ? QString() : QStringLiteral("</FONT>"));
    promoteMenuItem(page, command);
}
