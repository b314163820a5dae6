#pragma once

#include "inserts/SelectionListDialog.h"

class ListBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class PageWindow;
struct PageCommand;

// The Definition List dialog: the selected lines of a page as terms and definition lines
// that the user converts, adds, deletes and edits through a term box and a definition box.
// The boxes keep their text, and the default button its choice, from one showing to the
// next.
class DefinitionListDialog : public SelectionListDialog
{
    Q_OBJECT
public:
    explicit DefinitionListDialog(QWidget *parent = nullptr);

    ::ListBox *ListBox = nullptr;
    QLabel *TermLabel = nullptr;
    QLineEdit *TermEdit = nullptr;
    QLabel *DefLabel = nullptr;
    QPlainTextEdit *DefMemo = nullptr;
    QPushButton *MakeTermBut = nullptr;
    QPushButton *MakeDefBut = nullptr;
    QPushButton *AddBtn = nullptr;
    QPushButton *DeleteBtn = nullptr;
    QPushButton *EditBtn = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;
    QPushButton *HelpBtn = nullptr;

    void MakeTermButClick();
    void MakeDefButClick();
    void AddBtnClick();
    void DeleteBtnClick();
    void EditBtnClick();
    void ListBoxKeyDown(QKeyEvent *event);
    void OKBtnClick();
    void CancelBtnClick();
    void HelpBtnClick();

    void reject() override;

protected:
    void FormShow(PageWindow &page) override;

private:
    // The entry's term line for line p: the nearest line at or above it that is not a
    // definition line, or -1 when every line up to the top is one.
    qsizetype termLineFor(qsizetype p) const;

    bool EditingItem = false;
};

extern DefinitionListDialog *DefListDlg;

// Turns the selected lines of page into a definition list through the Definition List
// dialog.
void CreateDefinitionList1(PageWindow &page, const PageCommand &command, Qt::MouseButton button);
