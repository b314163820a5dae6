#pragma once

#include <QDialog>
#include <QPointer>

class QListWidget;
class QPushButton;
class TEditingForm;

// Lists the named anchors of a page, in page order, for the user to pick one. Names added
// or deleted here are only offered for the link; the page is not changed.
class TLocalAnchorDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TLocalAnchorDlg(QWidget *parent = nullptr);

    // The page whose anchors the dialog lists the next time it is shown.
    void setPage(TEditingForm *page);
    TEditingForm *page() const;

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

    QPointer<TEditingForm> listedPage;
};

extern TLocalAnchorDlg *LocalAnchorDlg;

// Refills the dialog's list with the anchors of its page and selects the first; without a
// page the list stays as it is.
void CollectAnchors(TLocalAnchorDlg &dialog);
