// SPDX-License-Identifier: GPL-3.0-or-later
#include "inserts/ImageDialog.h"

#include "help/Help.h"
#include "inserts/AlignmentPictures.h"
#include "inserts/BrowseReference.h"
#include "markup/Wrap.h"
#include "pages/FileCommands.h"
#include "pages/PageHost.h"
#include "pages/PageWindow.h"
#include "platform/DialogButtons.h"
#include "platform/DialogSet.h"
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
#include <QShowEvent>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QToolButton>

namespace {

// Builds a fixed-size modal dialog that collects an image reference with optional attributes, and
// puts the resulting tag in front of the page's selection. Check boxes in the group captions
// enable the fields and decide which attributes count. The list's current row is the alignment
// that goes into the tag; the radio buttons and pictures of the fold-out area follow it and set
// it. insertImage must set the page path before showing the dialog, because Browse works from it,
// and reads the tag only after acceptance.
constexpr int DialogHeight = 300;
// Zero-based position of Bottom in the alignment order. It picks the starting entry of both the
// list and the radio buttons, so it has to move with any reordering.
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

QLineEdit *makeLineEdit(QWidget *parent, const char *name, QRect geometry)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(geometry);
    applyFieldColour(edit);
    return edit;
}

// A labelled spin edit, disabled until its group's check box is set.
QSpinBox *makeSpinBox(QGroupBox *group, const char *name, const QString &caption, int row,
                      int minimum, int value)
{
    // Row 0 sits at 22 and row 1 at 50, which leaves four pixels between fields 24 high.
    const int y = 22 + row * 28;
    auto *label = new QLabel(caption, group);
    label->setGeometry(10, y, 52, 24);
    auto *edit = new QSpinBox(group);
    edit->setObjectName(QString::fromLatin1(name));
    // The range goes first: a new QSpinBox stops at 99, so a starting value of 100 would be cut to
    // 99.
    edit->setRange(minimum, 100000);
    edit->setValue(value);
    // In a group 160 wide the field is 86 wide and ends at 150, ten pixels short of the edge.
    edit->setGeometry(64, y, group->width() - 74, 24);
    label->setBuddy(edit);
    // The check box starts unset and toggled fires only on a change, so the disabled state has to
    // be set here.
    setFieldEnabled(edit, false);
    return edit;
}

} // namespace

