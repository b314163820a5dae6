// SPDX-License-Identifier: GPL-3.0-or-later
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

    // The page whose anchors the dialog lists the next time it is shown; the Add Anchor
    // dialog it opens is that of the page's frame.
    void setPage(PageWindow *page);

    // The selected name, or an empty text when the list is empty or nothing is selected.
    QString selectedAnchor() const;

    QListWidget *anchorList = nullptr;
    QPushButton *addButton = nullptr;
    QPushButton *deleteButton = nullptr;
    QPushButton *okButton = nullptr;
    QPushButton *cancelButton = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Refills the list with the anchors of the page and selects the first; without a page
    // the list stays as it is.
    void listPageAnchors();
    void addAnchor();
    void deleteAnchor();
    void pickDoubleClicked();

    QPointer<PageWindow> listedPage;
};
