// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageFixture.h"
#include "TestMain.h"

#include "../markup/SelectionFixture.h"
#include "../markup/ToolbarFixture.h"

#include "inserts/ImageDialog.h"

#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

// Drives the image dialog through the toolbar button and popup item of a real page window and
// compares the text that ends up in the page. The dialog is shared between tests while the page is
// new for each one, so init puts the dialog back to known values and opens a page, and cleanup
// closes it and resets the modal helper. Tests that open the dialog modally queue a responder
// first, trigger the command, then look at the page and at the dialog's fields. Others work on the
// dialog's widgets directly.
class ImagesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void startState();
    void insertImage_data();
    void insertImage();
    void nothingInserted_data();
    void nothingInserted();
    void checksEnableTheirFields();
    void listAndButtonsInStep();
    void infoSwitchesWidth();
    void alignmentCaptionsFit();
    void browse_data();
    void browse();

private:
    PageWindow *page = nullptr;
};

using Setter = std::function<void(ImageDialog &)>;

// The dialog keeps its fields for the run; every test starts from the start-up values.
void ImagesTest::init()
{
    auto &d = testDialog<ImageDialog>();
    d.imageFileEdit->clear();
    d.alternativeTextEdit->clear();
    for (QCheckBox *check : { d.sizeCheck, d.spaceCheck, d.borderCheck, d.alignmentCheck })
        check->setChecked(false);
    d.widthSpin->setValue(100);
    d.heightSpin->setValue(100);
    d.horizontalSpaceSpin->setValue(10);
    d.verticalSpaceSpin->setValue(10);
    d.borderSpin->setValue(10);
    // A click, not a direct change of the list, since the buttons move the list even while it is
    // disabled. The last button stands for Bottom, row 8.
    d.alignmentButtons.last()->click();
    // The toggle flips between two widths, so an unconditional call would widen a dialog that is
    // already compact.
    if (d.width() != ImageDialog::CompactWidth)
        d.toggleAlignmentPictures();
    // Offset 4 and length 3 select "two", which insertImage relies on.
    page = openPage("one two three", 4, 3);
}

void ImagesTest::cleanup()
{
    closeTestPage(page);
    // Without the reset a responder left over from a failed test could still be pending when the
    // next one opens a dialog.
    Modal::resetForTest();
}

void ImagesTest::startState()
{
    auto &d = testDialog<ImageDialog>();
    QCOMPARE(d.windowTitle(), "Image Selection");
    QCOMPARE(d.width(), 340);
    QCOMPARE(d.alignmentList->count(), 9);
    QCOMPARE(d.alignmentList->currentItem()->text(), "Bottom");
    // Button names count from 1 while list rows count from 0, so button 9 belongs to row 8.
    QVERIFY(d.findChild<QRadioButton *>("alignmentButton9")->isChecked());
    // The casts give the braced list one element type; the loop could not deduce it from differing
    // pointer types.
    for (QWidget *field :
         { static_cast<QWidget *>(d.widthSpin), static_cast<QWidget *>(d.borderSpin),
           static_cast<QWidget *>(d.alignmentList), static_cast<QWidget *>(d.infoButton) })
        QVERIFY(!field->isEnabled());
    QVERIFY(d.browseButton->isEnabled());
    // A width of 0 is not accepted, but a space of 0 is.
    QCOMPARE(d.widthSpin->minimum(), 1);
    QCOMPARE(d.horizontalSpaceSpin->minimum(), 0);
    QCOMPARE(d.borderSpin->maximum(), 100000);
    // The pictures by their own numbering, in list order.
    const QStringList pictures { "alignmentPicture1", "alignmentPicture2", "alignmentPicture4",
                                 "alignmentPicture5", "alignmentPicture6", "alignmentPicture7",
                                 "alignmentPicture9", "alignmentPicture3", "alignmentPicture8" };
    // An index in alignmentPictures is a list row, not the number in the picture's name: index 2
    // holds alignmentPicture4, which selects the third alignment.
    for (int i = 0; i < pictures.size(); ++i) {
        QCOMPARE(d.alignmentPictures[i]->objectName(), pictures[i]);
        // actualSize never returns more than it is asked for, and an icon without a picture gives
        // an empty size, so equality shows that a full 32 by 32 image was loaded.
        QCOMPARE(d.alignmentPictures[i]->icon().actualSize(QSize(32, 32)), QSize(32, 32));
    }
}

