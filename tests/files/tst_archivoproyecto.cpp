/*
 * Tests ArchivoProyecto's static EsProyecto, Leer and Escribir on .jsm project files inside a
 * fresh temporary folder. init fills the folder before each test. project writes p.jsm from a text
 * in which %D becomes that folder's path, so entries point at real files. Leer returns a Lectura,
 * whose estado, entradas and entrada (the entry that stopped the read) are checked. Escribir is
 * checked through IniFile, through the file's raw bytes and through Leer.
 */
#include "files/archivoproyecto.h"
#include "support/inifile.h"
#include "support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using Estado = ArchivoProyecto::Lectura::Estado;
// Lets Estado values be a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(Estado)

// Reading and writing project files: what a ".jsm" must hold before any of its files is opened.
class tst_ArchivoProyecto : public QObject {
    Q_OBJECT
private slots:
    void init();
    void reading_data();
    void reading();
    void longEntriesAreReadWhole_data();
    void longEntriesAreReadWhole();
    void writingAShorterListLeavesTheOldKeys();
    void writingKeepsTheRestOfTheFile();
    void aLineBreakIsNeverStored();
    void anUnwritableFolderSaysWhy();

private:
    // "%D" in text stands for the work folder.
    QString project(const QByteArray &text);
    // Creates an empty file under the temporary folder, making its parent folders first, and
    // returns its absolute path.
    QString touch(const QString &relative);
    // Replaced in init, so each test function starts in a new folder; the old folder is removed
    // along with the old QTemporaryDir.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_ArchivoProyecto::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    touch(QStringLiteral("a.js"));
    touch(QStringLiteral("b.html"));
    touch(QStringLiteral("other/a.js"));
    // A folder with a file-like name, used to show that a folder entry is not taken as a file.
    QDir(m_dir->path()).mkpath(QStringLiteral("folder.js"));
}

QString tst_ArchivoProyecto::touch(const QString &relative)
{
    const QString path = m_dir->filePath(relative);
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    return path;
}

// Always writes the same p.jsm with Truncate, so each call replaces the previous project.
// encodeName gives the folder path as file-system bytes.
QString tst_ArchivoProyecto::project(const QByteArray &text)
{
    const QString path = m_dir->filePath(QStringLiteral("p.jsm"));
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(QByteArray(text).replace("%D", QFile::encodeName(m_dir->path())));
    return path;
}

