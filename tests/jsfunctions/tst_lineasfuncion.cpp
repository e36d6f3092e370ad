/*
 * Checks two searches over a document's raw bytes, split into 0-based lines at CR, LF or CR LF.
 * BuscarBloque takes a function's label and returns the line of its header and the last lone '}'
 * before the next line that starts with 'function '; each is -1 when not found. BuscarTexto
 * returns a row for each line that holds the text, with letter case counted. Each row gives the
 * line's number and its text, with tabs, vertical tabs and NULs read as spaces.
 */
#include "jsfunctions/lineasfuncion.h"

#include <QTest>

// Finding a function's lines for Delete and the lines that hold a text for Search, over the bytes of a
// document as the editing control keeps them.
class tst_LineasFuncion : public QObject {
    Q_OBJECT
private slots:
    void bloque_data();
    void bloque();
    void buscar_data();
    void buscar();
};

void tst_LineasFuncion::bloque_data()
{
    QTest::addColumn<QByteArray>("texto");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("cabecera");
    QTest::addColumn<int>("fin");

    QTest::newRow("ends before the next function")
        << QByteArray("// a\n// b\n\nvar x;\nfunction init() {\n  a();\n  if (x) {\n    b();\n  }\n}\n\nfunction next() {\n}\n")
        << "init" << 4 << 9;
    QTest::newRow("last lone brace wins")
        << QByteArray("function outer(a) {\n  if (a) {\n  }\n  return a;\n}\nvar y;\n") << "outer(a)" << 0 << 4;
    // Without a lone '}' before the next header, the end is -1 even though the header is found.
    QTest::newRow("brace shares its line with code")
        << QByteArray("function f(x) {\n  return x; }\nfunction g() {\n}\n") << "f(x)" << 0 << -1;
    QTest::newRow("block never closes") << QByteArray("function f() {\n  x();\n") << "f" << 0 << -1;
    QTest::newRow("no such function") << QByteArray("function f() {\n}\n") << "g" << -1 << -1;
    QTest::newRow("name is not the start of a longer one")
        << QByteArray("function castArrayLikeObject(x) {\n}\nfunction castArray() {\n}\n") << "castArray" << 2 << 3;
    QTest::newRow("name before a blank")
        << QByteArray("function castArrayLike (x) {\n}\nfunction castArray () {\n}\n") << "castArray" << 2 << 3;
    // The keyword and the name match regardless of case, and a '}' between tabs is still a lone
    // brace.
    QTest::newRow("keyword in capitals, tabs around")
        << QByteArray("\tFUNCTION Init(a)\t{\n\t}\t\n") << "init(a)" << 0 << 1;
    QTest::newRow("tab and NUL inside the header read as blanks")
        << QByteArray("function init2() {\n}\nfunction\tinit\0(a) {\n}\n", 43) << "init" << 2 << 3;
    // The label 'f ' matches 'function f () {' at 2, not the line that ends in f then a tab.
    QTest::newRow("a name ending in a blank does not match the line's trimmed end")
        << QByteArray("function f\t\n}\nfunction f () {\n}\n") << "f " << 2 << 3;
    // The lines are 'var a;', 'function f() {', '  x();' and '}', so the header is 1 and the end
    // is 3.
    QTest::newRow("CR-only and mixed breaks")
        << QByteArray("var a;\rfunction f() {\r\n  x();\r}\nfunction g() {\n}\n") << "f" << 1 << 3;
    QTest::newRow("letters beyond ASCII")
        << QByteArray("function ñandú(a) {\n}\nfunction ÑANDÚ2() {\n}\n") << "ñandú(a)" << 0 << 1;
    // Only a line beginning with "function " ends the walk.
    QTest::newRow("}function does not end the walk")
        << QByteArray("function a() {\n}\n}function b(x)\n}\n") << "a" << 0 << 3;
    // The last line counts even without a final break.
    QTest::newRow("last line without a break") << QByteArray("function f() {\n}") << "f" << 0 << 1;
}

void tst_LineasFuncion::bloque()
{
    QFETCH(QByteArray, texto);
    QFETCH(QString, label);
    QFETCH(int, cabecera);
    QFETCH(int, fin);
    QCOMPARE(BuscarBloque(texto, label), (BloqueFuncion{cabecera, fin}));
}

void tst_LineasFuncion::buscar_data()
{
    using Lineas = QList<LineaEncontrada>;
    QTest::addColumn<QByteArray>("texto");
    QTest::addColumn<QString>("buscado");
    QTest::addColumn<Lineas>("lineas");

    QTest::newRow("letter case counts, one row per line")
        << QByteArray("alert('x');\nAlert('y');\n\talert(1); alert(2)\n") << "alert"
        << Lineas{{0, "alert('x');"}, {2, " alert(1); alert(2)"}};
    QTest::newRow("anywhere in the line, numbered from 0 across mixed breaks")
        << QByteArray("a\rb = sum\r\nc\nreturn sum(1)") << "sum" << Lineas{{1, "b = sum"}, {3, "return sum(1)"}};
    QTest::newRow("letters beyond ASCII") << QByteArray("var x;\nvar ñandú = 1;\n") << "ñandú"
                                          << Lineas{{1, "var ñandú = 1;"}};
    QTest::newRow("vertical tab and NUL read as blanks") << QByteArray("a\vb\0c", 5) << "b"
                                                          << Lineas{{0, "a b c"}};
    // A search text with a break never matches, since every line is split at its breaks.
    QTest::newRow("no line holds a break") << QByteArray("a\nb\n") << "a\nb" << Lineas{};
    QTest::newRow("not there") << QByteArray("abc\n") << "x" << Lineas{};
}

void tst_LineasFuncion::buscar()
{
    QFETCH(QByteArray, texto);
    QFETCH(QString, buscado);
    QFETCH(QList<LineaEncontrada>, lineas);
    QCOMPARE(BuscarTexto(texto, buscado), lineas);
}

QTEST_GUILESS_MAIN(tst_LineasFuncion)
#include "tst_lineasfuncion.moc"
