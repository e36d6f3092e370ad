/*
 * Qt Test cases for CarpetaImagenes's static helpers. Listar picks the picture files out of a
 * folder and sorts them, Titulo builds the browser caption from a count, and GrabarUltimaCarpeta
 * with CarpetaInicial store and recover the folder the browser opens in. That last pair depends on
 * two pieces of process-wide state, the folder set through ProgramFolder::setPath and the current
 * directory, so carpetaInicial changes both and puts them back before it compares. Every case
 * builds its files inside a QTemporaryDir, which is removed when it goes out of scope.
 */
#include "images/carpetaimagenes.h"
#include "support/inifile.h"
#include "support/programfolder.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

// Which files of a folder the browser shows, the caption counting them, and the settings file naming the
// folder it opens in.
class tst_CarpetaImagenes : public QObject {
    Q_OBJECT
private slots:
    void listar();
    void listarCarpetaAusente();
    void titulo_data();
    void titulo();
    void carpetaInicial_data();
    void carpetaInicial();
};

namespace {

// Creates an empty file. On failure QVERIFY returns only from this helper, so the calling test
// keeps running.
void tocar(const QString &path)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
}

} // namespace

// Every extension of the pattern in any case; other files, hidden files and folders are not listed, whatever
// their name.
void tst_CarpetaImagenes::listar()
{
    QTemporaryDir dir;
    // Traps for the filter: a name with a second extension, an extension with an extra letter,
    // hidden names that start with a dot, and two names that differ only in case.
    for (const char *n : {"b.JPG", "a.jpg", "C.Gif", "d.jpeg", "e.bmp", "f.dib", "g.rle", "h.wmf", "i.emf",
                          "j.ico", "k.CUR", "l.png", "m.txt", "n.jpg.txt", "o.jpgx", "B.jpg", ".jpg", ".hidden.gif"})
        tocar(dir.filePath(QString::fromLatin1(n)));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.jpg")));
    // l.png is missing here because PNG is not a listed extension. Names sort without regard to
    // case, so C.Gif comes after b.JPG. Of the two names that differ only in case, B.jpg comes
    // before b.JPG.
    const QStringList esperado = {"a.jpg", "B.jpg", "b.JPG", "C.Gif", "d.jpeg", "e.bmp", "f.dib",
                                  "g.rle", "h.wmf", "i.emf", "j.ico", "k.CUR"};
    QCOMPARE(CarpetaImagenes::Listar(dir.path()), esperado);
    // A trailing separator on the folder gives the same list.
    QCOMPARE(CarpetaImagenes::Listar(dir.path() + QLatin1Char('/')), esperado);
}

void tst_CarpetaImagenes::listarCarpetaAusente()
{
    QTemporaryDir dir;
    // A folder that does not exist and an empty path both give an empty list, not an error.
    QVERIFY(CarpetaImagenes::Listar(dir.filePath(QStringLiteral("missing"))).isEmpty());
    QVERIFY(CarpetaImagenes::Listar(QString()).isEmpty());
}

void tst_CarpetaImagenes::titulo_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<qsizetype>("n");
    QTest::addColumn<QString>("titulo");
    QTest::newRow("none") << "C" << qsizetype(0) << "Image Browser : Images: 0";
    QTest::newRow("three digits") << "C" << qsizetype(999) << "Image Browser : Images: 999";
    QTest::newRow("thousands") << "C" << qsizetype(1234) << "Image Browser : Images: 1,234";
    QTest::newRow("millions") << "C" << qsizetype(1234567) << "Image Browser : Images: 1,234,567";
    // The German and French rows also expect comma grouping, so the caption does not change with
    // the default locale.
    QTest::newRow("german") << "de_DE" << qsizetype(1234) << "Image Browser : Images: 1,234";
    QTest::newRow("french") << "fr_FR" << qsizetype(50000) << "Image Browser : Images: 50,000";
}

void tst_CarpetaImagenes::titulo()
{
    QFETCH(QString, locale);
    QFETCH(qsizetype, n);
    QFETCH(QString, titulo);
    // The old default is restored before the compare, because a failing QCOMPARE returns at once
    // and would leave the changed locale for later rows.
    const QLocale antes;
    QLocale::setDefault(QLocale(locale));
    const QString visto = CarpetaImagenes::Titulo(n);
    QLocale::setDefault(antes);
    QCOMPARE(visto, titulo);
}

void tst_CarpetaImagenes::carpetaInicial_data()
{
    QTest::addColumn<QString>("guardada");   // relative to a temporary folder; "-" writes nothing
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("esperada");
    QTest::newRow("stored folder") << "stored" << "current" << "stored";
    QTest::newRow("stored folder gone") << "gone" << "current" << "current";
    QTest::newRow("nothing stored") << "-" << "current" << "current";
    // Fallback order: the stored folder if it still exists, then the current folder, then the
    // program folder.
    QTest::newRow("current folder gone too") << "gone" << "removed" << "program";
}

void tst_CarpetaImagenes::carpetaInicial()
{
    QFETCH(QString, guardada);
    QFETCH(QString, actual);
    QFETCH(QString, esperada);
    QTemporaryDir dir;
    QDir raiz(dir.path());
    for (const char *n : {"program", "stored", "current", "removed"})
        QVERIFY(raiz.mkdir(QString::fromLatin1(n)));
    // Both globals are saved here and restored before the compare, for the same reason as in
    // titulo.
    const QString antesPrograma = ProgramFolder::path();
    const QString antesActual = QDir::currentPath();
    ProgramFolder::setPath(dir.filePath(QStringLiteral("program")));
    if (guardada != QLatin1String("-"))
        CarpetaImagenes::GrabarUltimaCarpeta(dir.filePath(guardada));
    QVERIFY(QDir::setCurrent(dir.filePath(actual)));
    if (actual == QLatin1String("removed"))
        QVERIFY(raiz.rmdir(actual));
    const QString inicial = CarpetaImagenes::CarpetaInicial();
    QDir::setCurrent(antesActual);
    ProgramFolder::setPath(antesPrograma);
    // Both sides go through canonicalPath so that symbolic links in the temporary path do not
    // cause a mismatch.
    QCOMPARE(QDir(inicial).canonicalPath(), QDir(dir.filePath(esperada)).canonicalPath());
}

QTEST_MAIN(tst_CarpetaImagenes)
#include "tst_carpetaimagenes.moc"
