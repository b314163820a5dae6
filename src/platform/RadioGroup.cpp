// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RadioGroup.h"

#include "platform/FieldColours.h"

#include <QButtonGroup>
#include <QEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QVBoxLayout>

RadioGroup::RadioGroup(QWidget *parent)
    : QGroupBox(parent), buttons(new QButtonGroup(this)), column(new QVBoxLayout(this))
{
    column->setSpacing(0);
    column->setContentsMargins(8, 2, 8, 4);
    // This stretch stays the last layout entry and takes the spare height, which keeps the items
    // packed at the top.
    column->addStretch();
    // idClicked comes from clicks, not from setChecked(), so setItemIndex() emits no itemClicked.
    connect(buttons, &QButtonGroup::idClicked, this, &RadioGroup::itemClicked);
    applyFieldColour(this);
}

void RadioGroup::setItems(const QStringList &captions)
{
    // buttons() returns a list of its own, so the loop holds while each deleted button drops out
    // of the group and the layout.
    for (auto *button : buttons->buttons())
        delete button;
    for (const QString &caption : captions) {
        auto *button = new QRadioButton(caption, this);
        if (itemHeight > 0)
            button->setFixedHeight(itemHeight);
        // The id is the number of buttons already in the group, so the third caption gets 2.
        // item() and itemIndex() rely on ids being equal to positions.
        buttons->addButton(button, int(buttons->buttons().size()));
        // Goes in just before the stretch: with two items the layout counts 3 entries, and the
        // third item is inserted at 2.
        column->insertWidget(column->count() - 1, button);
    }
}

int RadioGroup::count() const
{
    return int(buttons->buttons().size());
}

QRadioButton *RadioGroup::item(int index) const
{
    return qobject_cast<QRadioButton *>(buttons->button(index));
}

QString RadioGroup::itemCaption(int index) const
{
    auto *button = item(index);
    return button ? button->text() : QString();
}

void RadioGroup::setItemCaption(int index, const QString &caption)
{
    if (auto *button = item(index))
        button->setText(caption);
}

int RadioGroup::itemIndex() const
{
    return buttons->checkedId();
}

void RadioGroup::setItemIndex(int index)
{
    // An index without an item, such as -1 or one past the end, clears the choice.
    if (auto *button = item(index)) {
        button->setChecked(true);
    } else if (auto *checked = buttons->checkedButton()) {
        // Choosing no item needs the exclusivity lifted for a moment.
        buttons->setExclusive(false);
        checked->setChecked(false);
        buttons->setExclusive(true);
    }
}

void RadioGroup::setItemsSideBySide(bool sideBySide)
{
    column->setDirection(sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

void RadioGroup::setItemHeight(int height)
{
    // Kept as well as applied, so buttons made by a later setItems() get the same height.
    itemHeight = height;
    for (auto *button : buttons->buttons())
        button->setFixedHeight(height);
}

int RadioGroup::itemTop(int index)
{
    // Polishing and activating the layout brings the positions up to date now; y() could otherwise
    // be stale, as before the group is first shown.
    ensurePolished();
    column->activate();
    auto *button = item(index);
    return button ? button->y() : 0;
}

void RadioGroup::paintEvent(QPaintEvent *event)
{
    // The field colour fills the frame only; the caption stands on the dialog's face.
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const QRect inside
        = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, this);
    // Filled before the base class paints, so the frame and caption are drawn on top of it.
    QPainter(this).fillRect(inside, palette().base());
    QGroupBox::paintEvent(event);
}

void RadioGroup::changeEvent(QEvent *event)
{
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        applyFieldColour(this);
}
