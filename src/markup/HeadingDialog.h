#pragma once

#include <QDialog>

class QObject;
class QPushButton;
class RadioGroup;
class PageWindow;
struct PageCommand;

// The heading level that CreateHeading1 uses; the chosen item is the remembered default.
class HeadingDialog : public QDialog
{
    Q_OBJECT
public:
    explicit HeadingDialog(QWidget *parent = nullptr);

    // The chosen level, 1 (largest) to 6 (smallest).
    int headingLevel() const;

    RadioGroup *RadioGroup1 = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;
    QPushButton *HelpBtn = nullptr;

private:
    void HelpBtnClick();
};

extern HeadingDialog *HeadingDlg;

// Wraps the selection in a heading of the remembered level; any button but the left one
// asks for the level first. Without a selection it does nothing.
void CreateHeading1(PageWindow &page, const PageCommand &command, Qt::MouseButton button);
