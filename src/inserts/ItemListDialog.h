// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "inserts/ItemLists.h"
#include "inserts/SelectionListDialog.h"

class QLabel;
class QLineEdit;
class QPainter;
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
    void appendLine(const QString &text);

    ListType listType() const;
    int countType() const;
    ListItemMarking item(qsizetype line) const;
    // The lines with their levels, in list order.
    QList<ListLine> listLines() const;

    RadioGroup *listTypeGroup = nullptr;
    RadioGroup *countTypeGroup = nullptr;
    QPushButton *moveRightButton = nullptr;
    QPushButton *moveLeftButton = nullptr;
    QLineEdit *lineEdit = nullptr;
    QLabel *indexCaptionLabel = nullptr;
    QLabel *indexNumberLabel = nullptr;
    // Hidden: they hold the bullet pictures the preview draws.
    SpeedButton *discButton = nullptr;
    SpeedButton *circleButton = nullptr;
    SpeedButton *squareButton = nullptr;

    void moveLineRight();
    void moveLineLeft();
    void addLine();
    void deleteLine();
    void editLine();

protected:
    void loadSelection(PageWindow &page) override;

private:
    void showCurrentIndex();
    void changeListType();
    void changeCountType();
    void drawLine(QPainter *painter, int index, const QRect &rect, bool selected);
    void setItem(qsizetype line, const ListItemMarking &item);
    void shiftLine(qsizetype line, int levels);
    void applyListType();
    ListItemMarking newItem() const;
    QPixmap bulletPicture(Bullet bullet) const;
    int levelOf(qsizetype line) const { return item(line).level; }

    int lastListType = -1;
    int lastCountType = -1;
};

// Turns the selected lines of page into a nested list through the List Creation dialog.
void createItemList(PageWindow &page, const PageCommand &command, Qt::MouseButton button);