ImageDialog::ImageDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("imageDialog"));
    setWindowTitle(tr("Image Selection"));

    fileNameGroup = makeGroup(this, "fileNameGroup", tr("File Name:"), { 8, 4, 324, 58 });
    imageFileEdit = makeLineEdit(fileNameGroup, "imageFileEdit", { 10, 24, 224, 24 });
    browseButton = new QPushButton(tr("Browse"), fileNameGroup);
    browseButton->setObjectName(QStringLiteral("browseButton"));
    // Push buttons in a QDialog are auto-default, so with the focus this one would take over the
    // Enter key from the default button.
    browseButton->setAutoDefault(false);
    browseButton->setGeometry(240, 23, 74, 26);
    connect(browseButton, &QPushButton::clicked, this, &ImageDialog::browseForImage);

    alternativeTextGroup
        = makeGroup(this, "alternativeTextGroup", tr("Alternative Text:"), { 8, 66, 324, 58 });
    alternativeTextGroup->setToolTip(
        tr("Browsers that can't display images will show this text in the image's place."));
    alternativeTextEdit
        = makeLineEdit(alternativeTextGroup, "alternativeTextEdit", { 10, 24, 304, 24 });

    sizeGroup = makeGroup(this, "sizeGroup", tr("Image Size"), { 8, 128, 160, 80 });
    sizeCheck = addGroupCheck(sizeGroup, "sizeCheck");
    widthSpin = makeSpinBox(sizeGroup, "widthSpin", tr("Width"), 0, 1, 100);
    heightSpin = makeSpinBox(sizeGroup, "heightSpin", tr("Height"), 1, 1, 100);
    connect(sizeCheck, &QCheckBox::toggled, this, &ImageDialog::enableSizeFields);

    spaceGroup = makeGroup(this, "spaceGroup", tr("Space Around Image"), { 172, 128, 160, 80 });
    spaceCheck = addGroupCheck(spaceGroup, "spaceCheck");
    horizontalSpaceSpin = makeSpinBox(spaceGroup, "horizontalSpaceSpin", tr("Horz."), 0, 0, 10);
    verticalSpaceSpin = makeSpinBox(spaceGroup, "verticalSpaceSpin", tr("Vertical"), 1, 0, 10);
    connect(spaceCheck, &QCheckBox::toggled, this, &ImageDialog::enableSpaceFields);

    borderGroup = makeGroup(this, "borderGroup", tr("Border Thickness"), { 8, 212, 140, 54 });
    borderCheck = addGroupCheck(borderGroup, "borderCheck");
    borderSpin = makeSpinBox(borderGroup, "borderSpin", tr("Pixels"), 0, 0, 10);
    connect(borderCheck, &QCheckBox::toggled, this, &ImageDialog::enableBorderField);

    alignmentGroup = makeGroup(this, "alignmentGroup", tr("Allignment"), { 152, 212, 180, 54 });
    alignmentCheck = addGroupCheck(alignmentGroup, "alignmentCheck");
    // Filled in the order of imageAlignments(), so a row number is also an index into that list
    // and into alignmentButtons.
    alignmentList = new QListWidget(alignmentGroup);
    alignmentList->setObjectName(QStringLiteral("alignmentList"));
    for (const ImageAlignment &alignment : imageAlignments())
        alignmentList->addItem(tr(alignment.caption));
    // One entry tall: the frame and one row; the arrows of its scroll bar step through the
    // entries.
    alignmentList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    alignmentList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // As wide as its longest caption ("Absolute Bottom") beside the scroll bar, so no caption
    // is cut; the group and the border group beside it share the row by what they hold.
    const int frame = 2 * alignmentList->frameWidth();
    // The size hints are measured from the entries, so the list must be filled before this.
    const int listWidth = alignmentList->sizeHintForColumn(0) + frame
        + alignmentList->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, alignmentList);
    alignmentList->setGeometry(10, 22, listWidth, alignmentList->sizeHintForRow(0) + frame);
    setFieldEnabled(alignmentList, false);
    connect(alignmentList, &QListWidget::currentRowChanged, this,
            &ImageDialog::followAlignmentList);
    infoButton = new QPushButton(tr("Info..."), alignmentGroup);
    infoButton->setObjectName(QStringLiteral("infoButton"));
    infoButton->setAutoDefault(false);
    constexpr int infoWidth = 48;
    // right() is the last pixel inside a rectangle, so adding 5 leaves four free pixels. With
    // listWidth 120 the list ends at 129 and the button runs from 134 to 181.
    infoButton->setGeometry(alignmentList->geometry().right() + 5, 20, infoWidth, 26);
    // Continuing that example, the group becomes 190 wide, with eight pixels free after the
    // button.
    const int groupWidth = infoButton->geometry().right() + 9;
    // The right edge stays fixed and the group grows to the left: 190 wide puts it at 142. The
    // border group then shrinks to 130 and its spin box to 56, so these three steps must stay in
    // this order.
    alignmentGroup->setGeometry(CompactWidth - 8 - groupWidth, 212, groupWidth, 54);
    borderGroup->resize(alignmentGroup->x() - 4 - borderGroup->x(), borderGroup->height());
    borderSpin->resize(borderGroup->width() - 74, borderSpin->height());
    infoButton->setEnabled(false);
    connect(infoButton, &QPushButton::clicked, this, &ImageDialog::toggleAlignmentPictures);
    connect(alignmentCheck, &QCheckBox::toggled, this, &ImageDialog::enableAlignmentFields);

    buildAlignmentArea();

    const DialogButtons buttons = makeDialogButtons(
        this, QStringLiteral("okButton"), QStringLiteral("cancelButton"), HelpButtonLook::Picture);
    okButton = buttons.ok;
    cancelButton = buttons.cancel;
    helpButton = buttons.help;
    connect(helpButton, &QPushButton::clicked, this, &ImageDialog::showHelp);
    // The buttons land at 38, 130 and 222 and end at 306, inside the compact width, so they show
    // in both sizes.
    int x = 38;
    for (QPushButton *button : { okButton, cancelButton, helpButton }) {
        button->setGeometry(x, DialogHeight - 30, 84, 26);
        x += 92;
    }

    // Must come after buildAlignmentArea: the row change calls followAlignmentList, which indexes
    // alignmentButtons, and that list is empty until then.
    alignmentList->setCurrentRow(BottomIndex);
    // Also gives the window its first fixed size, which toggleAlignmentPictures later compares
    // against.
    showAlignmentArea(false);
}