// Each row carries a function that fills in the open dialog, and the tag expected from it.
// Whatever the function leaves alone has the value set in init.
void ImagesTest::insertImage_data()
{
    QTest::addColumn<Setter>("set");
    QTest::addColumn<QString>("tag");

    QTest::newRow("file name only")
        << Setter([](ImageDialog &d) { d.imageFileEdit->setText("logo.gif"); })
        << R"(<IMG SRC = "logo.gif">)";
    QTest::newRow("typed backslashes, letter case kept")
        << Setter([](ImageDialog &d) { d.imageFileEdit->setText(R"(Pics\Logo.GIF)"); })
        << R"(<IMG SRC = "Pics/Logo.GIF">)";
    // init has left Bottom chosen, so ticking the box alone must add nothing to the tag.
    QTest::newRow("Bottom writes no alignment") << Setter([](ImageDialog &d) {
        d.imageFileEdit->setText("a.gif");
        d.alignmentCheck->click();
    }) << R"(<IMG SRC = "a.gif">)";
    QTest::newRow("alignment from its picture") << Setter([](ImageDialog &d) {
        d.imageFileEdit->setText("a.gif");
        d.alignmentCheck->click();
        // Picture 7 stands at index 5, the sixth alignment, and gives absmiddle.
        d.findChild<QToolButton *>("alignmentPicture7")->click();
    }) << R"(<IMG SRC = "a.gif" ALIGN = absmiddle>)";
    QTest::newRow("alignment chosen while its box is clear is not written")
        << Setter([](ImageDialog &d) {
               d.imageFileEdit->setText("a.gif");
               // The click does move the list, but the tag follows the check box, which is still
               // clear.
               d.alignmentButtons[0]->click();
           })
        << R"(<IMG SRC = "a.gif">)";
    QTest::newRow("space: vertical first") << Setter([](ImageDialog &d) {
        d.imageFileEdit->setText("a.gif");
        d.spaceCheck->click();
        // The horizontal value is set first so that the row shows the order comes from the tag
        // writer, not from the order of entry.
        d.horizontalSpaceSpin->setValue(5);
        d.verticalSpaceSpin->setValue(20);
    }) << R"(<IMG SRC = "a.gif" VSPACE=20 HSPACE=5>)";
    // The fields are filled in another order than the tag lists them. Border 0 is still written
    // because its box is ticked, and row 1 of the list is "right".
    QTest::newRow("all, in their order") << Setter([](ImageDialog &d) {
        d.imageFileEdit->setText("a.gif");
        d.alternativeTextEdit->setText(R"(Tom & "J")");
        d.borderCheck->click();
        d.borderSpin->setValue(0);
        d.sizeCheck->click();
        d.widthSpin->setValue(64);
        d.heightSpin->setValue(48);
        d.alignmentCheck->click();
        d.alignmentList->setCurrentRow(1);
    }) << R"(<IMG SRC = "a.gif" ALIGN = right WIDTH=64 HEIGHT=48 BORDER=0 ALT = "Tom &amp; &quot;J&quot;">)";
}

// The tag goes in front of the selection, which stays selected, and the item is promoted.
void ImagesTest::insertImage()
{
    QFETCH(Setter, set);
    QFETCH(QString, tag);
    // The answer is queued before the click because the click opens the dialog, and the checks
    // below need it closed again.
    answerNext<ImageDialog>(set, Close::Ok);
    releaseOverButton("imageButton", Qt::LeftButton);
    // Zero shows that the dialog really opened and used up the answer.
    QCOMPARE(Modal::pendingResponders(), 0);
    QCOMPARE(page->memo->memoText(), "one " + tag + "two three");
    QCOMPARE(page->memo->selectedText(), "two");
    QCOMPARE(visibleItems(*page).first(), "insertImageItem");

    // Everything stays for the next image, from the popup item too.
    answerNext<ImageDialog>({}, Close::Ok);
    // The empty setter changes no field, so the same tag is written again. It lands behind the
    // first one because the selection, still "two", has moved along with the text.
    popupItem(*page, "insertImageItem")->trigger();
    QCOMPARE(page->memo->memoText(), "one " + tag + tag + "two three");
}

