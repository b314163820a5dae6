// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QList>

class QObject;
class QPushButton;
class SpeedButton;
class PageWindow;
struct PageCommand;

// The grid of named character entities. Exactly one button is down; OK makes the entity of
// the button that is down the current entity, which a left click on the toolbar button
// inserts without asking.
class ExtendedCharacterDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ExtendedCharacterDialog(QWidget *parent = nullptr);

    // The entity the command inserts; empty until one is confirmed, and after "None".
    QString currentEntity;

    // The entity buttons by their number, 1 to 68 (64 is "None"), named entityButton1 to
    // entityButton68.
    SpeedButton *entityButton(int number) const;

    QPushButton *okButton = nullptr;
    QPushButton *cancelButton = nullptr;
    QPushButton *helpButton = nullptr;

private:
    void chooseNone();
    void takeChosenEntity();
    void showHelp();

    QList<SpeedButton *> entityButtons;
};

// Inserts the current entity in front of the selection (or at the caret). Any button but the
// left one, or no current entity, asks for the entity first.
void insertExtendedCharacter(PageWindow &page, const PageCommand &command, Qt::MouseButton button);
