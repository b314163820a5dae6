// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class Panel;
class QCheckBox;
class QLabel;
class QObject;
class QPushButton;
class QRadioButton;
class PageWindow;
struct PageCommand;

// The kind of line break that insertLineBreak inserts: plain, or clearing the left, the
// right or both margins of floating images. The controls are the remembered default.
class LineBreakDialog : public QDialog
{
    Q_OBJECT
public:
    explicit LineBreakDialog(QWidget *parent = nullptr);

    // The break tag the controls describe.
    QString breakTag() const;

    QLabel *floatingImagesLabel = nullptr;
    QCheckBox *useClearBox = nullptr;
    QLabel *marginLabel = nullptr;
    Panel *marginPanel = nullptr;
    QRadioButton *leftMarginButton = nullptr;
    QRadioButton *rightMarginButton = nullptr;
    QRadioButton *bothMarginsButton = nullptr;
    QPushButton *okButton = nullptr;
    QPushButton *cancelButton = nullptr;
    QPushButton *helpButton = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void updateMarginsEnabled();
    void showHelp();
};

// Inserts the remembered kind of break in front of the selection (or at the caret); any
// button but the left one asks for the kind first.
void insertLineBreak(PageWindow &page, const PageCommand &command, Qt::MouseButton button);
