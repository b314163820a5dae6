#include "inserts/ItemListDialog.h"

#include "help/Help.h"
#include "inserts/ListKeys.h"
#include "inserts/SelectionLines.h"
#include "markup/Wrap.h"
#include "pages/PageHost.h"
#include "pages/PageWindow.h"
#include "platform/DialogButtons.h"
#include "platform/ListBox.h"
#include "platform/RadioGroup.h"
#include "platform/SpeedButton.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

ItemListDialog *ListDlg = nullptr;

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

SpeedButton *makeBulletButton(QWidget *parent, const char *name, Bullet bullet, const char *hint)
{
    auto *button = new SpeedButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setHint(QLatin1String(hint));
    button->setIconSize(QSize(12, 12));
    button->setIcon(bulletImage(bullet));
    button->hide();
    return button;
}

} // namespace

ItemListDialog::ItemListDialog(QWidget *parent) : SelectionListDialog(parent)
{
    setObjectName(QStringLiteral("ListDlg"));
    setWindowTitle(QStringLiteral("List Creation"));

    ListBox = new ::ListBox(this);
    ListBox->setObjectName(QStringLiteral("ListBox"));
    ListBox->setItemHeight(16);
    ListBox->setOwnerDraw(true);
    ListBox->setMinimumSize(300, 16 * 14 + 4);
    connect(ListBox, &::ListBox::click, this, &ItemListDialog::ListBoxClick);
    connect(ListBox, &::ListBox::keyDown, this, &ItemListDialog::ListBoxKeyDown);
    connect(ListBox, &::ListBox::drawItem, this, &ItemListDialog::ListBoxDrawItem);

    ListTypeSelect = new RadioGroup(this);
    ListTypeSelect->setObjectName(QStringLiteral("ListTypeSelect"));
    ListTypeSelect->setTitle(QStringLiteral("List Type Selection"));
    ListTypeSelect->setItems({ QStringLiteral("Unnumbered List"), QStringLiteral("Numbered List"),
                               QStringLiteral("Directory List"), QStringLiteral("Menu") });
    ListTypeSelect->setItemIndex(0);
    connect(ListTypeSelect, &RadioGroup::itemClicked, this, &ItemListDialog::ListTypeSelectClick);

    CountSelect = new RadioGroup(this);
    CountSelect->setObjectName(QStringLiteral("CountSelect"));
    CountSelect->setTitle(QStringLiteral("Count Type"));
    CountSelect->setItems(
        { QStringLiteral("Numbers      1..2..3"), QStringLiteral("Letters         A..B..C"),
          QStringLiteral("Letters         a..b..c"), QStringLiteral("Roman         I..II..III"),
          QStringLiteral("Roman         i..ii..iii") });
    CountSelect->setItemIndex(0);
    CountSelect->setEnabled(false);
    connect(CountSelect, &RadioGroup::itemClicked, this, &ItemListDialog::CountSelectClick);

    MakeChildBtn
        = makePlainButton(this, QStringLiteral("MakeChildBtn"), QStringLiteral("Move Right"));
    MakeParentBtn
        = makePlainButton(this, QStringLiteral("MakeParentBtn"), QStringLiteral(" Move Left "));
    AddBtn = makePlainButton(this, QStringLiteral("AddBtn"), QStringLiteral("  Add Line  "));
    DeleteBtn = makePlainButton(this, QStringLiteral("DeleteBtn"), QStringLiteral("Delete Line"));
    EditBtn = makePlainButton(this, QStringLiteral("EditBtn"), QStringLiteral("  Edit Line  "));
    connect(MakeChildBtn, &QPushButton::clicked, this, &ItemListDialog::MakeChildBtnClick);
    connect(MakeParentBtn, &QPushButton::clicked, this, &ItemListDialog::MakeParentBtnClick);
    connect(AddBtn, &QPushButton::clicked, this, &ItemListDialog::AddBtnClick);
    connect(DeleteBtn, &QPushButton::clicked, this, &ItemListDialog::DeleteBtnClick);
    connect(EditBtn, &QPushButton::clicked, this, &ItemListDialog::EditBtnClick);

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));

    Label3 = new QLabel(QStringLiteral("Current Index :  "), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    IndexNumberLabel = new QLabel(QStringLiteral("1"), this);
    IndexNumberLabel->setObjectName(QStringLiteral("IndexNumberLabel"));
    IndexNumberLabel->setMinimumWidth(60);

    DiscBut = makeBulletButton(this, "DiscBut", Bullet::Disc, "Bullet of the outermost list");
    CircleBut
        = makeBulletButton(this, "CircleBut", Bullet::Circle, "Bullet of a second-level list");
    SquareBut = makeBulletButton(this, "SquareBut", Bullet::Square, "Bullet of a deeper list");

    const DialogButtons buttons = makeDialogButtons(
        this, QStringLiteral("OKBtn"), QStringLiteral("CancelBtn"), HelpButtonLook::Plain);
    OKBtn = buttons.ok;
    CancelBtn = buttons.cancel;
    HelpBtn = buttons.help;
    connect(HelpBtn, &QPushButton::clicked, this, &ItemListDialog::HelpBtnClick);

    auto *lineButtons = new QHBoxLayout;
    for (QPushButton *button : { MakeChildBtn, MakeParentBtn, AddBtn, DeleteBtn, EditBtn })
        lineButtons->addWidget(button);
    auto *index = new QHBoxLayout;
    index->addWidget(Label3);
    index->addWidget(IndexNumberLabel);
    index->addStretch();
    auto *left = new QVBoxLayout;
    left->addWidget(ListBox, 1);
    left->addLayout(index);
    left->addWidget(Edit1);
    left->addLayout(lineButtons);

    auto *closeButtons = new QHBoxLayout;
    closeButtons->addWidget(OKBtn);
    closeButtons->addWidget(CancelBtn);
    closeButtons->addWidget(HelpBtn);
    auto *right = new QVBoxLayout;
    right->addWidget(ListTypeSelect);
    right->addWidget(CountSelect);
    right->addStretch();
    right->addLayout(closeButtons);

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(right);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void ItemListDialog::FormShow(PageWindow &page)
{
    EditingLine = false;
    fillFromSelection(page, ListBox, [this](const QString &text) { AddListItem(text); });
    if (LastListType == -1)
        LastListType = ListTypeSelect->itemIndex();
}

ListType ItemListDialog::listType() const
{
    return ListType(qBound(0, ListTypeSelect->itemIndex(), 3));
}

int ItemListDialog::countType() const
{
    return qBound(0, CountSelect->itemIndex(), 4);
}

TListItem ItemListDialog::item(qsizetype line) const
{
    return ListBox->object(line).value<TListItem>();
}

void ItemListDialog::setItem(qsizetype line, const TListItem &item)
{
    ListBox->setObject(line, QVariant::fromValue(item));
}

QList<ListLine> ItemListDialog::listLines() const
{
    QList<ListLine> lines;
    lines.reserve(ListBox->count());
    for (qsizetype i = 0; i < ListBox->count(); ++i)
        lines.append({ ListBox->text(i), levelOf(i) });
    return lines;
}

TListItem ItemListDialog::newItem() const
{
    TListItem item;
    if (listType() == ListType::Numbered)
        item.Marker = TChar { countStyleFor(countType()) };
    return item;
}

void ItemListDialog::AddListItem(const QString &text)
{
    ListBox->addItem(text, QVariant::fromValue(newItem()));
}

void ItemListDialog::ShiftItemRight(qsizetype line)
{
    TListItem shifted = item(line);
    ++shifted.Level;
    if (std::holds_alternative<Bullet>(shifted.Marker))
        shifted.Marker = bulletForLevel(shifted.Level);
    setItem(line, shifted);
}

void ItemListDialog::ShiftItemLeft(qsizetype line)
{
    TListItem shifted = item(line);
    --shifted.Level;
    if (std::holds_alternative<Bullet>(shifted.Marker))
        shifted.Marker = bulletForLevel(shifted.Level);
    setItem(line, shifted);
}

void ItemListDialog::MakeChildBtnClick()
{
    const int p = ListBox->itemIndex();
    if (p < 0 || !canMoveRight(p, [this](qsizetype k) { return levelOf(k); }))
        return;
    ShiftItemRight(p);
    ListBox->setItemIndex(p);
}

void ItemListDialog::MakeParentBtnClick()
{
    const int p = ListBox->itemIndex();
    if (p < 0 || levelOf(p) <= 1)
        return;
    const qsizetype end
        = moveLeftRunEnd(p, ListBox->count(), [this](qsizetype k) { return levelOf(k); });
    for (qsizetype k = p; k < end; ++k)
        ShiftItemLeft(k);
    ListBox->setItemIndex(p);
}

void ItemListDialog::AddBtnClick()
{
    if (Edit1->text().isEmpty())
        return;
    const int p = ListBox->itemIndex();
    if (p < 0) {
        AddListItem(Edit1->text());
        ListBox->setItemIndex(-1);
        return;
    }
    // The texts move down a line; every position keeps its level and marker.
    AddListItem(ListBox->text(ListBox->count() - 1));
    for (qsizetype k = ListBox->count() - 2; k > p; --k)
        ListBox->setText(k, ListBox->text(k - 1));
    ListBox->setText(p, Edit1->text());
    ListBox->setItemIndex(p);
}

void ItemListDialog::DeleteBtnClick()
{
    const int p = ListBox->itemIndex();
    if (p < 0)
        return;
    if (p == ListBox->count() - 1) {
        ListBox->removeItem(p);
        ListBox->setItemIndex(-1);
        return;
    }
    const qsizetype end
        = subLinesEnd(p, ListBox->count(), [this](qsizetype k) { return levelOf(k); });
    for (qsizetype k = p + 1; k < end; ++k)
        ShiftItemLeft(k);
    ListBox->removeItem(p);
    ListBox->setItemIndex(p);
}

void ItemListDialog::EditBtnClick()
{
    const int p = ListBox->itemIndex();
    if (p < 0)
        return;
    if (!EditingLine) {
        OKBtn->setDefault(false);
        EditBtn->setDefault(true);
        EditingLine = true;
        Edit1->setFocus();
        Edit1->setText(ListBox->text(p));
        Edit1->selectAll();
        return;
    }
    EditingLine = false;
    ListBox->setText(p, Edit1->text());
    ListBox->setItemIndex(p);
    ListBox->setFocus();
    EditBtn->setDefault(false);
    OKBtn->setDefault(true);
}

void ItemListDialog::ListBoxClick()
{
    const int p = ListBox->itemIndex();
    if (p >= 0)
        IndexNumberLabel->setText(QString::number(p + 1));
}

void ItemListDialog::ListBoxKeyDown(QKeyEvent *event)
{
    runListKey(event,
               { [this] { MakeParentBtnClick(); }, [this] { MakeChildBtnClick(); },
                 [this] { AddBtnClick(); }, [this] { DeleteBtnClick(); },
                 [this] { EditBtnClick(); } });
}

QPixmap ItemListDialog::bulletPicture(Bullet bullet) const
{
    const SpeedButton *button = bullet == Bullet::Disc ? DiscBut
        : bullet == Bullet::Circle                     ? CircleBut
                                                       : SquareBut;
    return button->icon().pixmap(button->iconSize());
}

void ItemListDialog::ListBoxDrawItem(QPainter *painter, int index, const QRect &rect, bool)
{
    if (index < 0 || index >= ListBox->count())
        return;
    const TListItem line = item(index);
    int indent = (line.Level - 1) * 20 + 2;
    painter->fillRect(rect, painter->brush());
    QString text = ListBox->text(index);
    if (const auto *bullet = std::get_if<Bullet>(&line.Marker)) {
        const QPixmap picture = bulletPicture(*bullet);
        painter->drawPixmap(rect.left() + indent, rect.top() + 2, picture);
        indent += 12 + 4;
    } else {
        const qsizetype n = NumberInLevel(index, [this](qsizetype k) { return levelOf(k); });
        text
            = countLabel(std::get<TChar>(line.Marker).CountStyle, n) + QStringLiteral(".  ") + text;
    }
    painter->drawText(rect.adjusted(indent, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
}

void ItemListDialog::ListTypeSelectClick()
{
    const int chosen = ListTypeSelect->itemIndex();
    if (chosen == LastListType)
        return;
    LastListType = chosen;
    CountSelect->setEnabled(listType() == ListType::Numbered);
    if (listType() == ListType::Menu) {
        // A menu is flat; its lines keep level 1 when the type changes again.
        for (qsizetype k = 0; k < ListBox->count(); ++k) {
            TListItem flat = item(k);
            flat.Level = 1;
            if (std::holds_alternative<Bullet>(flat.Marker))
                flat.Marker = Bullet::Disc;
            setItem(k, flat);
        }
    }
    ApplyListType();
    ListBox->viewport()->update();
}

void ItemListDialog::CountSelectClick()
{
    const int chosen = CountSelect->itemIndex();
    if (chosen == LastCountType)
        return;
    LastCountType = chosen;
    ApplyListType();
    ListBox->viewport()->update();
}

void ItemListDialog::ApplyListType()
{
    const bool numbered = listType() == ListType::Numbered;
    const TChar count { countStyleFor(countType()) };
    for (qsizetype k = 0; k < ListBox->count(); ++k) {
        TListItem marked = item(k);
        if (numbered)
            marked.Marker = count;
        else if (std::holds_alternative<TChar>(marked.Marker))
            marked.Marker = bulletForLevel(marked.Level);
        else
            continue;
        setItem(k, marked);
    }
}

void ItemListDialog::CancelBtnClick()
{
    ListBox->clear();
}

void ItemListDialog::reject()
{
    CancelBtnClick();
    QDialog::reject();
}

void ItemListDialog::HelpBtnClick()
{
    requestHelp(HelpCommand::Context, 15);
}

void CreateItemList1(PageWindow &page, const PageCommand &command, Qt::MouseButton)
{
    if (ListDlg->execFor(page) != QDialog::Accepted || ListDlg->ListBox->count() == 0)
        return;
    const ListMarkup markup
        = itemListMarkup(ListDlg->listLines(), listTags(ListDlg->listType(), ListDlg->countType()));
    replaceSelectionWithLines(*page.memo, markup.lines, markup.caretLine);
    promoteMenuItem(page, command);
    page.host().updateEditMenus();
}
