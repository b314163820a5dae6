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
    QString CurrentEntity;

    // SpeedButton1 to SpeedButton68 by their number.
    SpeedButton *speedButton(int number) const;

    QPushButton *OKButton = nullptr;
    QPushButton *CancelButton = nullptr;
    QPushButton *HelpBtn = nullptr;

private:
    void FormCreate();
    void OKButtonClick();
    void HelpBtnClick();

    QList<SpeedButton *> buttons;
};

extern ExtendedCharacterDialog *ExtendedDlg;

// Inserts the current entity in front of the selection (or at the caret). Any button but the
// left one, or no current entity, asks for the entity first.
void InsertAnExtendedCharacter1(PageWindow &page, const PageCommand &command,
                                Qt::MouseButton button);
