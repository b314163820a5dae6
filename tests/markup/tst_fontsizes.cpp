// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageFixture.h"
#include "SelectionFixture.h"
#include "TestMain.h"
#include "ToolbarFixture.h"

#include "markup/BaseFontDialog.h"
#include "markup/FontSizeDialog.h"
#include "platform/RadioGroup.h"

#include <QLabel>
#include <QRadioButton>
#include <QTest>

namespace {

// Tests the tags that the font size and base font dialogs insert into a page, and the link between
// the two: a base size chosen in one relabels the relative steps offered in the other. Each test
// gets a fresh page with the word "it" selected, queues its answer with answerNext before the
// command that opens the dialog, then compares text, selection, popup or scale. Both dialogs
// outlive a test, so init has to put their choices back, base size first. The helpers here read
// the font size dialog directly, without opening it.
QStringList relativeCaptions()
{
    QStringList captions;
    for (int row = 0; row < testDialog<FontSizeDialog>().relativeScale->count(); ++row)
        captions << testDialog<FontSizeDialog>().relativeScale->itemCaption(row);
    return captions;
}

// The vertical middle of a widget in the font size dialog's own coordinates.
int middleInDialog(QWidget *widget)
{
    // mapTo needs the dialog to be an ancestor of the widget. Just y is returned, so the x of 0
    // has no effect.
    return widget->mapTo(&testDialog<FontSizeDialog>(), QPoint(0, widget->height() / 2)).y();
}

} // namespace

class FontSizesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void fontSize_data();
    void fontSize();
    void cancelInsertsNothing();
    void relativeButtonAgainChangesNothing();
    void baseFontSize();
    void relativeScaleFollowsBase_data();
    void relativeScaleFollowsBase();
    void baseSizesInTurn();
    void baseSizeByKeyboard();

private:
    void chooseBase(int item, Close close);

    // Opened by init and closed by cleanup, which Qt Test runs around every data row as well as
    // every plain test.
    PageWindow *page = nullptr;
};

// The dialogs keep their controls for the run; every test starts from the start-up state.
void FontSizesTest::init()
{
    // Row 2 is base size 3. Choosing it also sets the relative steps to -2 to +4 and picks "+0",
    // which clears a relative row left by the test before.
    testDialog<BaseFontDialog>().sizeScale->item(2)->click();
    testDialog<FontSizeDialog>().relativeButton->click();
    // Row 2 is size 3 on this scale, the value the "absolute unchanged" row relies on. The scale
    // is disabled in relative mode, where a click on a row would do nothing, so the index is set
    // directly.
    testDialog<FontSizeDialog>().sizeScale->setItemIndex(2);
    page = openPage("say it loud", 4, 2);
}

void FontSizesTest::cleanup()
{
    closeTestPage(page);
    Modal::resetForTest();
}

// Picks a row in the base font dialog and closes it as told. The row is clicked under
// Close::Cancel too, which lets a test separate the effect of the choice from the inserted tag.
void FontSizesTest::chooseBase(int item, Close close)
{
    // The answer is queued first, because releasing the button is what opens the dialog.
    answerNext<BaseFontDialog>(
        [item](BaseFontDialog &dialog) { dialog.sizeScale->item(item)->click(); }, close);
    releaseOverButton("changeBaseFontSizeButton", Qt::LeftButton);
}

void FontSizesTest::fontSize_data()
{
    QTest::addColumn<bool>("absolute");
    QTest::addColumn<int>("item"); // -1: left as it is
    QTest::addColumn<QString>("text");

    QTest::newRow("first use") << false << -1 << "say <FONT SIZE=+0>it</FONT> loud";
    // With base size 3, a relative row stands for its index less 2: row 4 gives +2 and row 0 gives
    // -2. An absolute row stands for its index plus 1, so row 4 gives 5.
    QTest::newRow("relative +2") << false << 4 << "say <FONT SIZE=+2>it</FONT> loud";
    QTest::newRow("relative -2") << false << 0 << "say <FONT SIZE=-2>it</FONT> loud";
    QTest::newRow("absolute 5") << true << 4 << "say <FONT SIZE=5>it loud";
    QTest::newRow("absolute unchanged") << true << -1 << "say <FONT SIZE=3>it loud";
}

// A relative size wraps the selection; an absolute one goes in front of it with no closing
// tag. Either way the same text stays selected.
void FontSizesTest::fontSize()
{
    QFETCH(bool, absolute);
    QFETCH(int, item);
    QFETCH(QString, text);

    answerNext<FontSizeDialog>(
        [absolute, item](FontSizeDialog &dialog) {
            // init leaves the dialog in relative mode, so the relative rows need no mode click.
            if (absolute)
                dialog.absoluteButton->click();
            // A failing QCOMPARE returns from the lambda alone; the test function carries on after
            // it.
            QCOMPARE(dialog.sizeScale->isEnabled(), absolute);
            QCOMPARE(dialog.relativeScale->isEnabled(), !absolute);
            RadioGroup *scale = absolute ? dialog.sizeScale : dialog.relativeScale;
            if (item >= 0)
                scale->item(item)->click();
        },
        Close::Ok);
    releaseOverButton("changeFontSizeButton", Qt::LeftButton);
    // No responder left over means the dialog did open and used up the answer.
    QCOMPARE(Modal::pendingResponders(), 0);
    QCOMPARE(page->memo->memoText(), text);
    QCOMPARE(page->memo->selectedText(), "it");
    QCOMPARE(visibleItems(*page).first(), "changeFontSizeItem");
}

