// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "markup/SizeScaleDialog.h"

class QLabel;
class QRadioButton;
class RadioGroup;
class PageWindow;
struct PageCommand;

// The size that changeFontSize writes: an absolute size (1 to 7) or a step relative to the
// base size. Which of the two scales is enabled is the mode; the controls are the
// remembered defaults.
class FontSizeDialog : public SizeScaleDialog
{
    Q_OBJECT
public:
    explicit FontSizeDialog(QWidget *parent = nullptr);

    // Relabels the relative scale for the base size baseIndex + 1, chooses its "+0" row and
    // puts the base label beside it.
    void setBaseSize(int baseIndex);

    QRadioButton *absoluteButton = nullptr;
    QLabel *absoluteLabel = nullptr;
    QRadioButton *relativeButton = nullptr;
    QLabel *relativeLabel = nullptr;
    QLabel *orLabel = nullptr;
    RadioGroup *relativeScale = nullptr;
    QLabel *relativeSmallestLabel = nullptr;
    QLabel *baseLabel = nullptr;
    QLabel *relativeLargestLabel = nullptr;

private:
    void useAbsoluteSize();
    void useRelativeSize();
};

// Asks for a size and inserts a FONT tag: an absolute size in front of the selection, a
// relative one around it.
void changeFontSize(PageWindow &page, const PageCommand &command, Qt::MouseButton button);
