#pragma once

#include "inserts/InsertTags.h"

#include <QDialog>

class QCheckBox;
class QPushButton;
class QRadioButton;
class QSpinBox;
class RadioGroup;
class TEditingForm;
struct PageCommand;

// The attributes of the ruled lines: the dialog of one insertion and the store of the
// defaults that the left button inserts with.
class TLineSelectDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TLineSelectDlg(QWidget *parent = nullptr);

    // The line the controls describe.
    RuleTagFields ruleFields() const;

    QSpinBox *lineSizeEdit = nullptr;
    QSpinBox *WidthEdit = nullptr;
    QRadioButton *PixelsBut = nullptr;
    QRadioButton *PercentBut = nullptr;
    QCheckBox *NoShade = nullptr;
    RadioGroup *Allignment = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;
    QPushButton *HelpBtn = nullptr;

private:
    void PercentButClick();
    void HelpBtnClick();
};

extern TLineSelectDlg *LineSelectDlg;

// Puts a ruled line in front of the selection with the stored attributes; any button but the
// left one shows the dialog first.
void InsertRuledLine1(TEditingForm &page, const PageCommand &command, Qt::MouseButton button);