void ImagesTest::nothingInserted_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("ok");
    QTest::newRow("Cancel") << "a.gif" << false;
    QTest::newRow("OK without a file name") << "" << true;
}

void ImagesTest::nothingInserted()
{
    QFETCH(QString, fileName);
    QFETCH(bool, ok);
    // In the OK row an empty file name alone must stop the insertion; in the Cancel row the name
    // is valid and only the way of closing stops it.
    answerNext<ImageDialog>([fileName](ImageDialog &d) { d.imageFileEdit->setText(fileName); },
                            ok ? Close::Ok : Close::Cancel);
    releaseOverButton("imageButton", Qt::LeftButton);
    QCOMPARE(page->memo->memoText(), "one two three");
    // Neither way out may mark the page as changed or promote the item in the popup.
    QVERIFY(!page->memo->isModified());
    QCOMPARE(visibleItems(*page), fixedItems());
    // The typed name survives Cancel as well, since the fields are not rolled back.
    QCOMPARE(testDialog<ImageDialog>().imageFileEdit->text(), fileName);
}

// Each check box switches its group's fields on and off, with their colours.
void ImagesTest::checksEnableTheirFields()
{
    auto &d = testDialog<ImageDialog>();
    const QList<std::pair<QCheckBox *, QList<QWidget *>>> groups {
        { d.sizeCheck, { d.widthSpin, d.heightSpin } },
        { d.spaceCheck, { d.horizontalSpaceSpin, d.verticalSpaceSpin } },
        { d.borderCheck, { d.borderSpin } },
        { d.alignmentCheck, { d.alignmentList } },
    };
    for (const auto &[check, fields] : groups) {
        // The order true, false relies on init having cleared the boxes: the first click ticks,
        // the second clears, so each box ends as it began.
        for (const bool on : { true, false }) {
            check->click();
            for (QWidget *field : fields) {
                QCOMPARE(field->isEnabled(), on);
                QCOMPARE(field->palette().color(QPalette::Base),
                         on ? QColor(Qt::white) : QColor(0xC0, 0xC0, 0xC0));
            }
        }
    }
    // The info button is checked apart from the list, for being enabled only, as it is no field
    // with a background colour.
    d.alignmentCheck->click();
    QVERIFY(d.infoButton->isEnabled());
    d.alignmentCheck->click();
    QVERIFY(!d.infoButton->isEnabled());
}

// The list follows the buttons and pictures, also while it is disabled, and the buttons
// follow the list.
void ImagesTest::listAndButtonsInStep()
{
    auto &d = testDialog<ImageDialog>();
    // The alignment box is still clear here, so the list has to follow while disabled. Picture 4
    // is the third in order, hence button 3.
    d.findChild<QToolButton *>("alignmentPicture4")->click();
    QVERIFY(d.findChild<QRadioButton *>("alignmentButton3")->isChecked());
    QCOMPARE(d.alignmentList->currentItem()->text(), "Top");
    d.findChild<QRadioButton *>("alignmentButton8")->click();
    QCOMPARE(d.alignmentList->currentItem()->text(), "Absolute Bottom");

    // A disabled widget ignores key presses, so the box must be ticked before the Up key can move
    // the list from row 7 to row 6.
    d.alignmentCheck->click();
    QTest::keyClick(d.alignmentList, Qt::Key_Up);
    QCOMPARE(d.alignmentList->currentItem()->text(), "Baseline");
    QVERIFY(d.findChild<QRadioButton *>("alignmentButton7")->isChecked());
    QVERIFY(!d.findChild<QRadioButton *>("alignmentButton8")->isChecked());
}

void ImagesTest::infoSwitchesWidth()
{
    auto &d = testDialog<ImageDialog>();
    // click() does nothing on a disabled button, and the info button is enabled only while the
    // alignment box is ticked.
    d.alignmentCheck->click();
    d.infoButton->click();
    QCOMPARE(d.width(), 640);
    d.infoButton->click();
    QCOMPARE(d.width(), 340);
    // The width chosen stays for the next showing.
    d.infoButton->click();
    // The width is compared inside the responder, while the dialog is on screen, to show that
    // opening it does not put the compact width back.
    answerNext<ImageDialog>([](ImageDialog &shown) { QCOMPARE(shown.width(), 640); },
                            Close::Cancel);
    releaseOverButton("imageButton", Qt::LeftButton);
    QCOMPARE(Modal::pendingResponders(), 0);
}

