// SPDX-License-Identifier: GPL-3.0-or-later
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

    QLabel *promptLabel = nullptr;
    QLineEdit *nameEdit = nullptr;
    QPushButton *okButton = nullptr;
    QPushButton *cancelButton = nullptr;
};
