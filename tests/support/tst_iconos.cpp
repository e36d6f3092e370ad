/*
 * Tests the program's own pictures for its menu and tool bar keys with icon themes switched off,
 * so every picture must come from the program itself. Pictures are drawn to ARGB32 images and
 * judged by counting clearly opaque pixels, or by comparing images pixel for pixel. Key lookup
 * ignores case and rejects near-misses, and a theme picture is used only for keys that map to a
 * theme name. Disabled and scaled pictures are drawn on demand. withoutTheme runs before the first
 * test and after each one, because one test installs a temporary theme.
 */
#include "support/iconos.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

class tst_Iconos : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void everyKeyDrawsWithoutTheme_data();
    void everyKeyDrawsWithoutTheme();
    void picturesTellKeysApart();
    void ignoresCase_data();
    void ignoresCase();
    void unknownKeyHasNoPicture_data();
    void unknownKeyHasNoPicture();
    void themeFirstWhereItHasTheName();
    void disabledAndScaledPictures();

private:
    static void withoutTheme();
};

namespace {

QImage drawn(const QIcon &icon, int side)
{
    // Converting to one pixel format lets two images be compared directly and read with pixel().
    return icon.pixmap(side, side).toImage().convertToFormat(QImage::Format_ARGB32);
}

// A picture a user can see, not a stray pixel or an empty frame.
int visiblePixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 128;
    return count;
}

} // namespace

void tst_Iconos::withoutTheme()
{
    // As on a machine with no icon theme at all: every picture must then come from the program.
    QIcon::setThemeSearchPaths({});
    QIcon::setFallbackSearchPaths({});
    QIcon::setFallbackThemeName(QString());
    QIcon::setThemeName(QString());
}

void tst_Iconos::initTestCase()
{
    withoutTheme();
}

void tst_Iconos::cleanup()
{
    // Clears any theme a test installed, so the next test again sees only the program's pictures.
    withoutTheme();
}

void tst_Iconos::everyKeyDrawsWithoutTheme_data()
{
    QTest::addColumn<QString>("key");
    // The image lists and the Image column of every menu, then the tool bar buttons; a key is checked
    // where it first appears.
    const QList<QPair<const char *, QStringList>> lists = {
        {"main list", {"OPEN", "EXIT", "NEW", "SAVEALL", "SAVE", "PRINT", "PREVIEW", "CLOSE", "CONFIGPRT", "FTP",
                       "EXPLORER", "EXPJS", "EXPHELP", "SCRIPT", "OPENPRO", "CLOSEPRO", "SAVEPRO", "NEWPRO",
                       "DELPRO", "EXPLORER2", "FILEFIND", "RUNSHELL", "RUNCOMMAND", "CONFIG", "FAVORITOS", "HELP",
                       "HELPSEARCH", "EMAIL", "TIPOFDAY", "BUGREPORT"}},
        {"Edit", {"UNDO", "REDO", "CUT", "COPY", "PASTE"}},
        {"Search", {"SEARCH", "REPLACE", "SEARCHNEXT", "SEARCHPREV", "BRACE", "TOGSTART", "TOGNEXT", "TOGPREV",
                    "TOGCLEAR"}},
        {"Format", {"TOUPPER", "TOLCASE", "CAPITALIZE", "SANLEFT", "SANRIGHT"}},
        {"Insert", {"DATE", "TIME", "FONT", "COLOR", "SCRIPT", "HIPERLINK", "IMAGE", "COMEN"}},
        {"JavaScript", {"ADDFUN", "DELFUN", "SEAFUN", "RUNFUN", "UPDFUN", "IMPORTAR", "EXPORTAR"}},
        {"Html", {"BOLD", "ITALIC", "UNDERLINE", "HEADER", "SIZEFONT", "FORM", "CHECKBOX", "RADIO", "LISTBOX",
                  "COMBOBOX", "TEXTBOX", "PASSWORD", "TEXTAREA", "BOTON", "HIDDEN", "ATTACH", "TABLE", "LISTA", "OL",
                  "UL", "BREAK", "PARRAFO", "HRULER", "LEFT", "CENTER", "RIGHT"}},
        {"Utilities", {"ADVBMP", "ADVCOL"}},
        {"Shell", {"COPY", "DELFUN", "RENAME", "PROPERTY", "UPDFUN", "FILEFIND", "EXPLORER2", "RUNCOMMAND"}},
        {"Help", {"HELP", "HELPSEARCH", "TIPOFDAY", "EMAIL", "BUGREPORT", "HIPERLINK"}},
        {"tbrJava", {"ADDFUN", "DELFUN", "RUNFUN", "SEAFUN", "FULLSCREEN", "UPDFUN"}},
        {"tbrHtml", {"BOLD", "ITALIC", "UNDERLINE", "LEFT", "CENTER", "JUSTIFY", "RIGHT", "FONT", "COLOR", "ADVBMP",
                     "HIPERLINK", "HPREVIEW", "UL", "OL", "TABLE", "ROW", "COLUMNS"}},
        {"tbrForms", {"FORM", "CHECKBOX", "RADIO", "LISTBOX", "COMBOBOX", "TEXTBOX", "PASSWORD", "TEXTAREA", "BOTON",
                      "HIDDEN", "ATTACH", "IMAGE"}},
    };
    // Keys such as COPY or HELP appear in several lists; each is tested once, under the first list
    // where it appears.
    QSet<QString> seen;
    for (const auto &[list, keys] : lists)
        for (const QString &key : keys)
            if (!seen.contains(key)) {
                seen.insert(key);
                QTest::addRow("%s %s", list, qPrintable(key)) << key;
            }
}

