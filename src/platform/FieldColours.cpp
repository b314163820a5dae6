// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FieldColours.h"

#include "platform/ColourContrast.h"
#include "platform/Panel.h"

#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QWidget>

namespace {
const QColor EnabledColour(Qt::white);
const QColor DisabledColour(0xC0, 0xC0, 0xC0);
// Grey text stays legible on the silver of a disabled field.
const QColor DisabledTextColour(0x80, 0x80, 0x80);

struct FieldLook
{
    QColor face;
    QColor disabledText;
};

// White and silver on a light desktop; on a dark one, where the fields' text is light, the
// palette's own base and button colours.
FieldLook lookOf(bool enabled)
{
    const QPalette desktop = QApplication::palette();
    if (!ColourContrast::isDark(desktop.color(QPalette::Base)))
        return { enabled ? EnabledColour : DisabledColour, DisabledTextColour };
    const QColor face = desktop.color(enabled ? QPalette::Base : QPalette::Button);
    return { face,
             ColourContrast::readableOn(desktop.color(QPalette::Disabled, QPalette::Text), face,
                                        ColourContrast::GraphicMinimum) };
}
// Recolours its field when the desktop's palette changes while the program runs: the face set
// by applyFieldColour is the field's own, so Qt would keep the old one.
class PaletteFollower : public QObject
{
public:
    explicit PaletteFollower(QWidget *field) : QObject(field)
    {
        setObjectName(Name);
        field->installEventFilter(this);
    }

    static constexpr const char *Name = "fieldPaletteFollower";

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ApplicationPaletteChange)
            applyFieldColour(static_cast<QWidget *>(watched));
        return false;
    }
};
} // namespace

void applyFieldColour(QWidget *field)
{
    if (!field->findChild<PaletteFollower *>(PaletteFollower::Name, Qt::FindDirectChildrenOnly))
        new PaletteFollower(field);
    const FieldLook look = lookOf(field->isEnabled());
    const QColor &colour = look.face;
    QPalette palette = field->palette();
    for (const auto role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
        palette.setColor(QPalette::Disabled, role, look.disabledText);
    // A field's face is the base colour, as for edits; a panel paints its own.
    palette.setColor(QPalette::Base, colour);
    field->setPalette(palette);
    if (auto *panel = qobject_cast<Panel *>(field))
        panel->setColor(colour);
}

void setFieldEnabled(QWidget *field, bool enabled)
{
    field->setEnabled(enabled);
    applyFieldColour(field);
}
