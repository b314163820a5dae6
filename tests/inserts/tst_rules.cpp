// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageFixture.h"
#include "TestMain.h"

#include "../markup/SelectionFixture.h"
#include "../markup/ToolbarFixture.h"

#include "inserts/RuledLineDialog.h"
#include "markup/Wrap.h"
#include "platform/RadioGroup.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

// Checks the ruled line dialog and the ways its tag gets into a page: the three mouse buttons on
// the toolbar, the popup item, and the dialog's own controls. The dialog is shared by the tests,
// so init() puts its controls back before each one and opens a new page with "two" selected, and
// cleanup() closes that page. The dialog's controls are also the stored attributes: what one click
// leaves in them decides the tag of the next.
class RulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void startState();
    void insertFromToolbar_data();
    void insertFromToolbar();
    void insertFromPopup();
    void percentCapsWidth_data();
    void percentCapsWidth();
    // Qt Test finds the tests through the slots declared here, so the body of this one may stand
    // below the KRO_TEST line.
    void buttonsOfOneHeight();

private:
    // Null until the first init(), which opens a page for the test that follows.
    PageWindow *page = nullptr;
};

using Setter = std::function<void(RuledLineDialog &)>;

// The dialog keeps its controls for the run; every test starts from the start-up values.
void RulesTest::init()
{
    testDialog<RuledLineDialog>().sizeSpin->setValue(4);
    testDialog<RuledLineDialog>().widthSpin->setValue(100);
    testDialog<RuledLineDialog>().percentButton->setChecked(true);
    testDialog<RuledLineDialog>().noShadeCheck->setChecked(false);
    // Index 1 is Centre, the choice that writes no ALIGN attribute.
    testDialog<RuledLineDialog>().alignmentGroup->setItemIndex(1);
    // The selection starts at 4 and is 3 long, which is the word "two".
    page = openPage("one two three", 4, 3);
}

void RulesTest::cleanup()
{
    closeTestPage(page);
    Modal::resetForTest();
}

void RulesTest::startState()
{
    QCOMPARE(testDialog<RuledLineDialog>().windowTitle(), "Rule Selection");
    QCOMPARE(testDialog<RuledLineDialog>().sizeSpin->minimum(), 1);
    QCOMPARE(testDialog<RuledLineDialog>().sizeSpin->maximum(), 50);
    // Percent is chosen at this point and the maximum is still 100000, so the limit of 100 percent
    // does not come from the range of the spin box.
    QCOMPARE(testDialog<RuledLineDialog>().widthSpin->maximum(), 100000);
    QCOMPARE(testDialog<RuledLineDialog>().noShadeCheck->text(), "Solid Bar (No Shadow)");
    QCOMPARE(testDialog<RuledLineDialog>().alignmentGroup->itemCaption(0), "Left");
    QCOMPARE(testDialog<RuledLineDialog>().alignmentGroup->itemCaption(1), "Centre");
    QCOMPARE(testDialog<RuledLineDialog>().alignmentGroup->itemCaption(2), "Right");
    // The start values leave only SIZE in the tag: a width of 100 percent and centred alignment
    // are not written.
    QCOMPARE(makeRuleTag(testDialog<RuledLineDialog>().ruleFields()), "<HR SIZE=4>");
}

void RulesTest::insertFromToolbar_data()
{
    QTest::addColumn<Qt::MouseButton>("mouseButton");
    QTest::addColumn<Setter>("set"); // null: the dialog is not touched
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("afterClick");
    QTest::addColumn<QString>("afterNextLeftClick");

    QTest::newRow("left, start values, no dialog")
        << Qt::LeftButton << Setter() << true << "one <HR SIZE=4>two three"
        << "one <HR SIZE=4><HR SIZE=4>two three";
    QTest::newRow("right, percent 50")
        << Qt::RightButton << Setter([](RuledLineDialog &d) { d.widthSpin->setValue(50); }) << true
        << "one <HR SIZE=4 WIDTH=50%>two three"
        << "one <HR SIZE=4 WIDTH=50%><HR SIZE=4 WIDTH=50%>two three";
    // The number stays at 100 and only the unit changes. As pixels it has to be written, while 100
    // percent is left out.
    QTest::newRow("middle, pixels 100")
        << Qt::MiddleButton << Setter([](RuledLineDialog &d) { d.pixelsButton->click(); }) << true
        << "one <HR SIZE=4 WIDTH=100>two three"
        << "one <HR SIZE=4 WIDTH=100><HR SIZE=4 WIDTH=100>two three";
    QTest::newRow("right, left without shadow")
        << Qt::RightButton << Setter([](RuledLineDialog &d) {
               d.sizeSpin->setValue(2);
               // click() is used instead of setting the state, so the control also sends its
               // clicked signal, as it does for a user.
               d.alignmentGroup->item(0)->click();
               d.noShadeCheck->click();
           })
        << true << "one <HR SIZE=2 ALIGN=left NOSHADE>two three"
        << "one <HR SIZE=2 ALIGN=left NOSHADE><HR SIZE=2 ALIGN=left NOSHADE>two three";
    // The cancelled click inserts nothing, but Right stays chosen, so the left click after it
    // writes ALIGN=right.
    QTest::newRow("right, Cancel keeps what was changed")
        << Qt::RightButton << Setter([](RuledLineDialog &d) { d.alignmentGroup->item(2)->click(); })
        << false << "one two three"
        << "one <HR SIZE=4 ALIGN=right>two three";
}

