// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageFixture.h"
#include "SelectionFixture.h"
#include "TestMain.h"
#include "ToolbarFixture.h"

#include "markup/ExtendedCharacterDialog.h"
#include "platform/SpeedButton.h"

#include <QPushButton>
#include <QTest>

#include <algorithm>

namespace {

// Presses a grid button in the dialog, as a click does.
void press(ExtendedCharacterDialog &dialog, int number)
{
    QTest::mouseClick(dialog.entityButton(number), Qt::LeftButton);
}

QList<int> downButtons()
{
    QList<int> down;
    for (int number = 1; number <= 68; ++number) {
        if (testDialog<ExtendedCharacterDialog>().entityButton(number)->isChecked())
            down << number;
    }
    return down;
}

// Every button of the grid: its place (row 0 is the top row of eight; rows 1 to 5 and
// columns 1 to 12 the letter block) and the entity it inserts.
struct GridButton
{
    int number;
    int row;
    int column;
    const char *entity;
};

const GridButton gridButtons[] = {
    { 1, 1, 1, "&AElig;" },    { 2, 2, 1, "&Aacute;" },   { 3, 3, 1, "&Acirc;" },
    { 4, 4, 1, "&Agrave;" },   { 5, 5, 1, "&Aring;" },    { 6, 1, 2, "&Atilde;" },
    { 7, 2, 2, "&Auml;" },     { 8, 3, 2, "&Ccedil;" },   { 9, 4, 2, "&ETH;" },
    { 10, 5, 2, "&Eacute;" },  { 11, 1, 3, "&Ecirc;" },   { 12, 2, 3, "&Egrave;" },
    { 13, 3, 3, "&Euml;" },    { 14, 4, 3, "&Iacute;" },  { 15, 5, 3, "&Icirc;" },
    { 16, 1, 4, "&Igrave;" },  { 17, 2, 4, "&Iuml;" },    { 18, 3, 4, "&Ntilde;" },
    { 19, 4, 4, "&Oacute;" },  { 20, 5, 4, "&Ocirc;" },   { 21, 1, 5, "&Ograve;" },
    { 22, 2, 5, "&Oslash;" },  { 23, 3, 5, "&Otilde;" },  { 24, 4, 5, "&Ouml;" },
    { 25, 5, 5, "&THORN;" },   { 26, 1, 6, "&Uacute;" },  { 27, 2, 6, "&Ucirc;" },
    { 28, 3, 6, "&Ugrave;" },  { 29, 4, 6, "&Uuml;" },    { 30, 5, 6, "&Yacute;" },
    { 31, 2, 7, "&aacute;" },  { 32, 3, 7, "&acirc;" },   { 33, 1, 7, "&aelig;" },
    { 34, 4, 7, "&agrave;" },  { 35, 5, 7, "&aring;" },   { 36, 1, 8, "&atilde;" },
    { 37, 2, 8, "&auml;" },    { 38, 3, 8, "&ccedil;" },  { 39, 5, 8, "&eacute;" },
    { 40, 1, 9, "&ecirc;" },   { 41, 2, 9, "&egrave;" },  { 42, 4, 8, "&eth;" },
    { 43, 3, 9, "&euml;" },    { 44, 4, 9, "&iacute;" },  { 45, 5, 9, "&icirc;" },
    { 46, 1, 10, "&igrave;" }, { 47, 2, 10, "&iuml;" },   { 48, 3, 10, "&ntilde;" },
    { 49, 4, 10, "&oacute;" }, { 50, 5, 10, "&ocirc;" },  { 51, 1, 11, "&ograve;" },
    { 52, 2, 11, "&oslash;" }, { 53, 0, 6, "&szlig;" },   { 54, 5, 11, "&thorn;" },
    { 55, 1, 12, "&uacute;" }, { 56, 2, 12, "&ucirc;" },  { 57, 3, 12, "&ugrave;" },
    { 58, 4, 12, "&uuml;" },   { 59, 5, 12, "&yacute;" }, { 60, 0, 7, "&yuml;" },
    { 61, 0, 1, "&lt;" },      { 62, 0, 2, "&gt;" },      { 63, 0, 3, "&amp;" },
    { 64, 0, 8, "" },          { 65, 0, 4, "&reg;" },     { 66, 0, 5, "&copy;" },
    { 67, 3, 11, "&otilde;" }, { 68, 4, 11, "&ouml;" },
};

// The 1-based rank of value among the distinct values.
int rankAmong(QList<int> values, int value)
{
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return int(values.indexOf(value)) + 1;
}

// Where a button stands in the grid, read from the geometry of all 68: its row among the
// distinct tops, its column among the lefts of the buttons in the same row.
QPoint gridPlace(int number)
{
    QList<int> tops;
    for (int other = 1; other <= 68; ++other)
        tops << testDialog<ExtendedCharacterDialog>().entityButton(other)->y();
    const int top = testDialog<ExtendedCharacterDialog>().entityButton(number)->y();
    QList<int> lefts;
    for (int other = 1; other <= 68; ++other) {
        if (testDialog<ExtendedCharacterDialog>().entityButton(other)->y() == top)
            lefts << testDialog<ExtendedCharacterDialog>().entityButton(other)->x();
    }
    return { rankAmong(lefts, testDialog<ExtendedCharacterDialog>().entityButton(number)->x()),
             rankAmong(tops, top) - 1 };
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
    void everyButton_data();
    void everyButton();
    void gridLayout();
    void letterPicturesSharpAtHighDensity();
    void rightClickAlwaysAsks();
    void noneEmptiesCurrentEntity();
    void cancelKeepsEntityButPromotes();
    void exactlyOneButtonDown();

private:
    PageWindow *page = nullptr;
};

// The current entity lives for the run; every test starts as the program does, with none.
void ExtendedTest::init()
{
    testDialog<ExtendedCharacterDialog>().currentEntity.clear();
    testDialog<ExtendedCharacterDialog>().entityButton(64)->setDown(true);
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
    answerNext<ExtendedCharacterDialog>(
        [](ExtendedCharacterDialog &dialog) {
            QVERIFY(dialog.entityButton(64)->isChecked());
            press(dialog, 39);
        },
        Close::Ok);
    releaseOverButton("insertExtendedCharacterButton", Qt::LeftButton);
    QCOMPARE(Modal::pendingResponders(), 0);
    QCOMPARE(page->memo->memoText(), "caf&eacute;e au lait");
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

    answerNext<ExtendedCharacterDialog>(
        [button](ExtendedCharacterDialog &dialog) { press(dialog, button); }, Close::Ok);
    releaseOverButton("insertExtendedCharacterButton", Qt::RightButton);
    QCOMPARE(Modal::pendingResponders(), 0);
    QCOMPARE(testDialog<ExtendedCharacterDialog>().currentEntity, entity);
    QCOMPARE(page->memo->memoText(), "caf" + entity + "e au lait");
    QCOMPARE(page->memo->selectedText(), "e");

    const UnansweredDialogs unanswered;
    releaseOverButton("insertExtendedCharacterButton", Qt::LeftButton);
    page->runCommand(PageFixture::command("insertExtendedCharacterItem"));
    QCOMPARE(unanswered.count(), 0);
    QCOMPARE(page->memo->memoText(), "caf" + entity + entity + entity + "e au lait");
    QCOMPARE(page->memo->selectedText(), "e");
}

void ExtendedTest::everyButton_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("entity");
    for (const GridButton &b : gridButtons) {
        QTest::addRow("entityButton%d", b.number)
            << b.number << b.row << b.column << QString::fromLatin1(b.entity);
    }
}

