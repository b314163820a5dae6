#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for an anchor name to offer in the local anchors list.
class TNewAnchorDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TNewAnchorDlg(QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;
    QLineEdit *NewAnchor = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;
};

extern TNewAnchorDlg *NewAnchorDlg;
