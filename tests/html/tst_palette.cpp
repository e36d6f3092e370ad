/*
 * Checks how Palette reads JASC-PAL colour files. Such a file has a header line, the version 0100,
 * a colour count from 1 to 256, then one "red green blue [name]" line per colour. Palette::load
 * reads a file from disk and Palette::parse reads bytes; isValid, error and colors of the returned
 * Palette give the outcome. The tests cover the palettes Palette::shippedFiles lists, accepted
 * differences in line ends, encoding and spacing, each rejection message with its line number, and
 * files that cannot be read at all. A rejected palette is expected to carry no colours.
 */
#include "html/palette.h"

#include "support/testsupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// Palette files as the colour browser reads them: the shipped ones, and the ways a file can be broken.
class tst_Palette : public QObject {
    Q_OBJECT
private slots:
    void shippedPalettes_data();
    void shippedPalettes();
    void wellFormedVariants_data();
    void wellFormedVariants();
    void malformed_data();
    void malformed();
    void filesThatCannotBeRead();
};

namespace {
// Builds count copies of line, each ending in CRLF, for long colour lists.
QByteArray lines(int count, const QByteArray &line)
{
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out += line + "\r\n";
    return out;
}
} // namespace

void tst_Palette::shippedPalettes_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("firstName");
    QTest::addColumn<QString>("lastName");
    // Only named.pal carries names; the other shipped palettes are expected to start black and end
    // white with empty names.
    QTest::newRow("2") << "2.pal" << 2 << "#000000" << "#FFFFFF" << "" << "";
    QTest::newRow("8") << "8.pal" << 8 << "#000000" << "#FFFFFF" << "" << "";
    QTest::newRow("16") << "16.pal" << 16 << "#000000" << "#FFFFFF" << "" << "";
    QTest::newRow("256c") << "256c.pal" << 256 << "#000000" << "#FFFFFF" << "" << "";
    QTest::newRow("256g") << "256g.pal" << 256 << "#000000" << "#FFFFFF" << "" << "";
    QTest::newRow("browser") << "browser.pal" << 216 << "#000000" << "#FFFFFF" << "" << "";
    QTest::newRow("default") << "default.pal" << 48 << "#000000" << "#FFFFFF" << "" << "";
    QTest::newRow("named") << "named.pal" << 148 << "#F0F8FF" << "#9ACD32" << "aliceblue" << "yellowgreen";
    QTest::newRow("windows") << "windows.pal" << 20 << "#000000" << "#FFFFFF" << "" << "";
}

void tst_Palette::shippedPalettes()
{
    QFETCH(QString, file);
    QFETCH(int, count);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, firstName);
    QFETCH(QString, lastName);
    // The file must be one that Palette::shippedFiles lists, and it is loaded from the folder
    // given by VELORA_SHIPPED_DATA.
    QVERIFY(Palette::shippedFiles().contains(file));
    const Palette palette = Palette::load(QDir(QStringLiteral(VELORA_SHIPPED_DATA)).filePath(file));
    // On failure the palette's own error text is printed.
    QVERIFY2(palette.isValid(), qPrintable(palette.error()));
    QCOMPARE(palette.colors().size(), count);
    QCOMPARE(palette.colors().first().hex(), first);
    QCOMPARE(palette.colors().last().hex(), last);
    QCOMPARE(palette.colors().first().name, firstName);
    QCOMPARE(palette.colors().last().name, lastName);
}

void tst_Palette::wellFormedVariants_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("colors");   // "#RRGGBB name"
    // Lines may end in LF, CR or CRLF, and the last colour line needs no break.
    QTest::newRow("LF breaks, no final break") << QByteArray("JASC-PAL\n0100\n2\n255 0 0\n0 128 255")
                                               << QStringList{"#FF0000 ", "#0080FF "};
    QTest::newRow("CR breaks") << QByteArray("JASC-PAL\r0100\r1\r1 2 3\r") << QStringList{"#010203 "};
    // The UTF-8 byte order mark before the header is skipped, and blank or space-only lines after
    // the last colour are ignored.
    QTest::newRow("BOM and blank lines at the end")
        << QByteArray("\xEF\xBB\xBFJASC-PAL\r\n0100\r\n1\r\n10 11 12\r\n\r\n  \r\n") << QStringList{"#0A0B0C "};
    // Tabs separate values as well as spaces. The name is the rest of the line with outer blanks
    // trimmed, so "   dark red " becomes "dark red".
    QTest::newRow("names with blanks, tabs between values")
        << QByteArray("JASC-PAL\r\n0100\r\n2\r\n139\t0\t0   dark red \r\n0 0 0\r\n")
        << QStringList{"#8B0000 dark red", "#000000 "};
    // Names are read as UTF-8 text.
    QTest::newRow("UTF-8 name") << QByteArray("JASC-PAL\n0100\n1\n255 255 255 bl\xC3\xA4nk\n")
                                << QStringList{QStringLiteral("#FFFFFF bl\u00E4nk")};
    // A count of 256, the top of the accepted range, parses in full.
    QTest::newRow("the largest palette") << QByteArray("JASC-PAL\r\n0100\r\n256\r\n" + lines(256, "0 0 0"))
                                         << QStringList(256, QStringLiteral("#000000 "));
}

void tst_Palette::wellFormedVariants()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, colors);
    const Palette palette = Palette::parse(bytes);
    QVERIFY2(palette.isValid(), qPrintable(palette.error()));
    QStringList shown;
    for (const PaletteColor &color : palette.colors())
        shown << color.hex() + QLatin1Char(' ') + color.name;
    QCOMPARE(shown, colors);
}

