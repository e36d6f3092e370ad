/*
 * Tests CargarFiltros and RecordarFiltro directly on small settings files, without a window. Each
 * case writes its own file, calls the function once, and then compares both the result and the
 * exact bytes left in the file. That shows when a call writes and when it leaves the file alone.
 */
#include "files/filtros.h"

#include "support/inifile.h"
#include "support/testsupport.h"

#include <QTemporaryDir>
#include <QTest>

class tst_Filtros : public QObject {
    Q_OBJECT
private slots:
    void cargar_data();
    void cargar();
    void recordar_data();
    void recordar();

private:
    QTemporaryDir m_dir;
    // Counts the files made so far, giving each case a new file name.
    int m_n = 0;
    QString ini(const QByteArray &bytes);
};

QString tst_Filtros::ini(const QByteArray &bytes)
{
    // Numbered names such as corvet1.ini, corvet2.ini keep the rows of one test from sharing a
    // file.
    const QString path = m_dir.filePath(QStringLiteral("corvet%1.ini").arg(++m_n));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

void tst_Filtros::cargar_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QByteArray>("after");
    // Only a missing section gets the default *.* written; a bad count below leaves the file as it
    // was.
    QTest::newRow("missing section writes the default")
        << QByteArray("[paths]\r\nlastpath=/tmp\r\n") << QStringList{"*.*"}
        << QByteArray("[paths]\r\nlastpath=/tmp\r\n[filtros]\r\nnumero=1\r\nfiltro1=*.*\r\n");
    // Filters come back ordered by their number, not by where the keys sit in the file.
    QTest::newRow("saved ones in number order")
        << QByteArray("[filtros]\r\nnumero=3\r\nfiltro2=*.css\r\nfiltro1=*.*\r\nfiltro3=*.js\r\n")
        << QStringList{"*.*", "*.css", "*.js"}
        << QByteArray("[filtros]\r\nnumero=3\r\nfiltro2=*.css\r\nfiltro1=*.*\r\nfiltro3=*.js\r\n");
    QTest::newRow("beyond the count is not read")
        << QByteArray("[filtros]\r\nnumero=1\r\nfiltro1=*.*\r\nfiltro2=*.js\r\n") << QStringList{"*.*"}
        << QByteArray("[filtros]\r\nnumero=1\r\nfiltro1=*.*\r\nfiltro2=*.js\r\n");
    // A count that is not a number, or a negative one, lists nothing and writes nothing.
    QTest::newRow("count that is no number") << QByteArray("[filtros]\r\nnumero=abc\r\nfiltro1=*.js\r\n")
                                             << QStringList{} << QByteArray("[filtros]\r\nnumero=abc\r\nfiltro1=*.js\r\n");
    QTest::newRow("negative count") << QByteArray("[filtros]\r\nnumero=-1\r\nfiltro1=*.js\r\n") << QStringList{}
                                    << QByteArray("[filtros]\r\nnumero=-1\r\nfiltro1=*.js\r\n");
    // With a huge count, only the keys that exist are listed: filtro1, then filtro7, with no
    // blanks for the gaps.
    QTest::newRow("huge count lists what is there")
        << QByteArray("[filtros]\r\nnumero=99999999\r\nfiltro1=*.*\r\nfiltro7=*.js\r\n") << QStringList{"*.*", "*.js"}
        << QByteArray("[filtros]\r\nnumero=99999999\r\nfiltro1=*.*\r\nfiltro7=*.js\r\n");
}

void tst_Filtros::cargar()
{
    QFETCH(QByteArray, before);
    QFETCH(QStringList, listed);
    QFETCH(QByteArray, after);
    const QString file = ini(before);
    QCOMPARE(CargarFiltros(file), listed);
    QCOMPARE(readAll(file), after);
}

void tst_Filtros::recordar_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<bool>("added");
    QTest::addColumn<QByteArray>("after");
    const QByteArray two("[filtros]\r\nnumero=2\r\nfiltro1=*.*\r\nfiltro2=*.JS\r\n");
    // A new filter is stored under the next number, and numero goes up by one.
    QTest::newRow("new one goes last") << two << "*.css" << true
                                       << QByteArray("[filtros]\r\nnumero=3\r\nfiltro1=*.*\r\nfiltro2=*.JS\r\nfiltro3=*.css\r\n");
    QTest::newRow("kept as typed") << two << "Index*.HTM" << true
                                   << QByteArray("[filtros]\r\nnumero=3\r\nfiltro1=*.*\r\nfiltro2=*.JS\r\nfiltro3=Index*.HTM\r\n");
    // "*.js" matches the saved "*.JS" without regard to case, so it returns false and the file
    // stays byte for byte the same.
    QTest::newRow("same in other case is not saved") << two << "*.js" << false << two;
    QTest::newRow("same exactly is not saved") << two << "*.*" << false << two;
    QTest::newRow("empty count starts at 1") << QByteArray("[filtros]\r\n") << "*.js" << true
                                             << QByteArray("[filtros]\r\nnumero=1\r\nfiltro1=*.js\r\n");
    QTest::newRow("no section at all") << QByteArray() << "*.js" << true
                                       << QByteArray("[filtros]\r\nnumero=1\r\nfiltro1=*.js\r\n");
    // The bad count is treated as zero, so the new filter overwrites the old filtro1.
    QTest::newRow("count that is no number starts again at 1")
        << QByteArray("[filtros]\r\nnumero=abc\r\nfiltro1=*.*\r\n") << "*.js" << true
        << QByteArray("[filtros]\r\nnumero=1\r\nfiltro1=*.js\r\n");
}

void tst_Filtros::recordar()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, filter);
    QFETCH(bool, added);
    QFETCH(QByteArray, after);
    const QString file = ini(before);
    QCOMPARE(RecordarFiltro(file, filter), added);
    QCOMPARE(readAll(file), after);
}

// Neither function needs widgets, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(tst_Filtros)
#include "tst_filtros.moc"
