/*
 * Checks LeerErrores, which reads an ini file. A section gives a count under 'number' and error
 * numbers under 'number1', 'number2' and so on, and each error number's own section holds its
 * description. Rows carry the number, the description and the N of the key they came from. The
 * call answers Ok, CuentaInvalida or SinArchivo. The last test runs it over the shipped error
 * list.
 */
#include "jsfunctions/listaerrores.h"
#include "support/inifile.h"
#include "support/testsupport.h"

#include <QSet>
#include <QTemporaryDir>
#include <QTest>

// Reading the error list: which entries become rows, what a broken file answers, and the shipped list.
class tst_ListaErrores : public QObject {
    Q_OBJECT
private slots:
    void rows_data();
    void rows();
    void tenThousandEntries();
    void countFarBeyondTheEntries();
    void shippedListIsComplete();
};

using Filas = QList<FilaError>;
// Lets the result enum be a test data column.
Q_DECLARE_METATYPE(LecturaErrores)

void tst_ListaErrores::rows_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("section");
    QTest::addColumn<LecturaErrores>("result");
    QTest::addColumn<Filas>("expected");
    const QString gaps = testData(QStringLiteral("errors_gaps.ini"));
    // Empty number, section without description and a repeated number are left out; the count stops
    // the walk before "number9".
    QTest::newRow("gaps") << gaps << "runtime-errors" << LecturaErrores::Ok
                          << Filas{{"5001", "First fault", 1}, {"5005", "Padded fault", 5},
                                   {"5006", "Key spelt in capitals", 6}};
    // A count that is not a number gives CuentaInvalida and no rows.
    QTest::newRow("count not numeric") << gaps << "sintax-errors" << LecturaErrores::CuentaInvalida << Filas{};
    // A missing section answers the same way as a bad count.
    QTest::newRow("section missing") << gaps << "other-errors" << LecturaErrores::CuentaInvalida << Filas{};
    QTest::newRow("file missing") << testData(QStringLiteral("no_such_errors.ini")) << "runtime-errors"
                                  << LecturaErrores::SinArchivo << Filas{};
}

void tst_ListaErrores::rows()
{
    QFETCH(QString, file);
    QFETCH(QString, section);
    QFETCH(LecturaErrores, result);
    QFETCH(Filas, expected);
    // Seeded with a stale row, so each case shows the list is replaced, even when reading fails.
    Filas got{{"stale", "row", 1}};
    QCOMPARE(LeerErrores(file, section, &got), result);
    QCOMPARE(got, expected);
}

void tst_ListaErrores::tenThousandEntries()
{
    QTemporaryDir dir;
    QByteArray text = "[runtime-errors]\nnumber=10000\n";
    QByteArray sections;
    for (int n = 1; n <= 10000; ++n) {
        // Each numberN points to 100000+N, whose section holds 'Fault N'.
        text += "number" + QByteArray::number(n) + "=" + QByteArray::number(100000 + n) + "\n";
        sections += "[" + QByteArray::number(100000 + n) + "]\ndescription=Fault " + QByteArray::number(n) + "\n";
    }
    const QString file = dir.filePath(QStringLiteral("errors.ini"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text + sections);
    f.close();
    Filas rows;
    QCOMPARE(LeerErrores(file, QStringLiteral("runtime-errors"), &rows), LecturaErrores::Ok);
    QCOMPARE(rows.size(), 10000);
    // The last row keeps the key index 10000 as its third field.
    QCOMPARE(rows.last(), (FilaError{"110000", "Fault 10000", 10000}));
}

void tst_ListaErrores::countFarBeyondTheEntries()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("errors.ini"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The count claims two billion entries while only number1 and number2 exist.
    f.write("[sintax-errors]\nnumber=2000000000\nnumber1=7\nnumber2=8\n[7]\ndescription=Seven\n[8]\ndescription=Eight\n");
    f.close();
    Filas rows;
    QCOMPARE(LeerErrores(file, QStringLiteral("sintax-errors"), &rows), LecturaErrores::Ok);
    // Only the two entries present come back, and the call still answers Ok.
    QCOMPARE(rows, (Filas{{"7", "Seven", 1}, {"8", "Eight", 2}}));
}

void tst_ListaErrores::shippedListIsComplete()
{
    // Every entry the shipped file lists is shown, and no number means two errors.
    const QString file = QStringLiteral(VELORA_SHIPPED_DATA "/errors.ini");
    QSet<QString> numbers;
    for (const QString &section : {QStringLiteral("runtime-errors"), QStringLiteral("sintax-errors")}) {
        Filas rows;
        QCOMPARE(LeerErrores(file, section, &rows), LecturaErrores::Ok);
        // The rows equal the section's own count, so no listed entry is dropped.
        QCOMPARE(rows.size(), IniFile::read(file, section, QStringLiteral("number")).toInt());
        for (const FilaError &row : rows) {
            // No error number may appear twice, across both sections.
            QVERIFY2(!numbers.contains(row.numero), qPrintable(row.numero));
            numbers.insert(row.numero);
            // Each description stays below the ini value length limit.
            QVERIFY2(row.descripcion.size() < IniFile::MaxValueLength, qPrintable(row.numero));
        }
    }
}

QTEST_GUILESS_MAIN(tst_ListaErrores)
#include "tst_listaerrores.moc"
