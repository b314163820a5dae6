#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for an anchor name to offer in the local anchors list.
class NewAnchorDialog : public QDialog
{
    Q_OBJECT
public:
    explicit NewAnchorDialog(QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;
    QLineEdit *NewAnchor = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;
};

extern NewAnchorDialog *NewAnchorDlg;
