// The image browser over a folder of real-sized pictures, against the plainest loop that makes the same
// thumbnails (see images_bench.sh). One mode per run, so that each process's peak memory is its own:
//   generate FOLDER   writes the pictures once
//   loop FOLDER       reads each listed file at thumbnail size with QImageReader, one after another
//   browser FOLDER    opens the image browser on the folder and waits for its last thumbnail
// Each run prints one line: mode, milliseconds, thumbnails, peak resident kilobytes, and for the browser the
// caption and the longest time the window's event loop went without turning.

#include "images/carpetaimagenes.h"
#include "images/frmthumbs.h"
#include "images/listadominiaturas.h"
#include "support/programfolder.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

long picoKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &linea : f.readAll().split('\n'))
        if (linea.startsWith("VmHWM:"))
            return linea.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Something like a photo: soft gradients, a few shapes and grain, so the encoders get realistic sizes.
QImage foto(QRandomGenerator &azar, QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient cielo(0, 0, 0, size.height());
    cielo.setColorAt(0, QColor::fromHsv(int(azar.bounded(360)), 120, 230));
    cielo.setColorAt(1, QColor::fromHsv(int(azar.bounded(360)), 160, 90));
    p.fillRect(img.rect(), cielo);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 40; ++i) {
        QRadialGradient g(QPointF(azar.bounded(size.width()), azar.bounded(size.height())),
                          20 + azar.bounded(size.width() / 4));
        g.setColorAt(0, QColor::fromHsv(int(azar.bounded(360)), int(azar.bounded(256)), 200, 180));
        g.setColorAt(1, Qt::transparent);
        p.setBrush(g);
        p.drawRect(img.rect());
    }
    p.end();
    for (int y = 0; y < img.height(); ++y) {
        auto *fila = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const int ruido = int(azar.bounded(13)) - 6;
            const QRgb c = fila[x];
            fila[x] = qRgb(qBound(0, qRed(c) + ruido, 255), qBound(0, qGreen(c) + ruido, 255),
                           qBound(0, qBlue(c) + ruido, 255));
        }
    }
    return img;
}

// Qt writes no GIF: an 8-bit GIF whose LZW stream restarts before the codes grow past 9 bits.
bool escribirGif(const QImage &imagen, const QString &path)
{
    const QImage ind = imagen.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    QByteArray b("GIF89a");
    auto u16 = [&b](int v) { b.append(char(v & 0xff)).append(char((v >> 8) & 0xff)); };
    u16(ind.width());
    u16(ind.height());
    b.append(char(0xF7)).append('\0').append('\0');
    QVector<QRgb> tabla = ind.colorTable();
    tabla.resize(256);
    for (QRgb c : tabla)
        b.append(char(qRed(c))).append(char(qGreen(c))).append(char(qBlue(c)));
    b.append(',');
    u16(0);
    u16(0);
    u16(ind.width());
    u16(ind.height());
    b.append('\0').append(char(8));
    QByteArray datos;
    quint32 acumulado = 0;
    int bits = 0;
    auto codigo = [&](int c) {
        acumulado |= quint32(c) << bits;
        bits += 9;
        while (bits >= 8) {
            datos.append(char(acumulado & 0xff));
            acumulado >>= 8;
            bits -= 8;
        }
    };
    int enTabla = 0;
    for (int y = 0; y < ind.height(); ++y) {
        const uchar *fila = ind.constScanLine(y);
        for (int x = 0; x < ind.width(); ++x) {
            if (enTabla == 0)
                codigo(256);
            codigo(fila[x]);
            if (++enTabla == 254)
                enTabla = 0;
        }
    }
    codigo(257);
    if (bits > 0)
        datos.append(char(acumulado & 0xff));
    for (qsizetype i = 0; i < datos.size(); i += 255) {
        const QByteArray trozo = datos.mid(i, 255);
        b.append(char(trozo.size())).append(trozo);
    }
    b.append('\0').append(';');
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(b) == b.size();
}

