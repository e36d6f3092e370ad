#include "images/miniatura.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImageReader>
#include <QPainter>

#include <cmath>

namespace Miniatura {

QRect Geometria(QSize original)
{
    if (original.width() <= 0 || original.height() <= 0)
        return {};
    QSize tam = original;
    if (original.width() > Maximo || original.height() > Maximo) {
        const double escala = original.width() > original.height() ? double(Maximo) / original.width()
                                                                   : double(Maximo) / original.height();
        tam = QSize(std::max(1, int(std::lround(original.width() * escala))),
                    std::max(1, int(std::lround(original.height() * escala))));
    }
    return QRect(QPoint((Lado - tam.width()) / 2, (Lado - tam.height()) / 2), tam);
}

QImage Componer(const QImage &imagen, const QColor &fondo)
{
    QImage celda(Lado, Lado, QImage::Format_RGB32);
    celda.fill(fondo);
    const QRect sitio = Geometria(imagen.size());
    if (sitio.isEmpty())
        return celda;
    QPainter p(&celda);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (imagen.size() == sitio.size())
        p.drawImage(sitio.topLeft(), imagen);
    else
        p.drawImage(sitio, imagen);
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    // A 1-pixel pen draws a rectangle's right and bottom edges one pixel out: this frame hugs the picture.
    p.drawRect(sitio.adjusted(-1, -1, 0, 0));
    return celda;
}

namespace {

// The image of an icon file nearest the large-icon size, the first one when the reader cannot say.
void ElegirIcono(QImageReader &lector)
{
    constexpr int Grande = 32;
    const int cuantas = lector.imageCount();
    int mejor = -1;
    int distancia = 0;
    for (int i = 0; i < cuantas && lector.jumpToImage(i); ++i) {
        const QSize s = lector.size();
        const int d = std::abs(s.width() - Grande) + std::abs(s.height() - Grande);
        if (s.isValid() && (mejor < 0 || d < distancia)) {
            mejor = i;
            distancia = d;
        }
    }
    lector.jumpToImage(std::max(mejor, 0));
}

} // namespace

QImage Leer(const QString &path)
{
    QImageReader lector(path);
    lector.setDecideFormatFromContent(true);
    lector.setAutoTransform(true);
    const QString nombre = QFileInfo(path).fileName();
    if (nombre.contains(QLatin1String(".ico"), Qt::CaseInsensitive)
        || nombre.contains(QLatin1String(".cur"), Qt::CaseInsensitive))
        ElegirIcono(lector);
    QSize original = lector.size();
    if (lector.transformation() & QImageIOHandler::TransformationRotate90)
        original.transpose();
    const QRect sitio = Geometria(original);
    if (original.isValid() && sitio.isEmpty())
        return {};
    // Known sizes are decoded straight to the cell's size; the reader's allocation limit stops the rest
    // from taking more than a bounded amount of memory.
    if (sitio.isValid() && sitio.size() != original)
        lector.setScaledSize(lector.transformation() & QImageIOHandler::TransformationRotate90
                                 ? sitio.size().transposed() : sitio.size());
    QImage imagen = lector.read();
    if (imagen.isNull())
        return {};
    // Readers that cannot scale while decoding (and unknown sizes) leave it to be done here.
    const QRect final = Geometria(imagen.size());
    if (final.size() != imagen.size())
        imagen = imagen.scaled(final.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return imagen.convertToFormat(QImage::Format_RGB32);
}

QByteArray Comprimir(const QImage &imagen)
{
    QByteArray datos;
    if (imagen.isNull())
        return datos;
    QBuffer buffer(&datos);
    buffer.open(QIODevice::WriteOnly);
    imagen.save(&buffer, "JPEG", 90);
    return datos;
}

QImage Celda(const QByteArray &datos, const QColor &fondo)
{
    return Componer(QImage::fromData(datos, "JPEG"), fondo);
}

QString AjustarTitulo(const QString &nombre, const QFontMetrics &metricas, int ancho)
{
    if (metricas.horizontalAdvance(nombre) <= ancho)
        return nombre;
    const QString puntos = QStringLiteral("...");
    const int limite = ancho - metricas.horizontalAdvance(puntos);
    // Binary search on the prefix length; never split a surrogate pair.
    int bajo = 0;
    int alto = nombre.size();
    while (bajo < alto) {
        const int medio = (bajo + alto + 1) / 2;
        if (metricas.horizontalAdvance(nombre.left(medio)) <= limite)
            bajo = medio;
        else
            alto = medio - 1;
    }
    if (bajo > 0 && nombre.at(bajo - 1).isHighSurrogate())
        --bajo;
    return nombre.left(bajo) + puntos;
}

} // namespace Miniatura
