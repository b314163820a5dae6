/*
 * Lists the anchor names of a page and lets the user pick one, or add and delete names, before a
 * link is made. The caller names the page with setPage and then shows the dialog; showing it runs
 * CollectAnchors, which replaces the list with a new scan of the page's current text. The
 * highlighted row is the result, read through selectedAnchor. The page is held in a QPointer, so a
 * page destroyed in the meantime reads as null and the old list stays.
 */
#include "links/Anchordg.h"

#include "links/AnchorScan.h"
#include "links/Newanch.h"
#include "pages/EditingForm.h"
#include "platform/DialogButtons.h"
#include "platform/Memo.h"
#include "platform/Modal.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TLocalAnchorDlg *LocalAnchorDlg = nullptr;

TLocalAnchorDlg::TLocalAnchorDlg(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("LocalAnchorDlg"));
    setWindowTitle(QStringLiteral("Local Anchors"));

    AnchorList = new QListWidget(this);
    AnchorList->setObjectName(QStringLiteral("AnchorList"));
    AnchorList->setSelectionMode(QAbstractItemView::SingleSelection);
    // A big page lists thousands of names; rows of one height keep that fast.
    AnchorList->setUniformItemSizes(true);
    AnchorList->setMinimumSize(220, 180);
    connect(AnchorList, &QListWidget::itemDoubleClicked, this,
            &TLocalAnchorDlg::AnchorListDblClick);

    AddButton = new QPushButton(QStringLiteral("  Add  "), this);
    AddButton->setObjectName(QStringLiteral("AddButton"));
    // Push buttons in a dialog are auto-default, so Enter would press this one while it has the
    // focus; with that off, Enter is left to the dialog's default button.
    AddButton->setAutoDefault(false);
    connect(AddButton, &QPushButton::clicked, this, &TLocalAnchorDlg::AddButtonClick);
    DeleteButton = new QPushButton(QStringLiteral("Delete"), this);
    DeleteButton->setObjectName(QStringLiteral("DeleteButton"));
    DeleteButton->setAutoDefault(false);
    connect(DeleteButton, &QPushButton::clicked, this, &TLocalAnchorDlg::DeleteButtonClick);

    const DialogButtons buttons
        = makeOkCancelButtons(this, QStringLiteral("OKBtn"), QStringLiteral("CancelBtn"));
    OKBtn = buttons.ok;
    CancelBtn = buttons.cancel;

    auto *buttonColumn = new QVBoxLayout;
    buttonColumn->addWidget(OKBtn);
    buttonColumn->addWidget(CancelBtn);
    buttonColumn->addSpacing(12);
    buttonColumn->addWidget(AddButton);
    buttonColumn->addWidget(DeleteButton);
    buttonColumn->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(AnchorList, 1);
    layout->addLayout(buttonColumn);
}

void TLocalAnchorDlg::setPage(TEditingForm *page)
{
    listedPage = page;
}

TEditingForm *TLocalAnchorDlg::page() const
{
    return listedPage;
}

QString TLocalAnchorDlg::selectedAnchor() const
{
    const QListWidgetItem *item = AnchorList->currentItem();
    // The current item can be deselected, for instance by a Ctrl+click, so being current is not
    // enough to count as picked.
    return item && item->isSelected() ? item->text() : QString();
}

void TLocalAnchorDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormActivate();
}

void TLocalAnchorDlg::FormActivate()
{
    CollectAnchors(*this);
    AnchorList->setFocus(Qt::OtherFocusReason);
}

void TLocalAnchorDlg::AddButtonClick()
{
    // The name dialog is reused, so the text of its previous run is cleared first.
    NewAnchorDlg->NewAnchor->clear();
    NewAnchorDlg->NewAnchor->setFocus(Qt::OtherFocusReason);
    if (Modal::exec(NewAnchorDlg) != QDialog::Accepted)
        return;
    const QString name = NewAnchorDlg->NewAnchor->text();
    if (name.isEmpty())
        return;
    // The name goes in as typed, even when the list already has it. It lands in the last row,
    // which the next step selects so that OK returns it.
    AnchorList->addItem(name);
    AnchorList->setCurrentRow(AnchorList->count() - 1);
}

void TLocalAnchorDlg::DeleteButtonClick()
{
    if (AnchorList->count() == 0)
        return;
    const auto answer
        = Modal::message(Modal::MessageKind::Confirmation,
                         QStringLiteral("Are you sure you want to delete\nthis Anchor?"),
                         QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::Yes) {
        // Deleting a QListWidgetItem also takes it out of its list, so no separate removal is
        // needed.
        if (QListWidgetItem *item = AnchorList->currentItem(); item && item->isSelected())
            delete item;
    }
    // Selects the first row whatever the answer was, so selectedAnchor has a name to return as
    // long as the list has rows.
    if (AnchorList->count() > 0)
        AnchorList->setCurrentRow(0);
}

void TLocalAnchorDlg::AnchorListDblClick()
{
    if (AnchorList->count() > 0)
        accept();
}

void CollectAnchors(TLocalAnchorDlg &dialog)
{
    TEditingForm *page = dialog.page();
    if (!page)
        return;
    const QStringList names = FindAnchors(page->SourcePage->documentUtf8());
    QListWidget &list = *dialog.AnchorList;
    list.clear();
    list.addItems(names);
    // A page without anchors leaves no current row, and selectedAnchor then returns an empty text.
    if (list.count() > 0)
        list.setCurrentRow(0);
}