void tst_Iconos::everyKeyDrawsWithoutTheme()
{
    QFETCH(QString, key);
    const QIcon icon = icono(key);
    QVERIFY(!icon.isNull());
    // At least 24 of the 256 pixels at 16 px, and 54 of the 576 at 24 px, must be visible: a
    // little under a tenth of each.
    QVERIFY2(visiblePixels(drawn(icon, 16)) >= 24, "blank at 16 px");
    QVERIFY2(visiblePixels(drawn(icon, 24)) >= 54, "blank at 24 px");
    // Every key the menus use must also be listed by imageKeys, which the next test walks.
    QVERIFY(imageKeys().contains(key));
}

void tst_Iconos::picturesTellKeysApart()
{
    // Two keys drawn alike would be two tool bar buttons nobody can tell apart, the usual result of a
    // picture saved under the wrong name.
    const QStringList keys = imageKeys();
    // imageKeys must hold no duplicates, or the pixel check below would flag a key against itself.
    QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());
    QHash<QByteArray, QString> owner;
    for (const QString &key : keys) {
        const QImage image = drawn(icono(key), 16);
        QVERIFY2(visiblePixels(image) > 0, qPrintable(key));
        // All images share size and format, so equal raw bytes mean two pictures that look the
        // same.
        const QByteArray bits(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
        QVERIFY2(!owner.contains(bits), qPrintable(key + " looks like " + owner.value(bits)));
        owner.insert(bits, key);
    }
}

void tst_Iconos::ignoresCase_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("lower") << "open";
    QTest::newRow("capitalised") << "Exit";
    QTest::newRow("mixed, own picture") << "addFun";
    QTest::newRow("mixed with digit") << "Explorer2";
}

void tst_Iconos::ignoresCase()
{
    QFETCH(QString, key);
    const QIcon icon = icono(key);
    QVERIFY(!icon.isNull());
    // Drawn pictures must match those for the upper-case key, so case affects nothing but the
    // lookup.
    QCOMPARE(drawn(icon, 16), drawn(icono(key.toUpper()), 16));
}

void tst_Iconos::unknownKeyHasNoPicture_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("empty") << QString();
    QTest::newRow("not a key") << "NOPE";
    // Keys are not trimmed, so a trailing space makes a different key.
    QTest::newRow("trailing space") << "OPEN ";
    QTest::newRow("file name") << "open.svg";
    // Theme icon names are not keys, even where a key draws with that theme name.
    QTest::newRow("theme name") << "document-open";
}

void tst_Iconos::unknownKeyHasNoPicture()
{
    QFETCH(QString, key);
    QVERIFY(icono(key).isNull());
}

void tst_Iconos::themeFirstWhereItHasTheName()
{
    // The program's own pictures are drawn before a theme exists, for comparison once the theme is
    // removed.
    const QImage ownOpen = drawn(icono("OPEN"), 16);
    const QImage ownSave = drawn(icono("SAVE"), 16);
    const QImage ownAddFun = drawn(icono("ADDFUN"), 16);

    // A theme that draws "document-open" and, to show that our own keys never ask, a function picture
    // under a name an HTML or JavaScript key might have been mapped to.
    QTemporaryDir root;
    // The theme has one fixed 16 px folder of action icons, described by its index.theme file.
    const QString folder = root.filePath("velora-test/16x16/actions");
    QVERIFY(QDir().mkpath(folder));
    QFile index(root.filePath("velora-test/index.theme"));
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=velora-test\nDirectories=16x16/actions\n\n"
                "[16x16/actions]\nSize=16\nType=Fixed\nContext=Actions\n");
    index.close();
    QImage red(16, 16, QImage::Format_ARGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(folder + "/document-open.png"));
    // list-add is drawn too, to show that ADDFUN does not take it.
    QVERIFY(red.save(folder + "/list-add.png"));
    QIcon::setThemeSearchPaths({root.path()});
    QIcon::setThemeName("velora-test");

    // OPEN, in any letter case, takes the theme's red picture because the theme has its name.
    QCOMPARE(drawn(icono("OPEN"), 16).pixel(8, 8), QColor(Qt::red).rgba());
    QCOMPARE(drawn(icono("open"), 16).pixel(8, 8), QColor(Qt::red).rgba());
    // SAVE's theme name is not in this theme, so its own picture remains.
    QCOMPARE(drawn(icono("SAVE"), 16), ownSave);
    QCOMPARE(drawn(icono("ADDFUN"), 16), ownAddFun);

    withoutTheme();
    // With the theme removed, OPEN falls back to the program's own picture.
    QCOMPARE(drawn(icono("OPEN"), 16), ownOpen);
}


void tst_Iconos::disabledAndScaledPictures()
{
    // Pictures are drawn when first shown, for each size and state asked for.
    const QIcon icon = icono(QStringLiteral("SAVE"));
    const QImage normal = drawn(icon, 24);
    const QImage disabled = icon.pixmap(24, 24, QIcon::Disabled).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(disabled.size(), QSize(24, 24));
    QVERIFY(visiblePixels(disabled) > 0);
    QVERIFY2(disabled != normal, "a disabled button must look disabled");
    // At a device pixel ratio of 2, a 40×40 request keeps 40×40 logical size but holds 80×80 real
    // pixels.
    QCOMPARE(icon.pixmap(QSize(40, 40), 2.0).deviceIndependentSize(), QSizeF(40, 40));
    QCOMPARE(icon.pixmap(QSize(40, 40), 2.0).size(), QSize(80, 80));
    // Pictures keep their square shape: fitted into 32×20 they come out 20×20.
    QCOMPARE(icon.actualSize(QSize(32, 20)), QSize(20, 20));
}

QTEST_MAIN(tst_Iconos)
#include "tst_iconos.moc"
