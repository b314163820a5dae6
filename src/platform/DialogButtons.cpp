// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DialogButtons.h"

#include <QCoreApplication>
#include <QDialog>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

QPushButton *makePlainButton(QWidget *parent, const QString &name, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

DialogButtons makeOkCancelButtons(QDialog *dialog, const QString &okName, const QString &cancelName,
                                  const std::function<void()> &okClick)
{
    DialogButtons buttons;
    buttons.ok
        = makePlainButton(dialog, okName, QCoreApplication::translate("DialogButtons", "OK"));
    buttons.ok->setDefault(true);
    QObject::connect(buttons.ok, &QPushButton::clicked, dialog, [dialog, okClick] {
        if (okClick)
            okClick();
        dialog->accept();
    });
    buttons.cancel = makePlainButton(dialog, cancelName,
                                     QCoreApplication::translate("DialogButtons", "Cancel"));
    QObject::connect(buttons.cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return buttons;
}

DialogButtons makeDialogButtons(QDialog *dialog, const QString &okName, const QString &cancelName,
                                HelpButtonLook helpLook, const std::function<void()> &okClick)
{
    DialogButtons buttons = makeOkCancelButtons(dialog, okName, cancelName, okClick);
    // A picture button carries the help glyph and a mnemonic, as the stock help button does.
    const bool picture = helpLook == HelpButtonLook::Picture;
    buttons.help = makePlainButton(dialog, QStringLiteral("helpButton"),
                                   picture ? QCoreApplication::translate("DialogButtons", "&Help")
                                           : QCoreApplication::translate("DialogButtons", "Help"));
    if (picture)
        buttons.help->setIcon(dialog->style()->standardIcon(QStyle::SP_DialogHelpButton));
    return buttons;
}

QVBoxLayout *makeButtonColumn(const DialogButtons &buttons)
{
    // One height for the column, whichever button carries a picture.
    int height = 0;
    for (QPushButton *button : { buttons.ok, buttons.cancel, buttons.help })
        height = qMax(height, button->sizeHint().height());
    for (QPushButton *button : { buttons.ok, buttons.cancel, buttons.help })
        button->setFixedHeight(height);
    auto *column = new QVBoxLayout;
    column->addWidget(buttons.ok);
    column->addWidget(buttons.cancel);
    column->addWidget(buttons.help);
    column->addStretch();
    return column;
}