// The small check box in a group's caption line, right after the caption, that switches the
// group's fields on.
QCheckBox *ImageDialog::addGroupCheck(QGroupBox *group, const char *name)
{
    auto *check = new QCheckBox(group);
    check->setObjectName(QString::fromLatin1(name));
    // The box has no text of its own, so a screen reader gets the group's caption instead.
    check->setAccessibleName(group->title());
    // The caption's place depends on the style, font and title, so the style is asked for its
    // rectangle through an option describing this group.
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.rect = group->rect();
    const QRect label
        = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel);
    // Sized before it is moved, because centring it on the caption uses its height.
    check->adjustSize();
    check->move(label.right() + 4, label.center().y() - check->height() / 2);
    return check;
}

// One index ties together an alignment's caption, picture, radio button and click handlers. Both
// member lists must therefore be appended to in this order, once for each alignment.
void ImageDialog::buildAlignmentArea()
{
    // This is 344, past the compact width of 340, so the window edge hides the whole area until it
    // is widened.
    constexpr int AreaX = CompactWidth + 4;
    alignmentPicturesLabel = new QLabel(tr("Allignment Selection"), this);
    alignmentPicturesLabel->setObjectName(QStringLiteral("alignmentPicturesLabel"));
    alignmentPicturesLabel->setGeometry(AreaX, 6, 288, 20);
    auto *choices = new QButtonGroup(this);
    const QList<ImageAlignment> &alignments = imageAlignments();
    // ImageNumbers is indexed without a check, so it needs an entry for each alignment.
    for (int i = 0; i < alignments.size(); ++i) {
        // The right column holds the long captions.
        const int x = AreaX + (i % 2) * 130;
        // Two alignments share a row: index 3 goes to x 474, y 76, and index 8 to x 344, y 214.
        const int y = 30 + (i / 2) * 46;
        auto *picture = new QToolButton(this);
        picture->setObjectName(QStringLiteral("alignmentPicture%1").arg(ImageNumbers[i]));
        picture->setAutoRaise(true);
        // The pictures work by mouse only; the keyboard reaches the same choices through the radio
        // buttons.
        picture->setFocusPolicy(Qt::NoFocus);
        picture->setIconSize(QSize(32, 32));
        picture->setIcon(QIcon(alignmentPicture(i)));
        picture->setAccessibleName(tr(alignments[i].caption));
        picture->setGeometry(x, y, 36, 36);
        auto *button = new QRadioButton(tr(alignments[i].caption), this);
        button->setObjectName(QStringLiteral("alignmentButton%1").arg(i + 1));
        // A left button ends at 472, two pixels before the right column, and is 90 wide; a right
        // one runs to 636 and is 124 wide.
        const int right = i % 2 ? WideWidth - 4 : x + 128;
        button->setGeometry(x + 38, y + 7, right - (x + 38), 22);
        choices->addButton(button);
        // clicked fires for the user but not for setChecked, so followAlignmentList can check a
        // button without calling chooseAlignment again. The index is captured by value because
        // each handler outlives the loop.
        connect(button, &QRadioButton::clicked, this, [this, i] { chooseAlignment(i); });
        connect(picture, &QToolButton::clicked, this, [this, i] { chooseAlignment(i); });
        alignmentButtons.append(button);
        alignmentPictures.append(picture);
    }
    alignmentButtons[BottomIndex]->setChecked(true);
}

// The file name is what is asked for first; a restore after a minimise keeps the focus where
// the user left it.
void ImageDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show event comes from the window system, as on a restore; one caused by
    // showing the dialog in code is not spontaneous.
    if (!event->spontaneous())
        imageFileEdit->setFocus();
}

QString ImageDialog::imageTag() const
{
    if (imageFileEdit->text().isEmpty())
        return {};
    // -1 when no row is current, which is why the index is tested before use below.
    const int alignment = alignmentList->currentRow();
    // Size, spacing and border values are handed over even when switched off, each with a flag
    // saying whether it counts. Alignment has no flag: an unset check box gives an empty string.
    // Designated initialisers must keep the order of the struct's members.
    return makeImageTag({ .fileName = imageFileEdit->text(),
                          .alignment = alignmentCheck->isChecked() && alignment >= 0
                              ? imageAlignments()[alignment].value
                              : QString(),
                          .sized = sizeCheck->isChecked(),
                          .width = widthSpin->value(),
                          .height = heightSpin->value(),
                          .spaced = spaceCheck->isChecked(),
                          .horizontalSpace = horizontalSpaceSpin->value(),
                          .verticalSpace = verticalSpaceSpin->value(),
                          .bordered = borderCheck->isChecked(),
                          .border = borderSpin->value(),
                          .alternativeText = alternativeTextEdit->text() });
}

