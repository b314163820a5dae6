#include "inserts/DefinitionListDialog.h"

#include "help/Help.h"
#include "inserts/DefinitionLists.h"
#include "inserts/ListKeys.h"
#include "inserts/SelectionLines.h"
#include "markup/Wrap.h"
#include "pages/PageHost.h"
#include "pages/PageWindow.h"
#include "platform/DialogButtons.h"
#include "platform/ListBox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

DefinitionListDialog *DefListDlg = nullptr;

DefinitionListDialog::DefinitionListDialog(QWidget *parent) : SelectionListDialog(parent)
{
    setObjectName(QStringLiteral("DefListDlg"));
    setWindowTitle(QStringLiteral("Definition List"));

    ListBox = new ::ListBox(this);
    ListBox->setObjectName(QStringLiteral("ListBox"));
    ListBox->setItemHeight(15);
    ListBox->setMinimumSize(320, 15 * 12 + 4);
    connect(ListBox, &::ListBox::keyDown, this, &DefinitionListDialog::ListBoxKeyDown);

    TermEdit = new QLineEdit(this);
    TermEdit->setObjectName(QStringLiteral("TermEdit"));
    TermLabel = new QLabel(QStringLiteral("Term"), this);
    TermLabel->setObjectName(QStringLiteral("TermLabel"));
    TermLabel->setBuddy(TermEdit);
    DefMemo = new QPlainTextEdit(this);
    DefMemo->setObjectName(QStringLiteral("DefMemo"));
    DefMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    DefMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    DefMemo->setTabChangesFocus(true);
    DefMemo->setFixedHeight(72);
    DefLabel = new QLabel(QStringLiteral("Definition"), this);
    DefLabel->setObjectName(QStringLiteral("DefLabel"));
    DefLabel->setBuddy(DefMemo);

    MakeTermBut = makePlainButton(this, QStringLiteral("MakeTermBut"), QStringLiteral("Make Term"));
    MakeDefBut = makePlainButton(this, QStringLiteral("MakeDefBut"), QStringLiteral(" Make Def. "));
    AddBtn = makePlainButton(this, QStringLiteral("AddBtn"), QStringLiteral("  Add Item  "));
    DeleteBtn = makePlainButton(this, QStringLiteral("DeleteBtn"), QStringLiteral("Delete Item"));
    EditBtn = makePlainButton(this, QStringLiteral("EditBtn"), QStringLiteral(" Edit Item  "));
    connect(MakeTermBut, &QPushButton::clicked, this, &DefinitionListDialog::MakeTermButClick);
    connect(MakeDefBut, &QPushButton::clicked, this, &DefinitionListDialog::MakeDefButClick);
    connect(AddBtn, &QPushButton::clicked, this, &DefinitionListDialog::AddBtnClick);
    connect(DeleteBtn, &QPushButton::clicked, this, &DefinitionListDialog::DeleteBtnClick);
    connect(EditBtn, &QPushButton::clicked, this, &DefinitionListDialog::EditBtnClick);

    const DialogButtons buttons
        = makeDialogButtons(this, QStringLiteral("OKBtn"), QStringLiteral("CancelBtn"),
                            HelpButtonLook::Plain, [this] { OKBtnClick(); });
    OKBtn = buttons.ok;
    CancelBtn = buttons.cancel;
    HelpBtn = buttons.help;
    connect(HelpBtn, &QPushButton::clicked, this, &DefinitionListDialog::HelpBtnClick);

    auto *lineButtons = new QHBoxLayout;
    for (QPushButton *button : { MakeTermBut, MakeDefBut, AddBtn, DeleteBtn, EditBtn })
        lineButtons->addWidget(button);
    auto *boxes = new QGridLayout;
    boxes->addWidget(TermLabel, 0, 0);
    boxes->addWidget(TermEdit, 0, 1);
    boxes->addWidget(DefLabel, 1, 0, Qt::AlignTop);
    boxes->addWidget(DefMemo, 1, 1);
    auto *left = new QVBoxLayout;
    left->addWidget(ListBox, 1);
    left->addLayout(lineButtons);
    left->addLayout(boxes);

    auto *closeButtons = new QVBoxLayout;
    closeButtons->addWidget(OKBtn);
    closeButtons->addWidget(CancelBtn);
    closeButtons->addWidget(HelpBtn);
    closeButtons->addStretch();

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(closeButtons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    OKBtn->setFocus();
}

void DefinitionListDialog::FormShow(PageWindow &page)
{
    EditingItem = false;
    fillFromSelection(page, ListBox, [this](const QString &text) { ListBox->addItem(text); });
    // The first line is the term and the lines under it, never empty, its definition.
    for (qsizetype k = 1; k < ListBox->count(); ++k) {
        if (!ListBox->text(k).isEmpty() && !ListBox->text(k - 1).isEmpty())
            ListBox->setText(k, MakeDefLine(ListBox->text(k)));
    }
    ListBox->addItem(QString());
}

void DefinitionListDialog::MakeTermButClick()
{
    const int p = ListBox->itemIndex();
    if (p < 0 || !IsDefLine(ListBox->text(p)))
        return;
    ListBox->setText(p, MakeTermLine(ListBox->text(p)));
    ListBox->insertItem(p, QString());
    ListBox->setItemIndex(p + 1);
}

void DefinitionListDialog::MakeDefButClick()
{
    const int p = ListBox->itemIndex();
    if (p < 0 || ListBox->text(p).isEmpty() || IsDefLine(ListBox->text(p)))
        return;
    ListBox->setText(p, MakeDefLine(ListBox->text(p)));
    if (p > 0 && ListBox->text(p - 1).isEmpty())
        ListBox->removeItem(p - 1);
    ListBox->setItemIndex(p - 1);
}

void DefinitionListDialog::AddBtnClick()
{
    const QString term = trimLeadingBlanks(TermEdit->text());
    if (term.isEmpty()) {
        TermEdit->setFocus();
        return;
    }
    const QStringList definition = memoLines(DefMemo->toPlainText());
    if (definition.isEmpty()) {
        DefMemo->setFocus();
        return;
    }
    qsizetype a = ListBox->itemIndex();
    if (a < 0)
        return;
    if (a > 0 && !ListBox->text(a - 1).isEmpty())
        ListBox->insertItem(a++, QString());
    ListBox->insertItem(a++, term);
    for (const QString &line : definition)
        ListBox->insertItem(a++, MakeDefLine(trimLeadingBlanks(line)));
    DefMemo->clear();
    TermEdit->clear();
    ListBox->setItemIndex(int(a));
}

void DefinitionListDialog::DeleteBtnClick()
{
    const int p = ListBox->itemIndex();
    if (p < 0)
        return;
    ListBox->removeItem(p);
    ListBox->setItemIndex(-1);
}

qsizetype DefinitionListDialog::termLineFor(qsizetype p) const
{
    while (p >= 0 && IsDefLine(ListBox->text(p)))
        --p;
    return p;
}

void DefinitionListDialog::EditBtnClick()
{
    const int p = ListBox->itemIndex();
    if (p < 0 || ListBox->text(p).isEmpty())
        return;
    const qsizetype term = termLineFor(p);
    if (term < 0)
        return;
    const auto isDefinition
        = [this](qsizetype k) { return k < ListBox->count() && IsDefLine(ListBox->text(k)); };
    if (!EditingItem) {
        OKBtn->setDefault(false);
        EditBtn->setDefault(true);
        EditingItem = true;
        TermEdit->setText(trimLeadingBlanks(ListBox->text(term)));
        QStringList definition = memoLines(DefMemo->toPlainText());
        for (qsizetype k = term + 1; isDefinition(k); ++k)
            definition.append(trimLeadingBlanks(ListBox->text(k)));
        DefMemo->setPlainText(definition.join(u'\n'));
        DefMemo->moveCursor(QTextCursor::Start);
        return;
    }
    EditingItem = false;
    ListBox->setText(term, MakeTermLine(TermEdit->text()));
    TermEdit->clear();
    // The new definition lines take the places of the old ones; surplus old ones go.
    qsizetype k = term + 1;
    for (const QString &line : memoLines(DefMemo->toPlainText())) {
        const QString defLine = MakeDefLine(trimLeadingBlanks(line));
        if (isDefinition(k))
            ListBox->setText(k, defLine);
        else
            ListBox->insertItem(k, defLine);
        ++k;
    }
    while (isDefinition(k))
        ListBox->removeItem(k);
    DefMemo->clear();
    EditBtn->setDefault(false);
    OKBtn->setDefault(true);
}

void DefinitionListDialog::ListBoxKeyDown(QKeyEvent *event)
{
    runListKey(event,
               { [this] { MakeTermButClick(); }, [this] { MakeDefButClick(); },
                 [this] { AddBtnClick(); }, [this] { DeleteBtnClick(); },
                 [this] { EditBtnClick(); } });
}

void DefinitionListDialog::OKBtnClick()
{
    while (ListBox->count() > 0 && ListBox->text(ListBox->count() - 1).isEmpty())
        ListBox->removeItem(ListBox->count() - 1);
}

void DefinitionListDialog::CancelBtnClick()
{
    ListBox->clear();
    TermEdit->clear();
    DefMemo->clear();
}

void DefinitionListDialog::reject()
{
    CancelBtnClick();
    QDialog::reject();
}

void DefinitionListDialog::HelpBtnClick()
{
    requestHelp(HelpCommand::Context, 15);
}

void CreateDefinitionList1(PageWindow &page, const PageCommand &command, Qt::MouseButton)
{
    if (DefListDlg->execFor(page) != QDialog::Accepted || DefListDlg->ListBox->count() == 0)
        return;
    const DefinitionMarkup markup = definitionListMarkup(DefListDlg->ListBox->texts());
    replaceSelectionWithLines(*page.memo, markup.lines, markup.caretLine);
    promoteMenuItem(page, command);
    page.host().updateEditMenus();
}
