// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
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

    // The question names the minutes after which the reminder comes up.
    void setMinutes(int minutes);
    // What was typed while the reminder was up; the edit is empty again afterwards.
    QString takeCaughtText();

    QPushButton *yesButton = nullptr;
    QPushButton *noButton = nullptr;
    QLineEdit *caughtText = nullptr;

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QLabel *question = nullptr;
};
