// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

class QDialog;
class QWidget;
class QPushButton;
class QStyle;
class QVBoxLayout;

// The buttons that close or explain a dialog. OK is the default button and accepts, after
// running okClick when given; Cancel rejects; the dialog connects the Help button to its own
// topic.
struct DialogButtons
{
    QPushButton *ok = nullptr;
    QPushButton *cancel = nullptr;
    QPushButton *help = nullptr;
};

// A plain Help button shows its caption only; a picture button shows the help glyph too.
enum class HelpButtonLook { Plain, Picture };

DialogButtons makeDialogButtons(QDialog *dialog, const QString &okName, const QString &cancelName,
                                HelpButtonLook helpLook, const std::function<void()> &okClick = {});
// The same for a dialog without help: help stays null.
DialogButtons makeOkCancelButtons(QDialog *dialog, const QString &okName, const QString &cancelName,
                                  const std::function<void()> &okClick = {});

// OK, Cancel and Help one under the other, kept at the top of the column.
QVBoxLayout *makeButtonColumn(const DialogButtons &buttons);

// Looks the help glyph of help picture buttons up now, which they do when first drawn otherwise.
void loadHelpGlyph(QStyle *style);

// A button that presses only when clicked, or by Enter while it is the dialog's default
// button: it never becomes the default by taking the focus.
QPushButton *makePlainButton(QWidget *parent, const QString &name, const QString &caption);
