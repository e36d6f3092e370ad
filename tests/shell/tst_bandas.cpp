/*
 * Checks that the tool band layout round-trips through the bandas section of the fixture's ini
 * file. Each test builds its own frmMain windows. A successful ConsultarCierre writes the section,
 * and building a new window reads it back into row breaks. The restored test feeds hand-written
 * values through a data table and compares the row breaks that result. restoredRowsAreWrittenBack
 * chains both directions to show that a restored row survives the next close.
 */
#include "shell/bandas.h"
#include "shell/barras.h"
#include "shell/frmmain.h"
#include "support/inifile.h"

#include "mainwindowfixture.h"

#include <QTest>
#include <QToolBar>

// The tool band layout: written when the window closes, restored when it starts.
class tst_Bandas : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void writtenAtExit();
    void restored_data();
    void restored();
    void restoredRowsAreWrittenBack();

private:
    QString ini() const { return m_f->ini(); }
    // Reads one key of the bandas section; the tests check a key that is absent with isEmpty.
    QString leer(const QString &key) const { return IniFile::read(ini(), QStringLiteral("bandas"), key); }
    QList<bool> filas(frmMain &w) const;

    std::unique_ptr<MainWindowFixture> m_f;
};

void tst_Bandas::init()
{
    m_f = std::make_unique<MainWindowFixture>(false);
}

void tst_Bandas::cleanup()
{
    m_f.reset();
}

// Lists, in the order bandas() returns the bands, whether each band starts a new tool bar row.
QList<bool> tst_Bandas::filas(frmMain &w) const
{
    QList<bool> breaks;
    for (QToolBar *band : w.barras().bandas())
        breaks << w.toolBarBreak(band);
    return breaks;
}

void tst_Bandas::writtenAtExit()
{
    frmMain w(nullptr, {});
    // Before the first close the key is absent, so the value checked below can only have been
    // written by ConsultarCierre.
    QVERIFY(leer(QStringLiteral("config")).isEmpty());
    QVERIFY(w.ConsultarCierre());
    QCOMPARE(leer(QStringLiteral("config")), QStringLiteral("yes"));
    const QString ancho = leer(QStringLiteral("ancho"));
    QVERIFY2(IniFile::isNumeric(ancho), qPrintable(ancho));
    // The stored height must equal what alturaBandas computes for the live bands.
    QCOMPARE(ancho.toInt(), alturaBandas(w.barras().bandas()));
    QVERIFY(ancho.toInt() >= 22);
    // In the designed layout all five bands share one row and keep positions 1 to 5, and no key
    // exists for a sixth band.
    for (int i = 1; i <= 5; ++i) {
        QCOMPARE(leer(QStringLiteral("newfila%1").arg(i)), QStringLiteral("false"));
        QCOMPARE(leer(QStringLiteral("posicion%1").arg(i)), QString::number(i));
    }
    QVERIFY(leer(QStringLiteral("newfila6")).isEmpty());
}

void tst_Bandas::restored_data()
{
    QTest::addColumn<QString>("config");
    QTest::addColumn<QString>("ancho");
    QTest::addColumn<QStringList>("newfila");     // newfila1..5; the position keys are "1".."5" unless "posicion" says
    QTest::addColumn<QString>("posicion3");
    QTest::addColumn<QList<bool>>("breaks");
    // The expected result whenever the saved layout is rejected or a flag does not count: no band
    // starts a row.
    const QList<bool> designed{false, false, false, false, false};
    const QStringList third{"false", "false", "true", "false", "false"};
    QTest::newRow("band 3 on a new row") << "yes" << "44" << third << "3" << QList<bool>{false, false, true, false, false};
    // "-1" and "TRUE" both count as breaks, so bands 2 and 4 start rows.
    QTest::newRow("-1 and any case") << "yes" << "66" << QStringList{"false", "-1", "false", "TRUE", "false"} << "3"
                                     << QList<bool>{false, true, false, true, false};
    QTest::newRow("band 1 never breaks") << "yes" << "44" << QStringList{"true", "false", "false", "false", "false"}
                                         << "3" << designed;
    // Only true in any case and -1 count as breaks, so "yes", "1", "0" and "" leave every band on
    // the first row.
    QTest::newRow("other words are false") << "yes" << "44" << QStringList{"false", "yes", "1", "0", ""} << "3"
                                           << designed;
    // In these rows newfila3 still says true, yet the whole saved layout is ignored: a non-numeric
    // position or height, a missing config key, or "Yes", which does not match the lower-case
    // "yes".
    QTest::newRow("position not a number") << "yes" << "44" << third << "x" << designed;
    QTest::newRow("ancho abc") << "yes" << "abc" << third << "3" << designed;
    QTest::newRow("no config") << "" << "44" << third << "3" << designed;
    QTest::newRow("config not yes") << "Yes" << "44" << third << "3" << designed;
}

void tst_Bandas::restored()
{
    QFETCH(QString, config);
    QFETCH(QString, ancho);
    QFETCH(QStringList, newfila);
    QFETCH(QString, posicion3);
    QFETCH(QList<bool>, breaks);
    QList<QPair<QString, QString>> values{{QStringLiteral("ancho"), ancho}};
    // When config is empty the key is left out entirely rather than written blank.
    if (!config.isEmpty())
        values.append({QStringLiteral("config"), config});
    for (int i = 1; i <= 5; ++i) {
        values.append({QStringLiteral("newfila%1").arg(i), newfila[i - 1]});
        values.append({QStringLiteral("posicion%1").arg(i), i == 3 ? posicion3 : QString::number(i)});
    }
    // The values must be on disk before the window is built, because the window reads them while
    // it is created.
    QVERIFY(IniFile::writeValues(ini(), QStringLiteral("bandas"), values));
    frmMain w(nullptr, {});
    QCOMPARE(filas(w), breaks);
}

void tst_Bandas::restoredRowsAreWrittenBack()
{
    // The first window is closed with the designed layout, which records the height of a single
    // row as the baseline.
    int oneRow = 0;
    {
        frmMain designed(nullptr, {});
        QVERIFY(designed.ConsultarCierre());
        oneRow = leer(QStringLiteral("ancho")).toInt();
    }
    // Only newfila4 changes; config and the other keys remain from the first close.
    IniFile::write(ini(), QStringLiteral("bandas"), QStringLiteral("newfila4"), QStringLiteral("true"));
    frmMain w(nullptr, {});
    QVERIFY(w.ConsultarCierre());
    QCOMPARE(leer(QStringLiteral("newfila4")), QStringLiteral("true"));
    QCOMPARE(leer(QStringLiteral("newfila5")), QStringLiteral("false"));
    // Band 4 opens the second row and band 5 follows it there: the positions keep the band order and
    // the area is two rows high.
    QCOMPARE(leer(QStringLiteral("posicion4")), QStringLiteral("4"));
    QCOMPARE(leer(QStringLiteral("posicion5")), QStringLiteral("5"));
    QVERIFY(leer(QStringLiteral("ancho")).toInt() > oneRow);
}

QTEST_MAIN(tst_Bandas)
#include "tst_bandas.moc"

