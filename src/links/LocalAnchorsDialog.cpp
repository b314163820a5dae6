#include "links/LocalAnchorsDialog.h"

#include "links/AnchorScan.h"
#include "links/NewAnchorDialog.h"
#include "pages/PageWindow.h"
#include "platform/DialogButtons.h"
#include "platform/Memo.h"
#include "platform/Modal.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

LocalAnchorsDialog *LocalAnchorDlg = nullptr;

LocalAnchorsDialog::LocalAnchorsDialog(QWidget *parent) : QDialog(parent)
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
            &LocalAnchorsDialog::AnchorListDblClick);

    AddButton = new QPushButton(QStringLiteral("  Add  "), this);
    AddButton->setObjectName(QStringLiteral("AddButton"));
    AddButton->setAutoDefault(false);
    connect(AddButton, &QPushButton::clicked, this, &LocalAnchorsDialog::AddButtonClick);
    DeleteButton = new QPushButton(QStringLiteral("Delete"), this);
    DeleteButton->setObjectName(QStringLiteral("DeleteButton"));
    DeleteButton->setAutoDefault(false);
    connect(DeleteButton, &QPushButton::clicked, this, &LocalAnchorsDialog::DeleteButtonClick);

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

void LocalAnchorsDialog::setPage(PageWindow *page)
{
    listedPage = page;
}

PageWindow *LocalAnchorsDialog::page() const
{
    return listedPage;
}

QString LocalAnchorsDialog::selectedAnchor() const
{
    const QListWidgetItem *item = AnchorList->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

void LocalAnchorsDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormActivate();
}

void LocalAnchorsDialog::FormActivate()
{
    CollectAnchors(*this);
    AnchorList->setFocus(Qt::OtherFocusReason);
}

void LocalAnchorsDialog::AddButtonClick()
{
    NewAnchorDlg->NewAnchor->clear();
    NewAnchorDlg->NewAnchor->setFocus(Qt::OtherFocusReason);
    if (Modal::exec(NewAnchorDlg) != QDialog::Accepted)
        return;
    const QString name = NewAnchorDlg->NewAnchor->text();
    if (name.isEmpty())
        return;
    AnchorList->addItem(name);
    AnchorList->setCurrentRow(AnchorList->count() - 1);
}

void LocalAnchorsDialog::DeleteButtonClick()
{
    if (AnchorList->count() == 0)
        return;
    const auto answer
        = Modal::message(Modal::MessageKind::Confirmation,
                         QStringLiteral("Are you sure you want to delete\nthis Anchor?"),
                         QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::Yes) {
        if (QListWidgetItem *item = AnchorList->currentItem(); item && item->isSelected())
            delete item;
    }
    if (AnchorList->count() > 0)
        AnchorList->setCurrentRow(0);
}

void LocalAnchorsDialog::AnchorListDblClick()
{
    if (AnchorList->count() > 0)
        accept();
}

void CollectAnchors(LocalAnchorsDialog &dialog)
{
    PageWindow *page = dialog.page();
    if (!page)
        return;
    const QStringList names = findAnchors(page->memo->documentUtf8());
    QListWidget &list = *dialog.AnchorList;
    list.clear();
    list.addItems(names);
    if (list.count() > 0)
        list.setCurrentRow(0);
}
