// The FTP manager's windowless rules: the shortened folder label, extensions, server tree keys, the
// selection summary, Save Log names and the folders that may not be removed.
#include "ftp/gestorftp.h"
#include "support/programfolder.h"
#include "support/testsupport.h"

#include <QTest>

// Each slot calls one of GestorFtp's static helpers directly, so no window or connection is built;
// each _data slot gives QTest one row per case and its partner runs once per row.
class tst_GestorFtp : public QObject {
    Q_OBJECT
private slots:
    void etiquetaCarpeta_data();
    void etiquetaCarpeta();
    void extension_data();
    void extension();
    void clavesYMascaras();
    void textoSeleccion_data();
    void textoSeleccion();
    void nombreLog_data();
    void nombreLog();
    void puedeBorrarCarpeta_data();
    void puedeBorrarCarpeta();
};

void tst_GestorFtp::etiquetaCarpeta_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("label");
    // The trailing slash is dropped from every label, and the 30-character limit is counted
    // without it: this row and the next (30 characters) stay whole.
    QTest::newRow("short") << "/home/ana/site/" << "/home/ana/site";
    QTest::newRow("30 characters stay whole") << "/home/ana/abcdefghij/klmnopqrs/" << "/home/ana/abcdefghij/klmnopqrs";
    // At 31 characters the middle names give way to ".." and the last name is kept.
    QTest::newRow("31 characters") << "/home/ana/abcdefghij/klmnopqrst/" << "/home/ana/../klmnopqrst";
    QTest::newRow("long") << "/home/ana/projects/website/styles/" << "/home/ana/projects/../styles";
    QTest::newRow("no trailing slash") << "/home/ana/projects/website/styles" << "/home/ana/projects/../styles";
    // A path with a single name, 37 characters here, is not shortened.
    QTest::newRow("one long name") << "/an-extremely-long-folder-name-indeed/" << "/an-extremely-long-folder-name-indeed";
}

void tst_GestorFtp::etiquetaCarpeta()
{
    QFETCH(QString, folder);
    QFETCH(QString, label);
    QCOMPARE(GestorFtp::EtiquetaCarpeta(folder), label);
}

void tst_GestorFtp::extension_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("extension");
    // The extension is the text after the last dot: "a #1 50%.tar.gz" gives "gz". With no dot the
    // whole name comes back, a final dot gives an empty string, and a leading dot works like any
    // other.
    QTest::newRow("plain") << "page.html" << "html";
    QTest::newRow("last dot") << "a #1 50%.tar.gz" << "gz";
    QTest::newRow("none: the whole name") << "Makefile" << "Makefile";
    QTest::newRow("dot at the end") << "notes." << "";
    QTest::newRow("hidden") << ".profile" << "profile";
}

void tst_GestorFtp::extension()
{
    QFETCH(QString, name);
    QFETCH(QString, extension);
    QCOMPARE(GestorFtp::Extension(name), extension);
}

// The keys here end in "/": ClaveHija appends the name and a slash, ClavePadre drops the last
// name, and the root is its own parent.
void tst_GestorFtp::clavesYMascaras()
{
    QCOMPARE(GestorFtp::ClaveHija(QStringLiteral("/home/ana/"), QStringLiteral("docs")), QStringLiteral("/home/ana/docs/"));
    QCOMPARE(GestorFtp::ClaveHija(QStringLiteral("/"), QStringLiteral("a #1")), QStringLiteral("/a #1/"));
    QCOMPARE(GestorFtp::ClavePadre(QStringLiteral("/docs/img/")), QStringLiteral("/docs/"));
    QCOMPARE(GestorFtp::ClavePadre(QStringLiteral("/docs/")), QStringLiteral("/"));
    QCOMPARE(GestorFtp::ClavePadre(QStringLiteral("/")), QStringLiteral("/"));
    // CambiarMascara swaps only what follows the last slash, so the dot in the folder "a.b" is
    // left alone in the second case.
    QCOMPARE(GestorFtp::CambiarMascara(QStringLiteral("/home/ana/*.*"), QStringLiteral("*.txt")),
             QStringLiteral("/home/ana/*.txt"));
    QCOMPARE(GestorFtp::CambiarMascara(QStringLiteral("/a.b/*.txt"), QStringLiteral("*.*")), QStringLiteral("/a.b/*.*"));
}

