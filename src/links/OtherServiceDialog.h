// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QPushButton;
class RadioGroup;

// Picks the service of an "Other Service" link. It has no Cancel: however it is closed, the
// service chosen counts.
class OtherServiceDialog : public QDialog
{
    Q_OBJECT
public:
    explicit OtherServiceDialog(QWidget *parent = nullptr);

    // The address prefix of the chosen service, "ftp://" to "telnet://".
    QString prefix() const;

    RadioGroup *serviceGroup = nullptr;
    QPushButton *okButton = nullptr;
};
