// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageFixture.h"
#include "SelectionFixture.h"
#include "TestMain.h"
#include "ToolbarFixture.h"

#include "help/HelpViewer.h"
#include "markup/BaseFontDialog.h"
#include "markup/ExtendedCharacterDialog.h"
#include "markup/FontSizeDialog.h"
#include "markup/HeadingDialog.h"
#include "markup/LineBreakDialog.h"
#include "markup/Wrap.h"
#include "platform/Panel.h"
#include "platform/RadioGroup.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

class HeadingsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void dialogsStartState();
    void headingFromToolbar_data();
    void headingFromToolbar();
    void headingWithoutSelection();
    void headingFromPopup();
    void lineBreak_data();
    void lineBreak();
    void useClearEnablesMargins();
    void lineBreakKeepsSelection();
    void helpButtons_data();
    void helpButtons();
    void okFocusedOnOpen_data();
    void okFocusedOnOpen();

private:
    PageWindow *page = nullptr;
};

// Both dialogs keep their controls for the run; every test starts from the start-up choices.
void HeadingsTest::init()
{
    testDialog<HeadingDialog>().levelGroup->setItemIndex(1);
    if (testDialog<LineBreakDialog>().useClearBox->isChecked())
        testDialog<LineBreakDialog>().useClearBox->click();
    testDialog<LineBreakDialog>().leftMarginButton->setChecked(true);
    page = openPage("one two three", 4, 3);
}

void HeadingsTest::cleanup()
{
    closeTestPage(page);
    Modal::resetForTest();
}

void HeadingsTest::dialogsStartState()
{
    QCOMPARE(testDialog<HeadingDialog>().windowTitle(), "Headings");
    QCOMPARE(testDialog<HeadingDialog>().levelGroup->title(), "Heading Type");
    QCOMPARE(testDialog<HeadingDialog>().levelGroup->count(), 6);
    QCOMPARE(testDialog<HeadingDialog>().levelGroup->itemCaption(0), "Heading Size 1   (Largest)");
    QCOMPARE(testDialog<HeadingDialog>().levelGroup->itemCaption(5), "Heading Size 6   (Smallest)");
    QCOMPARE(testDialog<LineBreakDialog>().windowTitle(), "Line Break Type");
    QVERIFY(!testDialog<LineBreakDialog>().marginPanel->isEnabled());
    QVERIFY(testDialog<LineBreakDialog>().leftMarginButton->isChecked());
    for (QWidget *margin : { testDialog<LineBreakDialog>().leftMarginButton,
                             testDialog<LineBreakDialog>().rightMarginButton,
                             testDialog<LineBreakDialog>().bothMarginsButton })
        QVERIFY(!margin->isEnabled());
}

void HeadingsTest::headingFromToolbar_data()
{
    QTest::addColumn<Qt::MouseButton>("mouseButton");
    QTest::addColumn<int>("chosenItem"); // -1: the dialog is not touched
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("afterClick");
    QTest::addColumn<QString>("afterNextLeftClick");

    QTest::newRow("left, never asked") << Qt::LeftButton << -1 << true << "one <H2>two</H2> three"
                                       << "one <H2><H2>two</H2></H2> three";
    QTest::newRow("right, size 4, OK") << Qt::RightButton << 3 << true << "one <H4>two</H4> three"
                                       << "one <H4><H4>two</H4></H4> three";
    QTest::newRow("middle, size 1, OK") << Qt::MiddleButton << 0 << true << "one <H1>two</H1> three"
                                        << "one <H1><H1>two</H1></H1> three";
    QTest::newRow("right, size 5, Cancel") << Qt::RightButton << 4 << false << "one two three"
                                           << "one <H5>two</H5> three";
}

// The left button applies the remembered level at once; the others ask, and the choice stays
// for later left clicks even when the dialog was cancelled.
void HeadingsTest::headingFromToolbar()
{
    QFETCH(Qt::MouseButton, mouseButton);
    QFETCH(int, chosenItem);
    QFETCH(bool, ok);
    QFETCH(QString, afterClick);
    QFETCH(QString, afterNextLeftClick);

    if (mouseButton != Qt::LeftButton) {
        answerNext<HeadingDialog>(
            [chosenItem](HeadingDialog &dialog) { dialog.levelGroup->item(chosenItem)->click(); },
            ok ? Close::Ok : Close::Cancel);
    }
    const UnansweredDialogs unanswered;
    releaseOverButton("createHeadingButton", mouseButton);
    QCOMPARE(Modal::pendingResponders(), 0);
    QCOMPARE(unanswered.count(), 0);
    QCOMPARE(page->memo->memoText(), afterClick);
    QCOMPARE(page->memo->selectedText(), "two");
    QCOMPARE(visibleItems(*page).contains("createHeadingItem"), ok);

    releaseOverButton("createHeadingButton", Qt::LeftButton);
    QCOMPARE(unanswered.count(), 0);
    QCOMPARE(page->memo->memoText(), afterNextLeftClick);
    QCOMPARE(page->memo->selectedText(), "two");
}

