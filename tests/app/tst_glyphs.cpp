// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestMain.h"

#include "PageFixture.h"
#include "app/CommandTable.h"
#include "platform/GlyphPainting.h"
#include "platform/Panel.h"
#include "platform/SpeedButton.h"

#include <QImage>
#include <QTest>

namespace {

// Finds the button in the frame by its object name and gives the icon it carries now. The bytes
// from qPrintable live until the end of the full expression, which is long enough for the lookup.
QIcon glyphOf(const QString &name)
{
    return PageFixture::frameControl<SpeedButton>(qPrintable(name))->icon();
}

// Asks for the glyph at a ratio of 1.0, so its size is the same on every screen. The fixed format
// matters to picturesAreDistinct, since QImage takes two images of different formats as unequal
// even when they look alike.
QImage pictureOf(const QString &name)
{
    return glyphOf(name)
        .pixmap(QSize(GlyphSize, GlyphSize), 1.0)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

// The frame's own buttons, then one for each command of the table.
QStringList buttonNames()
{
    QStringList names { "newButton",     "openButton", "saveButton",      "closeButton",
                        "saveAllButton", "helpButton", "extraPanelButton" };
    // A button added to the toolbar or the extra panel must appear in the list above or in this
    // table, or picturesAreDistinct fails.
    for (const PageCommand *command : commandTable())
        names << QString::fromLatin1(command->button);
    return names;
}

bool hasInk(const QImage &image)
{
    // One pixel that is not fully transparent is enough. An empty image never enters the loops and
    // so has no ink.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
        }
    }
    return false;
}

} // namespace

class GlyphsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyButtonHasAPicture_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString &name : buttonNames())
            QTest::newRow(qPrintable(name)) << name;
    }

    void everyButtonHasAPicture()
    {
        QFETCH(QString, name);
        const QIcon icon = glyphOf(name);
        QVERIFY(!icon.isNull());
        QVERIFY(icon.availableSizes().contains(QSize(GlyphSize, GlyphSize)));
        const QImage picture = pictureOf(name);
        // QIcon may hand out a smaller pixmap than it was asked for, so the size is checked as
        // well as the ink.
        QCOMPARE(picture.size(), QSize(GlyphSize, GlyphSize));
        QVERIFY(hasInk(picture));
        // Drawn for the screen's density, whatever it is.
        for (const int ratio : { 2, 3 }) {
            const QImage sharp = icon.pixmap(QSize(GlyphSize, GlyphSize), ratio).toImage();
            QCOMPARE(sharp.size(), QSize(ratio * GlyphSize, ratio * GlyphSize));
        }
    }

    void picturesAreDistinct()
    {
        // The names come from the buttons really found in the two bars, so a forgotten, extra or
        // doubled name shows up against buttonNames. Both lists are sorted because child order and
        // table order need not agree.
        QStringList names;
        for (const char *bar : { "toolbar", "extraPanel" }) {
            for (const SpeedButton *button :
                 PageFixture::frameControl<Panel>(bar)->findChildren<SpeedButton *>())
                names << button->objectName();
        }
        QStringList expected = buttonNames();
        names.sort();
        expected.sort();
        QCOMPARE(names, expected);
        QList<QImage> pictures;
        for (const QString &name : names)
            pictures.append(pictureOf(name));
        for (int i = 0; i < names.size(); ++i) {
            // Starting at i + 1 compares each pair once and no picture with itself: four pictures
            // give six comparisons.
            for (int j = i + 1; j < names.size(); ++j) {
                if (pictures.at(i) == pictures.at(j))
                    QFAIL(qPrintable(names.at(i) + QLatin1String(" looks like ") + names.at(j)));
            }
        }
    }
};

KRO_TEST(GlyphsTest)
#include "tst_glyphs.moc"
