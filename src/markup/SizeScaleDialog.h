// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/DialogButtons.h"

#include <QDialog>
#include <QStringList>

class QLabel;
class QPushButton;
class RadioGroup;

// The rows of the size scales of the two font dialogs: seven rows of equal height, so the
// labels beside a scale can be moved to any of its rows.
constexpr int SizeRowHeight = 17;
constexpr int FirstSizeRowTop = 35;
constexpr int SizeRows = 7;
constexpr int SizeScaleWidth = 64;
constexpr int SizeLabelGap = 6;
constexpr int SizeLabelWidth = 100;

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
// A left-aligned label named name.
QLabel *makeSizeLabel(QDialog *dialog, const char *name, const QString &caption);

// A step of the relative scale as the HTML size attribute writes it: "+0", "+2", "-1".
QString relativeSizeCaption(int step);
// The captions of the absolute scale, "1" to "7".
QStringList absoluteSizeCaptions();
// The captions of the relative scale for the base size baseIndex + 1: the steps that stay
// within 1 to 7.
QStringList relativeSizeCaptions(int baseIndex);

// What the font size and base font size dialogs share: the absolute scale "Size" from 1 to
// 7 at the left edge, starting at 3, and OK, Cancel and Help one under the other beside the
// scales, OK taking the focus each time the dialog opens.
class SizeScaleDialog : public QDialog
{
    Q_OBJECT
public:
    RadioGroup *sizeScale = nullptr;
    QLabel *smallestLabel = nullptr;
    QLabel *normalLabel = nullptr;
    QLabel *largestLabel = nullptr;
    QPushButton *okButton = nullptr;
    QPushButton *cancelButton = nullptr;
    QPushButton *helpButton = nullptr;

protected:
    static constexpr int SizeScaleX = 10;

    explicit SizeScaleDialog(QWidget *parent);

    // Made after the dialog's own controls, so they come last in the tab order; the column
    // stands at x, its top level with the scales' rows.
    void addButtonColumn(HelpButtonLook helpLook, int x);
    // The right edge of the button column.
    int buttonColumnRight() const;

    void showEvent(QShowEvent *event) override;

private:
    void showHelp();
};