// The left button inserts at once with the stored attributes; the others show the dialog,
// whose controls stay the defaults, also after Cancel.
void RulesTest::insertFromToolbar()
{
    QFETCH(Qt::MouseButton, mouseButton);
    QFETCH(Setter, set);
    QFETCH(bool, ok);
    QFETCH(QString, afterClick);
    QFETCH(QString, afterNextLeftClick);

    // The answer has to be registered before the click, because the dialog opens while the click
    // is being handled.
    if (mouseButton != Qt::LeftButton)
        answerNext<RuledLineDialog>(set, ok ? Close::Ok : Close::Cancel);
    const UnansweredDialogs unanswered;
    releaseOverButton("ruledLineButton", mouseButton);
    // No responder left over means that the expected dialog did open and took its answer.
    QCOMPARE(Modal::pendingResponders(), 0);
    QCOMPARE(unanswered.count(), 0);
    QCOMPARE(page->memo->memoText(), afterClick);
    // The tag goes in front of the selection and leaves it in place. The next click therefore puts
    // its tag between the first one and "two".
    QCOMPARE(page->memo->selectedText(), "two");
    // Cancel must leave the page unmodified, and the popup item checked next is expected to show
    // only after an insertion.
    QCOMPARE(page->memo->isModified(), ok);
    QCOMPARE(visibleItems(*page).contains("insertRuledLineItem"), ok);

    // The second click uses the left button in all rows. It shows which attributes the first round
    // left behind, without opening the dialog.
    releaseOverButton("ruledLineButton", Qt::LeftButton);
    QCOMPARE(unanswered.count(), 0);
    QCOMPARE(page->memo->memoText(), afterNextLeftClick);
    QCOMPARE(page->memo->selectedText(), "two");
}

// The popup item inserts like the left button, at the caret when nothing is selected.
void RulesTest::insertFromPopup()
{
    testDialog<RuledLineDialog>().widthSpin->setValue(30);
    // This also drops the selection, so the tag goes in directly after "one", before the blank.
    page->memo->setSelectionStart(3);
    // The item has to be brought into the popup first, as the new page does not show it by itself.
    promoteMenuItem(*page, PageFixture::command("insertRuledLineItem"));
    const UnansweredDialogs unanswered;
    popupItem(*page, "insertRuledLineItem")->trigger();
    QCOMPARE(unanswered.count(), 0);
    QCOMPARE(page->memo->memoText(), "one<HR SIZE=4 WIDTH=30%> two three");
    // The tag is 21 characters long, so the caret ends at 24, right behind it. The cast gives both
    // sides the same type, which QCOMPARE needs.
    QCOMPARE(page->memo->selectionStart(), 3 + qsizetype(strlen("<HR SIZE=4 WIDTH=30%>")));
    QCOMPARE(page->memo->selectionLength(), 0);
}

void RulesTest::percentCapsWidth_data()
{
    QTest::addColumn<int>("pixels");
    QTest::addColumn<int>("asPercent");

    QTest::newRow("500 becomes 100") << 500 << 100;
    QTest::newRow("101 becomes 100") << 101 << 100;
    QTest::newRow("100 stays") << 100 << 100;
    QTest::newRow("50 stays") << 50 << 50;
}

// Choosing Percent caps the width at 100; going back to Pixels keeps the value.
void RulesTest::percentCapsWidth()
{
    QFETCH(int, pixels);
    QFETCH(int, asPercent);
    // Pixels is chosen before the value is set, so that a width such as 500 is entered as pixels
    // and the cap comes only from the click on Percent.
    testDialog<RuledLineDialog>().pixelsButton->click();
    testDialog<RuledLineDialog>().widthSpin->setValue(pixels);
    testDialog<RuledLineDialog>().percentButton->click();
    QCOMPARE(testDialog<RuledLineDialog>().widthSpin->value(), asPercent);
    testDialog<RuledLineDialog>().pixelsButton->click();
    // The cap is not undone: 500 pixels became 100 percent, and the way back gives 100 pixels, not
    // 500.
    QCOMPARE(testDialog<RuledLineDialog>().widthSpin->value(), asPercent);
    QVERIFY(testDialog<RuledLineDialog>().pixelsButton->isChecked());
    QVERIFY(!testDialog<RuledLineDialog>().percentButton->isChecked());
}

KRO_TEST(RulesTest)
// The Help button carries a picture; the column's buttons still stand at one height.
void RulesTest::buttonsOfOneHeight()
{
    auto &d = testDialog<RuledLineDialog>();
    // The heights are compared only after the dialog is shown, since the layout gives the buttons
    // their final sizes then.
    d.show();
    QCOMPARE(d.cancelButton->height(), d.okButton->height());
    QCOMPARE(d.helpButton->height(), d.okButton->height());
    // The dialog lives on after this test, so it is hidden again for the others.
    d.hide();
}

#include "tst_rules.moc"
