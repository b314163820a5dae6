// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "markup/SizeScaleDialog.h"

class PageWindow;
struct PageCommand;

// The base size that changeBaseFontSize writes. Choosing a size announces it at once, so the
// font size dialog can keep its relative sizes within 1 to 7 from this base.
class BaseFontDialog : public SizeScaleDialog
{
    Q_OBJECT
public:
    explicit BaseFontDialog(QWidget *parent = nullptr);

Q_SIGNALS:
    // The size baseIndex + 1 was chosen, by click or keyboard, whether or not OK follows.
    void baseSizeChosen(int baseIndex);
};

// Asks for a base size and inserts a BASEFONT tag in front of the selection (or at the caret).
void changeBaseFontSize(PageWindow &page, const PageCommand &command, Qt::MouseButton button);
