// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestMain.h"

#include "app/WindowArrangement.h"

#include <QTest>

namespace {

// A tile written as the number of windows in each column, left to right.
QList<int> columnsOf(const QList<QRect> &rects)
{
    QList<int> columns;
    // A left edge inside the tested area is 0 or more, so -1 makes the first rectangle open a
    // column before last() is used.
    int x = -1;
    for (const QRect &rect : rects) {
        // A changed left edge starts a new column, so the rectangles must come column by column:
        // left edges 0, 0, 0, 300, 300, 300 give { 3, 3 }.
        if (rect.x() != x) {
            columns << 0;
            x = rect.x();
        }
        ++columns.last();
    }
    return columns;
}

// Containment and area together stand for a full tiling: a gap alone makes the sum too small, an
// overlap alone makes it too large.
bool coversExactly(const QRect &area, const QList<QRect> &rects)
{
    qint64 sum = 0;
    for (const QRect &rect : rects) {
        if (!area.contains(rect))
            return false;
        // Widened before the multiplication, so that the product is not worked out in int.
        sum += qint64(rect.width()) * rect.height();
    }
    return sum == qint64(area.width()) * area.height();
}

} // namespace

// The rules that put the page windows into the page area, on rectangles alone.
class WindowArrangementTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tile_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("columns");
        // An area of 600 by 300 that holds five rows of the least usable height, 60.
        QTest::newRow("one") << 1 << QList<int> { 1 };
        QTest::newRow("five, one above the other") << 5 << QList<int> { 5 };
        QTest::newRow("six, two columns") << 6 << QList<int> { 3, 3 };
        // Five rows fit, so seven windows need two columns; 3 + 4 puts the odd window into the
        // later one.
        QTest::newRow("seven, the later column longer") << 7 << QList<int> { 3, 4 };
        // Twelve entries of 5, not a list of the two numbers: 60 windows in columns of five, each
        // 600 / 12 = 50 wide and 300 / 5 = 60 high, just the least height.
        QTest::newRow("sixty") << 60 << QList<int>(12, 5);
        // The columns stay empty because tile() returns before it compares them when the count is
        // above the width.
        QTest::newRow("more than the area has pixels across") << 700 << QList<int>();
    }
    void tile()
    {
        QFETCH(int, count);
        QFETCH(QList<int>, columns);
        const QRect area(0, 0, 600, 300);
        const QList<QRect> rects = WindowArrangement::tile(area, count, 60);
        if (count > area.width()) {
            // Too many to give each its own place: still nothing outside the area.
            QCOMPARE(rects.size(), qsizetype(count));
            for (const QRect &rect : rects)
                QVERIFY(area.contains(rect));
            return;
        }
        QCOMPARE(columnsOf(rects), columns);
        QVERIFY(coversExactly(area, rects));
        if (columns.size() == 1) {
            for (const QRect &rect : rects)
                QCOMPARE(rect.width(), area.width());
        }
    }

    void cascade_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QList<int>>("offsets");
        // 600 by 300 with steps of 25: a round of seven windows keeps half the area.
        QTest::newRow("one fills the area") << 1 << QSize(600, 300) << QList<int> { 0 };
        // Two steps of 25 are taken off each side of the area, so the third window, at 50, still
        // ends at 600 by 300.
        QTest::newRow("three") << 3 << QSize(550, 250) << QList<int> { 0, 25, 50 };
        // Seven windows take six steps: 600 - 150 = 450 and 300 - 150 = 150. The eighth starts
        // again at 0 with the same size.
        QTest::newRow("nine start a second round")
            << 9 << QSize(450, 150) << QList<int> { 0, 25, 50, 75, 100, 125, 150, 0, 25 };
    }
    void cascade()
    {
        QFETCH(int, count);
        QFETCH(QSize, size);
        QFETCH(QList<int>, offsets);
        const QList<QRect> rects = WindowArrangement::cascade(QRect(0, 0, 600, 300), count, 25);
        QList<int> shown;
        for (const QRect &rect : rects) {
            QCOMPARE(rect.size(), size);
            QCOMPARE(rect.x(), rect.y());
            shown << rect.x();
        }
        QCOMPARE(shown, offsets);
    }

    void place_data()
    {
        QTest::addColumn<QSize>("area");
        QTest::addColumn<int>("index");
        QTest::addColumn<QRect>("placed");
        QTest::newRow("first page at the top left")
            << QSize(629, 360) << 0 << QRect(0, 0, 518, 359);
        // To the right there are 629 - 518 = 111 pixels to spare, enough for the step of 25; below
        // only 360 - 359 = 1, so y stops at 1.
        QTest::newRow("second steps right, held inside below")
            << QSize(629, 360) << 1 << QRect(25, 1, 518, 359);
        QTest::newRow("room for the whole step") << QSize(900, 700) << 2 << QRect(50, 50, 518, 359);
        // Cut to the whole area, the window has no room to step, so index 3 still lands at 0, 0.
        QTest::newRow("smaller area makes it smaller")
            << QSize(400, 200) << 3 << QRect(0, 0, 400, 200);
    }
    void place()
    {
        QFETCH(QSize, area);
        QFETCH(int, index);
        QFETCH(QRect, placed);
        QCOMPARE(WindowArrangement::place(QRect(QPoint(0, 0), area), QSize(518, 359), index, 25),
                 placed);
    }

    void listedInMenu_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("active");
        QTest::addColumn<QList<int>>("listed");
        QTest::newRow("three") << 3 << 1 << QList<int> { 0, 1, 2 };
        QTest::newRow("twelve, active among the first nine")
            << 12 << 4 << QList<int> { 0, 1, 2, 3, 4, 5, 6, 7, 8 };
        // Index 10 pushes out index 8, so the list stays at nine entries and in ascending order.
        QTest::newRow("twelve, active later takes the ninth place")
            << 12 << 10 << QList<int> { 0, 1, 2, 3, 4, 5, 6, 7, 10 };
    }
    void listedInMenu()
    {
        QFETCH(int, count);
        QFETCH(int, active);
        QFETCH(QList<int>, listed);
        QCOMPARE(WindowArrangement::listedInMenu(count, active), listed);
    }
};

KRO_TEST(WindowArrangementTest)
#include "tst_windowarrangement.moc"
