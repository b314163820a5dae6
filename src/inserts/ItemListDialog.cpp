// SPDX-License-Identifier: GPL-3.0-or-later
#include "inserts/ItemListDialog.h"

#include "inserts/SelectionLines.h"
#include "markup/Wrap.h"
#include "pages/PageHost.h"
#include "pages/PageWindow.h"
#include "platform/DialogSet.h"
#include "platform/ListBox.h"
#include "platform/RadioGroup.h"
#include "platform/SpeedButton.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The bullets as 12 by 12 pictures: '.' transparent, 's' silver, 'b' blue.
QPixmap bulletImage(Bullet bullet)
{
    static const char *const disc[] = {
        "............", "....ssss....", "...ssssss...", "..ssbbbbss..",
        ".ssb....bss.", ".ssb....bss.", ".ssb....bss.", ".ssb....bss.",
        "..ssbbbbss..", "...ssssss...", "....ssss....", "............",
    };
    static const char *const circle[] = {
        "............", "....ssss....", "...ssssss...", "..ssbbbbss..",
        ".ssbbbbbbss.", ".ssbbbbbbss.", ".ssbbbbbbss.", ".ssbbbbbbss.",
        "..ssbbbbss..", "...ssssss...", "....ssss....", "............",
    };
    static const char *const square[] = {
        "............", ".ssssssssss.", ".ssssssssss.", ".ssbbbbbbss.",
        ".ssbbbbbbss.", ".ssbbbbbbss.", ".ssbbbbbbss.", ".ssbbbbbbss.",
        ".ssbbbbbbss.", ".ssssssssss.", ".ssssssssss.", "............",
    };
    const char *const *rows = bullet == Bullet::Disc ? disc
        : bullet == Bullet::Circle                   ? circle
                                                     : square;
    // The pixels of a new QImage are undefined, so the loops write all 144 of them, the
    // transparent ones included. ARGB32 supplies the alpha channel those need.
    QImage image(12, 12, QImage::Format_ARGB32);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            const char pixel = rows[y][x];
            image.setPixel(x, y,
                           pixel == 's'       ? qRgb(192, 192, 192)
                               : pixel == 'b' ? qRgb(0, 0, 255)
                                              : qRgba(0, 0, 0, 0));
        }
    }
    return QPixmap::fromImage(image);
}

// Expects hint as an untranslated literal that the caller has marked with QT_TRANSLATE_NOOP in the
// ItemListDialog context, because the lookup here uses that context.
SpeedButton *makeBulletButton(QWidget *parent, const char *name, Bullet bullet, const char *hint)
{
    auto *button = new SpeedButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setHint(QCoreApplication::translate("ItemListDialog", hint));
    button->setIconSize(QSize(12, 12));
    button->setIcon(bulletImage(bullet));
    // A child hidden explicitly stays hidden when its dialog is shown, so the button serves as a
    // store that bulletPicture reads the icon from.
    button->hide();
    return button;
}

} // namespace

