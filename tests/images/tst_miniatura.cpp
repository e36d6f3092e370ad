/*
 * Qt Test cases for Miniatura, which turns one picture into a 64x64 thumbnail cell. Geometria fits
 * a picture's size into the 62x62 area one pixel in from the edge of the cell and centres it.
 * Componer draws the picture there with a one-pixel black frame on a background colour. Leer reads
 * a file straight to its thumbnail size, and Comprimir and Celda keep that image and later build
 * the cell from it. AjustarTitulo shortens a caption to a pixel width.
 */
#include "images/miniatura.h"

#include <QBuffer>
#include <QFile>
#include <QFontMetrics>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>

// One picture's cell: its place and frame, reading files of every sort, and the caption under it.
class tst_Miniatura : public QObject {
    Q_OBJECT
private slots:
    void geometria_data();
    void geometria();
    void componer_data();
    void componer();
    void leer_data();
    void leer();
    void ajustarTitulo_data();
    void ajustarTitulo();

private:
    QTemporaryDir m_dir;
};

void tst_Miniatura::geometria_data()
{
    QTest::addColumn<QSize>("original");
    QTest::addColumn<QRect>("sitio");
    // Large pictures scale to 62 on their longer side and are centred with integer division:
    // 620x310 gives 62x31 at x=(64-62)/2=1, y=(64-31)/2=16.
    QTest::newRow("wide") << QSize(620, 310) << QRect(1, 16, 62, 31);
    // Small pictures are never enlarged: 40x20 stays at that size, centred at (12,22).
    QTest::newRow("small") << QSize(40, 20) << QRect(12, 22, 40, 20);
    QTest::newRow("tall") << QSize(310, 620) << QRect(16, 1, 31, 62);
    QTest::newRow("exactly 62") << QSize(62, 62) << QRect(1, 1, 62, 62);
    // The height is rounded, not cut off: 10*62/63 is 9.84, which gives 10, at y=(64-10)/2=27.
    QTest::newRow("one over") << QSize(63, 10) << QRect(1, 27, 62, 10);
    QTest::newRow("square scales by height") << QSize(100, 100) << QRect(1, 1, 62, 62);
    // 33*62/100 is 20.46, which gives 20, at y=22.
    QTest::newRow("rounded") << QSize(100, 33) << QRect(1, 22, 62, 20);
    // A scaled height of 0.062 is kept at one pixel, placed at y=31.
    QTest::newRow("a line keeps a pixel") << QSize(1000, 1) << QRect(1, 31, 62, 1);
    // A zero size gives a null rect instead of a division by zero.
    QTest::newRow("empty") << QSize(0, 0) << QRect();
}

void tst_Miniatura::geometria()
{
    QFETCH(QSize, original);
    QFETCH(QRect, sitio);
    QCOMPARE(Miniatura::Geometria(original), sitio);
}

void tst_Miniatura::componer_data()
{
    QTest::addColumn<QSize>("original");
    QTest::addColumn<QRect>("sitio");
    QTest::newRow("620x310") << QSize(620, 310) << QRect(1, 16, 62, 31);
    QTest::newRow("40x20") << QSize(40, 20) << QRect(12, 22, 40, 20);
}

// The picture fills its place, the frame sits one pixel outside it, and the rest is the background.
void tst_Miniatura::componer()
{
    QFETCH(QSize, original);
    QFETCH(QRect, sitio);
    QImage imagen(original, QImage::Format_RGB32);
    imagen.fill(Qt::red);
    const QColor fondo(0xc0, 0xc0, 0xc0);
    const QImage celda = Miniatura::Componer(imagen, fondo);
    QCOMPARE(celda.size(), QSize(64, 64));
    // The frame is the ring one pixel outside the picture's rect.
    const QRect marco = sitio.adjusted(-1, -1, 1, 1);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const QPoint pt(x, y);
            // Every pixel of the cell is checked: red inside, black on the ring, background colour
            // elsewhere.
            const QColor esperado = sitio.contains(pt) ? QColor(Qt::red)
                                    : marco.contains(pt) ? QColor(Qt::black)
                                                         : fondo;
            if (celda.pixelColor(pt) != esperado)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is %3").arg(x).arg(y).arg(celda.pixelColor(pt).name())));
        }
    }
}

namespace {

// Encodes a solid blue picture in memory, in the given format.
QByteArray codificar(const QSize &size, const char *formato)
{
    QImage imagen(size, QImage::Format_RGB32);
    imagen.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    imagen.save(&buffer, formato);
    return bytes;
}

// A BMP header that promises a picture of the given size and holds no pixels.
QByteArray bmpVacio(qint32 ancho, qint32 alto)
{
    // A 54-byte header, 14 bytes of file header plus a 40-byte info header. Offset 2 is the file
    // size, 10 the pixel offset, 14 the info header size, 18 and 22 the width and height, 26 the
    // plane count, and 28 the bits per pixel. The file size equals the header size, so no pixel
    // data follows.
    QByteArray b(54, '\0');
    auto u32 = [&b](int at, quint32 v) {
        for (int i = 0; i < 4; ++i)
            b[at + i] = char((v >> (8 * i)) & 0xff);
    };
    b[0] = 'B';
    b[1] = 'M';
    u32(2, 54);
    u32(10, 54);
    u32(14, 40);
    u32(18, quint32(ancho));
    u32(22, quint32(alto));
    b[26] = 1;
    b[28] = 24;
    return b;
}

} // namespace

