// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;

// The list of every open page, offered by the Window menu once it lists no more pages:
// choosing one and OK (or a double click) activates that page.
class MoreWindowsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit MoreWindowsDialog(QWidget *parent = nullptr);

    // Fills the list with the page captions, in the frame's order, the current one chosen.
    void setWindows(const QStringList &captions, int current);

    QListWidget *windowList = nullptr;
    QPushButton *okButton = nullptr;
    QPushButton *cancelButton = nullptr;
};
