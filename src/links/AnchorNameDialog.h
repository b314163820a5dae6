// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class PageWindow;
struct PageCommand;

// Asks for the name of a new anchor; the combo box keeps the last name and, in its
// drop-down list, the names given during the run.
class AnchorNameDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AnchorNameDialog(QWidget *parent = nullptr);

    QLabel *promptLabel = nullptr;
    QComboBox *nameCombo = nullptr;
    QPushButton *okButton = nullptr;
    QPushButton *cancelButton = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void rememberName();
};

// Wraps the selection in a named anchor with the name asked for; without a selection, or
// without a name, it does nothing.
void makeAnchor(PageWindow &page, const PageCommand &command, Qt::MouseButton button);
