#include "inserts/ImageDialog.h"

#include "help/Help.h"
#include "inserts/AlignmentPictures.h"
#include "inserts/BrowseReference.h"
#include "markup/Wrap.h"
#include "pages/FileCommands.h"
#include "pages/PageWindow.h"
#include "platform/DialogButtons.h"
#include "platform/FieldColours.h"
#include "platform/Modal.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QToolButton>

ImageDialog *PicSelectDlg = nullptr;

namespace {

constexpr int DialogHeight = 300;
constexpr int BottomIndex = 8;
// The picture of each alignment button, by the pictures' own numbering.
constexpr int ImageNumbers[] = { 1, 2, 4, 5, 6, 7, 9, 3, 8 };

QGroupBox *makeGroup(QWidget *parent, const char *name, const QString &title, QRect geometry)
{
    auto *group = new QGroupBox(title, parent);
    group->setObjectName(QString::fromLatin1(name));
    group->setGeometry(geometry);
    return group;
}

QLineEdit *makeEdit(QWidget *parent, const char *name, QRect geometry)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(geometry);
    applyFieldColour(edit);
    return edit;
}

// A labelled spin edit, disabled until its group's check box is set.
QSpinBox *makeSpinEdit(QGroupBox *group, const char *name, const QString &caption, int row,
                       int minimum, int value)
{
    const int y = 22 + row * 28;
    auto *label = new QLabel(caption, group);
    label->setGeometry(10, y, 52, 24);
    auto *edit = new QSpinBox(group);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setRange(minimum, 100000);
    edit->setValue(value);
    edit->setGeometry(64, y, group->width() - 74, 24);
    label->setBuddy(edit);
    setFieldEnabled(edit, false);
    return edit;
}

} // namespace

