#include "platform/DialogButtons.h"

#include <QDialog>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

QPushButton *makeButton(QDialog *dialog, const QString &name, const QString &caption)
{
    auto *button = new QPushButton(caption, dialog);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

} // namespace

DialogButtons makeOkCancelButtons(QDialog *dialog, const QString &okName, const QString &cancelName,
                                  const std::function<void()> &okClick)
{
    DialogButtons buttons;
    buttons.ok = makeButton(dialog, okName, QStringLiteral("OK"));
    buttons.ok->setDefault(true);
    QObject::connect(buttons.ok, &QPushButton::clicked, dialog, [dialog, okClick] {
        if (okClick)
            okClick();
        dialog->accept();
    });
    buttons.cancel = makeButton(dialog, cancelName, QStringLiteral("Cancel"));
    QObject::connect(buttons.cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return buttons;
}

DialogButtons makeDialogButtons(QDialog *dialog, const QString &okName, const QString &cancelName,
                                HelpButtonLook helpLook, const std::function<void()> &okClick)
{
    DialogButtons buttons = makeOkCancelButtons(dialog, okName, cancelName, okClick);
    // A picture button carries the help glyph and a mnemonic, as the stock help button does.
    const bool picture = helpLook == HelpButtonLook::Picture;
    buttons.help = makeButton(dialog, QStringLiteral("HelpBtn"),
                              picture ? QStringLiteral("&Help") : QStringLiteral("Help"));
    if (picture)
        buttons.help->setIcon(dialog->style()->standardIcon(QStyle::SP_DialogHelpButton));
    return buttons;
}

QVBoxLayout *makeButtonColumn(const DialogButtons &buttons)
{
    auto *column = new QVBoxLayout;
    column->addWidget(buttons.ok);
    column->addWidget(buttons.cancel);
    column->addWidget(buttons.help);
    column->addStretch();
    return column;
}