// Each of the 68 buttons stands in its place and, confirmed, inserts its own entity ("None"
// nothing at all).
void ExtendedTest::everyButton()
{
    QFETCH(int, button);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, entity);

    QCOMPARE(gridPlace(button), QPoint(column, row));
    answerNext<ExtendedCharacterDialog>(
        [button](ExtendedCharacterDialog &dialog) { press(dialog, button); }, Close::Ok);
    releaseOverButton("insertExtendedCharacterButton", Qt::RightButton);
    QCOMPARE(testDialog<ExtendedCharacterDialog>().currentEntity, entity);
    QCOMPARE(page->memo->memoText(), "caf" + entity + "e au lait");
}

// The letter columns stand in pairs with a gap between pairs; "None" is twice as wide.
void ExtendedTest::gridLayout()
{
    const auto left = [](int number) {
        return testDialog<ExtendedCharacterDialog>().entityButton(number)->x();
    };
    const int inPair = left(6) - left(1);
    QVERIFY(left(11) - left(6) > inPair);
    QCOMPARE(left(16) - left(11), inPair);
    QCOMPARE(testDialog<ExtendedCharacterDialog>().entityButton(64)->width(),
             2 * testDialog<ExtendedCharacterDialog>().entityButton(61)->width());
}

// A letter's picture is drawn at the screen's density, not scaled from a fixed one.
void ExtendedTest::letterPicturesSharpAtHighDensity()
{
    const SpeedButton *letter = testDialog<ExtendedCharacterDialog>().entityButton(1);
    for (const qreal ratio : { 1.0, 2.0, 3.0 }) {
        const QPixmap picture = letter->icon().pixmap(letter->iconSize(), ratio);
        QCOMPARE(picture.size(), letter->iconSize() * ratio);
    }
}

