#include "markup/HeadingDialog.h"

#include "help/Help.h"
#include "markup/Wrap.h"
#include "pages/PageWindow.h"
#include "platform/DialogButtons.h"
#include "platform/Memo.h"
#include "platform/Modal.h"
#include "platform/RadioGroup.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

HeadingDialog *HeadingDlg = nullptr;

HeadingDialog::HeadingDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("HeadingDlg"));
    setWindowTitle(QStringLiteral("Headings"));

    RadioGroup1 = new RadioGroup(this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setTitle(QStringLiteral("Heading Type"));
    RadioGroup1->setItems({ QStringLiteral("Heading Size 1   (Largest)"),
                            QStringLiteral("Heading Size 2"), QStringLiteral("Heading Size 3"),
                            QStringLiteral("Heading Size 4"), QStringLiteral("Heading Size 5"),
                            QStringLiteral("Heading Size 6   (Smallest)") });
    RadioGroup1->setItemIndex(1);

    const DialogButtons buttons = makeDialogButtons(
        this, QStringLiteral("OKBtn"), QStringLiteral("CancelBtn"), HelpButtonLook::Picture);
    OKBtn = buttons.ok;
    CancelBtn = buttons.cancel;
    HelpBtn = buttons.help;
    connect(HelpBtn, &QPushButton::clicked, this, &HeadingDialog::HelpBtnClick);

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(RadioGroup1, 1);
    layout->addLayout(makeButtonColumn(buttons));
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

int HeadingDialog::headingLevel() const
{
    return RadioGroup1->itemIndex() + 1;
}

void HeadingDialog::HelpBtnClick()
{
    requestHelp(HelpCommand::Context, 10);
}

void CreateHeading1(PageWindow &page, const PageCommand &command, Qt::MouseButton button)
{
    if (page.memo->selectionLength() <= 0)
        return;
    if (button != Qt::LeftButton && Modal::exec(HeadingDlg) != QDialog::Accepted)
        return;
    const QString level = QString::number(HeadingDlg->headingLevel());
    wrapSelection(page, QStringLiteral("<H") + level + u'>', QStringLiteral("</H") + level + u'>');
    promoteMenuItem(page, command);
}
