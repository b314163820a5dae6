#pragma once

#include <QDialog>

class QLabel;
class QObject;
class QPushButton;
class QRadioButton;
class RadioGroup;
class PageWindow;
struct PageCommand;

// The rows of the size scales of the two font dialogs: seven rows of equal height, so the
// labels beside a scale can be moved to any of its rows.
constexpr int SizeRowHeight = 17;
constexpr int FirstSizeRowTop = 35;
constexpr int SizeRows = 7;

constexpr int sizeRowTop(int row)
{
    return FirstSizeRowTop + row * SizeRowHeight;
}

// A size scale at x with its three labels beside the first, the third and the last row.
struct SizeScale
{
    RadioGroup *group = nullptr;
    QLabel *first = nullptr;
    QLabel *third = nullptr;
    QLabel *last = nullptr;
};

struct SizeScaleNames
{
    const char *group;
    const char *first;
    const char *third;
    const char *last;
};

SizeScale makeSizeScale(QDialog *dialog, int x, const QString &title, const QStringList &captions,
                        const SizeScaleNames &names, const QString &thirdCaption);
// Moves a label beside a scale to the given row.
void placeBesideRow(QLabel *label, int row);

// A step of the relative scale as the HTML size attribute writes it: "+0", "+2", "-1".
QString relativeSizeCaption(int step);
// The captions of the absolute scale, "1" to "7".
QStringList absoluteSizeCaptions();
// The captions of the relative scale for the base size baseIndex + 1: the steps that stay
// within 1 to 7.
QStringList relativeSizeCaptions(int baseIndex);

// The size that ChangeFontSize1 writes: an absolute size (1 to 7) or a step relative to the
// base size. Which of the two scales is enabled is the mode; the controls are the
// remembered defaults.
class FontSizeDialog : public QDialog
{
    Q_OBJECT
public:
    explicit FontSizeDialog(QWidget *parent = nullptr);

    QRadioButton *SizeButton = nullptr;
    QLabel *Label5 = nullptr;
    QRadioButton *RelativeButton = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Label1 = nullptr;
    RadioGroup *FontSize = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label3 = nullptr;
    RadioGroup *RelativeSize = nullptr;
    QLabel *SmallestLabel = nullptr;
    QLabel *BaseLabel = nullptr;
    QLabel *LargestLabel = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;
    QPushButton *HelpBtn = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void SizeButtonClick();
    void RelativeButtonClick();
    void HelpBtnClick();
};

extern FontSizeDialog *FontSizeDlg;

// Asks for a size and inserts a FONT tag: an absolute size in front of the selection, a
// relative one around it.
void ChangeFontSize1(PageWindow &page, const PageCommand &command, Qt::MouseButton button);
