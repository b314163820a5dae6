// SPDX-License-Identifier: GPL-3.0-or-later
#include "markup/HeadingDialog.h"

#include "help/Help.h"
#include "markup/Wrap.h"
#include "pages/PageHost.h"
#include "pages/PageWindow.h"
#include "platform/DialogButtons.h"
#include "platform/DialogSet.h"
#include "platform/Memo.h"
#include "platform/Modal.h"
#include "platform/RadioGroup.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

// Turns the selected text into an HTML heading whose level is kept in a dialog. createHeading
// takes the dialog from the page's host, shows it unless the left button was used, and then reads
// the level back from the radio group. The controls themselves therefore hold the default between
// uses. Cancelling returns before the page is changed.
HeadingDialog::HeadingDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("headingDialog"));
    setWindowTitle(tr("Headings"));

    levelGroup = new RadioGroup(this);
    levelGroup->setObjectName(QStringLiteral("levelGroup"));
    levelGroup->setTitle(tr("Heading Type"));
    levelGroup->setItems({ tr("Heading Size 1   (Largest)"), tr("Heading Size 2"),
                           tr("Heading Size 3"), tr("Heading Size 4"), tr("Heading Size 5"),
                           tr("Heading Size 6   (Smallest)") });
    levelGroup->setItemIndex(1);

    const DialogButtons buttons = makeDialogButtons(
        this, QStringLiteral("okButton"), QStringLiteral("cancelButton"), HelpButtonLook::Picture);
    okButton = buttons.ok;
    cancelButton = buttons.cancel;
    helpButton = buttons.help;
    connect(helpButton, &QPushButton::clicked, this, &HeadingDialog::showHelp);

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(levelGroup, 1);
    layout->addLayout(makeButtonColumn(buttons));
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// The items run from level 1 downwards, so the level is the row plus one: the initial row 1 gives
// level 2 and an H2 tag. Reordering the items would break this.
int HeadingDialog::headingLevel() const
{
    return levelGroup->itemIndex() + 1;
}

void HeadingDialog::showHelp()
{
    requestHelp(this, HelpCommand::Context, 10);
}

void createHeading(PageWindow &page, const PageCommand &command, Qt::MouseButton button)
{
    // This comes before the look at the mouse button, so without a selection a right click does
    // not open the dialog either.
    if (page.memo->selectionLength() <= 0)
        return;
    HeadingDialog &dialog = page.host().dialogs().get<HeadingDialog>();
    if (button != Qt::LeftButton && Modal::exec(&dialog) != QDialog::Accepted)
        return;
    const QString level = QString::number(dialog.headingLevel());
    wrapSelection(page, QStringLiteral("<H") + level + u'>', QStringLiteral("</H") + level + u'>');
    promoteMenuItem(page, command);
}
