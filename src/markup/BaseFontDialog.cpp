// SPDX-License-Identifier: GPL-3.0-or-later
#include "markup/BaseFontDialog.h"

#include "markup/Wrap.h"
#include "pages/PageHost.h"
#include "pages/PageWindow.h"
#include "platform/DialogSet.h"
#include "platform/Modal.h"
#include "platform/RadioGroup.h"

#include <QLabel>

BaseFontDialog::BaseFontDialog(QWidget *parent) : SizeScaleDialog(parent)
{
    setObjectName(QStringLiteral("baseFontDialog"));
    setWindowTitle(tr("Base Font Size"));
    // The index is passed on at the click, before OK or Cancel, so a listener also hears of sizes
    // that are later cancelled.
    connect(sizeScale, &RadioGroup::itemClicked, this,
            [this] { Q_EMIT baseSizeChosen(sizeScale->itemIndex()); });

    addButtonColumn(HelpButtonLook::Picture, smallestLabel->geometry().right() + 6);
    // The width is taken from the right edge of the button column, so the column has to be added
    // first.
    setFixedSize(buttonColumnRight() + 10, sizeScale->geometry().bottom() + 12);
}

void changeBaseFontSize(PageWindow &page, const PageCommand &command, Qt::MouseButton)
{
    BaseFontDialog &dialog = page.host().dialogs().get<BaseFontDialog>();
    // Cancel leaves both the page and the menu order as they were.
    if (Modal::exec(&dialog) != QDialog::Accepted)
        return;
    const QString size = dialog.sizeScale->itemCaption(dialog.sizeScale->itemIndex());
    // BASEFONT has no end tag, so the closing text is empty. A caption of 3 produces a tag with
    // SIZE=3.
    wrapSelection(page, QStringLiteral("<BASEFONT SIZE=") + size + u'>', QString());
    promoteMenuItem(page, command);
}