int generar(const QString &carpeta)
{
    QDir().mkpath(carpeta);
    QRandomGenerator azar(1234);
    // 1,234 listed pictures, and PNGs the file list's pattern leaves out.
    for (int i = 0; i < 1334; ++i) {
        const QString base = carpeta + QStringLiteral("/pic%1").arg(i, 4, 10, QLatin1Char('0'));
        bool ok;
        if (i < 934) {
            const int mp = 1 + i % 4;   // 1 to 4 megapixels, 4:3
            const QSize s(int(std::sqrt(mp * 1e6 * 4 / 3)), int(std::sqrt(mp * 1e6 * 3 / 4)));
            ok = foto(azar, s).save(base + QStringLiteral(".jpg"), "JPEG", 85);
        } else if (i < 1084) {
            ok = foto(azar, QSize(1024, 768)).save(base + QStringLiteral(".bmp"), "BMP");
        } else if (i < 1234) {
            ok = escribirGif(foto(azar, QSize(640, 480)), base + QStringLiteral(".gif"));
        } else {
            ok = foto(azar, QSize(1024, 768)).save(base + QStringLiteral(".png"), "PNG");
        }
        if (!ok) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(base));
            return 1;
        }
    }
    return 0;
}

// The yardstick: the least a program can do to make the same thumbnails.
int bucle(const QString &carpeta)
{
    QElapsedTimer reloj;
    reloj.start();
    const QStringList nombres = CarpetaImagenes::Listar(carpeta);
    int hechas = 0;
    for (const QString &n : nombres) {
        QImageReader r(carpeta + QLatin1Char('/') + n);
        const QSize s = r.size();
        if (s.isValid())
            r.setScaledSize(s.scaled(62, 62, Qt::KeepAspectRatio));
        QImage i = r.read();
        if (i.isNull())
            continue;
        if (i.width() > 62 || i.height() > 62)
            i = i.scaled(62, 62, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        hechas += !i.isNull();
    }
    std::printf("loop %lld ms, %d thumbnails, %ld kB peak\n", reloj.elapsed(), hechas, picoKb());
    return 0;
}

int explorador(const QString &carpeta)
{
    QTemporaryDir programa;
    ProgramFolder::setPath(programa.path());
    CarpetaImagenes::GrabarUltimaCarpeta(carpeta);
    frmThumbs w;
    // How long the event loop goes without turning while the folder is listed.
    QElapsedTimer pulso;
    qint64 peor = 0;
    QTimer latido;
    QObject::connect(&latido, &QTimer::timeout, [&] {
        peor = std::max(peor, pulso.restart());
    });
    QSignalSpy fin(&w.listado(), &ListadoMiniaturas::terminado);
    QElapsedTimer reloj;
    reloj.start();
    pulso.start();
    latido.start(5);
    w.show();
    if (!fin.wait(600000)) {
        std::fprintf(stderr, "the listing did not end\n");
        return 1;
    }
    const qint64 ms = reloj.elapsed();
    latido.stop();
    const int hechas = w.findChild<QAbstractItemView *>(QStringLiteral("picThumbs"))->model()->rowCount();
    std::printf("browser %lld ms, %d thumbnails, %ld kB peak, caption \"%s\", longest stall %lld ms\n", ms,
                hechas, picoKb(), qPrintable(w.windowTitle()), peor);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: %s generate|loop|browser FOLDER\n", argv[0]);
        return 2;
    }
    const QString &modo = args.at(1);
    const QString carpeta = QDir(args.at(2)).absolutePath();
    if (modo == QLatin1String("generate"))
        return generar(carpeta);
    if (modo == QLatin1String("loop"))
        return bucle(carpeta);
    if (modo == QLatin1String("browser"))
        return explorador(carpeta);
    std::fprintf(stderr, "unknown mode %s\n", argv[1]);
    return 2;
}
