/*
 * Checks TextoTamano, which turns a byte count into text: below 1024 it gives whole bytes, and
 * from 1024 up it gives kilobytes rounded half to even, with commas between groups of thousands.
 */
#include "files/textosarchivo.h"

#include <QTest>

class tst_TextosArchivo : public QObject {
    Q_OBJECT
private slots:
    void tamano_data();
    void tamano();
};

void tst_TextosArchivo::tamano_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << qint64(0) << "0 Bytes";
    QTest::newRow("512") << qint64(512) << "512 Bytes";
    QTest::newRow("1023") << qint64(1023) << "1023 Bytes";
    QTest::newRow("1024") << qint64(1024) << "1 Kb";
    // 1535 bytes is just under 1.5 Kb and rounds down to 1; 1536 is exactly 1.5 and rounds to the
    // even 2.
    QTest::newRow("just under a half rounds down") << qint64(1535) << "1 Kb";
    QTest::newRow("1.5 rounds to even 2") << qint64(1536) << "2 Kb";
    // 2560 bytes is exactly 2.5 Kb and rounds to the even 2, not up to 3; 2561 bytes, just over
    // the half, gives 3.
    QTest::newRow("2.5 rounds to even 2") << qint64(2560) << "2 Kb";
    QTest::newRow("just over a half rounds up") << qint64(2561) << "3 Kb";
    QTest::newRow("3.5 rounds to even 4") << qint64(3584) << "4 Kb";
    // 1572864 / 1024 = 1536 Kb, shown with a comma as "1,536".
    QTest::newRow("thousands separator") << qint64(1572864) << "1,536 Kb";
    QTest::newRow("no separator below a thousand") << qint64(999 * 1024) << "999 Kb";
    QTest::newRow("millions") << qint64(1234567) * 1024 << "1,234,567 Kb";
}

void tst_TextosArchivo::tamano()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(TextoTamano(bytes), text);
}

QTEST_GUILESS_MAIN(tst_TextosArchivo)
#include "tst_textosarchivo.moc"
