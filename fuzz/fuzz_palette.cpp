// Palette files come from anywhere a user finds one. Whatever the bytes: a palette either holds 1 to 256
// colours and no error, or an error and no colours; reading the file and reading its bytes agree; and the
// colours written back in the format read again as the same colours with the same names.
#include "fuzzcomun.h"

#include "html/palette.h"

namespace {

QByteArray written(const QList<PaletteColor> &colors)
{
    QByteArray out = "JASC-PAL\r\n0100\r\n" + QByteArray::number(colors.size()) + "\r\n";
    for (const PaletteColor &c : colors) {
        out += QByteArray::number(qRed(c.rgb)) + ' ' + QByteArray::number(qGreen(c.rgb)) + ' '
               + QByteArray::number(qBlue(c.rgb));
        if (!c.name.isEmpty())
            out += ' ' + c.name.toUtf8();
        out += "\r\n";
    }
    return out;
}

QString describe(const Palette &p)
{
    QStringList parts{p.error()};
    for (const PaletteColor &c : p.colors())
        parts << c.hex() + u' ' + c.name;
    return parts.join(u'|');
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = fuzz::bytes(data, size);
    const Palette parsed = Palette::parse(input);
    if (parsed.isValid())
        FUZZ_CHECK(!parsed.colors().isEmpty() && parsed.colors().size() <= Palette::kMaxColors,
                   QStringLiteral("a valid palette with %1 colours").arg(parsed.colors().size()));
    else
        FUZZ_CHECK(parsed.colors().isEmpty(), QStringLiteral("a palette with an error keeps colours"));

    const Palette loaded = Palette::load(fuzz::writeInput(QStringLiteral("colors.pal"), input));
    FUZZ_CHECK(describe(loaded) == describe(parsed),
               QStringLiteral("the file reads as %1, its bytes as %2").arg(describe(loaded), describe(parsed)));

    for (const PaletteColor &c : parsed.colors()) {
        const QString hex = c.hex();
        FUZZ_CHECK(hex.size() == 7 && hex.startsWith(u'#') && hex == hex.toUpper(), QStringLiteral("hex ") + hex);
        FUZZ_CHECK(c.name == c.name.trimmed(), QStringLiteral("a name with blanks around it: \"%1\"").arg(c.name));
    }
    if (parsed.isValid()) {
        const Palette again = Palette::parse(written(parsed.colors()));
        FUZZ_CHECK(describe(again) == describe(parsed),
                   QStringLiteral("written back, %1 reads as %2").arg(describe(parsed), describe(again)));
    }
    return 0;
}