// entries and missing are relative and are made absolute in reading; missing is empty when Leer
// stopped on no entry.
void tst_ArchivoProyecto::reading_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("isProject");
    QTest::addColumn<Estado>("estado");
    QTest::addColumn<QStringList>("entries");   // relative to the work folder
    QTest::addColumn<QString>("missing");
    const QByteArray two = "[proyecto]\r\nnum=2\r\nfile1=%D/a.js\r\nfile2=%D/b.html\r\n";
    QTest::newRow("two entries") << two << true << Estado::Ok << QStringList{"a.js", "b.html"} << "";
    QTest::newRow("names match ignoring case, LF breaks")
        << QByteArray("[PROYECTO]\nNUM=1\nFILE1=%D/b.html\n") << true << Estado::Ok << QStringList{"b.html"} << "";
    QTest::newRow("no entries") << QByteArray("[proyecto]\nnum=0\n") << true << Estado::Ok << QStringList{} << "";
    QTest::newRow("duplicates are kept")
        << QByteArray("[proyecto]\nnum=3\nfile1=%D/a.js\nfile2=%D/a.js\nfile3=%D/other/a.js\n") << true << Estado::Ok
        << QStringList{"a.js", "a.js", "other/a.js"} << "";
    // num decides how many fileN keys are read; file2 names no real file but is never looked at.
    QTest::newRow("keys past num are not read")
        << QByteArray("[proyecto]\nnum=1\nfile1=%D/a.js\nfile2=%D/gone.js\n") << true << Estado::Ok
        << QStringList{"a.js"} << "";
    // One missing file fails the whole read: entradas comes back empty rather than with the two
    // files found, and entrada names the missing one.
    QTest::newRow("third entry missing")
        << QByteArray("[proyecto]\nnum=3\nfile1=%D/a.js\nfile2=%D/b.html\nfile3=%D/gone.js\n") << true
        << Estado::NoEncontrada << QStringList{} << "gone.js";
    QTest::newRow("a folder is no file")
        << QByteArray("[proyecto]\nnum=1\nfile1=%D/folder.js\n") << true << Estado::NoEncontrada << QStringList{}
        << "folder.js";
    QTest::newRow("empty entry") << QByteArray("[proyecto]\nnum=2\nfile1=%D/a.js\nfile2=\n") << true
                                 << Estado::EntradaVacia << QStringList{} << "";
    // A huge count still stops at the first absent key, which is reported as an empty entry.
    QTest::newRow("count past the entries")
        << QByteArray("[proyecto]\nnum=99999999\nfile1=%D/a.js\n") << true << Estado::EntradaVacia << QStringList{}
        << "";
    // A count that is not a whole number of zero or more makes Leer reject the file, while
    // EsProyecto still answers true because the section is there.
    QTest::newRow("count abc") << QByteArray("[proyecto]\nnum=abc\nfile1=%D/a.js\n") << true
                               << Estado::NoEsProyecto << QStringList{} << "";
    QTest::newRow("count -1") << QByteArray("[proyecto]\nnum=-1\n") << true << Estado::NoEsProyecto << QStringList{}
                              << "";
    QTest::newRow("count 1.5") << QByteArray("[proyecto]\nnum=1.5\nfile1=%D/a.js\n") << true
                               << Estado::NoEsProyecto << QStringList{} << "";
    // Without a [proyecto] section, both EsProyecto and Leer reject the file.
    QTest::newRow("no section") << QByteArray("[other]\nnum=1\nfile1=%D/a.js\n") << false << Estado::NoEsProyecto
                                << QStringList{} << "";
    QTest::newRow("empty file") << QByteArray() << false << Estado::NoEsProyecto << QStringList{} << "";
    QTest::newRow("binary") << QByteArray("\x7f" "ELF\x02\x01\x00\x00[\xff\xfe]\x00num=\x01\x02", 20) << false
                            << Estado::NoEsProyecto << QStringList{} << "";
}

// EsProyecto and Leer are called on the same file because their answers can differ, as in the bad
// count rows.
void tst_ArchivoProyecto::reading()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, isProject);
    QFETCH(Estado, estado);
    QFETCH(QStringList, entries);
    QFETCH(QString, missing);
    const QString path = project(text);
    QCOMPARE(ArchivoProyecto::EsProyecto(path), isProject);
    const ArchivoProyecto::Lectura lectura = ArchivoProyecto::Leer(path);
    QCOMPARE(lectura.estado, estado);
    for (QString &entry : entries)
        entry = m_dir->filePath(entry);
    QCOMPARE(lectura.entradas, entries);
    QCOMPARE(lectura.entrada, missing.isEmpty() ? QString() : m_dir->filePath(missing));
}

void tst_ArchivoProyecto::longEntriesAreReadWhole_data()
{
    QTest::addColumn<int>("length");
    QTest::newRow("254 characters") << 254;
    QTest::newRow("255 characters") << 255;
    QTest::newRow("a deep node_modules tree") << 900;
}

// Builds a real path of exactly length characters. 100-character folders are added while more than
// 110 characters remain; the file name then fills the rest, less three for ".js". The QVERIFY
// catches a work folder too long for the wanted length.
void tst_ArchivoProyecto::longEntriesAreReadWhole()
{
    QFETCH(int, length);
    // Folders of 100 characters down to the wanted length, then a file name that makes it exact.
    QString relative;
    while (m_dir->path().size() + 1 + relative.size() + 110 < length)
        relative += QString(100, QLatin1Char('d')) + QLatin1Char('/');
    const int rest = length - int(m_dir->path().size()) - 1 - int(relative.size()) - 3;
    QVERIFY(rest > 0 && rest < 200);
    const QString path = touch(relative + QString(rest, QLatin1Char('f')) + QStringLiteral(".js"));
    QCOMPARE(path.size(), length);
    const QString jsm = project("[proyecto]\nnum=1\nfile1=" + path.toUtf8() + "\n");
    const ArchivoProyecto::Lectura lectura = ArchivoProyecto::Leer(jsm);
    QCOMPARE(lectura.estado, Estado::Ok);
    QCOMPARE(lectura.entradas, QStringList{path});

    // The same entry, cut, names no file: the open still stops on it, with its whole path.
    QVERIFY(QFile::remove(path));
    // Leer stops with NoEncontrada and reports the full long path as the entry.
    const ArchivoProyecto::Lectura missing = ArchivoProyecto::Leer(jsm);
    QCOMPARE(missing.estado, Estado::NoEncontrada);
    QCOMPARE(missing.entrada, path);
}

