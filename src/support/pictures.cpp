/*
 * Draws the program's pictures with QPainter onto premultiplied ARGB32 images: drawSvg scales an
 * SVG file to fill the whole image, and drawSplash paints a vertical gradient, the logo and a
 * title.
 */
#include "support/pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QSvgRenderer>

QImage drawSvg(const QString &path, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it is cleared before the SVG paints only its own
    // shapes.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QSvgRenderer(path).render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

QImage drawSplash(const QString &logoPath, qreal scale)
{
    QImage image(QSize(kSplashWidth, kSplashHeight) * scale, QImage::Format_ARGB32_Premultiplied);
    // The device pixel ratio lets the code below use logical coordinates, so at scale 2 the 420 by
    // 220 layout fills 840 by 440 pixels.
    image.setDevicePixelRatio(scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, kSplashHeight);
    fill.setColorAt(0, QColor(0x1e, 0x3a, 0x5f));
    fill.setColorAt(1, QColor(0x0d, 0x1b, 0x2a));
    painter.fillRect(image.rect(), fill);
    QSvgRenderer(logoPath).render(&painter, QRectF(32, 62, 96, 96));
    painter.setPen(Qt::white);
    QFont title(QStringLiteral("DejaVu Sans"));
    title.setPointSize(28);
    title.setBold(true);
    painter.setFont(title);
    painter.drawText(QRect(150, 60, kSplashWidth - 170, 60), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Velora!"));
    return image;
}
