#include "platform/DrawnIcon.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

namespace {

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
        const quint64 key = (quint64(size.width()) << 32 | quint64(size.height())) * 4 + mode;
        const auto cached = pictures.constFind(key);
        if (cached != pictures.cend())
            return *cached;
        QPixmap picture
            = mode == QIcon::Normal ? render(size) : styled(mode, pixmap(size, QIcon::Normal, {}));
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

    IconPainter draw;
    QSize logical;
    QHash<quint64, QPixmap> pictures;
};

} // namespace

QIcon drawnIcon(IconPainter paint, QSize logicalSize)
{
    return QIcon(new DrawnIconEngine(std::move(paint), logicalSize));
}
