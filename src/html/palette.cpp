/*
 * Reads JASC-PAL palette files into a list of colours or one error message. load checks that the
 * file exists, opens it and reads at most one byte past the size limit. parse then normalises the
 * text and checks the header, version, count and each colour line in turn, stopping at the first
 * failure. readColor and readNumber split and check a colour line, and a failed palette carries
 * only the message made by failed.
 */
#include "html/palette.h"

#include <QFile>

namespace {

// A line quoted in a message is cut short: the file may hold one line of many thousand characters.
QString quoted(QString line)
{
    // A 100-character line shows as its first 40 characters followed by "..." inside quotes.
    constexpr int kShown = 40;
    if (line.size() > kShown)
        line = line.left(kShown) + QStringLiteral("...");
    return QLatin1Char('"') + line + QLatin1Char('"');
}

// Only plain decimal digits count: "+1", " 1" or "1.0" are not palette numbers.
bool readNumber(QStringView token, int max, int &value)
{
    // Four characters at most keeps toInt well within range, so "0255" is accepted and "00255" is
    // not.
    if (token.isEmpty() || token.size() > 4)
        return false;
    for (QChar c : token)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    value = token.toInt();
    return value <= max;
}

bool readColor(const QString &line, PaletteColor &color)
{
    int values[3] = {};
    qsizetype at = 0;
    // Each pass skips spaces, then takes the next run of non-space characters. A missing value is
    // an empty token, which fails.
    for (int &value : values) {
        while (at < line.size() && line.at(at).isSpace())
            ++at;
        const qsizetype start = at;
        while (at < line.size() && !line.at(at).isSpace())
            ++at;
        if (!readNumber(QStringView(line).mid(start, at - start), 255, value))
            return false;
    }
    color.rgb = qRgb(values[0], values[1], values[2]);
    // Whatever follows the third value is the name: "255 128 0  Dark orange" gives the name "Dark
    // orange".
    color.name = line.mid(at).trimmed();
    return true;
}

} // namespace

QString PaletteColor::hex() const
{
    // Each channel is two hex digits padded with zero, and the whole is uppercased: rgb(255, 10,
    // 0) gives "#FF0A00".
    return QStringLiteral("#%1%2%3")
        .arg(qRed(rgb), 2, 16, QLatin1Char('0'))
        .arg(qGreen(rgb), 2, 16, QLatin1Char('0'))
        .arg(qBlue(rgb), 2, 16, QLatin1Char('0'))
        .toUpper();
}

const QStringList &Palette::shippedFiles()
{
    static const QStringList names{
        QStringLiteral("2.pal"),       QStringLiteral("8.pal"),       QStringLiteral("16.pal"),
        QStringLiteral("256c.pal"),    QStringLiteral("256g.pal"),    QStringLiteral("browser.pal"),
        QStringLiteral("default.pal"), QStringLiteral("named.pal"),   QStringLiteral("windows.pal")};
    return names;
}

Palette Palette::failed(const QString &error)
{
    Palette palette;
    palette.m_error = error;
    return palette;
}

Palette Palette::parse(const QByteArray &bytes)
{
    QString text = QString::fromUtf8(bytes);
    // A leading byte order mark would otherwise make the first line differ from "JASC-PAL".
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // CRLF, LF and lone CR line ends all become "\n" before splitting.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = text.split(QLatin1Char('\n'));
    // Trailing blank lines are dropped so that a final line end does not count as an extra colour.
    // A blank line between colours still counts, and it fails readColor.
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();

    if (lines.isEmpty() || lines.at(0).trimmed() != QLatin1String("JASC-PAL"))
        return failed(QStringLiteral("The first line is not \"JASC-PAL\": this is not a palette file."));
    if (lines.size() < 2 || lines.at(1).trimmed() != QLatin1String("0100"))
        return failed(QStringLiteral("Line 2: the version is %1, not \"0100\".")
                          .arg(quoted(lines.value(1).trimmed())));
    int count = 0;
    const QString countText = lines.value(2).trimmed();
    if (!readNumber(countText, kMaxColors, count) || count == 0)
        return failed(QStringLiteral("Line 3: the number of colors %1 is not a number from 1 to %2.")
                          .arg(quoted(countText))
                          .arg(kMaxColors));
    // Every line after the third must be a colour. A count of 3 with four colour lines fails here,
    // before any colour is read.
    const qsizetype held = std::max<qsizetype>(lines.size() - 3, 0);
    if (held != count)
        return failed(QStringLiteral("The palette declares %1 colors but holds %2.").arg(count).arg(held));

    Palette palette;
    palette.m_colors.reserve(count);
    for (qsizetype i = 3; i < lines.size(); ++i) {
        PaletteColor color;
        if (!readColor(lines.at(i), color))
            return failed(QStringLiteral("Line %1: %2 is not three values from 0 to 255.")
                              .arg(i + 1)
                              .arg(quoted(lines.at(i).trimmed())));
        palette.m_colors.append(color);
    }
    return palette;
}

Palette Palette::load(const QString &path)
{
    QFile file(path);
    // Existence is checked apart from opening so that a missing file gets its own message.
    if (!file.exists())
        return failed(QStringLiteral("File not found."));
    if (!file.open(QIODevice::ReadOnly))
        return failed(QStringLiteral("The file cannot be read: ") + file.errorString());
    // A palette is a few kilobytes; anything far larger is not one, and is not read whole.
    const QByteArray bytes = file.read(kMaxBytes + 1);
    // Reading kMaxBytes + 1 bytes is enough to tell that a file is over the limit, whatever its
    // real size.
    if (bytes.size() > kMaxBytes)
        return failed(QStringLiteral("The file is too large to be a palette."));
    return parse(bytes);
}
