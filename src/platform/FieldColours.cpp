#include "platform/FieldColours.h"

#include "platform/Panel.h"

#include <QColor>
#include <QWidget>

namespace {
const QColor EnabledColour(Qt::white);
const QColor DisabledColour(0xC0, 0xC0, 0xC0);
} // namespace

void applyFieldColour(QWidget *field)
{
    const QColor &colour = field->isEnabled() ? EnabledColour : DisabledColour;
    // A panel paints its own face; any other field fills its background from the palette.
    if (auto *panel = qobject_cast<Panel *>(field)) {
        panel->setColor(colour);
        return;
    }
    QPalette palette = field->palette();
    palette.setColor(QPalette::Window, colour);
    field->setPalette(palette);
    field->setAutoFillBackground(true);
}

void setFieldEnabled(QWidget *field, bool enabled)
{
    field->setEnabled(enabled);
    applyFieldColour(field);
}