// Cancel inserts nothing and promotes nothing, but the mode and size chosen stay.
void FontSizesTest::cancelInsertsNothing()
{
    answerNext<FontSizeDialog>(
        [](FontSizeDialog &dialog) {
            dialog.absoluteButton->click();
            // Row 6 is size 7, far from the size 3 that init sets, so the second part can't pass
            // by default.
            dialog.sizeScale->item(6)->click();
        },
        Close::Cancel);
    releaseOverButton("changeFontSizeButton", Qt::LeftButton);
    QCOMPARE(page->memo->memoText(), "say it loud");
    QCOMPARE(visibleItems(*page), fixedItems());

    // The empty responder changes nothing in the dialog, so SIZE=7 below can come just from the
    // choice that was cancelled.
    answerNext<FontSizeDialog>({}, Close::Ok);
    page->runCommand(PageFixture::command("changeFontSizeItem"));
    QCOMPARE(page->memo->memoText(), "say <FONT SIZE=7>it loud");
}

void FontSizesTest::relativeButtonAgainChangesNothing()
{
    // Row 5 differs from the "+0" row 2, so a mode click that reset the scale would show in
    // itemIndex.
    testDialog<FontSizeDialog>().relativeScale->item(5)->click();
    testDialog<FontSizeDialog>().relativeButton->click();
    QVERIFY(testDialog<FontSizeDialog>().relativeScale->isEnabled());
    QVERIFY(!testDialog<FontSizeDialog>().sizeScale->isEnabled());
    QCOMPARE(testDialog<FontSizeDialog>().relativeScale->itemIndex(), 5);

    // The mirror image: switching modes leaves exactly one scale enabled.
    testDialog<FontSizeDialog>().absoluteButton->click();
    testDialog<FontSizeDialog>().absoluteButton->click();
    QVERIFY(testDialog<FontSizeDialog>().sizeScale->isEnabled());
    QVERIFY(!testDialog<FontSizeDialog>().relativeScale->isEnabled());
}

void FontSizesTest::baseFontSize()
{
    chooseBase(3, Close::Ok);
    QCOMPARE(page->memo->memoText(), "say <BASEFONT SIZE=4>it loud");
    QCOMPARE(page->memo->selectedText(), "it");
    QCOMPARE(visibleItems(*page).first(), "changeBaseFontSizeItem");

    // The second run moves to the start of the text and leaves the dialog untouched: the tag shows
    // that size 4 was remembered.
    page->memo->setSelectionStart(0);
    answerNext<BaseFontDialog>({}, Close::Ok);
    page->runCommand(PageFixture::command("changeBaseFontSizeItem"));
    QCOMPARE(page->memo->memoText(), "<BASEFONT SIZE=4>say <BASEFONT SIZE=4>it loud");
    // "<BASEFONT SIZE=4>" is 17 characters long, so the position is just behind the new tag.
    QCOMPARE(page->memo->selectionStart(), 17);
}

void FontSizesTest::relativeScaleFollowsBase_data()
{
    QTest::addColumn<int>("baseItem");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<int>("baseLabelTop");
    QTest::addColumn<bool>("smallestShown");
    QTest::addColumn<bool>("largestShown");

    // A caption is the row index less baseItem, and the label top is 35 + 17 * baseItem: for base
    // 4, row 0 reads 0 - 3 = -3 and the top is 35 + 51 = 86. The smallest label is hidden when
    // "+0" is the first row, the largest when it is the last.
    QTest::newRow("base 1") << 0 << QStringList { "+0", "+1", "+2", "+3", "+4", "+5", "+6" } << 35
                            << false << true;
    QTest::newRow("base 3") << 2 << QStringList { "-2", "-1", "+0", "+1", "+2", "+3", "+4" } << 69
                            << true << true;
    QTest::newRow("base 4") << 3 << QStringList { "-3", "-2", "-1", "+0", "+1", "+2", "+3" } << 86
                            << true << true;
    QTest::newRow("base 7") << 6 << QStringList { "-6", "-5", "-4", "-3", "-2", "-1", "+0" } << 137
                            << true << false;
}

