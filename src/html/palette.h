#pragma once

#include <QByteArray>
#include <QList>
#include <QRgb>
#include <QString>
#include <QStringList>

struct PaletteColor {
    QRgb rgb = 0;
    QString name;   // empty when the palette gives the colour no name

    // "#RRGGBB", the form the colour browser returns.
    QString hex() const;
};

// A palette file in the JASC-PAL text form: "JASC-PAL", "0100", the number of colours, then one line per
// colour with its red, green and blue values (0 to 255). A colour line may go on with a name after its
// three values; that is ours, other readers of the format ignore it.
class Palette {
public:
    static constexpr int kMaxColors = 256;
    static constexpr qint64 kMaxBytes = 1024 * 1024;

    // The palettes the program folder ships, in the order start-up checks them and the browser lists them.
    static const QStringList &shippedFiles();

    static Palette parse(const QByteArray &bytes);
    static Palette load(const QString &path);

    // A palette with an error holds no colours.
    bool isValid() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }
    const QList<PaletteColor> &colors() const { return m_colors; }

private:
    static Palette failed(const QString &error);

    QList<PaletteColor> m_colors;
    QString m_error;
};