// Without a selection the heading does nothing at all, not even ask.
void HeadingsTest::headingWithoutSelection()
{
    page->memo->setSelectionStart(4);
    const UnansweredDialogs unanswered;
    page->runCommand(PageFixture::command("createHeadingItem"), Qt::RightButton);
    page->runCommand(PageFixture::command("createHeadingItem"));
    QCOMPARE(unanswered.count(), 0);
    QCOMPARE(page->memo->memoText(), "one two three");
    QVERIFY(!page->memo->isModified());
    QCOMPARE(visibleItems(*page), fixedItems());
}

// The popup item is a left click: no dialog, the remembered level, and its item on top.
void HeadingsTest::headingFromPopup()
{
    testDialog<HeadingDialog>().levelGroup->setItemIndex(5);
    promoteMenuItem(*page, PageFixture::command("createHeadingItem"));
    promoteMenuItem(*page, PageFixture::command("makeBoldItem"));
    const UnansweredDialogs unanswered;
    popupItem(*page, "createHeadingItem")->trigger();
    QCOMPARE(unanswered.count(), 0);
    QCOMPARE(page->memo->memoText(), "one <H6>two</H6> three");
    QCOMPARE(page->memo->selectedText(), "two");
}

void HeadingsTest::lineBreak_data()
{
    QTest::addColumn<bool>("useClear");
    QTest::addColumn<QString>("margin");
    QTest::addColumn<QString>("tag");

    QTest::newRow("plain") << false << "leftMarginButton"
                           << "<BR>";
    QTest::newRow("clear left") << true << "leftMarginButton"
                                << "<BR CLEAR=left>";
    QTest::newRow("clear right") << true << "rightMarginButton"
                                 << "<BR CLEAR=right>";
    QTest::newRow("clear both") << true << "bothMarginsButton"
                                << "<BR CLEAR=all>";
}

// A right release asks and inserts the chosen break at the caret; later left releases and
// the popup item insert the same break without asking.
void HeadingsTest::lineBreak()
{
    QFETCH(bool, useClear);
    QFETCH(QString, margin);
    QFETCH(QString, tag);

    page->memo->setSelectionStart(4);
    answerNext<LineBreakDialog>(
        [useClear, margin](LineBreakDialog &dialog) {
            if (useClear)
                dialog.useClearBox->click();
            dialog.findChild<QRadioButton *>(margin)->click();
        },
        Close::Ok);
    releaseOverButton("insertLineBreakButton", Qt::RightButton);
    QCOMPARE(Modal::pendingResponders(), 0);
    QCOMPARE(page->memo->memoText(), "one " + tag + "two three");
    QCOMPARE(page->memo->selectionStart(), 4 + tag.size());
    QCOMPARE(page->memo->selectionLength(), 0);

    const UnansweredDialogs unanswered;
    releaseOverButton("insertLineBreakButton", Qt::LeftButton);
    page->runCommand(PageFixture::command("insertLineBreakItem"));
    QCOMPARE(unanswered.count(), 0);
    QCOMPARE(page->memo->memoText(), "one " + tag + tag + tag + "two three");
    QCOMPARE(visibleItems(*page).first(), "insertLineBreakItem");
}

// The check box enables and disables the three margins; unchecked, the break is plain again
// but the margin chosen before comes back with the next check. Cancel keeps the changes.
void HeadingsTest::useClearEnablesMargins()
{
    answerNext<LineBreakDialog>(
        [](LineBreakDialog &dialog) {
            dialog.useClearBox->click();
            QVERIFY(dialog.marginPanel->isEnabled());
            for (QWidget *margin :
                 { dialog.leftMarginButton, dialog.rightMarginButton, dialog.bothMarginsButton })
                QVERIFY(margin->isEnabled());
            dialog.rightMarginButton->click();
            dialog.useClearBox->click();
            for (QWidget *margin :
                 { dialog.leftMarginButton, dialog.rightMarginButton, dialog.bothMarginsButton })
                QVERIFY(!margin->isEnabled());
            QVERIFY(dialog.rightMarginButton->isChecked());
        },
        Close::Cancel);
    releaseOverButton("insertLineBreakButton", Qt::RightButton);
    QCOMPARE(page->memo->memoText(), "one two three");
    QVERIFY(testDialog<LineBreakDialog>().rightMarginButton->isChecked());

    releaseOverButton("insertLineBreakButton", Qt::LeftButton);
    QCOMPARE(page->memo->memoText(), "one <BR>two three");
    testDialog<LineBreakDialog>().useClearBox->click();
    releaseOverButton("insertLineBreakButton", Qt::LeftButton);
    QCOMPARE(page->memo->memoText(), "one <BR><BR CLEAR=right>two three");
}

