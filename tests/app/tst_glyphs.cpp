#include "TestMain.h"

#include "app/Glyphs.h"

#include <QImage>
#include <QTest>

namespace {

QImage pictureOf(const QString &name)
{
    return glyphFor(name)
        .pixmap(QSize(GlyphSize, GlyphSize), 1.0)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

bool hasInk(const QImage &image)
{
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
        for (const char *name :
             { "NewBut",       "OpenBut",      "SaveBut",      "CloseBut",   "SaveAllBut",
               "BreakBut",     "ParagraphBut", "HeadingBut",   "CenterBut",  "BoldBut",
               "ItalicsBut",   "UnderlineBut", "PreFormatBut", "QuoteBut",   "AddressBut",
               "AnchorBut",    "LinkBut",      "ColorBut",     "ImageBut",   "LineBut",
               "StripTagsBut", "HelpBut",      "ExtraMenuBut", "DefListBut", "ListBut",
               "FontSizeBut",  "BaseFontBut",  "NobrBut",      "WbrBut",     "CiteBut",
               "CommentBut",   "EmphasisBut",  "StrongBut",    "SampleBut",  "VarBut",
               "TTBut",        "ExtendedBut",  "BlinkBut",     "CodeBut" })
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void everyButtonHasAPicture()
    {
        QFETCH(QString, name);
        const QIcon icon = glyphFor(name);
        QVERIFY(!icon.isNull());
        QVERIFY(icon.availableSizes().contains(QSize(GlyphSize, GlyphSize)));
        const QImage picture = pictureOf(name);
        QCOMPARE(picture.size(), QSize(GlyphSize, GlyphSize));
        QVERIFY(hasInk(picture));
        const QImage sharp = glyphFor(name).pixmap(QSize(GlyphSize, GlyphSize), 2.0).toImage();
        QCOMPARE(sharp.size(), QSize(2 * GlyphSize, 2 * GlyphSize));
        QVERIFY(glyphNames().contains(name));
    }

    void picturesAreDistinct()
    {
        const QStringList names = glyphNames();
        QList<QImage> pictures;
        for (const QString &name : names)
            pictures.append(pictureOf(name));
        for (int i = 0; i < names.size(); ++i) {
            for (int j = i + 1; j < names.size(); ++j) {
                if (pictures.at(i) == pictures.at(j))
                    QFAIL(qPrintable(names.at(i) + QLatin1String(" looks like ") + names.at(j)));
            }
        }
    }

    void unknownNameGivesNoPicture() { QVERIFY(glyphFor(QStringLiteral("NoSuchBut")).isNull()); }
};

KRO_TEST(GlyphsTest)
#include "tst_glyphs.moc"
