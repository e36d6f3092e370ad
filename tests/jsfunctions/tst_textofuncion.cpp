/*
 * Tests the Function Wizard's text builders: InformacionParametros turns the comments for the
 * parameters into one block, and GenerarFuncion lays out a whole function from a FuncionNueva.
 * generado puts the output of InformacionParametros into the FuncionNueva, so the two are checked
 * chained, and compares UTF-8 bytes so that every CR and LF shows.
 */
#include "jsfunctions/textofuncion.h"

#include <QTest>

// The text the Function Wizard appends: fixed lines with CR LF, the comment and description blocks cut
// so that their own line feeds (and the lone CR of the comments) break them into lines.
class tst_TextoFuncion : public QObject {
    Q_OBJECT
private slots:
    void informacionParametros_data();
    void informacionParametros();
    void generado_data();
    void generado();
};

void tst_TextoFuncion::informacionParametros_data()
{
    QTest::addColumn<QStringList>("comentarios");
    QTest::addColumn<QString>("info");
    // Comments are joined with CR LF and the block ends in a lone CR; no comments give an empty
    // string, while one empty comment still gives the CR.
    QTest::newRow("no rows") << QStringList{} << QString();
    QTest::newRow("one") << QStringList{"first value"} << QStringLiteral("first value\r");
    QTest::newRow("two") << QStringList{"first value", "second value"} << QStringLiteral("first value\r\nsecond value\r");
    QTest::newRow("one without comment") << QStringList{""} << QStringLiteral("\r");
}

void tst_TextoFuncion::informacionParametros()
{
    QFETCH(QStringList, comentarios);
    QFETCH(QString, info);
    QCOMPARE(InformacionParametros(comentarios), info);
}

void tst_TextoFuncion::generado_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("parametros");
    QTest::addColumn<QStringList>("comentarios");
    QTest::addColumn<QString>("autor");
    QTest::addColumn<QString>("descripcion");
    QTest::addColumn<QString>("retorno");
    QTest::addColumn<QByteArray>("texto");

    // Lines come in a fixed order: empty line, header, brace, empty line, parameter block, author,
    // description, return, brace, empty line; blocks for missing fields are left out, as 'name
    // alone' shows.
    QTest::newRow("every part")
        << "suma" << "a,b" << QStringList{"first value", "second value"} << "Ana" << "Adds two numbers" << "a+b"
        << QByteArray("\r\n"
                      "function suma(a,b)\r\n"
                      "{\r\n"
                      "\r\n"
                      "   //Parameters Info :\r\n"
                      "   //------------------------\r\n"
                      "   /*   first value   \nsecond value\r   */\r\n"
                      "   // Autor : Ana\r\n"
                      "   // ------- \r\n"
                      "   //Description : \r\n"
                      "   /*\r\n"
                      "   Adds two numbers   */\r\n"
                      "   return   a+b\r\n"
                      "}\r\n"
                      "\r\n");
    QTest::newRow("name alone") << "init" << "" << QStringList{} << "" << "" << ""
                                << QByteArray("\r\nfunction init()\r\n{\r\n\r\n}\r\n\r\n");
    // Each break inside the description comes out as three blanks and a bare LF: 'line one\r\nline
    // two' gives 'line one   \nline two'.
    QTest::newRow("description of two lines")
        << "f" << "" << QStringList{} << "" << "line one\r\nline two" << ""
        << QByteArray("\r\nfunction f()\r\n{\r\n\r\n   //Description : \r\n   /*\r\n   line one   \nline two   */\r\n}\r\n\r\n");
    // Fields stop at the first empty one, so a description opening with a blank line shows nothing.
    QTest::newRow("description opening with a break")
        << "f" << "" << QStringList{} << "" << "\r\nlater" << ""
        << QByteArray("\r\nfunction f()\r\n{\r\n\r\n   //Description : \r\n   /*\r\n   */\r\n}\r\n\r\n");
    // One empty comment leaves a lone CR between the block's markers.
    QTest::newRow("parameter without comment")
        << "f" << "x" << QStringList{""} << "" << "" << ""
        << QByteArray("\r\nfunction f(x)\r\n{\r\n\r\n   //Parameters Info :\r\n   //------------------------\r\n"
                      "   /*   \r   */\r\n}\r\n\r\n");
    // The info here starts with CR LF, so under the same rule as the description only the markers
    // remain.
    QTest::newRow("first comment empty hides the rest")
        << "f" << "x,y" << QStringList{"", "second"} << "" << "" << ""
        << QByteArray("\r\nfunction f(x,y)\r\n{\r\n\r\n   //Parameters Info :\r\n   //------------------------\r\n"
                      "   /*   */\r\n}\r\n\r\n");
    // Letters beyond ASCII pass through unchanged and are compared as UTF-8.
    QTest::newRow("letters beyond ASCII") << "área" << "" << QStringList{} << "Zoë" << "" << "π"
                                          << QByteArray("\r\nfunction área()\r\n{\r\n\r\n   // Autor : Zoë\r\n"
                                                        "   // ------- \r\n   return   π\r\n}\r\n\r\n");
}

void tst_TextoFuncion::generado()
{
    QFETCH(QString, nombre);
    QFETCH(QString, parametros);
    QFETCH(QStringList, comentarios);
    QFETCH(QString, autor);
    QFETCH(QString, descripcion);
    QFETCH(QString, retorno);
    QFETCH(QByteArray, texto);
    // Fields in brace order: name, parameters, comment block, author, description, return.
    const FuncionNueva f{nombre, parametros, InformacionParametros(comentarios), autor, descripcion, retorno};
    QCOMPARE(GenerarFuncion(f).toUtf8(), texto);
}

QTEST_GUILESS_MAIN(tst_TextoFuncion)
#include "tst_textofuncion.moc"