ItemListDialog::ItemListDialog(QWidget *parent) : SelectionListDialog(parent)
{
    setObjectName(QStringLiteral("itemListDialog"));
    setWindowTitle(tr("List Creation"));

    // One entry ties a button and a list key to a single action, so both ways of giving a command
    // end in the same method. A new command needs its ListKey value as well as its button.
    QHBoxLayout *lineButtons = buildListControls({
        { moveRightButton, "moveRightButton", tr("Move Right"), ListKey::Right,
          [this] { moveLineRight(); } },
        { moveLeftButton, "moveLeftButton", tr(" Move Left "), ListKey::Left,
          [this] { moveLineLeft(); } },
        { addButton, "addButton", tr("  Add Line  "), ListKey::Add, [this] { addLine(); } },
        { deleteButton, "deleteButton", tr("Delete Line"), ListKey::Delete,
          [this] { deleteLine(); } },
        { editButton, "editButton", tr("  Edit Line  "), ListKey::Edit, [this] { editLine(); } },
    });
    // A row of 16 holds the 12-pixel bullet with 2 pixels above and below it, which is where
    // drawLine puts it. The minimum height of 228 is 14 such rows and 4 pixels more.
    lineList->setItemHeight(16);
    lineList->setOwnerDraw(true);
    lineList->setMinimumSize(300, 16 * 14 + 4);
    connect(lineList, &::ListBox::click, this, &ItemListDialog::showCurrentIndex);
    connect(lineList, &::ListBox::drawItem, this, &ItemListDialog::drawLine);

    listTypeGroup = new RadioGroup(this);
    listTypeGroup->setObjectName(QStringLiteral("listTypeGroup"));
    listTypeGroup->setTitle(tr("List Type Selection"));
    // The order has to match ListType, because listType casts the chosen index to that enum.
    listTypeGroup->setItems(
        { tr("Unnumbered List"), tr("Numbered List"), tr("Directory List"), tr("Menu") });
    listTypeGroup->setItemIndex(0);
    connect(listTypeGroup, &RadioGroup::itemClicked, this, &ItemListDialog::changeListType);

    countTypeGroup = new RadioGroup(this);
    countTypeGroup->setObjectName(QStringLiteral("countTypeGroup"));
    countTypeGroup->setTitle(tr("Count Type"));
    // The order has to match the styles in countStyleFor and the opening tags in listTags, which
    // are both looked up by this index: choice 3 gives 'I' and <OL TYPE=I>.
    countTypeGroup->setItems({ tr("Numbers      1..2..3"), tr("Letters         A..B..C"),
                               tr("Letters         a..b..c"), tr("Roman         I..II..III"),
                               tr("Roman         i..ii..iii") });
    countTypeGroup->setItemIndex(0);
    // Unnumbered is the first choice and has no count style; changeListType enables the group when
    // Numbered is chosen.
    countTypeGroup->setEnabled(false);
    connect(countTypeGroup, &RadioGroup::itemClicked, this, &ItemListDialog::changeCountType);

    lineEdit = new QLineEdit(this);
    lineEdit->setObjectName(QStringLiteral("lineEdit"));

    indexCaptionLabel = new QLabel(tr("Current Index :  "), this);
    indexCaptionLabel->setObjectName(QStringLiteral("indexCaptionLabel"));
    indexNumberLabel = new QLabel(QStringLiteral("1"), this);
    indexNumberLabel->setObjectName(QStringLiteral("indexNumberLabel"));
    indexNumberLabel->setMinimumWidth(60);

    discButton
        = makeBulletButton(this, "discButton", Bullet::Disc,
                           QT_TRANSLATE_NOOP("ItemListDialog", "Bullet of the outermost list"));
    circleButton
        = makeBulletButton(this, "circleButton", Bullet::Circle,
                           QT_TRANSLATE_NOOP("ItemListDialog", "Bullet of a second-level list"));
    squareButton = makeBulletButton(this, "squareButton", Bullet::Square,
                                    QT_TRANSLATE_NOOP("ItemListDialog", "Bullet of a deeper list"));

    auto *index = new QHBoxLayout;
    index->addWidget(indexCaptionLabel);
    index->addWidget(indexNumberLabel);
    index->addStretch();
    auto *left = new QVBoxLayout;
    left->addWidget(lineList, 1);
    left->addLayout(index);
    left->addWidget(lineEdit);
    left->addLayout(lineButtons);

    auto *closeButtons = new QHBoxLayout;
    closeButtons->addWidget(okButton);
    closeButtons->addWidget(cancelButton);
    closeButtons->addWidget(helpButton);
    auto *right = new QVBoxLayout;
    right->addWidget(listTypeGroup);
    right->addWidget(countTypeGroup);
    right->addStretch();
    right->addLayout(closeButtons);

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(right);
    // The dialog is held at the size its layout asks for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void ItemListDialog::loadSelection(PageWindow &page)
{
    // Lines that come in through appendLine are marked for the list type still chosen from the
    // showing before, so the preview fits the type group from the start.
    fillFromSelection(page, [this](const QString &text) { appendLine(text); });
    // The value -1 means that no type has been recorded yet. Taking over the current index makes a
    // first click on the type already chosen count as no change in changeListType.
    if (lastListType == -1)
        lastListType = listTypeGroup->itemIndex();
}

ListType ItemListDialog::listType() const
{
    // An index below 0 gives Unnumbered and one above 3 gives Menu, which keeps the cast within
    // the enum.
    return ListType(qBound(0, listTypeGroup->itemIndex(), 3));
}

int ItemListDialog::countType() const
{
    return qBound(0, countTypeGroup->itemIndex(), 4);
}

// Returns a copy: a changed marking takes effect when it is handed back through setItem. A row
// whose object holds no marking reads as a disc at level 1, since QVariant::value then gives a
// default-constructed value.
ListItemMarking ItemListDialog::item(qsizetype line) const
{
    return lineList->object(line).value<ListItemMarking>();
}

void ItemListDialog::setItem(qsizetype line, const ListItemMarking &item)
{
    lineList->setObject(line, QVariant::fromValue(item));
}

// Markers are left out, because the markup takes its tags from the list type and needs just the
// text and the depth of a line.
QList<ListLine> ItemListDialog::listLines() const
{
    QList<ListLine> lines;
    lines.reserve(lineList->count());
    for (qsizetype i = 0; i < lineList->count(); ++i)
        lines.append({ lineList->text(i), levelOf(i) });
    return lines;
}

ListItemMarking ItemListDialog::newItem() const
{
    ListItemMarking item;
    // Directory and menu lines keep the default disc, so the preview shows them with bullets like
    // unnumbered ones.
    if (listType() == ListType::Numbered)
        item.marker = CountStyle { countStyleFor(countType()) };
    return item;
}

void ItemListDialog::appendLine(const QString &text)
{
    lineList->addItem(text, QVariant::fromValue(newItem()));
}

// A bullet is chosen anew for the new level, so a disc moved from level 1 to 2 becomes a circle,
// while a count style stays as it is. The level is not checked here: callers make sure that it
// stays at 1 or more.
void ItemListDialog::shiftLine(qsizetype line, int levels)
{
    ListItemMarking shifted = item(line);
    shifted.level += levels;
    if (std::holds_alternative<Bullet>(shifted.marker))
        shifted.marker = bulletForLevel(shifted.level);
    setItem(line, shifted);
}

void ItemListDialog::moveLineRight()
{
    const int p = lineList->itemIndex();
    // A line can end at most one level deeper than the one above it. With levels 1, 1 the second
    // line may go to 2, but a further move is refused because 2 is more than 1. Lines below do not
    // move along, so a former sub-line at level 2 becomes a neighbour.
    if (p < 0 || !canMoveRight(p, [this](qsizetype k) { return levelOf(k); }))
        return;
    shiftLine(p, 1);
    lineList->setItemIndex(p);
}

void ItemListDialog::moveLineLeft()
{
    const int p = lineList->itemIndex();
    if (p < 0 || levelOf(p) <= 1)
        return;
    // The run is measured before the first shift, since moveLeftRunEnd reads the stored levels.
    // With levels 2, 3, 4, 2 and p on the first line it covers three lines, which leaves 1, 2, 3,
    // 2. Without the sub-lines moving too, a line could stand two levels below the one above it.
    const qsizetype end
        = moveLeftRunEnd(p, lineList->count(), [this](qsizetype k) { return levelOf(k); });
    for (qsizetype k = p; k < end; ++k)
        shiftLine(k, -1);
    lineList->setItemIndex(p);
}

void ItemListDialog::addLine()
{
    if (lineEdit->text().isEmpty())
        return;
    // A chosen line also means that the list is not empty, which the code further down relies on
    // when it reads the last text.
    const int p = lineList->itemIndex();
    if (p < 0) {
        appendLine(lineEdit->text());
        // With no line chosen, the next line added goes to the end as well, so lines typed one
        // after another keep their order.
        lineList->setItemIndex(-1);
        return;
    }
    // The texts move down a line; every position keeps its level and marker.
    appendLine(lineList->text(lineList->count() - 1));
    // Copying runs from the bottom up, so no text is overwritten before it has been passed on.
    // Adding X at the second of A, B, C first gives A, B, C, C, then A, B, B, C, and at last A, X,
    // B, C. The new position at the end comes from appendLine and so has level 1.
    for (qsizetype k = lineList->count() - 2; k > p; --k)
        lineList->setText(k, lineList->text(k - 1));
    lineList->setText(p, lineEdit->text());
    lineList->setItemIndex(p);
}

void ItemListDialog::deleteLine()
{
    const int p = lineList->itemIndex();
    if (p < 0)
        return;
    // The last line has no sub-lines to lift and no follower to choose, so the choice is cleared.
    if (p == lineList->count() - 1) {
        lineList->removeItem(p);
        lineList->setItemIndex(-1);
        return;
    }
    // Sub-lines move out one level to close the gap that the deleted line leaves. Deleting the
    // first of levels 1, 2, 3, 1 leaves 1, 2, 1. The shift comes before the removal, because p and
    // end count positions with the line still in place.
    const qsizetype end
        = subLinesEnd(p, lineList->count(), [this](qsizetype k) { return levelOf(k); });
    for (qsizetype k = p + 1; k < end; ++k)
        shiftLine(k, -1);
    lineList->removeItem(p);
    // Position p now names the line that followed the deleted one; it exists because the last line
    // was dealt with above.
    lineList->setItemIndex(p);
}

// Works in two calls. The first copies the chosen line into the edit field and turns editing on;
// the second writes the field back to the line that is chosen by then and turns editing off.
// Unlike addLine, it accepts an empty text.
void ItemListDialog::editLine()
{
    const int p = lineList->itemIndex();
    if (p < 0)
        return;
    if (!isEditing()) {
        setEditing(true);
        lineEdit->setFocus();
        lineEdit->setText(lineList->text(p));
        lineEdit->selectAll();
        return;
    }
    lineList->setText(p, lineEdit->text());
    lineList->setItemIndex(p);
    lineList->setFocus();
    setEditing(false);
}

void ItemListDialog::showCurrentIndex()
{
    const int p = lineList->itemIndex();
    // Positions are shown counted from 1. With no line chosen the label keeps the number it had.
    if (p >= 0)
        indexNumberLabel->setText(QString::number(p + 1));
}

QPixmap ItemListDialog::bulletPicture(Bullet bullet) const
{
    const SpeedButton *button = bullet == Bullet::Disc ? discButton
        : bullet == Bullet::Circle                     ? circleButton
                                                       : squareButton;
    return button->icon().pixmap(button->iconSize());
}

void ItemListDialog::drawLine(QPainter *painter, int index, const QRect &rect, bool)
{
    if (index < 0 || index >= lineList->count())
        return;
    const ListItemMarking line = item(index);
    // Level 1 starts at 2 pixels and a further level adds 20, so level 3 starts at 42. After a
    // bullet the text stands 16 pixels further on, at 58.
    int indent = (line.level - 1) * 20 + 2;
    // The painter brings the row's background as its brush; it is filled first because the picture
    // and the text go on top.
    painter->fillRect(rect, painter->brush());
    QString text = lineList->text(index);
    if (const auto *bullet = std::get_if<Bullet>(&line.marker)) {
        const QPixmap picture = bulletPicture(*bullet);
        painter->drawPixmap(rect.left() + indent, rect.top() + 2, picture);
        indent += 12 + 4;
    } else {
        // Counts are worked out from the levels at each painting and not stored, so moving or
        // deleting a line renumbers the others by itself. With levels 1, 2, 2, 1 the last line
        // gets "2.", as the deeper lines between are passed over.
        const qsizetype n = numberInLevel(index, [this](qsizetype k) { return levelOf(k); });
        text = countLabel(std::get<CountStyle>(line.marker).symbol, n) + QStringLiteral(".  ")
            + text;
    }
    painter->drawText(rect.adjusted(indent, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
}

void ItemListDialog::changeListType()
{
    const int chosen = listTypeGroup->itemIndex();
    if (chosen == lastListType)
        return;
    lastListType = chosen;
    countTypeGroup->setEnabled(listType() == ListType::Numbered);
    // Flattening comes before applyListType, which picks a bullet by level for a line that still
    // has a count style. At level 1 that bullet is the disc a menu line needs.
    if (listType() == ListType::Menu) {
        // A menu is flat; its lines keep level 1 when the type changes again.
        for (qsizetype k = 0; k < lineList->count(); ++k) {
            ListItemMarking flat = item(k);
            flat.level = 1;
            if (std::holds_alternative<Bullet>(flat.marker))
                flat.marker = Bullet::Disc;
            setItem(k, flat);
        }
    }
    applyListType();
    // The rows are drawn from their markings by drawLine, so new markings show once the viewport
    // is painted again.
    lineList->viewport()->update();
}

void ItemListDialog::changeCountType()
{
    const int chosen = countTypeGroup->itemIndex();
    // The recorded value starts at -1, so a first click passes even on the count type already
    // chosen; applyListType then writes the same markers once more.
    if (chosen == lastCountType)
        return;
    lastCountType = chosen;
    applyListType();
    lineList->viewport()->update();
}

// Brings the markers in line with the chosen type. A numbered list overwrites them all, so a
// change of count type arrives here too. The other types replace just the count styles left from a
// numbered list, by level, and leave rows that have a bullet untouched.
void ItemListDialog::applyListType()
{
    const bool numbered = listType() == ListType::Numbered;
    const CountStyle count { countStyleFor(countType()) };
    for (qsizetype k = 0; k < lineList->count(); ++k) {
        ListItemMarking marked = item(k);
        if (numbered)
            marked.marker = count;
        else if (std::holds_alternative<CountStyle>(marked.marker))
            marked.marker = bulletForLevel(marked.level);
        else
            continue;
        setItem(k, marked);
    }
}

void createItemList(PageWindow &page, const PageCommand &command, Qt::MouseButton)
{
    auto &dialog = page.host().dialogs().get<ItemListDialog>();
    // An accepted dialog with an empty list also leaves the page as it is, so the selection is not
    // replaced by nothing.
    if (dialog.execFor(page) != QDialog::Accepted || dialog.lineList->count() == 0)
        return;
    const ListMarkup markup
        = itemListMarkup(dialog.listLines(), listTags(dialog.listType(), dialog.countType()));
    replaceSelectionWithLines(*page.memo, markup.lines, markup.caretLine);
    promoteMenuItem(page, command);
    page.host().updateEditMenus();
}
