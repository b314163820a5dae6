// SPDX-License-Identifier: GPL-3.0-or-later
#include "links/LocalAnchorsDialog.h"

#include "links/AnchorScan.h"
#include "links/NewAnchorDialog.h"
#include "pages/PageHost.h"
#include "pages/PageWindow.h"
#include "platform/DialogButtons.h"
#include "platform/DialogSet.h"
#include "platform/Memo.h"
#include "platform/Modal.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

// Creates the widgets and wires them, but leaves the list empty: names arrive in showEvent. A
// caller therefore sets the page first, runs the dialog and then reads selectedAnchor.
LocalAnchorsDialog::LocalAnchorsDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("localAnchorsDialog"));
    setWindowTitle(tr("Local Anchors"));

    anchorList = new QListWidget(this);
    anchorList->setObjectName(QStringLiteral("anchorList"));
    anchorList->setSelectionMode(QAbstractItemView::SingleSelection);
    // A big page lists thousands of names; rows of one height keep that fast.
    anchorList->setUniformItemSizes(true);
    anchorList->setMinimumSize(220, 180);
    connect(anchorList, &QListWidget::itemDoubleClicked, this,
            &LocalAnchorsDialog::pickDoubleClicked);

    addButton = new QPushButton(tr("  Add  "), this);
    addButton->setObjectName(QStringLiteral("addButton"));
    // A push button in a dialog is auto-default, so Enter would press Add while it has the focus.
    // With this off, as on Delete below, Enter is left to the dialog's default button.
    addButton->setAutoDefault(false);
    connect(addButton, &QPushButton::clicked, this, &LocalAnchorsDialog::addAnchor);
    deleteButton = new QPushButton(tr("Delete"), this);
    deleteButton->setObjectName(QStringLiteral("deleteButton"));
    deleteButton->setAutoDefault(false);
    connect(deleteButton, &QPushButton::clicked, this, &LocalAnchorsDialog::deleteAnchor);

    const DialogButtons buttons
        = makeOkCancelButtons(this, QStringLiteral("okButton"), QStringLiteral("cancelButton"));
    okButton = buttons.ok;
    cancelButton = buttons.cancel;

    auto *buttonColumn = new QVBoxLayout;
    buttonColumn->addWidget(okButton);
    buttonColumn->addWidget(cancelButton);
    buttonColumn->addSpacing(12);
    buttonColumn->addWidget(addButton);
    buttonColumn->addWidget(deleteButton);
    buttonColumn->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(anchorList, 1);
    layout->addLayout(buttonColumn);
}

void LocalAnchorsDialog::setPage(PageWindow *page)
{
    // Kept in a QPointer: if the page is destroyed while the dialog lives on, this reads as null
    // and listing or adding returns early.
    listedPage = page;
}

QString LocalAnchorsDialog::selectedAnchor() const
{
    // The current row need not be selected, since Ctrl+click can deselect it, so both are checked
    // before its text counts as the choice.
    const QListWidgetItem *item = anchorList->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

// Listed afresh when a command shows the dialog; shown again after a minimise (a spontaneous
// show), it keeps the names added and deleted meanwhile.
void LocalAnchorsDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    listPageAnchors();
    anchorList->setFocus(Qt::OtherFocusReason);
}

void LocalAnchorsDialog::listPageAnchors()
{
    if (!listedPage)
        return;
    anchorList->clear();
    // The scan reads the memo's text as it is now. A name that was only added in this dialog is
    // gone at the next listing unless the page has come to contain it.
    anchorList->addItems(findAnchors(listedPage->memo->documentUtf8()));
    if (anchorList->count() > 0)
        anchorList->setCurrentRow(0);
}

void LocalAnchorsDialog::addAnchor()
{
    if (!listedPage)
        return;
    auto &newAnchor = listedPage->host().dialogs().get<NewAnchorDialog>();
    // The dialog comes from the frame's set and may have been used before, so the last name is
    // cleared before it is shown.
    newAnchor.nameEdit->clear();
    newAnchor.nameEdit->setFocus(Qt::OtherFocusReason);
    if (Modal::exec(&newAnchor) != QDialog::Accepted)
        return;
    const QString name = newAnchor.nameEdit->text();
    // OK on an empty field adds nothing and leaves the selection alone.
    if (name.isEmpty())
        return;
    anchorList->addItem(name);
    // The new name goes after the existing ones, so its row is the new count less one: added to
    // three names, it becomes row 3 and is ready for OK.
    anchorList->setCurrentRow(anchorList->count() - 1);
}

void LocalAnchorsDialog::deleteAnchor()
{
    if (anchorList->count() == 0)
        return;
    const auto answer = Modal::message(Modal::MessageKind::Confirmation,
                                       tr("Are you sure you want to delete\nthis Anchor?"),
                                       QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::Yes) {
        // Deleting a QListWidgetItem also takes it out of its list, so the count tested below is
        // already the reduced one.
        if (QListWidgetItem *item = anchorList->currentItem(); item && item->isSelected())
            delete item;
    }
    // This runs after No as well as after Yes, so the selection returns to the first name either
    // way.
    if (anchorList->count() > 0)
        anchorList->setCurrentRow(0);
}

// The double click has already made its row current, so accepting is enough for selectedAnchor to
// return that name.
void LocalAnchorsDialog::pickDoubleClicked()
{
    if (anchorList->count() > 0)
        accept();
}
