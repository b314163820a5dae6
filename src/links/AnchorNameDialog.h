#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class PageWindow;
struct PageCommand;

// Asks for the name of a new anchor; the combo box keeps the last name and, in its
// drop-down list, the names given during the run.
class AnchorNameDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AnchorNameDialog(QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;
    QComboBox *NameCombo = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void OKBtnClick();
};

extern AnchorNameDialog *AnchorNameDlg;

// Wraps the selection in a named anchor with the name asked for; without a selection, or
// without a name, it does nothing.
void MakeAnchor1(PageWindow &page, const PageCommand &command, Qt::MouseButton button);