void tst_Palette::malformed_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");
    // head is a valid header and version, so every row built on it fails at the count or at a
    // colour line.
    const QByteArray head = "JASC-PAL\r\n0100\r\n";
    // Empty input, a missing header or another palette format all fail on the first line with the
    // same message.
    QTest::newRow("empty file") << QByteArray()
                                << "The first line is not \"JASC-PAL\": this is not a palette file.";
    QTest::newRow("no header") << QByteArray("2\r\n0 0 0\r\n255 255 255\r\n")
                               << "The first line is not \"JASC-PAL\": this is not a palette file.";
    QTest::newRow("another format") << QByteArray("GIMP Palette\nName: x\n0 0 0\tblack\n")
                                    << "The first line is not \"JASC-PAL\": this is not a palette file.";
    QTest::newRow("header only") << QByteArray("JASC-PAL\r\n") << "Line 2: the version is \"\", not \"0100\".";
    QTest::newRow("unknown version") << QByteArray("JASC-PAL\r\n0200\r\n1\r\n0 0 0\r\n")
                                     << "Line 2: the version is \"0200\", not \"0100\".";
    QTest::newRow("no count") << head << "Line 3: the number of colors \"\" is not a number from 1 to 256.";
    QTest::newRow("count not a number") << QByteArray(head + "sixteen\r\n0 0 0\r\n")
                                        << "Line 3: the number of colors \"sixteen\" is not a number from 1 to 256.";
    QTest::newRow("count zero") << QByteArray(head + "0\r\n")
                                << "Line 3: the number of colors \"0\" is not a number from 1 to 256.";
    QTest::newRow("10,000 entries") << QByteArray(head + "10000\r\n" + lines(10000, "1 2 3"))
                                    << "Line 3: the number of colors \"10000\" is not a number from 1 to 256.";
    // With a count in range, the mismatch message gives the number of colour lines actually found,
    // here 10000 against 16.
    QTest::newRow("10,000 entries under a small count") << QByteArray(head + "16\r\n" + lines(10000, "1 2 3"))
                                                        << "The palette declares 16 colors but holds 10000.";
    QTest::newRow("fewer colors than the count") << QByteArray(head + "3\r\n0 0 0\r\n1 1 1\r\n")
                                                 << "The palette declares 3 colors but holds 2.";
    QTest::newRow("more colors than the count") << QByteArray(head + "1\r\n0 0 0\r\n1 1 1\r\n")
                                                << "The palette declares 1 colors but holds 2.";
    QTest::newRow("value over 255") << QByteArray(head + "2\r\n0 0 0\r\n255 256 0\r\n")
                                    << "Line 5: \"255 256 0\" is not three values from 0 to 255.";
    QTest::newRow("negative value") << QByteArray(head + "1\r\n-1 0 0\r\n")
                                    << "Line 4: \"-1 0 0\" is not three values from 0 to 255.";
    QTest::newRow("two values") << QByteArray(head + "1\r\n12 34\r\n")
                                << "Line 4: \"12 34\" is not three values from 0 to 255.";
    QTest::newRow("a name in place of a value") << QByteArray(head + "1\r\n12 34 red\r\n")
                                                << "Line 4: \"12 34 red\" is not three values from 0 to 255.";
    // A blank line among the colours is reported as a bad colour line; it is not skipped as
    // trailing blank lines are.
    QTest::newRow("blank line among the colors") << QByteArray(head + "2\r\n\r\n0 0 0\r\n")
                                                 << "Line 4: \"\" is not three values from 0 to 255.";
    // The offending line is quoted up to 40 characters followed by "...", so the 10000 '9's show
    // as 40.
    QTest::newRow("long line is cut in the message")
        << QByteArray(head + "1\r\n" + QByteArray(10000, '9') + "\r\n")
        << "Line 4: \"" + QString(40, QLatin1Char('9')) + "...\" is not three values from 0 to 255.";
}

void tst_Palette::malformed()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    const Palette palette = Palette::parse(bytes);
    QVERIFY(!palette.isValid());
    QCOMPARE(palette.error(), error);
    // A rejected palette keeps no part of the colours read before the error.
    QVERIFY(palette.colors().isEmpty());
}

void tst_Palette::filesThatCannotBeRead()
{
    QTemporaryDir dir;
    const Palette missing = Palette::load(dir.filePath(QStringLiteral("2.pal")));
    QCOMPARE(missing.error(), QStringLiteral("File not found."));

    QFile big(dir.filePath(QStringLiteral("big.pal")));
    QVERIFY(big.open(QIODevice::WriteOnly));
    big.write("JASC-PAL\r\n0100\r\n1\r\n0 0 0\r\n");
    // The header and one colour come first, so the kMaxBytes spaces after them put the file over
    // the limit even though it begins as a valid palette.
    big.write(QByteArray(Palette::kMaxBytes, ' '));
    big.close();
    QCOMPARE(Palette::load(big.fileName()).error(), QStringLiteral("The file is too large to be a palette."));

    // Loading a folder path must fail with no colours; this test does not fix its message.
    const Palette folder = Palette::load(dir.path());
    QVERIFY(!folder.isValid());
    QVERIFY(folder.colors().isEmpty());
}

QTEST_GUILESS_MAIN(tst_Palette)
#include "tst_palette.moc"
