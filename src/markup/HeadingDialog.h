// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QObject;
class QPushButton;
class RadioGroup;
class PageWindow;
struct PageCommand;

// The heading level that createHeading uses; the chosen item is the remembered default.
class HeadingDialog : public QDialog
{
    Q_OBJECT
public:
    explicit HeadingDialog(QWidget *parent = nullptr);

    // The chosen level, 1 (largest) to 6 (smallest).
    int headingLevel() const;

    RadioGroup *levelGroup = nullptr;
    QPushButton *okButton = nullptr;
    QPushButton *cancelButton = nullptr;
    QPushButton *helpButton = nullptr;

private:
    void showHelp();
};

// Wraps the selection in a heading of the remembered level; any button but the left one
// asks for the level first. Without a selection it does nothing.
void createHeading(PageWindow &page, const PageCommand &command, Qt::MouseButton button);
