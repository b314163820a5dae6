// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DialogButtons.h"

#include <QCoreApplication>
#include <QDialog>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {
// The style's help glyph, looked up when a help button is first drawn or when loadHelpGlyph
// asks: the lookup reads the icon theme's index, which cost more than all the rest of the
// dialogs together, and no dialog is drawn at start-up.
class StyleGlyphEngine final : public QIconEngine
{
public:
    explicit StyleGlyphEngine(QStyle *style) : style(style) { }

    const QIcon &glyph()
    {
        if (loaded.isNull() && style)
            loaded = style->standardIcon(QStyle::SP_DialogHelpButton);
        return loaded;
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        glyph().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return glyph().pixmap(size, 1.0, mode, state);
    }
    // The size asked for is in device pixels already.
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        return glyph().pixmap((QSizeF(size) / scale).toSize(), scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return glyph().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return glyph().availableSizes(mode, state);
    }
    // Every style has a help picture, so the button is laid out for one before it is loaded.
    bool isNull() override { return false; }
    QIconEngine *clone() const override { return new StyleGlyphEngine(*this); }
    QString key() const override { return QStringLiteral("StyleGlyphEngine"); }

private:
    QPointer<QStyle> style;
    QIcon loaded;
};

// One glyph for every dialog of a style, so it is looked up once; the copy goes before the
// application does.
QIcon &helpGlyph(QStyle *style)
{
    static QPointer<QStyle> glyphStyle;
    static QIcon glyph;
    static const bool clearedAtEnd = (qAddPostRoutine([] { glyph = QIcon(); }), true);
    Q_UNUSED(clearedAtEnd);
    if (!glyphStyle || style != glyphStyle.data()) {
        glyph = QIcon(new StyleGlyphEngine(style));
        glyphStyle = style;
    }
    return glyph;
}
} // namespace

void loadHelpGlyph(QStyle *style)
{
    helpGlyph(style).actualSize(QSize(16, 16));
}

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
        buttons.help->setIcon(helpGlyph(dialog->style()));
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
