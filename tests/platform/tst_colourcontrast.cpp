// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestMain.h"

#include "platform/ColourContrast.h"

#include <QTest>

// Checks the contrast ratio of two colours against known figures, and the adjustment that makes a
// colour readable on a background. The second test measures its results with the same ratio
// function the first one checks, so a failure in the first puts the second in doubt. An adjusted
// colour has to reach the text minimum, keep its hue, and stay as it was if it already read well.
class ColourContrastTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Figures the guidelines themselves give.
    void ratioAsTheGuidelinesMeasure_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("expected");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("same") << QColor(0x80, 0x20, 0x20) << QColor(0x80, 0x20, 0x20) << 1.0;
        QTest::newRow("grey 767676 on white")
            << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
        QTest::newRow("grey 808080 on white")
            << QColor(0x80, 0x80, 0x80) << QColor(Qt::white) << 3.95;
        // Navy works out at about 16.01, inside the tolerance of 0.02 that allows for rounded
        // figures.
        QTest::newRow("navy on white") << QColor(0, 0, 0x80) << QColor(Qt::white) << 16.0;
    }
    void ratioAsTheGuidelinesMeasure()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, expected);
        QVERIFY2(qAbs(ColourContrast::ratio(a, b) - expected) < 0.02,
                 qPrintable(QString::number(ColourContrast::ratio(a, b))));
        // Swapping text and background must not change the ratio.
        QCOMPARE(ColourContrast::ratio(a, b), ColourContrast::ratio(b, a));
    }

    void readableOnKeepsTheHue_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<bool>("unchanged");
        QTest::newRow("navy on white") << QColor(0, 0, 0x80) << QColor(Qt::white) << true;
        QTest::newRow("grey on white") << QColor(0x80, 0x80, 0x80) << QColor(Qt::white) << false;
        QTest::newRow("navy on dark") << QColor(0, 0, 0x80) << QColor(0x1e, 0x1e, 0x1e) << false;
        QTest::newRow("maroon on black") << QColor(0x80, 0, 0) << QColor(Qt::black) << false;
        // White reaches only about 4.48 on this grey and black about 4.69, so there is little room
        // in either direction.
        QTest::newRow("teal on mid grey")
            << QColor(0, 0x66, 0x66) << QColor(0x77, 0x77, 0x77) << false;
        QTest::newRow("yellow on white") << QColor(0xff, 0xff, 0) << QColor(Qt::white) << false;
    }
    void readableOnKeepsTheHue()
    {
        QFETCH(QColor, colour);
        QFETCH(QColor, background);
        QFETCH(bool, unchanged);
        const QColor readable
            = ColourContrast::readableOn(colour, background, ColourContrast::TextMinimum);
        QVERIFY2(ColourContrast::ratio(readable, background) >= ColourContrast::TextMinimum,
                 qPrintable(readable.name()));
        QCOMPARE(readable == colour, unchanged);
        // A grey has no hue to compare. The two degrees allow for rounding to whole colour
        // channels.
        if (colour.hslSaturation() > 0 && readable.hslSaturation() > 0)
            QVERIFY(qAbs(readable.hslHue() - colour.hslHue()) <= 2);
    }
};

KRO_TEST(ColourContrastTest)
#include "tst_colourcontrast.moc"
