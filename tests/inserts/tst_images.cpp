#include "PageFixture.h"
#include "TestMain.h"

#include "../markup/SelectionFixture.h"
#include "../markup/ToolbarFixture.h"

#include "inserts/ImageDialog.h"

#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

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
    d.FNameEdit->clear();
    d.AltEdit->clear();
    for (QCheckBox *check : { d.SizeCheck, d.SpaceCheck, d.BorderCheck, d.AllignCheck })
        check->setChecked(false);
    d.SpinEdit1->setValue(100);
    d.SpinEdit2->setValue(100);
    d.SpinEdit3->setValue(10);
    d.SpinEdit4->setValue(10);
    d.SpinEdit5->setValue(10);
    d.AllignButs.last()->click();
    if (d.width() != ImageDialog::CompactWidth)
        d.InfoButClick();
    page = openPage("one two three", 4, 3);
}

void ImagesTest::cleanup()
{
    closeTestPage(page);
    Modal::resetForTest();
}

void ImagesTest::startState()
{
    auto &d = testDialog<ImageDialog>();
    QCOMPARE(d.windowTitle(), "Image Selection");
    QCOMPARE(d.width(), 340);
    QCOMPARE(d.AllignListBox->count(), 9);
    QCOMPARE(d.AllignListBox->currentItem()->text(), "Bottom");
    QVERIFY(d.findChild<QRadioButton *>("AllignBut9")->isChecked());
    for (QWidget *field :
         { static_cast<QWidget *>(d.SpinEdit1), static_cast<QWidget *>(d.SpinEdit5),
           static_cast<QWidget *>(d.AllignListBox), static_cast<QWidget *>(d.InfoBut) })
        QVERIFY(!field->isEnabled());
    QVERIFY(d.BrowseBut->isEnabled());
    QCOMPARE(d.SpinEdit1->minimum(), 1);
    QCOMPARE(d.SpinEdit3->minimum(), 0);
    QCOMPARE(d.SpinEdit5->maximum(), 100000);
    // The pictures by their own numbering, in list order.
    const QStringList pictures { "Image1", "Image2", "Image4", "Image5", "Image6",
                                 "Image7", "Image9", "Image3", "Image8" };
    for (int i = 0; i < pictures.size(); ++i) {
        QCOMPARE(d.AllignImages[i]->objectName(), pictures[i]);
        QCOMPARE(d.AllignImages[i]->icon().actualSize(QSize(32, 32)), QSize(32, 32));
    }
}

void ImagesTest::insertImage_data()
{
    QTest::addColumn<Setter>("set");
    QTest::addColumn<QString>("tag");

    QTest::newRow("file name only")
        << Setter([](ImageDialog &d) { d.FNameEdit->setText("logo.gif"); })
        << R"(<IMG SRC = "logo.gif">)";
    QTest::newRow("typed backslashes, letter case kept")
        << Setter([](ImageDialog &d) { d.FNameEdit->setText(R"(Pics\Logo.GIF)"); })
        << R"(<IMG SRC = "Pics/Logo.GIF">)";
    QTest::newRow("Bottom writes no alignment") << Setter([](ImageDialog &d) {
        d.FNameEdit->setText("a.gif");
        d.AllignCheck->click();
    }) << R"(<IMG SRC = "a.gif">)";
    QTest::newRow("alignment from its picture") << Setter([](ImageDialog &d) {
        d.FNameEdit->setText("a.gif");
        d.AllignCheck->click();
        d.findChild<QToolButton *>("Image7")->click();
    }) << R"(<IMG SRC = "a.gif" ALIGN = absmiddle>)";
    QTest::newRow("alignment chosen while its box is clear is not written")
        << Setter([](ImageDialog &d) {
               d.FNameEdit->setText("a.gif");
               d.AllignButs[0]->click();
           })
        << R"(<IMG SRC = "a.gif">)";
    QTest::newRow("space: vertical first") << Setter([](ImageDialog &d) {
        d.FNameEdit->setText("a.gif");
        d.SpaceCheck->click();
        d.SpinEdit3->setValue(5);
        d.SpinEdit4->setValue(20);
    }) << R"(<IMG SRC = "a.gif" VSPACE=20 HSPACE=5>)";
    QTest::newRow("all, in their order") << Setter([](ImageDialog &d) {
        d.FNameEdit->setText("a.gif");
        d.AltEdit->setText(R"(Tom & "J")");
        d.BorderCheck->click();
        d.SpinEdit5->setValue(0);
        d.SizeCheck->click();
        d.SpinEdit1->setValue(64);
        d.SpinEdit2->setValue(48);
        d.AllignCheck->click();
        d.AllignListBox->setCurrentRow(1);
    }) << R"(<IMG SRC = "a.gif" ALIGN = right WIDTH=64 HEIGHT=48 BORDER=0 ALT = "Tom &amp; &quot;J&quot;">)";
}