// A base size relabels the relative scale at once, chooses its "+0" row and puts the base
// label beside that row, even when the base dialog is then cancelled; the font size dialog
// then offers and inserts the new steps.
void FontSizesTest::relativeScaleFollowsBase()
{
    QFETCH(int, baseItem);
    QFETCH(QStringList, captions);
    QFETCH(int, baseLabelTop);
    QFETCH(bool, smallestShown);
    QFETCH(bool, largestShown);

    // Moves the choice off "+0" first, except for base 7, where row 6 is the "+0" row. In the
    // "base 3" row the base is the one init already chose, so clicking it again must still bring
    // the choice back to row 2.
    testDialog<FontSizeDialog>().relativeScale->item(6)->click();
    chooseBase(baseItem, Close::Cancel);
    QCOMPARE(page->memo->memoText(), "say it loud");
    QCOMPARE(relativeCaptions(), captions);
    QCOMPARE(testDialog<FontSizeDialog>().relativeScale->itemIndex(), baseItem);
    QCOMPARE(testDialog<FontSizeDialog>().baseLabel->y(), baseLabelTop);
    // The label and the radio button may differ in height, so their middles are compared, with 2
    // pixels to spare.
    QVERIFY(qAbs(middleInDialog(testDialog<FontSizeDialog>().baseLabel)
                 - middleInDialog(testDialog<FontSizeDialog>().relativeScale->item(baseItem)))
            <= 2);
    // isVisibleTo tells whether the label would show if the dialog did, which isVisible can't
    // answer while the dialog is closed.
    QCOMPARE(testDialog<FontSizeDialog>().relativeSmallestLabel->isVisibleTo(
                 &testDialog<FontSizeDialog>()),
             smallestShown);
    QCOMPARE(testDialog<FontSizeDialog>().relativeLargestLabel->isVisibleTo(
                 &testDialog<FontSizeDialog>()),
             largestShown);

    answerNext<FontSizeDialog>(
        [](FontSizeDialog &dialog) { dialog.relativeScale->item(0)->click(); }, Close::Ok);
    releaseOverButton("changeFontSizeButton", Qt::LeftButton);
    QCOMPARE(page->memo->memoText(), "say <FONT SIZE=" + captions.first() + ">it</FONT> loud");
}

// 1, then 7, then 4: each choice replaces the scale of the one before completely.
void FontSizesTest::baseSizesInTurn()
{
    // Base 1 hides the smallest label and base 7 the largest, so each step also checks that a
    // label hidden before comes back.
    chooseBase(0, Close::Ok);
    chooseBase(6, Close::Ok);
    QVERIFY(testDialog<FontSizeDialog>().relativeSmallestLabel->isVisibleTo(
        &testDialog<FontSizeDialog>()));
    QVERIFY(!testDialog<FontSizeDialog>().relativeLargestLabel->isVisibleTo(
        &testDialog<FontSizeDialog>()));
    chooseBase(3, Close::Cancel);
    // The extra parentheses are needed: braces don't protect the commas of the list from the
    // macro.
    QCOMPARE(relativeCaptions(), (QStringList { "-3", "-2", "-1", "+0", "+1", "+2", "+3" }));
    QCOMPARE(testDialog<FontSizeDialog>().baseLabel->y(), 86);
    QVERIFY(testDialog<FontSizeDialog>().relativeSmallestLabel->isVisibleTo(
        &testDialog<FontSizeDialog>()));
    QVERIFY(testDialog<FontSizeDialog>().relativeLargestLabel->isVisibleTo(
        &testDialog<FontSizeDialog>()));
    // Each tag goes directly in front of the still selected "it", so the later one stands behind
    // the earlier. The cancelled third choice adds none.
    QCOMPARE(page->memo->memoText(), "say <BASEFONT SIZE=1><BASEFONT SIZE=7>it loud");
}

// Moving through the sizes with the arrow keys chooses them as clicks do, and the relative
// scale follows each.
void FontSizesTest::baseSizeByKeyboard()
{
    answerNext<BaseFontDialog>(
        [](BaseFontDialog &dialog) {
            dialog.sizeScale->item(2)->setFocus();
            QTest::keyClick(dialog.sizeScale->item(2), Qt::Key_Down);
            // The first key press moved the focus to row 3, so the second goes there and ends on
            // row 4, size 5.
            QTest::keyClick(dialog.sizeScale->item(3), Qt::Key_Down);
        },
        Close::Ok);
    releaseOverButton("changeBaseFontSizeButton", Qt::LeftButton);
    QCOMPARE(page->memo->memoText(), "say <BASEFONT SIZE=5>it loud");
    QCOMPARE(relativeCaptions(), (QStringList { "-4", "-3", "-2", "-1", "+0", "+1", "+2" }));
    QCOMPARE(testDialog<FontSizeDialog>().relativeScale->itemIndex(), 4);
    QCOMPARE(testDialog<FontSizeDialog>().baseLabel->y(), 4 * 17 + 35);
}

KRO_TEST(FontSizesTest)
#include "tst_fontsizes.moc"
