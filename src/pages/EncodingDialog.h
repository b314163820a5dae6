// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QComboBox;
class QLabel;

// The charset to read a page in or write it in: one of the common ones, or any name typed.
class EncodingDialog : public QDialog
{
    Q_OBJECT
public:
    explicit EncodingDialog(QWidget *parent = nullptr);

    // The names offered in the list and by Reopen with Encoding, in the order they show.
    static QStringList commonEncodings();

    void setQuestion(const QString &caption, const QString &question, const QString &current);
    QString chosenName() const;

    QComboBox *names = nullptr;

private:
    QLabel *question = nullptr;
};
