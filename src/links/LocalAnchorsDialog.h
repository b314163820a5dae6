#pragma once

#include <QDialog>
#include <QPointer>

class QListWidget;
class QPushButton;
class PageWindow;

// Lists the named anchors of a page, in page order, for the user to pick one. Names added
// or deleted here are only offered for the link; the page is not changed.
class LocalAnchorsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit LocalAnchorsDialog(QWidget *parent = nullptr);

    // The page whose anchors the dialog lists the next time it is shown.
    void setPage(PageWindow *page);
    PageWindow *page() const;

    // The selected name, or an empty text when the list is empty or nothing is selected.
    QString selectedAnchor() const;

    QListWidget *AnchorList = nullptr;
    QPushButton *AddButton = nullptr;
    QPushButton *DeleteButton = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormActivate();
    void AddButtonClick();
    void DeleteButtonClick();
    void AnchorListDblClick();

    QPointer<PageWindow> listedPage;
};

extern LocalAnchorsDialog *LocalAnchorDlg;

// Refills the dialog's list with the anchors of its page and selects the first; without a
// page the list stays as it is.
void CollectAnchors(LocalAnchorsDialog &dialog);
