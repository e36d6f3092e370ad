/*
 * Tests BuscadorArchivos, a wildcard file search below a folder that runs step by step. paso is
 * called until it returns false; terminado reports the end, encontrados gives the paths found so
 * far, and cancelar stops later steps.
 */
#include "files/buscadorarchivos.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class tst_BuscadorArchivos : public QObject {
    Q_OBJECT
private slots:
    void findsBelowWithoutGoingRound();
    void cancelStops();
};

// The pattern matches mid.JS despite case and leaves out .hidden.js and the css file. The link
// a/b/up points back to the top, and the 100-step limit catches a walk that goes round.
void tst_BuscadorArchivos::findsBelowWithoutGoingRound()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("a/b"));
    for (const char *name : {"top.js", "a/mid.JS", "a/b/deep.js", "a/b/deep.css", "a/.hidden.js"})
        QFile(dir.filePath(name)).open(QIODevice::WriteOnly);
    QVERIFY(QFile::link(dir.path(), dir.filePath("a/b/up")));
    BuscadorArchivos search(dir.path(), "*.js");
    int steps = 0;
    while (search.paso(2))
        QVERIFY(++steps < 100);
    QVERIFY(search.terminado());
    QStringList found = search.encontrados();
    found.sort();
    QCOMPARE(found, (QStringList{dir.filePath("a/b/deep.js"), dir.filePath("a/mid.JS"), dir.filePath("top.js")}));
}

// One paso(10) over fifty files yields ten matches. After cancelar the next paso returns false and
// adds nothing.
void tst_BuscadorArchivos::cancelStops()
{
    QTemporaryDir dir;
    for (int i = 0; i < 50; ++i)
        QFile(dir.filePath(QStringLiteral("f%1.js").arg(i))).open(QIODevice::WriteOnly);
    BuscadorArchivos search(dir.path(), "*.js");
    QVERIFY(search.paso(10));
    QCOMPARE(search.encontrados().size(), 10);
    search.cancelar();
    QVERIFY(!search.paso(10));
    QCOMPARE(search.encontrados().size(), 10);
}

QTEST_GUILESS_MAIN(tst_BuscadorArchivos)
#include "tst_buscadorarchivos.moc"