void tst_Miniatura::leer_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QByteArray>("bytes");
    // An empty rect means the file must be refused.
    QTest::addColumn<QRect>("sitio");   // empty when the file must be refused
    const QByteArray jpeg = codificar(QSize(620, 310), "JPEG");
    QTest::newRow("jpeg") << "a.jpg" << jpeg << QRect(1, 16, 62, 31);
    QTest::newRow("upper-case name") << "A.JPG" << jpeg << QRect(1, 16, 62, 31);
    QTest::newRow("small bmp") << "b.bmp" << codificar(QSize(40, 20), "BMP") << QRect(12, 22, 40, 20);
    // The format is judged by content, so a PNG with a .jpg name still reads, and sideways:
    // 310x620 becomes 31x62.
    QTest::newRow("png named jpg") << "c.jpg" << codificar(QSize(310, 620), "PNG") << QRect(16, 1, 31, 62);
    QTest::newRow("text named gif") << "d.gif" << QByteArray("GIF? no, just words\n") << QRect();
    QTest::newRow("empty file") << "e.jpg" << QByteArray() << QRect();
    // Only the first 60 bytes of a valid PNG.
    QTest::newRow("truncated png") << "f.jpg" << codificar(QSize(620, 310), "PNG").left(60) << QRect();
    QTest::newRow("zero-sized bmp") << "g.bmp" << bmpVacio(0, 0) << QRect();
    // A header that claims 30000x30000, or a negative size, must be refused without trying to
    // decode it.
    QTest::newRow("30000x30000 bmp") << "h.bmp" << bmpVacio(30000, 30000) << QRect();
    QTest::newRow("negative bmp") << "i.bmp" << bmpVacio(-5, -70000) << QRect();
    // A 32x32 icon is below 62, so it keeps its size and is centred at (16,16).
    QTest::newRow("icon") << "j.ico" << codificar(QSize(32, 32), "ICO") << QRect(16, 16, 32, 32);
}

// Pictures are told by their bytes and come out at their thumbnail size, and in their cell; anything else
// is refused, never decoded to a huge size.
void tst_Miniatura::leer()
{
    QFETCH(QString, nombre);
    QFETCH(QByteArray, bytes);
    QFETCH(QRect, sitio);
    const QString path = m_dir.filePath(nombre);
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    f.close();
    const QImage leida = Miniatura::Leer(path);
    if (sitio.isEmpty()) {
        // A refused file reads as a null image.
        QVERIFY(leida.isNull());
        return;
    }
    QCOMPARE(leida.size(), sitio.size());
    // Kept compressed, and made into its cell when shown.
    const QColor fondo(0xc0, 0xc0, 0xc0);
    const QImage celda = Miniatura::Celda(Miniatura::Comprimir(leida), fondo);
    QCOMPARE(celda.size(), QSize(64, 64));
    // The corners just outside the picture's rect are part of the black frame.
    QCOMPARE(celda.pixelColor(sitio.topLeft() - QPoint(1, 1)), QColor(Qt::black));
    QCOMPARE(celda.pixelColor(sitio.bottomRight() + QPoint(1, 1)), QColor(Qt::black));
    const QColor centro = celda.pixelColor(sitio.center());
    // JPEG is lossy, so the centre only has to be mostly blue.
    QVERIFY2(centro.blue() > 200 && centro.red() < 60, qPrintable(centro.name()));
    // The background is checked only when the picture leaves a margin to its left.
    if (sitio.left() > 1)
        QCOMPARE(celda.pixelColor(0, sitio.center().y()), fondo);
}

void tst_Miniatura::ajustarTitulo_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<bool>("corta");
    QTest::newRow("fits") << "a.jpg" << false;
    QTest::newRow("long") << "a picture with a very long name indeed.jpeg" << true;
    QTest::newRow("one long word") << "WWWWWWWWWWWWWWWWWWWWWWWW.gif" << true;
    QTest::newRow("surrogates") << QString::fromUtf8("\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80"
                                                     "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80.bmp") << true;
}

// A name that does not fit keeps the longest beginning that fits beside "...".
void tst_Miniatura::ajustarTitulo()
{
    QFETCH(QString, nombre);
    QFETCH(bool, corta);
    const QFontMetrics m(QFont(QStringLiteral("DejaVu Sans"), 9));
    const int ancho = 65;
    const QString titulo = Miniatura::AjustarTitulo(nombre, m, ancho);
    if (!corta) {
        QCOMPARE(titulo, nombre);
        return;
    }
    QVERIFY(titulo.endsWith(QStringLiteral("...")));
    const QString principio = titulo.chopped(3);
    QVERIFY(nombre.startsWith(principio));
    // Shortening keeps at least one character and never splits a surrogate pair.
    QVERIFY(!principio.isEmpty() && !principio.back().isHighSurrogate());
    QVERIFY(m.horizontalAdvance(titulo) <= ancho);
    // The next character is two UTF-16 units when it is a surrogate pair, as with each emoji in
    // the surrogates row.
    int siguiente = int(principio.size()) + 1;
    if (nombre.at(siguiente - 1).isHighSurrogate())
        ++siguiente;
    // One more character would no longer fit beside "...", which shows the kept beginning is the
    // longest that fits.
    QVERIFY(m.horizontalAdvance(nombre.left(siguiente)) > ancho - m.horizontalAdvance(QStringLiteral("...")));
}

QTEST_MAIN(tst_Miniatura)
#include "tst_miniatura.moc"
