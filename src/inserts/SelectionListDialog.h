#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>

class ListBox;
class PageWindow;

// A dialog whose list opens filled with the selected lines of the page it is shown for. The
// list is filled once the dialog is on screen: the fill lets pending messages through, and
// during the show event those would still size the window as it was before its layout.
class SelectionListDialog : public QDialog
{
    Q_OBJECT
public:
    using QDialog::QDialog;

    // Shows the dialog modally for page, whose selection fills the list.
    int execFor(PageWindow &page);

protected:
    void showEvent(QShowEvent *event) override;
    // Called once the dialog shows, for the page it is shown for.
    virtual void FormShow(PageWindow &page) = 0;
    // Empties list and hands each selected line of page to add; then selects the first line
    // and gives the list the focus, when it has lines.
    static void fillFromSelection(PageWindow &page, ListBox *list,
                                  const std::function<void(const QString &)> &add);

private:
    QPointer<PageWindow> page;
};