ImageDialog::ImageDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PicSelectDlg"));
    setWindowTitle(QStringLiteral("Image Selection"));

    PathGroup = makeGroup(this, "PathGroup", QStringLiteral("File Name:"), { 8, 4, 324, 58 });
    FNameEdit = makeEdit(PathGroup, "FNameEdit", { 10, 24, 224, 24 });
    BrowseBut = new QPushButton(QStringLiteral("Browse"), PathGroup);
    BrowseBut->setObjectName(QStringLiteral("BrowseBut"));
    BrowseBut->setAutoDefault(false);
    BrowseBut->setGeometry(240, 23, 74, 26);
    connect(BrowseBut, &QPushButton::clicked, this, &ImageDialog::BrowseButClick);

    GroupBox1
        = makeGroup(this, "GroupBox1", QStringLiteral("Alternative Text:"), { 8, 66, 324, 58 });
    GroupBox1->setToolTip(QStringLiteral(
        "Browsers that can't display images will show this text in the image's place."));
    AltEdit = makeEdit(GroupBox1, "AltEdit", { 10, 24, 304, 24 });

    GroupBox3 = makeGroup(this, "GroupBox3", QStringLiteral("Image Size"), { 8, 128, 160, 80 });
    SizeCheck = addGroupCheck(GroupBox3, "SizeCheck");
    SpinEdit1 = makeSpinEdit(GroupBox3, "SpinEdit1", QStringLiteral("Width"), 0, 1, 100);
    SpinEdit2 = makeSpinEdit(GroupBox3, "SpinEdit2", QStringLiteral("Height"), 1, 1, 100);
    connect(SizeCheck, &QCheckBox::toggled, this, &ImageDialog::SizeCheckClick);

    GroupBox4
        = makeGroup(this, "GroupBox4", QStringLiteral("Space Around Image"), { 172, 128, 160, 80 });
    SpaceCheck = addGroupCheck(GroupBox4, "SpaceCheck");
    SpinEdit3 = makeSpinEdit(GroupBox4, "SpinEdit3", QStringLiteral("Horz."), 0, 0, 10);
    SpinEdit4 = makeSpinEdit(GroupBox4, "SpinEdit4", QStringLiteral("Vertical"), 1, 0, 10);
    connect(SpaceCheck, &QCheckBox::toggled, this, &ImageDialog::SpaceCheckClick);

    GroupBox5
        = makeGroup(this, "GroupBox5", QStringLiteral("Border Thickness"), { 8, 212, 140, 54 });
    BorderCheck = addGroupCheck(GroupBox5, "BorderCheck");
    SpinEdit5 = makeSpinEdit(GroupBox5, "SpinEdit5", QStringLiteral("Pixels"), 0, 0, 10);
    connect(BorderCheck, &QCheckBox::toggled, this, &ImageDialog::BorderCheckClick);

    GroupBox2 = makeGroup(this, "GroupBox2", QStringLiteral("Allignment"), { 152, 212, 180, 54 });
    AllignCheck = addGroupCheck(GroupBox2, "AllignCheck");
    AllignListBox = new QListWidget(GroupBox2);
    AllignListBox->setObjectName(QStringLiteral("AllignListBox"));
    for (const ImageAlignment &alignment : imageAlignments())
        AllignListBox->addItem(alignment.caption);
    // One entry tall: the frame and one row; the arrows of its scroll bar step through the
    // entries.
    AllignListBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    AllignListBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const int rowHeight = AllignListBox->sizeHintForRow(0);
    AllignListBox->setGeometry(10, 22, 110, rowHeight + 2 * AllignListBox->frameWidth());
    setFieldEnabled(AllignListBox, false);
    connect(AllignListBox, &QListWidget::currentRowChanged, this, &ImageDialog::AllignListBoxClick);
    InfoBut = new QPushButton(QStringLiteral("Info..."), GroupBox2);
    InfoBut->setObjectName(QStringLiteral("InfoBut"));
    InfoBut->setAutoDefault(false);
    InfoBut->setGeometry(124, 20, 48, 26);
    InfoBut->setEnabled(false);
    connect(InfoBut, &QPushButton::clicked, this, &ImageDialog::InfoButClick);
    connect(AllignCheck, &QCheckBox::toggled, this, &ImageDialog::AllignCheckClick);

    buildAlignmentArea();

    const DialogButtons buttons = makeDialogButtons(
        this, QStringLiteral("OKBtn"), QStringLiteral("CancelBtn"), HelpButtonLook::Picture);
    OKBtn = buttons.ok;
    CancelBtn = buttons.cancel;
    HelpBtn = buttons.help;
    connect(HelpBtn, &QPushButton::clicked, this, &ImageDialog::HelpBtnClick);
    int x = 38;
    for (QPushButton *button : { OKBtn, CancelBtn, HelpBtn }) {
        button->setGeometry(x, DialogHeight - 30, 84, 26);
        x += 92;
    }

    FormCreate();
    setFixedSize(CompactWidth, DialogHeight);
}

// The small check box in a group's caption line, right after the caption, that switches the
// group's fields on.
QCheckBox *ImageDialog::addGroupCheck(QGroupBox *group, const char *name)
{
    auto *check = new QCheckBox(group);
    check->setObjectName(QString::fromLatin1(name));
    check->setAccessibleName(group->title());
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.rect = group->rect();
    const QRect label
        = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel);
    check->adjustSize();
    check->move(label.right() + 4, label.center().y() - check->height() / 2);
    return check;
}

void ImageDialog::buildAlignmentArea()
{
    constexpr int AreaX = CompactWidth + 4;
    AllignLabel = new QLabel(QStringLiteral("Allignment Selection"), this);
    AllignLabel->setObjectName(QStringLiteral("AllignLabel"));
    AllignLabel->setGeometry(AreaX, 6, 288, 20);
    auto *choices = new QButtonGroup(this);
    const QList<ImageAlignment> &alignments = imageAlignments();
    for (int i = 0; i < alignments.size(); ++i) {
        // The right column holds the long captions.
        const int x = AreaX + (i % 2) * 130;
        const int y = 30 + (i / 2) * 46;
        auto *picture = new QToolButton(this);
        picture->setObjectName(QStringLiteral("Image%1").arg(ImageNumbers[i]));
        picture->setAutoRaise(true);
        picture->setFocusPolicy(Qt::NoFocus);
        picture->setIconSize(QSize(32, 32));
        picture->setIcon(QIcon(alignmentPicture(i)));
        picture->setAccessibleName(alignments[i].caption);
        picture->setGeometry(x, y, 36, 36);
        auto *button = new QRadioButton(alignments[i].caption, this);
        button->setObjectName(QStringLiteral("AllignBut%1").arg(i + 1));
        const int right = i % 2 ? WideWidth - 4 : x + 128;
        button->setGeometry(x + 38, y + 7, right - (x + 38), 22);
        choices->addButton(button);
        connect(button, &QRadioButton::clicked, this, [this, i] { AllignButClick(i); });
        connect(picture, &QToolButton::clicked, this, [this, i] { AllignButClick(i); });
        AllignButs.append(button);
        AllignImages.append(picture);
    }
    AllignButs[BottomIndex]->setChecked(true);
}

