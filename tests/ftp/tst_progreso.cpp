// The transfer window's figures: numbers laid out by digit patterns, and the running totals, time, speed
// and time left of a batch.
#include "ftp/progreso.h"

#include <QTest>

// patterns checks FormatoNumero alone; figuresOfABatch replays a list of steps on one
// MedidorTransferencia and reads every figure it shows.
class tst_Progreso : public QObject {
    Q_OBJECT
private slots:
    void patterns_data();
    void patterns();
    void figuresOfABatch_data();
    void figuresOfABatch();
};

void tst_Progreso::patterns_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");
    const QString kb = QStringLiteral("### ### ###.##");
    // Each '#' is a digit place and the spaces and point stay, but places left empty print
    // nothing: zero in "### ### ###.##" leaves only the two spaces and the point.
    QTest::newRow("zero keeps the blanks and the point") << 0.0 << kb << "  .";
    // 1023/1024 is 0.999, which rounds to 1.00 at two places; the trailing zeros then vanish,
    // giving "  1.".
    QTest::newRow("1023 bytes as Kb round up to 1") << 1023 / 1024.0 << kb << "  1.";
    QTest::newRow("1023 whole") << 1023.0 << kb << " 1 023.";
    QTest::newRow("1024 bytes are 1 Kb") << 1024 / 1024.0 << kb << "  1.";
    QTest::newRow("no trailing zeros") << 1536 / 1024.0 << kb << "  1.5";
    QTest::newRow("every group filled") << 123456789.256 << kb << "123 456 789.26";
    // 4,882,812,500 has ten digits against nine places, so the extra digit joins the first group.
    QTest::newRow("digits beyond the pattern go first") << 4882812500.0 << kb << "4882 812 500.";
    QTest::newRow("seconds, zero") << 0.0 << "### ###" << " ";
    QTest::newRow("seconds, a half rounds up") << 2.5 << "### ###" << " 3";
    QTest::newRow("seconds, thousands") << 3599.4 << "### ###" << "3 599";
    QTest::newRow("speed, zero") << 0.0 << "#.##" << ".";
    QTest::newRow("speed, below one") << 0.5 << "#.##" << ".5";
    QTest::newRow("speed, rounded") << 1.024 << "#.##" << "1.02";
    QTest::newRow("speed, large") << 98765.4321 << "#.##" << "98765.43";
    QTest::newRow("negative") << -1.5 << "#.##" << "-1.5";
}

void tst_Progreso::patterns()
{
    QFETCH(double, value);
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    QCOMPARE(FormatoNumero(value, pattern), text);
}

void tst_Progreso::figuresOfABatch_data()
{
    // Steps: "file <seconds the previous file took>" or "block <bytes of this file> <ms since it began>".
    QTest::addColumn<qint64>("total");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("measured");
    QTest::addColumn<QString>("moved");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("speed");
    QTest::addColumn<QString>("timeLeft");
    // With no time passed the meter is not measured and speed and time left stay blank. Moved Kb
    // are bytes divided by 1024, so 2048 bytes later show as "2.".
    QTest::newRow("nothing yet") << qint64(3072) << QStringList{"file 0", "block 0 0"} << false << "  . Kb"
                                 << "  3.07 Kb" << "  s" << ". Kbps" << "";
    QTest::newRow("time passed, nothing moved: no time left")
        << qint64(3072) << QStringList{"file 0", "block 0 5"} << true << "  . Kb" << "  3.07 Kb" << "  s"
        << ". Kbps" << "";
    QTest::newRow("a block at 0 ms leaves the speed alone")
        << qint64(3072) << QStringList{"file 0", "block 1024 0"} << false << "  1. Kb" << "  2.07 Kb" << "  s"
        << ". Kbps" << "";
    QTest::newRow("first file half way")
        << qint64(3072) << QStringList{"file 0", "block 2048 1000"} << true << "  2. Kb" << "  1.07 Kb"
        << " 1 s" << "1.02 Kbps" << " 1 s";
    // The file step adds the previous file's seconds to the batch: 1 s plus the 500 ms block is
    // 1.5 s, shown as " 2 s" because halves round up.
    QTest::newRow("second file adds to the first and to its time")
        << qint64(3072) << QStringList{"file 0", "block 2048 1000", "file 1", "block 1024 500"} << true
        << "  3. Kb" << "  .07 Kb" << " 2 s" << "1.54 Kbps" << "  s";
    // Totals past the 32-bit range: 1,024,000,000 bytes moved show as 1 000 000 Kb.
    QTest::newRow("five terabytes")
        << qint64(5000000000000) << QStringList{"file 0", "block 1024000000 10000"} << true << "1 000 000. Kb"
        << "4999 000 000. Kb" << " 10 s" << "51200. Kbps" << "97 637 s";
}

void tst_Progreso::figuresOfABatch()
{
    QFETCH(qint64, total);
    QFETCH(QStringList, steps);
    MedidorTransferencia medidor(total);
    for (const QString &step : steps) {
        // Each step is split on spaces: "file" takes one number, "block" two, and any other first
        // word is read as a block.
        const QStringList words = step.split(QLatin1Char(' '));
        if (words.at(0) == QLatin1String("file"))
            medidor.empezarArchivo(words.at(1).toLongLong());
        else
            medidor.bloque(words.at(1).toLongLong(), words.at(2).toLongLong());
    }
    // QTEST compares against the named data column without a QFETCH for it.
    QTEST(medidor.medido(), "measured");
    QTEST(medidor.textoMovidos(), "moved");
    QTEST(medidor.textoFaltan(), "left");
    QTEST(medidor.textoTiempo(), "time");
    QTEST(medidor.textoVelocidad(), "speed");
    QTEST(medidor.textoTiempoRestante(), "timeLeft");
}

QTEST_GUILESS_MAIN(tst_Progreso)
#include "tst_progreso.moc"
