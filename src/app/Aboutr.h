#pragma once

#include <QDialog>

class QPushButton;

// The about box: product name and version, closed with OK.
class TAboutBoxr : public QDialog
{
    Q_OBJECT
public:
    explicit TAboutBoxr(QWidget *parent = nullptr);

    QPushButton *OKButton = nullptr;
};

extern TAboutBoxr *AboutBoxr;
