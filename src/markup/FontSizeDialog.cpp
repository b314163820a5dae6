#include "markup/FontSizeDialog.h"

#include "help/Help.h"
#include "markup/Wrap.h"
#include "pages/PageWindow.h"
#include "platform/DialogButtons.h"
#include "platform/Modal.h"
#include "platform/RadioGroup.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

FontSizeDialog *FontSizeDlg = nullptr;

namespace {

constexpr int ScaleWidth = 64;
constexpr int LabelGap = 6;
constexpr int LabelWidth = 100;

QLabel *makeLabel(QDialog *dialog, const char *name, const QString &caption)
{
    auto *label = new QLabel(caption, dialog);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

// A radio button without caption of its own and a label beside it that names it, for the
// eye and for assistive technology.
QRadioButton *makeCaptionedRadio(QDialog *dialog, const char *name, const char *labelName,
                                 const QString &caption, QLabel *&label, QPoint at)
{
    auto *button = new QRadioButton(dialog);
    button->setObjectName(QString::fromLatin1(name));
    button->setAccessibleName(caption);
    button->adjustSize();
    button->move(at);
    label = makeLabel(dialog, labelName, caption);
    label->setBuddy(button);
    label->setGeometry(at.x() + button->width() + 2, at.y(), LabelWidth, button->height());
    return button;
}

} // namespace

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
    scale.group->resize(ScaleWidth, SizeRows * SizeRowHeight + 60);
    const int top = sizeRowTop(0) - scale.group->itemTop(0);
    const int bottom = sizeRowTop(SizeRows) + 6;
    scale.group->setGeometry(x, top, ScaleWidth, bottom - top);

    const int labelX = x + ScaleWidth + LabelGap;
    scale.first = makeLabel(dialog, names.first, QStringLiteral("Smallest"));
    scale.third = makeLabel(dialog, names.third, thirdCaption);
    scale.last = makeLabel(dialog, names.last, QStringLiteral("Largest"));
    for (QLabel *label : { scale.first, scale.third, scale.last })
        label->setGeometry(labelX, 0, LabelWidth, SizeRowHeight);
    placeBesideRow(scale.first, 0);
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
    return step >= 0 ? QStringLiteral("+%1").arg(step) : QString::number(step);
}

FontSizeDialog::FontSizeDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FontSizeDlg"));
    setWindowTitle(QStringLiteral("Font Size"));

    constexpr int AbsoluteX = 10;
    constexpr int RelativeX = 190;
    const SizeScale absolute
        = makeSizeScale(this, AbsoluteX, QStringLiteral("Size"), absoluteSizeCaptions(),
                        { "FontSize", "Label2", "Label4", "Label3" }, QStringLiteral("Normal"));
    FontSize = absolute.group;
    Label2 = absolute.first;
    Label4 = absolute.third;
    Label3 = absolute.last;
    FontSize->setItemIndex(2);
    FontSize->setEnabled(false);

    const SizeScale relative
        = makeSizeScale(this, RelativeX, QStringLiteral("Relative"), relativeSizeCaptions(2),
                        { "RelativeSize", "SmallestLabel", "BaseLabel", "LargestLabel" },
                        QStringLiteral("Base Font Size"));
    RelativeSize = relative.group;
    SmallestLabel = relative.first;
    BaseLabel = relative.third;
    LargestLabel = relative.last;
    RelativeSize->setItemIndex(2);

    // The mode buttons sit under their scales, with "Or..." between them.
    const int modeY = FontSize->geometry().bottom() + 10;
    SizeButton = makeCaptionedRadio(this, "SizeButton", "Label5", QStringLiteral("Set Size"),
                                    Label5, QPoint(AbsoluteX + 4, modeY));
    RelativeButton
        = makeCaptionedRadio(this, "RelativeButton", "Label6", QStringLiteral("Relative to Base"),
                             Label6, QPoint(RelativeX + 4, modeY));
    RelativeButton->setChecked(true);
    connect(SizeButton, &QRadioButton::clicked, this, &FontSizeDialog::SizeButtonClick);
    connect(RelativeButton, &QRadioButton::clicked, this, &FontSizeDialog::RelativeButtonClick);
    Label1 = makeLabel(this, "Label1", QStringLiteral("Or..."));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setGeometry(Label5->geometry().right(), modeY, RelativeX - Label5->geometry().right(),
                        SizeButton->height());

    const DialogButtons buttons = makeDialogButtons(
        this, QStringLiteral("OKBtn"), QStringLiteral("CancelBtn"), HelpButtonLook::Plain);
    OKBtn = buttons.ok;
    CancelBtn = buttons.cancel;
    HelpBtn = buttons.help;
    connect(HelpBtn, &QPushButton::clicked, this, &FontSizeDialog::HelpBtnClick);
    constexpr int ButtonX = RelativeX + ScaleWidth + LabelGap + LabelWidth + 6;
    constexpr int ButtonWidth = 80;
    int buttonY = FontSize->y() + 6;
    for (QPushButton *button : { OKBtn, CancelBtn, HelpBtn }) {
        button->setGeometry(ButtonX, buttonY, ButtonWidth, 26);
        buttonY += 32;
    }

    setFixedSize(ButtonX + ButtonWidth + 10, modeY + SizeButton->height() + 12);
}

void FontSizeDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    OKBtn->setFocus();
}

void FontSizeDialog::SizeButtonClick()
{
    if (FontSize->isEnabled())
        return;
    RelativeSize->setEnabled(false);
    FontSize->setEnabled(true);
}

void FontSizeDialog::RelativeButtonClick()
{
    if (RelativeSize->isEnabled())
        return;
    FontSize->setEnabled(false);
    RelativeSize->setEnabled(true);
}

void FontSizeDialog::HelpBtnClick()
{
    requestHelp(HelpCommand::Context, 15);
}

void ChangeFontSize1(PageWindow &page, const PageCommand &command, Qt::MouseButton)
{
    if (Modal::exec(FontSizeDlg) != QDialog::Accepted)
        return;
    const bool absolute = FontSizeDlg->FontSize->isEnabled();
    const RadioGroup *scale = absolute ? FontSizeDlg->FontSize : FontSizeDlg->RelativeSize;
    const QString openTag
        = QStringLiteral("<FONT SIZE=") + scale->itemCaption(scale->itemIndex()) + u'>';
    wrapSelection(page, openTag, absolute ? QString() : QStringLiteral("</FONT>"));
    promoteMenuItem(page, command);
}
