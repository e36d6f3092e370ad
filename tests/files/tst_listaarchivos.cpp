/*
 * Checks ListaArchivos, which reads the entries of a folder that match a pattern into names, sizes
 * and modification times, sorted by name without regard to case. initTestCase fills one shared
 * temporary folder with awkward cases: names that differ only in case, a dotfile, a leading dash,
 * a newline, a long name, a subfolder and three kinds of symbolic link. The data-driven nombres
 * test reads that folder with several patterns. Each test sets the path and pattern before calling
 * leer, which can take a callback that is called during the read and that stops it by returning
 * false. The remaining tests use folders of their own for sizes, pauses, unreadable folders and
 * names that are not UTF-8.
 */
#include "files/listaarchivos.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

class tst_ListaArchivos : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void nombres_data();
    void nombres();
    void sizesAndDatesComeWithTheNames();
    void pausesLetTheCallerStop();
    void unreadableOrMissingFolderListsNothing();
    void oddBytesInNames();

private:
    // Shared by every test that reads the fixed set of names; it is filled once in initTestCase
    // and removed when the test object goes away.
    QTemporaryDir m_dir;
    void file(const QString &name, int size = 0);
};

// Creates or truncates the file and fills it with size bytes of 'x', so a default call leaves an
// empty file; a failed open reports the name it tried.
void tst_ListaArchivos::file(const QString &name, int size)
{
    QFile f(m_dir.filePath(name));
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(name));
    f.write(QByteArray(size, 'x'));
}

void tst_ListaArchivos::initTestCase()
{
    for (const char *name : {"b.js", "A.JS", "a.css", "README", ".hidden.js", "-rf.js", "line\nbreak.js", "Zeta.Js"})
        file(QString::fromUtf8(name));
    file(QString(251, u'n') + ".js");   // a name of 255 bytes, the most a folder entry holds
    QVERIFY(QDir(m_dir.path()).mkdir("folder.js"));
    // link.js points to a real file, broken.js to nothing and loop.js to the folder itself; of the
    // three only link.js is expected in any listing.
    QVERIFY(QFile::link(m_dir.filePath("b.js"), m_dir.filePath("link.js")));
    QVERIFY(QFile::link(m_dir.filePath("missing"), m_dir.filePath("broken.js")));
    QVERIFY(QFile::link(m_dir.path(), m_dir.filePath("loop.js")));
}

void tst_ListaArchivos::nombres_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("names");
    const QString longName = QString(251, u'n') + ".js";
    // The order ignores case, so "a.css" comes before "A.JS" and "line\nbreak.js" before "link.js"
    // because 'e' sorts before 'k'; the dotfile, folder.js, broken.js and loop.js are absent.
    QTest::newRow("*.* is every file, folders and links to them left out")
        << "*.*"
        << QStringList{"-rf.js", "a.css", "A.JS", "b.js", "line\nbreak.js", "link.js", longName, "README", "Zeta.Js"};
    QTest::newRow("extension ignoring case, by name ignoring case")
        << "*.js" << QStringList{"-rf.js", "A.JS", "b.js", "line\nbreak.js", "link.js", longName, "Zeta.Js"};
    QTest::newRow("two patterns") << "*.css;readme" << QStringList{"a.css", "README"};
    // A dotfile is listed only when the pattern names it exactly; it is missing from the "*.*" and
    // "*.js" rows.
    QTest::newRow("dotfile asked by name") << ".hidden.js" << QStringList{".hidden.js"};
    QTest::newRow("nothing matches") << "*.php" << QStringList{};
}

void tst_ListaArchivos::nombres()
{
    QFETCH(QString, pattern);
    QFETCH(QStringList, names);
    ListaArchivos list;
    list.setPath(m_dir.path());
    list.setPattern(pattern);
    QVERIFY(list.leer());
    QCOMPARE(list.nombres(), names);
    // A fresh read leaves nothing selected.
    QCOMPARE(list.indice(), -1);
}