void ExtendedTest::rightClickAlwaysAsks()
{
    testDialog<ExtendedCharacterDialog>().currentEntity = "&copy;";
    testDialog<ExtendedCharacterDialog>().entityButton(66)->setDown(true);
    answerNext<ExtendedCharacterDialog>([](ExtendedCharacterDialog &dialog) { press(dialog, 65); },
                                        Close::Ok);
    releaseOverButton("insertExtendedCharacterButton", Qt::MiddleButton);
    QCOMPARE(Modal::pendingResponders(), 0);
    QCOMPARE(page->memo->memoText(), "caf&reg;e au lait");
}

// "None" inserts nothing and empties the entity, so the next left click asks again.
void ExtendedTest::noneEmptiesCurrentEntity()
{
    testDialog<ExtendedCharacterDialog>().currentEntity = "&copy;";
    answerNext<ExtendedCharacterDialog>([](ExtendedCharacterDialog &dialog) { press(dialog, 64); },
                                        Close::Ok);
    releaseOverButton("insertExtendedCharacterButton", Qt::RightButton);
    QCOMPARE(testDialog<ExtendedCharacterDialog>().currentEntity, QString());
    QCOMPARE(page->memo->memoText(), "cafe au lait");
    QCOMPARE(page->memo->selectionStart(), 3);
    QCOMPARE(page->memo->selectionLength(), 1);

    const UnansweredDialogs unanswered;
    releaseOverButton("insertExtendedCharacterButton", Qt::LeftButton);
    QCOMPARE(unanswered.count(), 1);
    QCOMPARE(page->memo->memoText(), "cafe au lait");
}

// Cancel leaves the entity, while the button pressed stays down; the item is promoted anyway.
void ExtendedTest::cancelKeepsEntityButPromotes()
{
    testDialog<ExtendedCharacterDialog>().currentEntity = "&copy;";
    answerNext<ExtendedCharacterDialog>([](ExtendedCharacterDialog &dialog) { press(dialog, 39); },
                                        Close::Cancel);
    releaseOverButton("insertExtendedCharacterButton", Qt::RightButton);
    QCOMPARE(page->memo->memoText(), "cafe au lait");
    QCOMPARE(testDialog<ExtendedCharacterDialog>().currentEntity, "&copy;");
    QCOMPARE(downButtons(), QList<int> { 39 });
    QCOMPARE(visibleItems(*page).first(), "insertExtendedCharacterItem");

    releaseOverButton("insertExtendedCharacterButton", Qt::LeftButton);
    QCOMPARE(page->memo->memoText(), "caf&copy;e au lait");
}

// One group: pressing another button puts the previous one up, pressing the one that is down
// leaves it down.
void ExtendedTest::exactlyOneButtonDown()
{
    press(testDialog<ExtendedCharacterDialog>(), 10);
    QCOMPARE(downButtons(), QList<int> { 10 });
    press(testDialog<ExtendedCharacterDialog>(), 10);
    QCOMPARE(downButtons(), QList<int> { 10 });
    press(testDialog<ExtendedCharacterDialog>(), 64);
    QCOMPARE(downButtons(), QList<int> { 64 });
}

KRO_TEST(ExtendedTest)
#include "tst_extended.moc"
