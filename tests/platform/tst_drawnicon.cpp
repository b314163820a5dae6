// SPDX-License-Identifier: GPL-3.0-or-later
#include "Palettes.h"
#include "TestMain.h"

#include "platform/ColourContrast.h"
#include "platform/DrawnIcon.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTest>

namespace {

constexpr QSize Logical(19, 19);

// A diagonal and a letter: both show at once whether a picture was drawn at the device's
// resolution or scaled from another.
void drawing(QPainter &p)
{
    p.setPen(QPen(Qt::black, 1.0));
    p.drawLine(QPointF(1, 1), QPointF(18, 12));
    QFont font;
    font.setPixelSize(11);
    p.setFont(font);
    p.drawText(QRect(QPoint(0, 0), Logical), Qt::AlignBottom | Qt::AlignRight, QStringLiteral("A"));
}

// The drawing made straight onto the pixels a screen of that ratio shows (a fractional size
// rounded to whole pixels).
QImage drawnDirectly(qreal ratio, void (*paint)(QPainter &) = drawing)
{
    QPixmap picture((QSizeF(Logical) * ratio).toSize());
    picture.setDevicePixelRatio(qreal(picture.width()) / Logical.width());
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    paint(p);
    p.end();
    picture.setDevicePixelRatio(ratio);
    return picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// A toolbar picture's parts: a dark outline round white paper, and navy letters on it.
void glyph(QPainter &p)
{
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1.0));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 1.5, 16, 16));
    p.fillRect(QRectF(4, 5, 11, 3), QColor(0x10, 0x28, 0x80));
    p.fillRect(QRectF(4, 11, 11, 3), QColor(0x10, 0x28, 0x80));
}

// The strongest contrast of any solid pixel of picture against face, and whether every pixel
// is grey.
struct Reading
{
    double strongest = 1;
    bool grey = true;
};
Reading readingOf(const QPixmap &picture, const QColor &face)
{
    Reading reading;
    const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            if (colour.alpha() < 255)
                continue;
            reading.strongest = qMax(reading.strongest, ColourContrast::ratio(colour, face));
            reading.grey
                = reading.grey && colour.red() == colour.green() && colour.green() == colour.blue();
        }
    }
    return reading;
}

} // namespace

class DrawnIconTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sharpAtEveryRatio_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1") << 1.0;
        QTest::newRow("1.5") << 1.5;
        QTest::newRow("2") << 2.0;
        QTest::newRow("3") << 3.0;
    }
    void sharpAtEveryRatio()
    {
        QFETCH(qreal, ratio);
        const QIcon icon = drawnIcon(drawing, Logical);
        QCOMPARE(icon.availableSizes(), QList<QSize> { Logical });
        const QPixmap picture = icon.pixmap(Logical, ratio);
        QCOMPARE(picture.devicePixelRatio(), ratio);
        const QImage expected = drawnDirectly(ratio);
        QCOMPARE(picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), expected);
    }

    void disabledLooksDisabled()
    {
        const QIcon icon = drawnIcon(drawing, Logical);
        const QImage normal = icon.pixmap(Logical, 2.0).toImage();
        const QImage disabled = icon.pixmap(Logical, 2.0, QIcon::Disabled).toImage();
        QCOMPARE(disabled.size(), normal.size());
        QVERIFY(disabled != normal);
        // Asked again, the same picture comes back.
        QCOMPARE(icon.pixmap(Logical, 2.0, QIcon::Disabled).toImage(), disabled);
    }

    // On a light face the picture is as drawn; on a dark one its outline turns light. Either
    // way it reads, and its disabled look is grey and still legible.
    void readsOnEveryFace_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("light") << Palettes::light();
        QTest::newRow("dark") << Palettes::dark();
        QPalette black = Palettes::dark();
        black.setColor(QPalette::Button, Qt::black);
        QTest::newRow("black") << black;
    }
    void readsOnEveryFace()
    {
        QFETCH(QPalette, palette);
        const Palettes::Scope scope(palette);
        const QColor face = palette.color(QPalette::Button);
        const QIcon icon = drawnIcon(glyph, Logical);
        for (const qreal ratio : { 1.0, 2.0 }) {
            const QPixmap normal = icon.pixmap(Logical, ratio);
            const Reading shown = readingOf(normal, face);
            QVERIFY2(shown.strongest >= ColourContrast::TextMinimum,
                     qPrintable(QString::number(shown.strongest)));
            QVERIFY(!shown.grey);
            const Reading disabled = readingOf(icon.pixmap(Logical, ratio, QIcon::Disabled), face);
            QVERIFY2(disabled.strongest >= ColourContrast::GraphicMinimum,
                     qPrintable(QString::number(disabled.strongest)));
            QVERIFY(disabled.strongest < shown.strongest);
            QVERIFY(disabled.grey);
            if (!ColourContrast::isDark(face)) {
                QCOMPARE(normal.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                         drawnDirectly(ratio, glyph));
            }
        }
    }

    // A change of the desktop's palette gives the pictures shown from then on its colours.
    void followsThePalette()
    {
        const QIcon icon = drawnIcon(glyph, Logical);
        QImage light;
        {
            const Palettes::Scope scope(Palettes::light());
            light = icon.pixmap(Logical, 1.0).toImage();
        }
        const Palettes::Scope scope(Palettes::dark());
        QVERIFY(icon.pixmap(Logical, 1.0).toImage() != light);
    }
};

KRO_TEST(DrawnIconTest)
#include "tst_drawnicon.moc"