void tst_ListaArchivos::sizesAndDatesComeWithTheNames()
{
    QTemporaryDir dir;
    QFile f(dir.filePath("x.txt"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(2560, 'x'));
    f.close();
    // A fixed modification time, so the test can compare the stored date exactly instead of
    // approximately.
    const QDateTime when(QDate(2024, 2, 29), QTime(13, 45, 10));
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(when, QFileDevice::FileModificationTime));
    f.close();
    ListaArchivos list;
    list.setPath(dir.path());
    QVERIFY(list.leer());
    QCOMPARE(list.count(), 1);
    // tamano holds the raw byte count, not the rounded text that is shown to the user.
    QCOMPARE(list.entradas().at(0).tamano, 2560);
    QCOMPARE(list.entradas().at(0).fecha, when);
    list.setIndice(0);
    QCOMPARE(list.seleccionado(), "x.txt");
    // An index past the single entry does not keep the old selection of 0; it clears it to -1.
    list.setIndice(5);
    QCOMPARE(list.indice(), -1);
}

void tst_ListaArchivos::pausesLetTheCallerStop()
{
    QTemporaryDir dir;
    // Enough files to make leer pause at least twice before it finishes.
    const int files = ListaArchivos::kPaso * 2 + 10;
    for (int i = 0; i < files; ++i)
        QFile(dir.filePath(QString::number(i))).open(QIODevice::WriteOnly);
    ListaArchivos list;
    list.setPath(dir.path());
    int pauses = 0;
    QVERIFY(list.leer([&] { ++pauses; return true; }));
    QVERIFY(pauses >= 2);
    QCOMPARE(list.count(), files);
    QCOMPARE(list.nombres().first(), "0");
    // Names are sorted as text, not as numbers, so "999" comes after names such as "1000" that
    // begin with a lower digit.
    QCOMPARE(list.nombres().last(), "999");
    pauses = 0;
    // The callback returns true on its first call (pauses becomes 1) and false on its second
    // (pauses becomes 2), so leer gives up, returns false and leaves the list empty.
    QVERIFY(!list.leer([&] { return ++pauses < 2; }));
    QCOMPARE(list.count(), 0);
}

void tst_ListaArchivos::unreadableOrMissingFolderListsNothing()
{
    ListaArchivos list;
    list.setPath(m_dir.filePath("no-such-folder"));
    // A missing folder and an empty path both count as a successful read that finds nothing.
    QVERIFY(list.leer());
    QCOMPARE(list.count(), 0);
    list.setPath(QString());
    QVERIFY(list.leer());
    QCOMPARE(list.count(), 0);
    if (::geteuid() == 0)
        QSKIP("permissions do not stop the superuser");
    QTemporaryDir dir;
    QFile(dir.filePath("secret.js")).open(QIODevice::WriteOnly);
    // A folder that is write-only cannot be listed; leer still returns true, just with no entries.
    QVERIFY(QFile::setPermissions(dir.path(), QFile::WriteOwner));
    list.setPath(dir.path());
    QVERIFY(list.leer());
    QCOMPARE(list.count(), 0);
    // Restores the read and search rights so that QTemporaryDir can delete the folder and its
    // file.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void tst_ListaArchivos::oddBytesInNames()
{
    QTemporaryDir dir;
    // A name that is not UTF-8 could not be handed back to any command by its text: it is left out, and
    // the rest of the folder still lists.
    const QByteArray native = QFile::encodeName(dir.path()) + "/caf\xe9.js";
    FILE *f = ::fopen(native.constData(), "w");
    QVERIFY(f);
    ::fclose(f);
    QFile(dir.filePath("plain.js")).open(QIODevice::WriteOnly);
    ListaArchivos list;
    list.setPath(dir.path());
    list.setPattern("*.js");
    QVERIFY(list.leer());
    QCOMPARE(list.nombres(), QStringList{"plain.js"});
}

QTEST_GUILESS_MAIN(tst_ListaArchivos)
#include "tst_listaarchivos.moc"