// The tag goes in front of the selection, which stays selected, and the item is promoted.
void ImagesTest::insertImage()
{
    QFETCH(Setter, set);
    QFETCH(QString, tag);
    answerNext<ImageDialog>(set, Close::Ok);
    releaseOverButton("ImageBut", Qt::LeftButton);
    QCOMPARE(Modal::pendingResponders(), 0);
    QCOMPARE(page->memo->memoText(), "one " + tag + "two three");
    QCOMPARE(page->memo->selectedText(), "two");
    QCOMPARE(visibleItems(*page).first(), "InsertImage1");

    // Everything stays for the next image, from the popup item too.
    answerNext<ImageDialog>({}, Close::Ok);
    popupItem(*page, "InsertImage1")->trigger();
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
    answerNext<ImageDialog>([fileName](ImageDialog &d) { d.FNameEdit->setText(fileName); },
                            ok ? Close::Ok : Close::Cancel);
    releaseOverButton("ImageBut", Qt::LeftButton);
    QCOMPARE(page->memo->memoText(), "one two three");
    QVERIFY(!page->memo->isModified());
    QCOMPARE(visibleItems(*page), fixedItems());
    QCOMPARE(testDialog<ImageDialog>().FNameEdit->text(), fileName);
}

// Each check box switches its group's fields on and off, with their colours.
void ImagesTest::checksEnableTheirFields()
{
    auto &d = testDialog<ImageDialog>();
    const QList<std::pair<QCheckBox *, QList<QWidget *>>> groups {
        { d.SizeCheck, { d.SpinEdit1, d.SpinEdit2 } },
        { d.SpaceCheck, { d.SpinEdit3, d.SpinEdit4 } },
        { d.BorderCheck, { d.SpinEdit5 } },
        { d.AllignCheck, { d.AllignListBox } },
    };
    for (const auto &[check, fields] : groups) {
        for (const bool on : { true, false }) {
            check->click();
            for (QWidget *field : fields) {
                QCOMPARE(field->isEnabled(), on);
                QCOMPARE(field->palette().color(QPalette::Base),
                         on ? QColor(Qt::white) : QColor(0xC0, 0xC0, 0xC0));
            }
        }
    }
    d.AllignCheck->click();
    QVERIFY(d.InfoBut->isEnabled());
    d.AllignCheck->click();
    QVERIFY(!d.InfoBut->isEnabled());
}

// The list follows the buttons and pictures, also while it is disabled, and the buttons
// follow the list.
void ImagesTest::listAndButtonsInStep()
{
    auto &d = testDialog<ImageDialog>();
    d.findChild<QToolButton *>("Image4")->click();
    QVERIFY(d.findChild<QRadioButton *>("AllignBut3")->isChecked());
    QCOMPARE(d.AllignListBox->currentItem()->text(), "Top");
    d.findChild<QRadioButton *>("AllignBut8")->click();
    QCOMPARE(d.AllignListBox->currentItem()->text(), "Absolute Bottom");

    d.AllignCheck->click();
    QTest::keyClick(d.AllignListBox, Qt::Key_Up);
    QCOMPARE(d.AllignListBox->currentItem()->text(), "Baseline");
    QVERIFY(d.findChild<QRadioButton *>("AllignBut7")->isChecked());
    QVERIFY(!d.findChild<QRadioButton *>("AllignBut8")->isChecked());
}

void ImagesTest::infoSwitchesWidth()
{
    auto &d = testDialog<ImageDialog>();
    d.AllignCheck->click();
    d.InfoBut->click();
    QCOMPARE(d.width(), 640);
    d.InfoBut->click();
    QCOMPARE(d.width(), 340);
    // The width chosen stays for the next showing.
    d.InfoBut->click();
    answerNext<ImageDialog>([](ImageDialog &shown) { QCOMPARE(shown.width(), 640); },
                            Close::Cancel);
    releaseOverButton("ImageBut", Qt::LeftButton);
    QCOMPARE(Modal::pendingResponders(), 0);
}

void ImagesTest::browse_data()
{
    QTest::addColumn<QString>("chosen"); // empty: the file dialog is cancelled
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("reference");

    QTest::newRow("beside the page") << "Logo.GIF" << false << "Logo.GIF";
    QTest::newRow("in a subfolder, encoded")
        << "pics/My Logo#1.gif" << false << "pics/My%20Logo%231.gif";
    QTest::newRow("a read-only file") << "pics/locked.gif" << true << "pics/locked.gif";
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
    page->fileName = site.filePath("index.htm");
    const QString file = site.filePath(chosen.isEmpty() ? "x.gif" : chosen);
    QFile image(file);
    QVERIFY(image.open(QIODevice::WriteOnly));
    image.close();
    if (readOnly)
        QVERIFY(image.setPermissions(QFileDevice::ReadOwner));

    answerNext<ImageDialog>(
        [chosen, file](ImageDialog &d) {
            d.FNameEdit->setText("typed.gif");
            Modal::respond([chosen, file](QDialog *shown) {
                auto *files = qobject_cast<QFileDialog *>(shown);
                QVERIFY(files);
                if (chosen.isEmpty()) {
                    shown->reject();
                    return;
                }
                const QFileInfo info(file);
                files->setDirectory(info.path());
                files->findChild<QLineEdit *>("fileNameEdit")->setText(info.fileName());
                shown->accept();
            });
            d.BrowseBut->click();
        },
        Close::Cancel);
    releaseOverButton("ImageBut", Qt::LeftButton);
    QCOMPARE(Modal::pendingResponders(), 0);
    QCOMPARE(testDialog<ImageDialog>().FNameEdit->text(), reference);
    page->fileName.clear();
}

KRO_TEST(ImagesTest)
#include "tst_images.moc"
