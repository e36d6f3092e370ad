/*
 * Builds icons whose pixmaps are made lazily, once per size and mode, and kept in Qt's shared
 * pixmap cache. paint asks pixmap for the size in device pixels. pixmap first looks up a key built
 * from the path, size and mode. On a miss, normal and active looks come from bakedPicture when it
 * returns an image, and otherwise from drawSvg. Other modes are derived by the style from the
 * normal pixmap.
 */
#include "support/svgicon.h"

#include "support/pictures.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>

namespace {

class SvgIconEngine : public QIconEngine {
public:
    explicit SvgIconEngine(QString path) : m_path(std::move(path)) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        // On a device with ratio 2, a 16x16 rect asks for a 32x32 pixmap, which is then drawn back
        // into the 16x16 rect.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap picture = pixmap(rect.size() * ratio, mode, state);
        picture.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, picture);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        if (size.isEmpty())
            return QPixmap();
        // The mode is part of the key, so the disabled and normal pixmaps of one size are cached
        // apart.
        const QString key = QStringLiteral("velora-svg:%1:%2x%3:%4").arg(m_path).arg(size.width()).arg(size.height()).arg(int(mode));
        QPixmap picture;
        if (QPixmapCache::find(key, &picture))
            return picture;
        if (mode == QIcon::Normal || mode == QIcon::Active) {
            const QImage baked = bakedPicture(m_path, size);
            picture = QPixmap::fromImage(baked.isNull() ? drawSvg(m_path, size) : baked);
        } else {
            // Disabled and selected looks are the style's, made from the normal picture as for any icon.
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            // Recursing with Normal reuses the cached normal pixmap of this size, or makes and
            // caches it first.
            picture = QApplication::style()->generatedIconPixmap(mode, pixmap(size, QIcon::Normal, state), &option);
        }
        QPixmapCache::insert(key, picture);
        return picture;
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        // A 32x24 request reports 24x24.
        const int side = qMin(size.width(), size.height());
        return QSize(side, side);
    }

    QIconEngine *clone() const override { return new SvgIconEngine(m_path); }
    QString key() const override { return QStringLiteral("velora-svg"); }
    bool isNull() override { return m_path.isEmpty(); }

private:
    QString m_path;
};

} // namespace

QIcon svgIcon(const QString &path)
{
    return QIcon(new SvgIconEngine(path));
}