void tst_GestorFtp::textoSeleccion_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("nothing") << 0 << qint64(0) << "Local: 0 Files selected, 0 Kb";
    // Bytes are divided by 1000, not 1024: 1536 bytes show as 1.536. 5,000,000,000 bytes, past the
    // 32-bit range, show as 5000000 with no grouping.
    QTest::newRow("thousands, not kibibytes") << 2 << qint64(1536) << "Local: 2 Files selected, 1.536 Kb";
    QTest::newRow("over 4 GiB") << 3 << qint64(5000000000) << "Local: 3 Files selected, 5000000 Kb";
}

void tst_GestorFtp::textoSeleccion()
{
    QFETCH(int, rows);
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(GestorFtp::TextoSeleccion(QStringLiteral("Local: "), rows, bytes, QStringLiteral("Kb")), text);
}

void tst_GestorFtp::nombreLog_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    // Names with a slash, a backslash or two dots in a row anywhere are refused; a single dot is
    // accepted.
    QTest::newRow("plain") << "session 1" << true;
    QTest::newRow("a dot") << "site.example" << true;
    QTest::newRow("slash") << "sub/name" << false;
    QTest::newRow("backslash") << "sub\\name" << false;
    QTest::newRow("up") << ".." << false;
    QTest::newRow("dots inside") << "a..b" << false;
}

void tst_GestorFtp::nombreLog()
{
    QFETCH(QString, name);
    QFETCH(bool, valid);
    QCOMPARE(GestorFtp::NombreLogValido(name), valid);
}

void tst_GestorFtp::puedeBorrarCarpeta_data()
{
    QTest::addColumn<QString>("folder");  // "<program>" stands for the program folder
    QTest::addColumn<int>("answer");
    // The enum answers go into an int column and are compared as ints in puedeBorrarCarpeta.
    const int permitido = int(GestorFtp::BorrarCarpeta::Permitido), raiz = int(GestorFtp::BorrarCarpeta::Raiz),
              protegida = int(GestorFtp::BorrarCarpeta::Protegida);
    QTest::newRow("file system root") << "/" << raiz;
    // "/media/usb/" matches the root "/media/usb" in the check's list, so a trailing slash still
    // counts as that root.
    QTest::newRow("a mounted volume") << "/media/usb/" << raiz;
    QTest::newRow("program folder") << "<program>/" << protegida;
    QTest::newRow("program folder, no slash") << "<program>" << protegida;
    QTest::newRow("log folder") << "<program>/Logon/" << protegida;
    // The path is resolved first: "sub/.." cancels out and the log folder is still recognised.
    QTest::newRow("log folder reached roundabout") << "<program>/sub/../Logon" << protegida;
    // Protection does not reach the folders below Logon.
    QTest::newRow("another folder of the program") << "<program>/Logon/old/" << permitido;
    QTest::newRow("elsewhere") << "/media/usb/site/" << permitido;
}

void tst_GestorFtp::puedeBorrarCarpeta()
{
    QFETCH(QString, folder);
    QFETCH(int, answer);
    ProgramFolderFixture program(false);
    // The program folder is pointed at the fixture's directory, and that same path replaces
    // "<program>" in the row, so the answers hold wherever the fixture lives.
    ProgramFolder::setPath(program.path());
    folder.replace(QStringLiteral("<program>"), program.path());
    // The second argument lists the roots, "/" and "/media/usb".
    QCOMPARE(int(GestorFtp::PuedeBorrarCarpeta(folder, {QStringLiteral("/"), QStringLiteral("/media/usb")})), answer);
}

QTEST_MAIN(tst_GestorFtp)
#include "tst_gestorftp.moc"