// Every caption of the one-row alignment list fits beside its scroll bar ("Absolute Bottom"
// is the longest), and the alignment and border groups stay inside the compact window.
void ImagesTest::alignmentCaptionsFit()
{
    auto &d = testDialog<ImageDialog>();
    // The layout has to be carried out before widths and positions mean anything, so the dialog is
    // shown, though not modally.
    d.show();
    // The viewport's width leaves out the scroll bar, so it is the room a caption really has.
    for (int row = 0; row < d.alignmentList->count(); ++row)
        QVERIFY2(d.alignmentList->viewport()->width()
                     >= d.alignmentList->sizeHintForIndex(d.alignmentList->model()->index(row, 0))
                            .width(),
                 qPrintable(d.alignmentList->item(row)->text()));
    // A widget's geometry is given in its parent's coordinates, so each comparison pairs it with
    // the parent's own rect or with a sibling's geometry.
    QVERIFY(d.alignmentGroup->rect().contains(d.infoButton->geometry()));
    QVERIFY(d.rect().contains(d.alignmentGroup->geometry()));
    QVERIFY(!d.borderGroup->geometry().intersects(d.alignmentGroup->geometry()));
    d.hide();
}

void ImagesTest::browse_data()
{
    QTest::addColumn<QString>("chosen"); // empty: the file dialog is cancelled
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("reference");

    QTest::newRow("beside the page") << "Logo.GIF" << false << "Logo.GIF";
    // The blank becomes %20 and the # becomes %23, which would otherwise start a fragment; the
    // slash between folder and file stays.
    QTest::newRow("in a subfolder, encoded")
        << "pics/My Logo#1.gif" << false << "pics/My%20Logo%231.gif";
    QTest::newRow("a read-only file") << "pics/locked.gif" << true << "pics/locked.gif";
    // After a cancelled choice the name typed before Browse must still be there.
    QTest::newRow("cancelled") << "" << false << "typed.gif";
}

// Browse fills the file name with the chosen file relative to the page's directory.
void ImagesTest::browse()
{
    QFETCH(QString, chosen);
    QFETCH(bool, readOnly);
    QFETCH(QString, reference);

    QTemporaryDir site;
    QVERIFY(site.isValid());
    QVERIFY(QDir(site.path()).mkpath("pics"));
    // The page file itself is never created; only its directory counts for the relative reference.
    page->fileName = site.filePath("index.htm");
    // The cancelled row still gets a file, x.gif, but never chooses it.
    const QString file = site.filePath(chosen.isEmpty() ? "x.gif" : chosen);
    QFile image(file);
    QVERIFY(image.open(QIODevice::WriteOnly));
    image.close();
    // Owner read permission alone is left, to show that a picture need not be writable to be
    // chosen.
    if (readOnly)
        QVERIFY(image.setPermissions(QFileDevice::ReadOwner));

    answerNext<ImageDialog>(
        [chosen, file](ImageDialog &d) {
            d.imageFileEdit->setText("typed.gif");
            // The second responder is queued from inside the first, before Browse is clicked,
            // because the file dialog opens on top of the image dialog and must be answered while
            // that one is still open.
            Modal::respond([chosen, file](QDialog *shown) {
                auto *files = qobject_cast<QFileDialog *>(shown);
                QVERIFY(files);
                if (chosen.isEmpty()) {
                    shown->reject();
                    return;
                }
                const QFileInfo info(file);
                // The directory is set first so that the bare file name entered next is looked up
                // there.
                files->setDirectory(info.path());
                // This child belongs to Qt's own file dialog; a native one has no such widget to
                // find.
                files->findChild<QLineEdit *>("fileNameEdit")->setText(info.fileName());
                shown->accept();
            });
            d.browseButton->click();
        },
        Close::Cancel);
    releaseOverButton("imageButton", Qt::LeftButton);
    QCOMPARE(Modal::pendingResponders(), 0);
    // The image dialog was closed with Cancel, which keeps its fields, so the reference can be
    // read afterwards.
    QCOMPARE(testDialog<ImageDialog>().imageFileEdit->text(), reference);
    // The temporary folder is deleted when this function ends, before cleanup closes the page, so
    // the page must not keep a name inside it.
    page->fileName.clear();
}

KRO_TEST(ImagesTest)
#include "tst_images.moc"
