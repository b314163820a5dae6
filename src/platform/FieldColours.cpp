#include "platform/FieldColours.h"

#include "platform/Panel.h"

#include <QColor>
#include <QWidget>

namespace {
const QColor EnabledColour(Qt::white);
const QColor DisabledColour(0xC0, 0xC0, 0xC0);
// Grey text stays legible on the silver of a disabled field.
const QColor DisabledTextColour(0x80, 0x80, 0x80);
} // namespace

void applyFieldColour(QWidget *field)
{
    const QColor &colour = field->isEnabled() ? EnabledColour : DisabledColour;
    QPalette palette = field->palette();
    for (const auto role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
        palette.setColor(QPalette::Disabled, role, DisabledTextColour);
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
