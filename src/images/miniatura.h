#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

class QFontMetrics;

// One picture of the image browser: where a picture of a given size sits in its 64 x 64 cell, reading a
// file straight to that size, and the caption under it.
namespace Miniatura {

inline constexpr int Lado = 64;     // the cell
inline constexpr int Maximo = 62;   // the largest picture that keeps its size; larger ones shrink to it

// The picture's place in the cell: pictures up to 62 x 62 keep their size, larger ones are scaled by
// 62 over their longer side (sizes rounded); the result is centred with the offsets truncated. An empty
// rectangle for an empty size.
QRect Geometria(QSize original);

// The 64 x 64 cell: fondo everywhere, the picture scaled into Geometria() and a 1-pixel black frame just
// outside it.
QImage Componer(const QImage &imagen, const QColor &fondo);

// Reads the file at path at the size Geometria() gives it, or a null image when it cannot be read. The
// format comes from the bytes, not the name; the decoder is asked for the final size, so a photo of many
// megapixels is never held whole. Icons and cursors (a name holding ".ico" or ".cur", in any case) use
// their 32 x 32 image when they have one.
QImage Leer(const QString &path);

// A folder's thumbnails are kept compressed, a tenth of their pixels' size, and made into cells only
// when shown. Empty for a null image.
QByteArray Comprimir(const QImage &imagen);
// The cell of what Comprimir gave; the bare background for empty data.
QImage Celda(const QByteArray &datos, const QColor &fondo);

// name as it fits in ancho pixels: unchanged when it fits, else cut from its end until it fits in ancho
// less the width of "...", followed by "...".
QString AjustarTitulo(const QString &nombre, const QFontMetrics &metricas, int ancho);

} // namespace Miniatura
