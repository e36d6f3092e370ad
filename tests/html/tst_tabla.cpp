/*
 * Checks ComponerTabla, which turns the table dialog's five field texts into the HTML of an empty
 * table or names the field that failed. A TextoTabla result carries the field to focus, an error
 * text, whether that error is critical, and the built text. ok() holds exactly when no field is
 * named. componer fixes the exact text and the order in which fields are checked. limites checks
 * the largest accepted sizes by counting the lines produced.
 */
#include "html/tabla.h"

#include <QTest>

// The table skeleton from the dialog's field texts: the checks in their order, and the exact text.
class tst_Tabla : public QObject {
    Q_OBJECT
private slots:
    void componer_data();
    void componer();
    void limites_data();
    void limites();
};

namespace {
// One empty cell line. Expected texts and counts in limites are built from it, so its indent and
// CRLF must match the output exactly.
const char *const kCelda = "      <td> </td>\r\n";
}

void tst_Tabla::componer_data()
{
    QTest::addColumn<QString>("filas");
    QTest::addColumn<QString>("columnas");
    QTest::addColumn<QString>("ancho");
    QTest::addColumn<QString>("borde");
    QTest::addColumn<QString>("espacio");
    QTest::addColumn<QString>("campo");   // the field that gets the focus; empty when the text is built
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("critico");
    QTest::addColumn<QString>("texto");

    // A row is an indented tr line, its cells, then a closing tr line, each ending in CRLF.
    const QString fila2 = QStringLiteral("   <tr>\r\n") + kCelda + kCelda + QStringLiteral("   </tr>\r\n");
    // An empty border gives border="1". The width attribute is written with spaces around '=',
    // unlike border.
    QTest::newRow("one row, two cells, width only")
        << "1" << "2" << "80" << "" << "" << "" << "" << false
        << QString("<table border=\"1\" width = \"80\">\r\n" + fila2 + "</table>\r\n");
    // The dialog's cellpadding field comes out as a cellspacing attribute, placed after width.
    QTest::newRow("cellpadding is written as cellspacing, after the width")
        << "2" << "2" << "50" << "0" << "4" << "" << "" << false
        << QString("<table border=\"0\" width = \"50\" cellspacing = \"4\">\r\n" + fila2 + fila2 + "</table>\r\n");
    // Number fields are copied as typed, so "007" keeps its zeros.
    QTest::newRow("border kept as typed, no width")
        << "1" << "1" << "" << "007" << "3" << "" << "" << false
        << QString("<table border=\"007\" cellspacing = \"3\">\r\n   <tr>\r\n") + kCelda + "   </tr>\r\n</table>\r\n";
    // Zero rows or zero columns pass the checks and give a table without rows or rows without
    // cells.
    QTest::newRow("no rows") << "0" << "3" << "" << "" << "" << "" << "" << false
                             << "<table border=\"1\">\r\n</table>\r\n";
    QTest::newRow("rows without cells") << "2" << "0" << "" << "" << "" << "" << "" << false
                                        << "<table border=\"1\">\r\n   <tr>\r\n   </tr>\r\n   <tr>\r\n   </tr>\r\n"
                                           "</table>\r\n";

    // An empty field fails with no message; the result only names the field to focus.
    QTest::newRow("rows empty") << "" << "2" << "" << "" << "" << "txtFilas" << "" << false << "";
    // More than 100 rows gives a critical message, while more than 50 columns gives a non-critical
    // one without a full stop.
    QTest::newRow("rows 101") << "101" << "2" << "" << "" << "" << "txtFilas" << "Only 100 rows maximum." << true
                              << "";
    // Rows are checked first, so an empty column field goes unreported while rows are over the
    // limit.
    QTest::newRow("rows checked before columns") << "101" << "" << "" << "" << "" << "txtFilas"
                                                 << "Only 100 rows maximum." << true << "";
    QTest::newRow("columns empty") << "2" << "" << "" << "" << "" << "txtColumnas" << "" << false << "";
    QTest::newRow("columns 51") << "2" << "51" << "" << "" << "" << "txtColumnas" << "Only 50 columns by row" << false
                                << "";
    QTest::newRow("columns 99999") << "1" << "99999" << "" << "" << "" << "txtColumnas" << "Only 50 columns by row"
                                   << false << "";
    // Width, border and cellpadding must be numbers when given. Each failure names its field with
    // no message, and width is checked before border.
    QTest::newRow("width not a number") << "1" << "1" << "8x" << "" << "" << "txtAncho" << "" << false << "";
    QTest::newRow("border not a number") << "1" << "1" << "8" << "b" << "" << "txtBorde" << "" << false << "";
    QTest::newRow("cellpadding not a number") << "1" << "1" << "8" << "1" << "%" << "txtEspCel" << "" << false << "";
    QTest::newRow("width checked before border") << "1" << "1" << "x" << "y" << "z" << "txtAncho" << "" << false
                                                 << "";
}

void tst_Tabla::componer()
{
    QFETCH(QString, filas);
    QFETCH(QString, columnas);
    QFETCH(QString, ancho);
    QFETCH(QString, borde);
    QFETCH(QString, espacio);
    QFETCH(QString, campo);
    QFETCH(QString, error);
    QFETCH(bool, critico);
    QFETCH(QString, texto);
    const TextoTabla r = ComponerTabla({filas, columnas, ancho, borde, espacio});
    QCOMPARE(r.campo, campo);
    QCOMPARE(r.ok(), campo.isEmpty());
    QCOMPARE(r.error, error);
    QCOMPARE(r.critico, critico);
    QCOMPARE(r.texto, texto);
}

void tst_Tabla::limites_data()
{
    QTest::addColumn<int>("filas");
    QTest::addColumn<int>("columnas");
    QTest::newRow("100 rows") << 100 << 1;
    QTest::newRow("50 columns") << 1 << 50;
    QTest::newRow("both at the limit") << 100 << 50;
}

void tst_Tabla::limites()
{
    QFETCH(int, filas);
    QFETCH(int, columnas);
    // Width, border and cellpadding stay empty, so only the row and column limits are under test.
    const TextoTabla r = ComponerTabla({QString::number(filas), QString::number(columnas), {}, {}, {}});
    QVERIFY(r.ok());
    QVERIFY(r.texto.startsWith(QStringLiteral("<table border=\"1\">\r\n   <tr>\r\n")));
    QVERIFY(r.texto.endsWith(QStringLiteral("   </tr>\r\n</table>\r\n")));
    QCOMPARE(r.texto.count(QStringLiteral("   <tr>\r\n")), filas);
    QCOMPARE(r.texto.count(QStringLiteral("   </tr>\r\n")), filas);
    QCOMPARE(r.texto.count(QString::fromUtf8(kCelda)), filas * columnas);
    // Every line ends in CRLF: two table lines, plus two tr lines and one line per cell for each
    // row. At 100 rows and 50 columns that is 2 + 100 × 52 = 5202.
    QCOMPARE(r.texto.count(QStringLiteral("\r\n")), 2 + filas * (2 + columnas));
}

QTEST_APPLESS_MAIN(tst_Tabla)
#include "tst_tabla.moc"
