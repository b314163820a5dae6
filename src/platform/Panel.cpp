// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Panel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <qdrawutil.h>

namespace {

// Panels read to assistive technology as static text: their caption, such as the hint
// or the caret position they show.
class AccessiblePanel : public QAccessibleWidget
{
public:
    explicit AccessiblePanel(Panel *panel) : QAccessibleWidget(panel, QAccessible::StaticText) { }
    QString text(QAccessible::Text t) const override
    {
        // Only the name is replaced; a description, help text or value still comes from the base
        // class.
        if (t == QAccessible::Name)
            return static_cast<Panel *>(widget())->accessibleText();
        return QAccessibleWidget::text(t);
    }
};

// Qt offers each object that needs an interface with its class name; a null result leaves it to
// the other factories. The cast is unchecked, so "Panel" must name this class alone.
QAccessibleInterface *accessiblePanelFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("Panel") && object && object->isWidgetType())
        return new AccessiblePanel(static_cast<Panel *>(object));
    return nullptr;
}

} // namespace

Panel::Panel(QWidget *parent) : QWidget(parent)
{
    // The static's initialiser runs once, with the first panel made, so the factory is installed a
    // single time however many panels follow.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessiblePanelFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    // The face is the palette's window colour, and follows the palette, until a colour of
    // its own is set.
    setAutoFillBackground(true);
}

void Panel::setCaption(const QString &text)
{
    if (captionText == text)
        return;
    captionText = text;
    // Sent after the caption is stored, so a client that asks for the name in reply reads the new
    // one.
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
    update();
}

void Panel::setBevelOuter(Bevel bevel)
{
    outer = bevel;
    update();
}

void Panel::setBevelInner(Bevel bevel)
{
    inner = bevel;
    update();
}

void Panel::setBorderWidth(int width)
{
    borderWidth = width;
    update();
}

void Panel::setColor(const QColor &color)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
}

void Panel::setCaptionAlignment(Qt::Alignment a)
{
    alignment = a;
    update();
}

void Panel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QRect r = rect();
    // Each bevel drawn takes one pixel off every side of r, and None takes nothing. A 100x30 panel
    // with both bevels and a border of 2 draws the outer one at 100x30 and the inner at 94x24,
    // which leaves 92x22 for the caption.
    auto drawBevel = [&](Bevel bevel) {
        if (bevel == Bevel::None)
            return;
        qDrawShadeRect(&painter, r, palette(), bevel == Bevel::Lowered, 1);
        r.adjust(1, 1, -1, -1);
    };
    drawBevel(outer);
    r.adjust(borderWidth, borderWidth, -borderWidth, -borderWidth);
    drawBevel(inner);
    if (!captionText.isEmpty()) {
        painter.setPen(palette().color(QPalette::WindowText));
        // Vertical centring is always added, so a caller who passes just Qt::AlignLeft still gets
        // the text at mid-height.
        painter.drawText(r.adjusted(2, 0, -2, 0), int(alignment | Qt::AlignVCenter), captionText);
    }
}

BevelLine::BevelLine(QWidget *parent) : QWidget(parent) { }

void BevelLine::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    qDrawShadeRect(&painter, rect(), palette(), true, 1);
}
