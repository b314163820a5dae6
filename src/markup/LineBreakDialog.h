#pragma once

#include <QDialog>

class Panel;
class QCheckBox;
class QLabel;
class QObject;
class QPushButton;
class QRadioButton;
class PageWindow;
struct PageCommand;

// The kind of line break that InsertLineBreak1 inserts: plain, or clearing the left, the
// right or both margins of floating images. The controls are the remembered default.
class LineBreakDialog : public QDialog
{
    Q_OBJECT
public:
    explicit LineBreakDialog(QWidget *parent = nullptr);

    // The break tag the controls describe.
    QString breakTag() const;

    QLabel *Label1 = nullptr;
    QCheckBox *UseClear = nullptr;
    QLabel *Label2 = nullptr;
    Panel *Panel1 = nullptr;
    QRadioButton *Left = nullptr;
    QRadioButton *Right = nullptr;
    QRadioButton *Both = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;
    QPushButton *HelpBtn = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void UseClearClick();
    void HelpBtnClick();
};

extern LineBreakDialog *BRTypeDlg;

// Inserts the remembered kind of break in front of the selection (or at the caret); any
// button but the left one asks for the kind first.
void InsertLineBreak1(PageWindow &page, const PageCommand &command, Qt::MouseButton button);
