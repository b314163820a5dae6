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

    RadioGroup *ServiceRadioGroup = nullptr;
    QPushButton *OKBtn = nullptr;
};

extern OtherServiceDialog *OtherServiceDlg;

// The address prefix of the chosen service, "ftp://" to "telnet://".
QString ServicePrefix(const OtherServiceDialog &dialog);