// Three entries are written, then one. num becomes 1, but file3 from the first write stays in the
// file; Leer ignores it because it reads only num keys.
void tst_ArchivoProyecto::writingAShorterListLeavesTheOldKeys()
{
    const QString path = m_dir->filePath(QStringLiteral("p.jsm"));
    const QString a = m_dir->filePath(QStringLiteral("a.js"));
    const QString b = m_dir->filePath(QStringLiteral("b.html"));
    QVERIFY(ArchivoProyecto::Escribir(path, {a, b, a}));
    QVERIFY(ArchivoProyecto::Escribir(path, {b}));
    QCOMPARE(IniFile::read(path, QStringLiteral("proyecto"), QStringLiteral("num")), QStringLiteral("1"));
    QCOMPARE(IniFile::read(path, QStringLiteral("proyecto"), QStringLiteral("file3")), a);
    QCOMPARE(ArchivoProyecto::Leer(path).entradas, QStringList{b});
}

// Escribir sets num in place and adds file1 after the user's own note. It keeps the leading
// comment, the other section and the CR LF line ends.
void tst_ArchivoProyecto::writingKeepsTheRestOfTheFile()
{
    const QString path = project("; made by hand\r\n[proyecto]\r\nnum=0\r\nnote=mine\r\n[other]\r\nx=1\r\n");
    QVERIFY(ArchivoProyecto::Escribir(path, {m_dir->filePath(QStringLiteral("a.js"))}));
    QCOMPARE(readAll(path), QByteArray("; made by hand\r\n[proyecto]\r\nnum=1\r\nnote=mine\r\nfile1=")
                                + QFile::encodeName(m_dir->filePath(QStringLiteral("a.js")))
                                + "\r\n[other]\r\nx=1\r\n");
}

// An entry with a line break fails the whole write. Escribir returns false, sets a non-zero error
// and a text naming that entry, and the file keeps its old bytes; the valid first entry is not
// written either.
void tst_ArchivoProyecto::aLineBreakIsNeverStored()
{
    const QString path = project("[proyecto]\nnum=0\n");
    const QByteArray before = readAll(path);
    int error = 0;
    QString text;
    QVERIFY(!ArchivoProyecto::Escribir(path, {m_dir->filePath(QStringLiteral("a.js")), QStringLiteral("/tmp/two\nlines.js")},
                                       &error, &text));
    QVERIFY(error != 0);
    QVERIFY(text.contains(QStringLiteral("/tmp/two\nlines.js")));
    QCOMPARE(readAll(path), before);
}

// A folder where the owner can read and enter but not write makes creating p.jsm fail with an
// error code and a text. The test skips when the user can write there anyway. Write rights are
// given back at the end so the temporary folder can be removed.
void tst_ArchivoProyecto::anUnwritableFolderSaysWhy()
{
    QDir(m_dir->path()).mkdir(QStringLiteral("locked"));
    const QString folder = m_dir->filePath(QStringLiteral("locked"));
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    if (QFileInfo(folder).isWritable())
        QSKIP("running with rights that write anywhere");
    int error = 0;
    QString text;
    QVERIFY(!ArchivoProyecto::Escribir(folder + QStringLiteral("/p.jsm"), {}, &error, &text));
    QVERIFY(error != 0);
    QVERIFY(!text.isEmpty());
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/p.jsm")));
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QTEST_GUILESS_MAIN(tst_ArchivoProyecto)
#include "tst_archivoproyecto.moc"