void HeadingsTest::lineBreakKeepsSelection()
{
    releaseOverButton("insertLineBreakButton", Qt::LeftButton);
    QCOMPARE(page->memo->memoText(), "one <BR>two three");
    QCOMPARE(page->memo->selectedText(), "two");
}

void HeadingsTest::helpButtons_data()
{
    QTest::addColumn<QDialog *>("dialog");
    QTest::addColumn<int>("context");

    QTest::newRow("headings") << static_cast<QDialog *>(&testDialog<HeadingDialog>()) << 10;
    QTest::newRow("line break") << static_cast<QDialog *>(&testDialog<LineBreakDialog>()) << 10;
    QTest::newRow("font size") << static_cast<QDialog *>(&testDialog<FontSizeDialog>()) << 15;
    QTest::newRow("base font") << static_cast<QDialog *>(&testDialog<BaseFontDialog>()) << 15;
    QTest::newRow("extended") << static_cast<QDialog *>(&testDialog<ExtendedCharacterDialog>())
                              << 17;
}

namespace {

HelpViewer *shownViewer()
{
    for (auto *window : QApplication::topLevelWidgets()) {
        if (auto *viewer = qobject_cast<HelpViewer *>(window); viewer && viewer->isVisible())
            return viewer;
    }
    return nullptr;
}

// A click that comes through the window system, so a modal dialog can hold it back.
void clickOnScreen(QWidget *control)
{
    QWidget *window = control->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      control->mapTo(window, control->rect().center()));
}

} // namespace

// Each markup dialog's Help button shows its topic and leaves the dialog open. The viewer
// takes clicks while the dialog holds the frame, and after the dialog has closed.
void HeadingsTest::helpButtons()
{
    QFETCH(QDialog *, dialog);
    QFETCH(int, context);
    testFrame().show();
    QVERIFY(QTest::qWaitForWindowExposed(&testFrame()));

    HelpViewer *viewer = nullptr;
    QString shownFirst;
    answerNext<QDialog>(
        [&](QDialog &shown) {
            shown.findChild<QPushButton *>("helpButton")->click();
            QVERIFY(shown.isVisible());
            viewer = shownViewer();
            if (!viewer)
                return;
            shownFirst = viewer->currentTopic();
            QVERIFY(QTest::qWaitForWindowExposed(viewer));
            clickOnScreen(viewer->howToUseButton);
            QCOMPARE(viewer->currentTopic(), HelpViewer::HelpOnHelpId);
            // The frame itself stays held: its Help button does not reach the viewer.
            clickOnScreen(testFrame().findChild<QWidget *>(QStringLiteral("helpButton")));
            QCOMPARE(viewer->currentTopic(), HelpViewer::HelpOnHelpId);
        },
        Close::Cancel);
    Modal::exec(dialog);
    if (!viewer)
        QSKIP("no help file");
    const HelpTopic *topic = viewer->helpFile().topicForContext(context);
    QVERIFY(topic);
    QCOMPARE(shownFirst, topic->id);
    clickOnScreen(viewer->backButton);
    QCOMPARE(viewer->currentTopic(), topic->id);
    // The viewer is made again by the next request; none is left for the later tests.
    delete viewer;
}

void HeadingsTest::okFocusedOnOpen_data()
{
    QTest::addColumn<QDialog *>("dialog");

    QTest::newRow("line break") << static_cast<QDialog *>(&testDialog<LineBreakDialog>());
    QTest::newRow("font size") << static_cast<QDialog *>(&testDialog<FontSizeDialog>());
    QTest::newRow("base font") << static_cast<QDialog *>(&testDialog<BaseFontDialog>());
}

// These dialogs open with the focus on OK, also when another control had it last time, so
// Enter confirms the remembered choice at once.
void HeadingsTest::okFocusedOnOpen()
{
    QFETCH(QDialog *, dialog);

    QWidget *focused = nullptr;
    answerNext<QDialog>(
        [](QDialog &shown) { shown.findChild<QPushButton *>("cancelButton")->setFocus(); },
        Close::Cancel);
    answerNext<QDialog>([&focused](QDialog &shown) { focused = shown.focusWidget(); },
                        Close::Cancel);
    Modal::exec(dialog);
    Modal::exec(dialog);
    QCOMPARE(focused, dialog->findChild<QPushButton *>("okButton"));
}

KRO_TEST(HeadingsTest)
#include "tst_headings.moc"
