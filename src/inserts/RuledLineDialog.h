// SPDX-License-Identifier: GPL-3.0-or-later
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

    QSpinBox *sizeSpin = nullptr;
    QSpinBox *widthSpin = nullptr;
    QRadioButton *pixelsButton = nullptr;
    QRadioButton *percentButton = nullptr;
    QCheckBox *noShadeCheck = nullptr;
    RadioGroup *alignmentGroup = nullptr;
    QPushButton *okButton = nullptr;
    QPushButton *cancelButton = nullptr;
    QPushButton *helpButton = nullptr;

private:
    void limitPercentWidth();
    void showHelp();
};

// Puts a ruled line in front of the selection with the stored attributes; any button but the
// left one shows the dialog first.
void insertRuledLine(PageWindow &page, const PageCommand &command, Qt::MouseButton button);
