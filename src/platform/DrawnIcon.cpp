// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DrawnIcon.h"

#include "platform/ColourContrast.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

namespace {

// The face the pictures are drawn for: a light button.
const QColor DrawnFor(0xf0, 0xf0, 0xf0);

// The colour of colour's hue and saturation whose luminance is nearest target.
QColor withLuminance(const QColor &colour, double target)
{
    const QColor hsl = colour.toHsl();
    double low = 0;
    double high = 1;
    for (int i = 0; i < 20; ++i) {
        const double middle = (low + high) / 2;
        const QColor tried
            = QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), float(middle), 1.0f);
        (ColourContrast::luminance(tried) < target ? low : high) = middle;
    }
    QColor found = QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), float(low), 1.0f).toRgb();
    found.setAlpha(colour.alpha());
    return found;
}

// The luminance on the given side of face (lighter or darker) at contrast ratio to it, or
// as far as that side goes.
double luminanceAt(const QColor &face, double ratio, bool lighter)
{
    const double faceLuminance = ColourContrast::luminance(face);
    return lighter ? qMin(1.0, ratio * (faceLuminance + 0.05) - 0.05)
                   : qMax(0.0, (faceLuminance + 0.05) / ratio - 0.05);
}

// Every pixel through recolour, each colour once.
QPixmap recoloured(const QPixmap &picture, const std::function<QColor(const QColor &)> &recolour)
{
    QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    QHash<QRgb, QRgb> done;
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            auto found = done.constFind(line[x]);
            if (found == done.cend())
                found = done.insert(line[x], recolour(QColor::fromRgba(line[x])).rgba());
            line[x] = *found;
        }
    }
    QPixmap result = QPixmap::fromImage(image);
    result.setDevicePixelRatio(picture.devicePixelRatio());
    return result;
}

// On a dark face every part of the picture keeps the contrast it had on the light one, on
// the other side: dark outlines turn light, light paper dark, each in its own hue.
QPixmap onFace(const QPixmap &picture, const QColor &face)
{
    if (!ColourContrast::isDark(face))
        return picture;
    const double drawnLuminance = ColourContrast::luminance(DrawnFor);
    return recoloured(picture, [&](const QColor &colour) {
        const bool darker = ColourContrast::luminance(colour) < drawnLuminance;
        return withLuminance(colour,
                             luminanceAt(face, ColourContrast::ratio(colour, DrawnFor), darker));
    });
}

// Disabled: grey, and nearer the face, but what stood out still stands out enough to read.
QPixmap disabled(const QPixmap &normal, const QColor &face)
{
    const double faceLuminance = ColourContrast::luminance(face);
    return recoloured(normal, [&](const QColor &colour) {
        const double ratio = ColourContrast::ratio(colour, face);
        const double minimum = ColourContrast::GraphicMinimum;
        const double faded = ratio <= minimum ? ratio : minimum + (ratio - minimum) / 3;
        const bool lighter = ColourContrast::luminance(colour) > faceLuminance;
        return withLuminance(QColor(0x80, 0x80, 0x80, colour.alpha()),
                             luminanceAt(face, faded, lighter));
    });
}

class DrawnIconEngine final : public QIconEngine
{
public:
    DrawnIconEngine(IconPainter paint, QSize logicalSize)
        : draw(std::move(paint)), logical(logicalSize)
    { }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device()->devicePixelRatioF();
        QPixmap picture = pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state);
        picture.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, picture);
    }

    // size is in device pixels: QIcon asks for the logical size times the screen's ratio.
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        if (size.isEmpty())
            return {};
        // The pictures follow the palette's button face; each face has its own.
        const QColor face = QApplication::palette().color(QPalette::Button);
        const Key key { size, mode, face.rgb() };
        const auto cached = pictures.constFind(key);
        if (cached != pictures.cend())
            return *cached;
        QPixmap picture;
        if (mode == QIcon::Normal)
            picture = onFace(render(size), face);
        else if (mode == QIcon::Disabled)
            picture = disabled(pixmap(size, QIcon::Normal, {}), face);
        else
            picture = styled(mode, pixmap(size, QIcon::Normal, {}));
        pictures.insert(key, picture);
        return picture;
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return { logical }; }
    QIconEngine *clone() const override { return new DrawnIconEngine(*this); }
    QString key() const override { return QStringLiteral("DrawnIconEngine"); }

private:
    // The drawing keeps its logical coordinates: the pixmap's ratio scales it, so text is laid
    // out and hinted at the device's resolution.
    QPixmap render(const QSize &size) const
    {
        QPixmap picture(size);
        picture.setDevicePixelRatio(qreal(size.width()) / logical.width());
        picture.fill(Qt::transparent);
        {
            QPainter p(&picture);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::TextAntialiasing);
            draw(p);
        }
        picture.setDevicePixelRatio(1);
        return picture;
    }

    static QPixmap styled(QIcon::Mode mode, const QPixmap &normal)
    {
        QStyleOption option;
        option.palette = QApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, normal, &option);
    }

    struct Key
    {
        QSize size;
        QIcon::Mode mode;
        QRgb face;
        bool operator==(const Key &) const = default;
        friend size_t qHash(const Key &key, size_t seed = 0)
        {
            return qHashMulti(seed, key.size.width(), key.size.height(), int(key.mode), key.face);
        }
    };

    IconPainter draw;
    QSize logical;
    QHash<Key, QPixmap> pictures;
};

} // namespace

QIcon drawnIcon(IconPainter paint, QSize logicalSize)
{
    return QIcon(new DrawnIconEngine(std::move(paint), logicalSize));
}
