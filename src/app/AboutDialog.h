#pragma once

#include <QDialog>

class QPushButton;

// The about box: product name and version, closed with OK.
class AboutDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AboutDialog(QWidget *parent = nullptr);

    QPushButton *okButton = nullptr;
};
