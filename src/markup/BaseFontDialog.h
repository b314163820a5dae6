#pragma once

#include <QDialog>

class QLabel;
class QObject;
class QPushButton;
class RadioGroup;
class PageWindow;
struct PageCommand;

// The base size that ChangeBaseFontSize1 writes. Choosing a size also rescales the relative
// sizes offered by the font size dialog, so that they stay within 1 to 7 from this base.
class BaseFontDialog : public QDialog
{
    Q_OBJECT
public:
    explicit BaseFontDialog(QWidget *parent = nullptr);

    RadioGroup *FontSize = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label3 = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;
    QPushButton *HelpBtn = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FontSizeClick();
    void HelpBtnClick();
};

extern BaseFontDialog *BaseFontDlg;

// Asks for a base size and inserts a BASEFONT tag in front of the selection (or at the caret).
void ChangeBaseFontSize1(PageWindow &page, const PageCommand &command, Qt::MouseButton button);
