// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ListBox.h"

#include <QAbstractListModel>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <vector>

// The lines and their objects, held in one vector so that a list of a hundred thousand lines
// fills in a blink.
class ListBoxModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    struct Item
    {
        QString text;
        QVariant object;
    };
    std::vector<Item> lines;

    int rowCount(const QModelIndex &parent = {}) const override
    {
        // Lines have no children, so a valid parent has no rows.
        return parent.isValid() ? 0 : int(lines.size());
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || size_t(index.row()) >= lines.size())
            return {};
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
            return lines[size_t(index.row())].text;
        return {};
    }
    void changed(qsizetype row) { Q_EMIT dataChanged(index(int(row)), index(int(row))); }
    void insert(qsizetype row, Item item)
    {
        // The begin and end calls must enclose the change to the vector, so that the view can move
        // its selection and current line along with the rows. The row is not checked here: ListBox
        // passes one from 0 to the number of lines.
        beginInsertRows({}, int(row), int(row));
        lines.insert(lines.begin() + row, std::move(item));
        endInsertRows();
    }
    void remove(qsizetype row)
    {
        beginRemoveRows({}, int(row), int(row));
        lines.erase(lines.begin() + row);
        endRemoveRows();
    }
    void clear()
    {
        // A reset makes the view drop its selection and current line, so itemIndex is -1
        // afterwards.
        beginResetModel();
        lines.clear();
        endResetModel();
    }
};

// Draws the lines for ListBox. It reads the list's fixedHeight and ownerDrawn afresh at each call,
// so the list's setters only have to ask for a new layout or a repaint.
class ListBoxDelegate : public QStyledItemDelegate
{
public:
    explicit ListBoxDelegate(ListBox *list) : QStyledItemDelegate(list), list(list) { }

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        // The text is not measured: the width is nominal, so a long line does not widen the list's
        // contents.
        return { 1, list->fixedHeight };
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        // The inactive colour group is never chosen, so the selected line keeps its normal colours
        // when the window loses the focus.
        const QPalette::ColorGroup group
            = option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        const QPalette &palette = option.palette;
        // Saved and restored around the whole line, so that what a drawItem handler changes on the
        // painter does not reach the next line.
        painter->save();
        painter->setBrush(palette.brush(group, selected ? QPalette::Highlight : QPalette::Base));
        painter->setPen(
            palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        painter->setFont(option.font);
        if (list->ownerDrawn) {
            Q_EMIT list->drawItem(painter, index.row(), option.rect, selected);
        } else {
            painter->fillRect(option.rect, painter->brush());
            painter->drawText(option.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                              index.data().toString());
        }
        // Drawn after the line itself, so that the focus frame also lies on top of what a drawItem
        // handler has painted.
        if (option.state & QStyle::State_HasFocus && selected) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(option);
            focus.backgroundColor = palette.color(group, QPalette::Highlight);
            list->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, list);
        }
        painter->restore();
    }

private:
    ListBox *list;
};

ListBox::ListBox(QWidget *parent) : QListView(parent), items(new ListBoxModel(this))
{
    setModel(items);
    setItemDelegate(new ListBoxDelegate(this));
    // Lets the view take one line's size for all of them instead of asking the delegate for each.
    // This holds only as long as sizeHint does not depend on the line.
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

qsizetype ListBox::count() const
{
    return qsizetype(items->lines.size());
}

QString ListBox::text(qsizetype index) const
{
    return index >= 0 && index < count() ? items->lines[size_t(index)].text : QString();
}

void ListBox::setText(qsizetype index, const QString &text)
{
    if (index < 0 || index >= count())
        return;
    items->lines[size_t(index)].text = text;
    // Writing to the vector tells the view nothing; without this signal the old text would stay on
    // the screen.
    items->changed(index);
}

QVariant ListBox::object(qsizetype index) const
{
    return index >= 0 && index < count() ? items->lines[size_t(index)].object : QVariant();
}

void ListBox::setObject(qsizetype index, const QVariant &object)
{
    if (index < 0 || index >= count())
        return;
    items->lines[size_t(index)].object = object;
    items->changed(index);
}

void ListBox::addItem(const QString &text, const QVariant &object)
{
    insertItem(count(), text, object);
}

void ListBox::insertItem(qsizetype index, const QString &text, const QVariant &object)
{
    // A position out of range is moved to the nearest end: with 5 lines, -2 inserts at 0 and 9
    // appends at 5.
    index = qBound<qsizetype>(0, index, count());
    items->insert(index, { text, object });
}

void ListBox::removeItem(qsizetype index)
{
    if (index < 0 || index >= count())
        return;
    items->remove(index);
}

void ListBox::clear()
{
    items->clear();
}

QStringList ListBox::texts() const
{
    QStringList result;
    result.reserve(count());
    for (const auto &line : items->lines)
        result.append(line.text);
    return result;
}

int ListBox::itemIndex() const
{
    const QModelIndex current = currentIndex();
    // The current line need not be selected, for instance when the view has only made it current
    // on getting the focus. Such a line does not count, and the selection itself is asked instead.
    if (current.isValid() && selectionModel()->isSelected(current))
        return current.row();
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.constFirst().row();
}

void ListBox::setItemIndex(int index)
{
    if (index < 0 || index >= count()) {
        selectionModel()->clearSelection();
        // Clearing the selection leaves the current line in place, and the arrow keys would go on
        // from there, so it is reset as well.
        selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
        return;
    }
    const QModelIndex line = items->index(index);
    selectionModel()->setCurrentIndex(line, QItemSelectionModel::ClearAndSelect);
    scrollTo(line);
}

void ListBox::setItemHeight(int height)
{
    fixedHeight = height;
    // The view keeps the positions it has worked out for the lines, so a new height needs a new
    // layout and not just a repaint.
    scheduleDelayedItemsLayout();
}

void ListBox::setOwnerDraw(bool ownerDraw)
{
    ownerDrawn = ownerDraw;
    viewport()->update();
}

// Tab, Backtab and Enter would otherwise move the focus or press the dialog's default button
// before the list's own key handling saw them.
bool ListBox::event(QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // A key event arrives already accepted. It is ignored first, so that an accepted event
        // after the signal means that a handler took the key. If none did, it is accepted again
        // before the normal handling. Handlers must be connected directly, as the answer is read
        // at once.
        key->ignore();
        Q_EMIT keyDown(key);
        if (key->isAccepted())
            return true;
        key->accept();
    }
    return QListView::event(event);
}

void ListBox::mousePressEvent(QMouseEvent *event)
{
    // The base class selects the line first, so a click handler already reads the new itemIndex. A
    // press on the line that is already selected emits click too; one below the last line does
    // not.
    QListView::mousePressEvent(event);
    if (indexAt(event->position().toPoint()).isValid())
        Q_EMIT click();
}

void ListBox::keyPressEvent(QKeyEvent *event)
{
    // Compared before and after, so that a key that leaves the selection alone, such as Up on the
    // first line, emits no click.
    const int before = itemIndex();
    QListView::keyPressEvent(event);
    if (itemIndex() != before)
        Q_EMIT click();
}
