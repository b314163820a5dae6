#pragma once

#include "inserts/ItemLists.h"
#include "inserts/SelectionListDialog.h"

class ListBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;
class RadioGroup;
class SpeedButton;
class PageWindow;
struct PageCommand;

// The List Creation dialog: the selected lines of a page as list lines that the user moves
// between nesting levels, adds, deletes and edits, with a preview of their bullets or
// counts. The list type, count type, the line being typed and the default button are kept
// from one showing to the next.
class ItemListDialog : public SelectionListDialog
{
    Q_OBJECT
public:
    explicit ItemListDialog(QWidget *parent = nullptr);

    // Appends text as a level-1 line marked for the chosen list type.
    void AddListItem(const QString &text);

    ListType listType() const;
    int countType() const;
    TListItem item(qsizetype line) const;
    // The lines with their levels, in list order.
    QList<ListLine> listLines() const;

    ::ListBox *ListBox = nullptr;
    RadioGroup *ListTypeSelect = nullptr;
    RadioGroup *CountSelect = nullptr;
    QPushButton *MakeChildBtn = nullptr;
    QPushButton *MakeParentBtn = nullptr;
    QPushButton *AddBtn = nullptr;
    QPushButton *DeleteBtn = nullptr;
    QPushButton *EditBtn = nullptr;
    QLineEdit *Edit1 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *IndexNumberLabel = nullptr;
    SpeedButton *DiscBut = nullptr;
    SpeedButton *CircleBut = nullptr;
    SpeedButton *SquareBut = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;
    QPushButton *HelpBtn = nullptr;

    void MakeChildBtnClick();
    void MakeParentBtnClick();
    void AddBtnClick();
    void DeleteBtnClick();
    void EditBtnClick();
    void ListBoxClick();
    void ListBoxKeyDown(QKeyEvent *event);
    void ListTypeSelectClick();
    void CountSelectClick();
    void CancelBtnClick();
    void HelpBtnClick();

    void reject() override;

protected:
    void FormShow(PageWindow &page) override;

private:
    void ListBoxDrawItem(QPainter *painter, int index, const QRect &rect, bool selected);
    void setItem(qsizetype line, const TListItem &item);
    void ShiftItemRight(qsizetype line);
    void ShiftItemLeft(qsizetype line);
    void ApplyListType();
    TListItem newItem() const;
    QPixmap bulletPicture(Bullet bullet) const;
    int levelOf(qsizetype line) const { return item(line).Level; }

    int LastListType = -1;
    int LastCountType = -1;
    bool EditingLine = false;
};

extern ItemListDialog *ListDlg;

// Turns the selected lines of page into a nested list through the List Creation dialog.
void CreateItemList1(PageWindow &page, const PageCommand &command, Qt::MouseButton button);
