#include "TestMain.h"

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
QImage drawnDirectly(qreal ratio)
{
    QPixmap picture((QSizeF(Logical) * ratio).toSize());
    picture.setDevicePixelRatio(qreal(picture.width()) / Logical.width());
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    drawing(p);
    p.end();
    picture.setDevicePixelRatio(ratio);
    return picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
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
};

KRO_TEST(DrawnIconTest)
#include "tst_drawnicon.moc"
