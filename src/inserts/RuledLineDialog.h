#pragma once

#include "inserts/InsertTags.h"

#include <QDialog>

class QCheckBox;
class QPushButton;
class QRadioButton;
class QSpinBox;
class RadioGroup;
class PageWindow;
struct PageCommand;

// The attributes of the ruled lines: the dialog of one insertion and the store of the
// defaults that the left button inserts with.
class RuledLineDialog : public QDialog
{
    Q_OBJECT
public:
    explicit RuledLineDialog(QWidget *parent = nullptr);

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

extern RuledLineDialog *LineSelectDlg;

// Puts a ruled line in front of the selection with the stored attributes; any button but the
// left one shows the dialog first.
void InsertRuledLine1(PageWindow &page, const PageCommand &command, Qt::MouseButton button);
