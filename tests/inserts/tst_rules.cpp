#include "PageFixture.h"
#include "TestMain.h"

#include "../markup/SelectionFixture.h"
#include "../markup/ToolbarFixture.h"

#include "inserts/RuledLineDialog.h"
#include "markup/Wrap.h"
#include "platform/RadioGroup.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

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

private:
    PageWindow *page = nullptr;
};

using Setter = std::function<void(RuledLineDialog &)>;

// The dialog keeps its controls for the run; every test starts from the start-up values.
void RulesTest::init()
{
    LineSelectDlg->lineSizeEdit->setValue(4);
    LineSelectDlg->WidthEdit->setValue(100);
    LineSelectDlg->PercentBut->setChecked(true);
    LineSelectDlg->NoShade->setChecked(false);
    LineSelectDlg->Allignment->setItemIndex(1);
    page = openPage("one two three", 4, 3);
}

void RulesTest::cleanup()
{
    closeTestPage(page);
    Modal::resetForTest();
}

void RulesTest::startState()
{
    QCOMPARE(LineSelectDlg->windowTitle(), "Rule Selection");
    QCOMPARE(LineSelectDlg->lineSizeEdit->minimum(), 1);
    QCOMPARE(LineSelectDlg->lineSizeEdit->maximum(), 50);
    QCOMPARE(LineSelectDlg->WidthEdit->maximum(), 100000);
    QCOMPARE(LineSelectDlg->NoShade->text(), "Solid Bar (No Shadow)");
    QCOMPARE(LineSelectDlg->Allignment->itemCaption(0), "Left");
    QCOMPARE(LineSelectDlg->Allignment->itemCaption(1), "Centre");
    QCOMPARE(LineSelectDlg->Allignment->itemCaption(2), "Right");
    QCOMPARE(RuleTag(LineSelectDlg->ruleFields()), "<HR SIZE=4>");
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
        << Qt::RightButton << Setter([](RuledLineDialog &d) { d.WidthEdit->setValue(50); }) << true
        << "one <HR SIZE=4 WIDTH=50%>two three"
        << "one <HR SIZE=4 WIDTH=50%><HR SIZE=4 WIDTH=50%>two three";
    QTest::newRow("middle, pixels 100")
        << Qt::MiddleButton << Setter([](RuledLineDialog &d) { d.PixelsBut->click(); }) << true
        << "one <HR SIZE=4 WIDTH=100>two three"
        << "one <HR SIZE=4 WIDTH=100><HR SIZE=4 WIDTH=100>two three";
    QTest::newRow("right, left without shadow")
        << Qt::RightButton << Setter([](RuledLineDialog &d) {
               d.lineSizeEdit->setValue(2);
               d.Allignment->item(0)->click();
               d.NoShade->click();
           })
        << true << "one <HR SIZE=2 ALIGN=left NOSHADE>two three"
        << "one <HR SIZE=2 ALIGN=left NOSHADE><HR SIZE=2 ALIGN=left NOSHADE>two three";
    QTest::newRow("right, Cancel keeps what was changed")
        << Qt::RightButton << Setter([](RuledLineDialog &d) { d.Allignment->item(2)->click(); })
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

    if (mouseButton != Qt::LeftButton)
        answerNext<RuledLineDialog>(set, ok ? Close::Ok : Close::Cancel);
    const UnansweredDialogs unanswered;
    releaseOverButton("LineBut", mouseButton);
    QCOMPARE(Modal::pendingResponders(), 0);
    QCOMPARE(unanswered.count(), 0);
    QCOMPARE(page->memo->memoText(), afterClick);
    QCOMPARE(page->memo->selectedText(), "two");
    QCOMPARE(page->memo->isModified(), ok);
    QCOMPARE(visibleItems(*page).contains("InsertRuledLine1"), ok);

    releaseOverButton("LineBut", Qt::LeftButton);
    QCOMPARE(unanswered.count(), 0);
    QCOMPARE(page->memo->memoText(), afterNextLeftClick);
    QCOMPARE(page->memo->selectedText(), "two");
}

// The popup item inserts like the left button, at the caret when nothing is selected.
void RulesTest::insertFromPopup()
{
    LineSelectDlg->WidthEdit->setValue(30);
    page->memo->setSelectionStart(3);
    promoteMenuItem(*page, PageFixture::command("InsertRuledLine1"));
    const UnansweredDialogs unanswered;
    popupItem(*page, "InsertRuledLine1")->trigger();
    QCOMPARE(unanswered.count(), 0);
    QCOMPARE(page->memo->memoText(), "one<HR SIZE=4 WIDTH=30%> two three");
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
    LineSelectDlg->PixelsBut->click();
    LineSelectDlg->WidthEdit->setValue(pixels);
    LineSelectDlg->PercentBut->click();
    QCOMPARE(LineSelectDlg->WidthEdit->value(), asPercent);
    LineSelectDlg->PixelsBut->click();
    QCOMPARE(LineSelectDlg->WidthEdit->value(), asPercent);
    QVERIFY(LineSelectDlg->PixelsBut->isChecked());
    QVERIFY(!LineSelectDlg->PercentBut->isChecked());
}

KRO_TEST(RulesTest)
#include "tst_rules.moc"