void ImageDialog::browseForImage()
{
    if (!openDialog) {
        openDialog = makePictureDialog(this, { tr("JPG,GIF (*.JPG *.GIF)"), tr("All Files (*)") },
                                       pagePath);
    }
    // Passes the current page path each time, since the kept file dialog may have been made for
    // another page. Without a result the field keeps its text.
    if (const auto reference = browseReference(openDialog, pagePath))
        imageFileEdit->setText(*reference);
}

// The window's width is the only record of the state: any width other than WideWidth counts as
// compact, so the next press widens it.
void ImageDialog::toggleAlignmentPictures()
{
    showAlignmentArea(width() != WideWidth);
}

// Compact, the area lies outside the window; hidden, its buttons are no Tab stops there.
void ImageDialog::showAlignmentArea(bool wide)
{
    // Fixing the size stops the user from resizing the window, so its width stays one of the two
    // that the toggle tells apart.
    setFixedSize(wide ? WideWidth : CompactWidth, DialogHeight);
    alignmentPicturesLabel->setVisible(wide);
    for (QRadioButton *button : alignmentButtons)
        button->setVisible(wide);
    for (QToolButton *picture : alignmentPictures)
        picture->setVisible(wide);
}

// Carries a choice from the list to the radio buttons. The row is -1 when nothing is current, and
// then the checked button stays.
void ImageDialog::followAlignmentList()
{
    const int row = alignmentList->currentRow();
    if (row >= 0)
        alignmentButtons[row]->setChecked(true);
}

// Runs on both setting and clearing the box. A field switched off keeps its number and shows it
// again when switched on.
void ImageDialog::enableSizeFields()
{
    setFieldEnabled(widthSpin, sizeCheck->isChecked());
    setFieldEnabled(heightSpin, sizeCheck->isChecked());
}

void ImageDialog::enableSpaceFields()
{
    setFieldEnabled(horizontalSpaceSpin, spaceCheck->isChecked());
    setFieldEnabled(verticalSpaceSpin, spaceCheck->isChecked());
}

void ImageDialog::enableBorderField()
{
    setFieldEnabled(borderSpin, borderCheck->isChecked());
}

// Only the list and the Info button follow the box. If the picture area is open it stays open, and
// a choice made there still moves the row, but the tag leaves it out while the box is unset.
void ImageDialog::enableAlignmentFields()
{
    setFieldEnabled(alignmentList, alignmentCheck->isChecked());
    infoButton->setEnabled(alignmentCheck->isChecked());
}

// A radio button or its picture: the button is chosen and the list shows its entry, also
// while the list is disabled.
void ImageDialog::chooseAlignment(int alignment)
{
    // Needed for a click on a picture, which does not check the radio button by itself.
    alignmentButtons[alignment]->setChecked(true);
    // The lookup is by caption, which works because list entries and buttons take the same
    // translated text. Selecting the entry calls followAlignmentList, which checks the same button
    // again and so ends there.
    const auto found
        = alignmentList->findItems(alignmentButtons[alignment]->text(), Qt::MatchExactly);
    if (!found.isEmpty()) {
        alignmentList->setCurrentItem(found.first());
        // The list is one row tall, so the chosen entry has to be scrolled into view to be seen.
        alignmentList->scrollToItem(found.first());
    }
}

void ImageDialog::showHelp()
{
    requestHelp(this, HelpCommand::Context, 14);
}

// Cancelling or leaving the file name empty returns early, so neither the page nor the menu
// changes.
void insertImage(PageWindow &page, const PageCommand &command, Qt::MouseButton)
{
    auto &dialog = page.host().dialogs().get<ImageDialog>();
    // Set on every call, because the dialog is kept between uses and may last have served another
    // page.
    dialog.setPagePath(FileCommands::pageFullPath(page));
    if (Modal::exec(&dialog) != QDialog::Accepted)
        return;
    const QString tag = dialog.imageTag();
    if (tag.isEmpty())
        return;
    // The closing part is empty since an image tag has no end tag; the whole tag goes in front.
    wrapSelection(page, tag, QString());
    promoteMenuItem(page, command);
}