// The file name is what is asked for first.
void ImageDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FNameEdit->setFocus();
}

QString ImageDialog::imageTag() const
{
    if (FNameEdit->text().isEmpty())
        return {};
    const int alignment = AllignListBox->currentRow();
    return ImageTag({ .fileName = FNameEdit->text(),
                      .alignment = AllignCheck->isChecked() && alignment >= 0
                          ? imageAlignments()[alignment].value
                          : QString(),
                      .sized = SizeCheck->isChecked(),
                      .width = SpinEdit1->value(),
                      .height = SpinEdit2->value(),
                      .spaced = SpaceCheck->isChecked(),
                      .horizontalSpace = SpinEdit3->value(),
                      .verticalSpace = SpinEdit4->value(),
                      .bordered = BorderCheck->isChecked(),
                      .border = SpinEdit5->value(),
                      .alternativeText = AltEdit->text() });
}

void ImageDialog::BrowseButClick()
{
    if (!openDialog) {
        openDialog = makePictureDialog(
            this, { QStringLiteral("JPG,GIF (*.JPG *.GIF)"), QStringLiteral("All Files (*)") },
            pagePath);
    }
    if (const auto reference = browseReference(openDialog, pagePath))
        FNameEdit->setText(*reference);
}

void ImageDialog::InfoButClick()
{
    setFixedSize(width() == WideWidth ? CompactWidth : WideWidth, DialogHeight);
}

void ImageDialog::AllignListBoxClick()
{
    const int row = AllignListBox->currentRow();
    if (row >= 0)
        AllignButs[row]->setChecked(true);
}

void ImageDialog::SizeCheckClick()
{
    setFieldEnabled(SpinEdit1, SizeCheck->isChecked());
    setFieldEnabled(SpinEdit2, SizeCheck->isChecked());
}

void ImageDialog::SpaceCheckClick()
{
    setFieldEnabled(SpinEdit3, SpaceCheck->isChecked());
    setFieldEnabled(SpinEdit4, SpaceCheck->isChecked());
}

void ImageDialog::BorderCheckClick()
{
    setFieldEnabled(SpinEdit5, BorderCheck->isChecked());
}

void ImageDialog::AllignCheckClick()
{
    setFieldEnabled(AllignListBox, AllignCheck->isChecked());
    InfoBut->setEnabled(AllignCheck->isChecked());
}

// A radio button or its picture: the button is chosen and the list shows its entry, also
// while the list is disabled.
void ImageDialog::AllignButClick(int alignment)
{
    AllignButs[alignment]->setChecked(true);
    const auto found = AllignListBox->findItems(AllignButs[alignment]->text(), Qt::MatchExactly);
    if (!found.isEmpty()) {
        AllignListBox->setCurrentItem(found.first());
        AllignListBox->scrollToItem(found.first());
    }
}

void ImageDialog::FormCreate()
{
    AllignListBox->setCurrentRow(BottomIndex);
}

void ImageDialog::HelpBtnClick()
{
    requestHelp(HelpCommand::Context, 14);
}

void InsertImage1(PageWindow &page, const PageCommand &command, Qt::MouseButton)
{
    PicSelectDlg->setPagePath(FileCommands::pageFullPath(page));
    if (Modal::exec(PicSelectDlg) != QDialog::Accepted)
        return;
    const QString tag = PicSelectDlg->imageTag();
    if (tag.isEmpty())
        return;
    wrapSelection(page, tag, QString());
    promoteMenuItem(page, command);
}
