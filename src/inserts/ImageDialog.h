#pragma once

#include "inserts/InsertTags.h"

#include <QDialog>

class QCheckBox;
class QFileDialog;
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
    QFileDialog *openFileDialog() const { return openDialog; }

    QGroupBox *PathGroup = nullptr;
    QLineEdit *FNameEdit = nullptr;
    QPushButton *BrowseBut = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QLineEdit *AltEdit = nullptr;
    QGroupBox *GroupBox3 = nullptr;
    QCheckBox *SizeCheck = nullptr;
    QSpinBox *SpinEdit1 = nullptr;
    QSpinBox *SpinEdit2 = nullptr;
    QGroupBox *GroupBox4 = nullptr;
    QCheckBox *SpaceCheck = nullptr;
    QSpinBox *SpinEdit3 = nullptr;
    QSpinBox *SpinEdit4 = nullptr;
    QGroupBox *GroupBox5 = nullptr;
    QCheckBox *BorderCheck = nullptr;
    QSpinBox *SpinEdit5 = nullptr;
    QGroupBox *GroupBox2 = nullptr;
    QCheckBox *AllignCheck = nullptr;
    QListWidget *AllignListBox = nullptr;
    QPushButton *InfoBut = nullptr;
    QLabel *AllignLabel = nullptr;
    // In list order: Left, Right, Top, Text Top, Middle, Absolute Middle, Baseline, Absolute
    // Bottom, Bottom.
    QList<QRadioButton *> AllignButs;
    QList<QToolButton *> AllignImages;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;
    QPushButton *HelpBtn = nullptr;

    void InfoButClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void BrowseButClick();
    void AllignListBoxClick();
    void SizeCheckClick();
    void SpaceCheckClick();
    void BorderCheckClick();
    void AllignCheckClick();
    void AllignButClick(int alignment);
    void FormCreate();
    void HelpBtnClick();

    QCheckBox *addGroupCheck(QGroupBox *group, const char *name);
    void buildAlignmentArea();

    QString pagePath;
    QFileDialog *openDialog = nullptr;
};

extern ImageDialog *PicSelectDlg;

// Asks for an image and puts its IMG tag in front of the selection, which stays selected.
void InsertImage1(PageWindow &page, const PageCommand &command, Qt::MouseButton button);
