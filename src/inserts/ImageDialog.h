// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "inserts/InsertTags.h"

#include <QDialog>

class ExistingFileDialog;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;
class PageWindow;
struct PageCommand;

// The image file and its display attributes; every field keeps its value for the next image.
class ImageDialog : public QDialog
{
    Q_OBJECT
public:
    // Compact, the alignment pictures lie outside the window; wide, they show.
    static constexpr int CompactWidth = 340;
    static constexpr int WideWidth = 640;

    explicit ImageDialog(QWidget *parent = nullptr);

    // The full path of the page whose directory Browse makes references relative to.
    void setPagePath(const QString &pageFullPath) { pagePath = pageFullPath; }
    // The tag the fields describe; empty without a file name.
    QString imageTag() const;
    // The file dialog of Browse, made at its first use.
    ExistingFileDialog *openFileDialog() const { return openDialog; }

    QGroupBox *fileNameGroup = nullptr;
    QLineEdit *imageFileEdit = nullptr;
    QPushButton *browseButton = nullptr;
    QGroupBox *alternativeTextGroup = nullptr;
    QLineEdit *alternativeTextEdit = nullptr;
    QGroupBox *sizeGroup = nullptr;
    QCheckBox *sizeCheck = nullptr;
    QSpinBox *widthSpin = nullptr;
    QSpinBox *heightSpin = nullptr;
    QGroupBox *spaceGroup = nullptr;
    QCheckBox *spaceCheck = nullptr;
    QSpinBox *horizontalSpaceSpin = nullptr;
    QSpinBox *verticalSpaceSpin = nullptr;
    QGroupBox *borderGroup = nullptr;
    QCheckBox *borderCheck = nullptr;
    QSpinBox *borderSpin = nullptr;
    QGroupBox *alignmentGroup = nullptr;
    QCheckBox *alignmentCheck = nullptr;
    QListWidget *alignmentList = nullptr;
    QPushButton *infoButton = nullptr;
    QLabel *alignmentPicturesLabel = nullptr;
    // In list order: Left, Right, Top, Text Top, Middle, Absolute Middle, Baseline, Absolute
    // Bottom, Bottom.
    QList<QRadioButton *> alignmentButtons;
    QList<QToolButton *> alignmentPictures;
    QPushButton *okButton = nullptr;
    QPushButton *cancelButton = nullptr;
    QPushButton *helpButton = nullptr;

    void toggleAlignmentPictures();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void browseForImage();
    void followAlignmentList();
    void enableSizeFields();
    void enableSpaceFields();
    void enableBorderField();
    void enableAlignmentFields();
    void chooseAlignment(int alignment);
    void showHelp();

    QCheckBox *addGroupCheck(QGroupBox *group, const char *name);
    void buildAlignmentArea();
    void showAlignmentArea(bool wide);

    QString pagePath;
    ExistingFileDialog *openDialog = nullptr;
};

// Asks for an image and puts its IMG tag in front of the selection, which stays selected.
void insertImage(PageWindow &page, const PageCommand &command, Qt::MouseButton button);
