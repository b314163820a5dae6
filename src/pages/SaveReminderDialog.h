#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// The save reminder. While it is up it catches what the user goes on typing in an edit
// that lies below its visible area, so the keystrokes can be put into the page afterwards.
class SaveReminderDialog : public QDialog
{
    Q_OBJECT
public:
    enum Result { No = QDialog::Rejected, Yes = QDialog::Accepted };

    explicit SaveReminderDialog(QWidget *parent = nullptr);

    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;
    QLineEdit *EnteredText = nullptr;

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void FormActivate();
};

extern SaveReminderDialog *DelayDlg;
