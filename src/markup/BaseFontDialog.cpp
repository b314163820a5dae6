#include "markup/BaseFontDialog.h"

#include "help/Help.h"
#include "markup/FontSizeDialog.h"
#include "markup/Wrap.h"
#include "pages/PageWindow.h"
#include "platform/DialogButtons.h"
#include "platform/Modal.h"
#include "platform/RadioGroup.h"

#include <QLabel>
#include <QPushButton>

BaseFontDialog *BaseFontDlg = nullptr;

BaseFontDialog::BaseFontDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("BaseFontDlg"));
    setWindowTitle(QStringLiteral("Base Font Size"));

    constexpr int ScaleX = 10;
    const SizeScale scale
        = makeSizeScale(this, ScaleX, QStringLiteral("Size"), absoluteSizeCaptions(),
                        { "FontSize", "Label2", "Label4", "Label3" }, QStringLiteral("Normal"));
    FontSize = scale.group;
    Label2 = scale.first;
    Label4 = scale.third;
    Label3 = scale.last;
    FontSize->setItemIndex(2);
    connect(FontSize, &RadioGroup::itemClicked, this, &BaseFontDialog::FontSizeClick);

    const DialogButtons buttons = makeDialogButtons(
        this, QStringLiteral("OKBtn"), QStringLiteral("CancelBtn"), HelpButtonLook::Picture);
    OKBtn = buttons.ok;
    CancelBtn = buttons.cancel;
    HelpBtn = buttons.help;
    connect(HelpBtn, &QPushButton::clicked, this, &BaseFontDialog::HelpBtnClick);
    const int buttonX = Label2->geometry().right() + 6;
    constexpr int ButtonWidth = 80;
    int buttonY = FontSize->y() + 6;
    for (QPushButton *button : { OKBtn, CancelBtn, HelpBtn }) {
        button->setGeometry(buttonX, buttonY, ButtonWidth, 26);
        buttonY += 32;
    }

    setFixedSize(buttonX + ButtonWidth + 10, FontSize->geometry().bottom() + 12);
}

void BaseFontDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    OKBtn->setFocus();
}

void BaseFontDialog::FontSizeClick()
{
    const int k = FontSize->itemIndex();
    const QStringList captions = relativeSizeCaptions(k);
    for (int row = 0; row < captions.size(); ++row)
        FontSizeDlg->RelativeSize->setItemCaption(row, captions.at(row));
    FontSizeDlg->RelativeSize->setItemIndex(k);
    placeBesideRow(FontSizeDlg->BaseLabel, k);
    FontSizeDlg->SmallestLabel->setVisible(k != 0);
    FontSizeDlg->LargestLabel->setVisible(k != SizeRows - 1);
}

void BaseFontDialog::HelpBtnClick()
{
    requestHelp(HelpCommand::Context, 15);
}

void ChangeBaseFontSize1(PageWindow &page, const PageCommand &command, Qt::MouseButton)
{
    if (Modal::exec(BaseFontDlg) != QDialog::Accepted)
        return;
    const QString size = BaseFontDlg->FontSize->itemCaption(BaseFontDlg->FontSize->itemIndex());
    wrapSelection(page, QStringLiteral("<BASEFONT SIZE=") + size + u'>', QString());
    promoteMenuItem(page, command);
}
