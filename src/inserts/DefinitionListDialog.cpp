// SPDX-License-Identifier: GPL-3.0-or-later
#include "inserts/DefinitionListDialog.h"

#include "inserts/DefinitionLists.h"
#include "inserts/SelectionLines.h"
#include "markup/Wrap.h"
#include "pages/PageHost.h"
#include "pages/PageWindow.h"
#include "platform/DialogSet.h"
#include "platform/ListBox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Lets the user sort lines into terms and definitions, then puts the list's markup in place of the
// page's selection. lineList holds the working state: an empty line separates entries,
// isDefinitionLine recognises a definition line, and another non-empty line is a term.
// loadSelection fills it, the button handlers rearrange it, and createDefinitionList turns its
// texts into markup after the dialog is accepted. The two edit fields hold an entry on its way
// into the list or back.
DefinitionListDialog::DefinitionListDialog(QWidget *parent) : SelectionListDialog(parent)
{
    setObjectName(QStringLiteral("definitionListDialog"));
    setWindowTitle(tr("Definition List"));

    QHBoxLayout *lineButtons = buildListControls(
        {
            { makeTermButton, "makeTermButton", tr("Make Term"), ListKey::Left,
              [this] { makeTerm(); } },
            { makeDefinitionButton, "makeDefinitionButton", tr(" Make Def. "), ListKey::Right,
              [this] { makeDefinition(); } },
            { addButton, "addButton", tr("  Add Item  "), ListKey::Add, [this] { addItem(); } },
            { deleteButton, "deleteButton", tr("Delete Item"), ListKey::Delete,
              [this] { deleteLine(); } },
            { editButton, "editButton", tr(" Edit Item  "), ListKey::Edit, [this] { editItem(); } },
        },
        [this] { dropTrailingEmptyLines(); });
    lineList->setItemHeight(15);
    lineList->setMinimumSize(320, 15 * 12 + 4);

    termEdit = new QLineEdit(this);
    termEdit->setObjectName(QStringLiteral("termEdit"));
    termLabel = new QLabel(tr("Term"), this);
    termLabel->setObjectName(QStringLiteral("termLabel"));
    termLabel->setBuddy(termEdit);
    definitionEdit = new QPlainTextEdit(this);
    definitionEdit->setObjectName(QStringLiteral("definitionEdit"));
    definitionEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    definitionEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
    definitionEdit->setTabChangesFocus(true);
    definitionEdit->setFixedHeight(72);
    definitionLabel = new QLabel(tr("Definition"), this);
    definitionLabel->setObjectName(QStringLiteral("definitionLabel"));
    definitionLabel->setBuddy(definitionEdit);

    auto *boxes = new QGridLayout;
    boxes->addWidget(termLabel, 0, 0);
    boxes->addWidget(termEdit, 0, 1);
    boxes->addWidget(definitionLabel, 1, 0, Qt::AlignTop);
    boxes->addWidget(definitionEdit, 1, 1);
    auto *left = new QVBoxLayout;
    left->addWidget(lineList, 1);
    left->addLayout(lineButtons);
    left->addLayout(boxes);

    auto *closeButtons = new QVBoxLayout;
    closeButtons->addWidget(okButton);
    closeButtons->addWidget(cancelButton);
    closeButtons->addWidget(helpButton);
    closeButtons->addStretch();

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(closeButtons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    okButton->setFocus();
}

void DefinitionListDialog::loadSelection(PageWindow &page)
{
    fillFromSelection(page, [this](const QString &text) { lineList->addItem(text); });
    // The first line is the term and the lines under it, never empty, its definition.
    for (qsizetype k = 1; k < lineList->count(); ++k) {
        // Whether the line above is empty decides: A, b, c, empty, D, e makes b, c and e
        // definitions and leaves A and D as terms.
        if (!lineList->text(k).isEmpty() && !lineList->text(k - 1).isEmpty())
            lineList->setText(k, makeDefinitionLine(lineList->text(k)));
    }
    // An empty line at the end gives addItem, which inserts before the selected line, a place
    // behind the last entry.
    lineList->addItem(QString());
}

void DefinitionListDialog::makeTerm()
{
    const int p = lineList->itemIndex();
    if (p < 0 || !isDefinitionLine(lineList->text(p)))
        return;
    lineList->setText(p, makeTermLine(lineList->text(p)));
    // The empty line cuts the entry in two, and definition lines below now belong to the new term.
    // With A, b, c and c chosen, the list becomes A, b, empty, c, and the selection follows c from
    // 2 to 3.
    lineList->insertItem(p, QString());
    lineList->setItemIndex(p + 1);
}

void DefinitionListDialog::makeDefinition()
{
    const int p = lineList->itemIndex();
    if (p < 0 || lineList->text(p).isEmpty() || isDefinitionLine(lineList->text(p)))
        return;
    lineList->setText(p, makeDefinitionLine(lineList->text(p)));
    // Removing the separator joins the line to the entry above. In A, b, empty, C with C at 3, C
    // becomes a definition at 2, which is p - 1.
    if (p > 0 && lineList->text(p - 1).isEmpty())
        lineList->removeItem(p - 1);
    lineList->setItemIndex(p - 1);
}

void DefinitionListDialog::addItem()
{
    const QString term = trimLeadingBlanks(termEdit->text());
    // Both fields must be filled. The first one lacking gets the focus, and neither the list nor
    // the fields change.
    if (term.isEmpty()) {
        termEdit->setFocus();
        return;
    }
    const QStringList definition = memoLines(definitionEdit->toPlainText());
    if (definition.isEmpty()) {
        definitionEdit->setFocus();
        return;
    }
    qsizetype a = lineList->itemIndex();
    if (a < 0)
        return;
    // Separates the new entry from the one above. With A, b, empty and the empty line at 2 chosen,
    // adding T with one line t gives A, b, empty, T, t, empty.
    if (a > 0 && !lineList->text(a - 1).isEmpty())
        lineList->insertItem(a++, QString());
    lineList->insertItem(a++, term);
    for (const QString &line : definition)
        lineList->insertItem(a++, makeDefinitionLine(trimLeadingBlanks(line)));
    definitionEdit->clear();
    termEdit->clear();
    // a has moved past the inserted lines, so the line chosen before is chosen again, and the next
    // entry added goes below this one.
    lineList->setItemIndex(int(a));
}

void DefinitionListDialog::deleteLine()
{
    const int p = lineList->itemIndex();
    if (p < 0)
        return;
    lineList->removeItem(p);
    // After the removal p would mean the line that moved up. Clearing the selection makes another
    // Delete do nothing until a line is chosen.
    lineList->setItemIndex(-1);
}

// Walks up over definition lines to the first line that is not one, which for a term is p itself.
// Gives -1 when definitions reach up to the top of the list.
qsizetype DefinitionListDialog::termLineFor(qsizetype p) const
{
    while (p >= 0 && isDefinitionLine(lineList->text(p)))
        --p;
    return p;
}

// Works in two steps: the first call copies the entry into the fields, the next one writes the
// fields back. Each call finds the entry from the current selection, so the selection must still
// be in the same entry at the second call.
void DefinitionListDialog::editItem()
{
    const int p = lineList->itemIndex();
    if (p < 0 || lineList->text(p).isEmpty())
        return;
    const qsizetype term = termLineFor(p);
    if (term < 0)
        return;
    const auto isDefinition = [this](qsizetype k) {
        // The range check comes first, because k may run one past the last line of the list.
        return k < lineList->count() && isDefinitionLine(lineList->text(k));
    };
    if (!isEditing()) {
        setEditing(true);
        termEdit->setText(trimLeadingBlanks(lineList->text(term)));
        // Starts from what the box already holds, so text typed there stays, in front of the
        // entry's own lines.
        QStringList definition = memoLines(definitionEdit->toPlainText());
        for (qsizetype k = term + 1; isDefinition(k); ++k)
            definition.append(trimLeadingBlanks(lineList->text(k)));
        definitionEdit->setPlainText(definition.join(u'\n'));
        definitionEdit->moveCursor(QTextCursor::Start);
        return;
    }
    lineList->setText(term, makeTermLine(termEdit->text()));
    termEdit->clear();
    // The new definition lines take the places of the old ones; surplus old ones go.
    qsizetype k = term + 1;
    for (const QString &line : memoLines(definitionEdit->toPlainText())) {
        const QString defLine = makeDefinitionLine(trimLeadingBlanks(line));
        // With two old lines and three new ones, two are overwritten and the third is inserted
        // before whatever follows the entry.
        if (isDefinition(k))
            lineList->setText(k, defLine);
        else
            lineList->insertItem(k, defLine);
        ++k;
    }
    // k stays put because each removal moves the next line up to it. With three old lines and one
    // new one, this removes two.
    while (isDefinition(k))
        lineList->removeItem(k);
    definitionEdit->clear();
    setEditing(false);
}

// Empty lines between entries stay, since they separate them. A list of nothing but empty lines
// ends up with none, and createDefinitionList then leaves the page alone.
void DefinitionListDialog::dropTrailingEmptyLines()
{
    while (lineList->count() > 0 && lineList->text(lineList->count() - 1).isEmpty())
        lineList->removeItem(lineList->count() - 1);
}

void DefinitionListDialog::clearFields()
{
    // Text left behind would turn up in the next entry edited, as editItem adds to what the
    // definition box holds.
    termEdit->clear();
    definitionEdit->clear();
}

void createDefinitionList(PageWindow &page, const PageCommand &command, Qt::MouseButton)
{
    auto &dialog = page.host().dialogs().get<DefinitionListDialog>();
    // Cancelling or an empty list returns before the page, the promoted menu item or the edit
    // menus are touched.
    if (dialog.execFor(page) != QDialog::Accepted || dialog.lineList->count() == 0)
        return;
    const DefinitionMarkup markup = definitionListMarkup(dialog.lineList->texts());
    replaceSelectionWithLines(*page.memo, markup.lines, markup.caretLine);
    promoteMenuItem(page, command);
    page.host().updateEditMenus();
}
