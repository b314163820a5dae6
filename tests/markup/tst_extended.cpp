#include "SelectionFixture.h"
#include "TestMain.h"
#include "ToolbarFixture.h"

#include "markup/Extend.h"
#include "platform/SpeedButton.h"

#include <QPushButton>
#include <QTest>

namespace {

// Presses a grid button in the dialog, as a click does.
void press(TExtendedDlg &dialog, int number)
{
    QTest::mouseClick(dialog.speedButton(number), Qt::LeftButton);
}

QList<int> downButtons()
{
    QList<int> down;
    for (int number = 1; number <= 68; ++number) {
        if (ExtendedDlg->speedButton(number)->Down())
            down << number;
    }
    return down;
}

} // namespace

class ExtendedTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void firstLeftClickAsks();
    void chosenEntity_data();
    void chosenEntity();
    void rightClickAlwaysAsks();
    void noneEmptiesCurrentEntity();
    void cancelKeepsEntityButPromotes();
    void exactlyOneButtonDown();

private:
    TEditingForm *page = nullptr;
};

// The current entity lives for the run; every test starts as the program does, with none.
void ExtendedTest::init()
{
    ExtendedDlg->CurrentEntity.clear();
    ExtendedDlg->speedButton(64)->setDown(true);
    page = openPage("cafe au lait", 3, 1);
}

void ExtendedTest::cleanup()
{
    closeTestPage(page);
    Modal::resetForTest();
}

void ExtendedTest::firstLeftClickAsks()
{
    QCOMPARE(downButtons(), QList<int> { 64 });
    answerNext<TExtendedDlg>(
        [](TExtendedDlg &dialog) {
            QVERIFY(dialog.speedButton(64)->Down());
            press(dialog, 39);
        },
        Close::Ok);
    releaseOverButton("ExtendedBut", Qt::LeftButton);
    QCOMPARE(Modal::pendingResponders(), 0);
    QCOMPARE(page->SourcePage->memoText(), "caf&eacute;e au lait");
}

void ExtendedTest::chosenEntity_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("entity");

    QTest::newRow("small e acute") << 39 << "&eacute;";
    QTest::newRow("capital A acute") << 2 << "&Aacute;";
    QTest::newRow("capital AE") << 1 << "&AElig;";
    QTest::newRow("sharp s") << 53 << "&szlig;";
    QTest::newRow("y diaeresis") << 60 << "&yuml;";
    QTest::newRow("less than") << 61 << "&lt;";
    QTest::newRow("ampersand") << 63 << "&amp;";
    QTest::newRow("registered") << 65 << "&reg;";
    QTest::newRow("copyright") << 66 << "&copy;";
    QTest::newRow("small o tilde") << 67 << "&otilde;";
    QTest::newRow("small o diaeresis") << 68 << "&ouml;";
}

// The confirmed entity goes in front of the selection, which stays selected; later left
// clicks and the popup item insert it again without asking.
void ExtendedTest::chosenEntity()
{
    QFETCH(int, button);
    QFETCH(QString, entity);

    answerNext<TExtendedDlg>([button](TExtendedDlg &dialog) { press(dialog, button); }, Close::Ok);
    releaseOverButton("ExtendedBut", Qt::RightButton);
    QCOMPARE(Modal::pendingResponders(), 0);
    QCOMPARE(ExtendedDlg->CurrentEntity, entity);
    QCOMPARE(page->SourcePage->memoText(), "caf" + entity + "e au lait");
    QCOMPARE(page->SourcePage->SelText(), "e");

    const UnansweredDialogs unanswered;
    releaseOverButton("ExtendedBut", Qt::LeftButton);
    page->runCommand("InsertAnExtendedCharacter1", page);
    QCOMPARE(unanswered.count(), 0);
    QCOMPARE(page->SourcePage->memoText(), "caf" + entity + entity + entity + "e au lait");
    QCOMPARE(page->SourcePage->SelText(), "e");
}

void ExtendedTest::rightClickAlwaysAsks()
{
    ExtendedDlg->CurrentEntity = "&copy;";
    ExtendedDlg->speedButton(66)->setDown(true);
    answerNext<TExtendedDlg>([](TExtendedDlg &dialog) { press(dialog, 65); }, Close::Ok);
    releaseOverButton("ExtendedBut", Qt::MiddleButton);
    QCOMPARE(Modal::pendingResponders(), 0);
    QCOMPARE(page->SourcePage->memoText(), "caf&reg;e au lait");
}

// "None" inserts nothing and empties the entity, so the next left click asks again.
void ExtendedTest::noneEmptiesCurrentEntity()
{
    ExtendedDlg->CurrentEntity = "&copy;";
    answerNext<TExtendedDlg>([](TExtendedDlg &dialog) { press(dialog, 64); }, Close::Ok);
    releaseOverButton("ExtendedBut", Qt::RightButton);
    QCOMPARE(ExtendedDlg->CurrentEntity, QString());
    QCOMPARE(page->SourcePage->memoText(), "cafe au lait");
    QCOMPARE(page->SourcePage->SelStart(), 3);
    QCOMPARE(page->SourcePage->SelLength(), 1);

    const UnansweredDialogs unanswered;
    releaseOverButton("ExtendedBut", Qt::LeftButton);
    QCOMPARE(unanswered.count(), 1);
    QCOMPARE(page->SourcePage->memoText(), "cafe au lait");
}

// Cancel leaves the entity, while the button pressed stays down; the item is promoted anyway.
void ExtendedTest::cancelKeepsEntityButPromotes()
{
    ExtendedDlg->CurrentEntity = "&copy;";
    answerNext<TExtendedDlg>([](TExtendedDlg &dialog) { press(dialog, 39); }, Close::Cancel);
    releaseOverButton("ExtendedBut", Qt::RightButton);
    QCOMPARE(page->SourcePage->memoText(), "cafe au lait");
    QCOMPARE(ExtendedDlg->CurrentEntity, "&copy;");
    QCOMPARE(downButtons(), QList<int> { 39 });
    QCOMPARE(visibleItems(*page).first(), "InsertAnExtendedCharacter1");

    releaseOverButton("ExtendedBut", Qt::LeftButton);
    QCOMPARE(page->SourcePage->memoText(), "caf&copy;e au lait");
}

// One group: pressing another button puts the previous one up, pressing the one that is down
// leaves it down.
void ExtendedTest::exactlyOneButtonDown()
{
    press(*ExtendedDlg, 10);
    QCOMPARE(downButtons(), QList<int> { 10 });
    press(*ExtendedDlg, 10);
    QCOMPARE(downButtons(), QList<int> { 10 });
    press(*ExtendedDlg, 64);
    QCOMPARE(downButtons(), QList<int> { 64 });
}

KRO_TEST(ExtendedTest)
#include "tst_extended.moc"
