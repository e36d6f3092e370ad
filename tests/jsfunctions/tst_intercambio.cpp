/*
 * Checks how function blocks move in and out of exchange files. TextoExportado takes document
 * lines, either a plain list or the lines IndiceBloques cuts from the editor's bytes, and writes
 * the blocks of the named functions in the order asked. Each line loses its leading spaces but
 * keeps its tabs, and ends in CR LF. TextoImportado returns one block from the lines IndiceBloques
 * gives, with the chosen line end before the block and after each line. PartirLineas splits text
 * at any kind of break, and LeerArchivoImportado reads a file to import.
 */
#include "jsfunctions/intercambio.h"
#include "support/testsupport.h"

#include <QTemporaryDir>
#include <QTest>

// The exchange files: which lines a function's block takes, written trimmed for export and as they are
// for import, and which files are refused.
class tst_Intercambio : public QObject {
    Q_OBJECT
private slots:
    void exported_data();
    void exported();
    void exportedFromText_data();
    void exportedFromText();
    void imported_data();
    void imported();
    void splitLines_data();
    void splitLines();
    void fileThatIsNotText();
};

namespace {
// Shared document; the trailing numbers are line indexes. It holds a header whose brace is on the
// next line (9), a name that starts a longer one (11 and 14), two headers named over (17, 19) and
// a header spelt with a capital F that has no lone brace (22).
const QStringList kDoc = {
    "function init() {",          // 0
    "  x = 1;",                   // 1
    "}",                          // 2
    "",                           // 3
    "function go() {",            // 4
    "\tif (a) {",                 // 5
    "\t\tgo2();",                 // 6
    "  }",                        // 7
    "  return 2; }",              // 8
    "function next()",            // 9
    "{ }",                        // 10
    "function castArrayLikeObject(v) {", // 11
    "  return [v];",              // 12
    "}",                          // 13
    "function castArray(v) {",    // 14
    "  return v;",                // 15
    "}",                          // 16
    "function over(a) {",         // 17
    "}",                          // 18
    "function over(a, b) {",      // 19
    "  return b;",                // 20
    "}",                          // 21
    "Function tail() {",          // 22
    "  open();",                  // 23
};
}

void tst_Intercambio::exported_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("one function, lines trimmed") << QStringList{"init"} << QByteArray("function init() {\r\nx = 1;\r\n}\r\n");
    // The inner lone brace ends the block: the last lone one before the next "function" line wins.
    QTest::newRow("brace shares a line: up to the next header, tabs kept")
        << QStringList{"go"} << QByteArray("function go() {\r\n\tif (a) {\r\n\t\tgo2();\r\n}\r\n");
    QTest::newRow("two, in the chosen order")
        << QStringList{"next", "init"} << QByteArray("function next()\r\n{ }\r\nfunction init() {\r\nx = 1;\r\n}\r\n");
    // castArray starts the name castArrayLikeObject at 11, yet only its own header at 14 is taken,
    // through the lone brace at 16.
    QTest::newRow("a name that begins another finds its own")
        << QStringList{"castArray"} << QByteArray("function castArray(v) {\r\nreturn v;\r\n}\r\n");
    QTest::newRow("overloads do not stop the walk")
        << QStringList{"over"} << QByteArray("function over(a) {\r\n}\r\nfunction over(a, b) {\r\nreturn b;\r\n}\r\n");
    // With no lone brace, tail's block runs to the line before the next header, which is the
    // appended señal at 24.
    QTest::newRow("never closed: to the last line") << QStringList{"tail"} << QByteArray("Function tail() {\r\nopen();\r\n");
    // cast starts two names in the document but matches no header, so the result is empty rather
    // than an error.
    QTest::newRow("missing name writes nothing") << QStringList{"cast"} << QByteArray();
    // The arrow in the body has no Windows-1252 byte, so the whole output, the name's letter too,
    // is written as UTF-8.
    QTest::newRow("characters beyond Windows-1252 go out as UTF-8")
        << QStringList{"señal"} << QByteArray("function se\xC3\xB1" "al() {\r\nreturn \"\xE2\x86\x92\";\r\n}\r\n");
    // Every character of año fits Windows-1252, so each one is a single byte.
    QTest::newRow("Windows-1252 when it fits")
        << QStringList{"año"} << QByteArray("function a\xF1o() {\r\n}\r\n");
}

void tst_Intercambio::exported()
{
    QFETCH(QStringList, names);
    QFETCH(QByteArray, bytes);
    // Appended blocks with non-ASCII text for the encoding rows; they also give tail a following
    // header to stop before.
    const QStringList doc = kDoc + QStringList{"function señal() {", "  return \"→\";", "}", "function año() {", "}"};
    QCOMPARE(TextoExportado(doc, names), bytes);
}

// Export reads the document's bytes as the editing control holds them: its lines are split there, at every
// kind of line break, and a final line break opens an empty last line as the control counts it.
void tst_Intercambio::exportedFromText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("bytes");
    // With CR alone as the break, f's block ends at the lone brace on its third line and g is left
    // out.
    QTest::newRow("CR only") << QByteArray("function f() {\r  x;\r}\rfunction g() {\r}")
                             << QByteArray("function f() {\r\nx;\r\n}\r\n");
    // The lines are 'function f() {', '' (the CR after CR LF), '  x;', '}', '' and 'function g()'.
    // The empty line inside the block stays; the one after the brace does not.
    QTest::newRow("mixed, CR LF is one break, empty lines kept")
        << QByteArray("function f() {\r\n\r  x;\n}\n\rfunction g()") << QByteArray("function f() {\r\n\r\nx;\r\n}\r\n");
    // A tab after the keyword still makes a header, and vertical tab then brace still counts as
    // the lone brace; both characters stay in the output.
    QTest::newRow("tab after the keyword, vertical tab before the brace")
        << QByteArray("\tfunction\tf(a) {\r\n  x;\r\n\v}\r\nfunction g() {\r\n}\r\n")
        << QByteArray("\tfunction\tf(a) {\r\nx;\r\n\v}\r\n");
    // The final LF opens an empty third line, so the unclosed block ends with that empty line as
    // an extra CR LF.
    QTest::newRow("never closed: through the empty line after the last break")
        << QByteArray("function f() {\n  x;\n") << QByteArray("function f() {\r\nx;\r\n\r\n");
    // A text with no break is one line, and it still gets a CR LF.
    QTest::newRow("one line, no break") << QByteArray("function f() { }") << QByteArray("function f() { }\r\n");
    QTest::newRow("empty text") << QByteArray() << QByteArray();
}

void tst_Intercambio::exportedFromText()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(TextoExportado(IndiceBloques(text), {QStringLiteral("f")}), bytes);
}

void tst_Intercambio::imported_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("eol");
    QTest::addColumn<QString>("text");
    QTest::newRow("untrimmed, CR LF") << "go" << "\r\n" << "\r\nfunction go() {\r\n\tif (a) {\r\n\t\tgo2();\r\n  }\r\n";
    QTest::newRow("the document's LF") << "init" << "\n" << "\nfunction init() {\n  x = 1;\n}\n";
    // A header the scanner lists but no line starts with: nothing to append.
    QTest::newRow("no block") << "f" << "\r\n" << "";
}

void tst_Intercambio::imported()
{
    QFETCH(QString, name);
    QFETCH(QString, eol);
    QFETCH(QString, text);
    const QStringList file = kDoc + QStringList{"}function f(x) {", "}"};
    // IndiceBloques is given a list of lines here rather than bytes.
    QCOMPARE(TextoImportado(IndiceBloques(file), name, eol), text);
}

void tst_Intercambio::splitLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    // A final break ends the last line without adding an empty one, unlike IndiceBloques on bytes.
    QTest::newRow("CR LF") << "a\r\nb\r\n" << QStringList{"a", "b"};
    QTest::newRow("CR only") << "a\rb" << QStringList{"a", "b"};
    // LF, then CR LF, then CR give two empty lines between a and b; CR LF is one break.
    QTest::newRow("mixed, empty lines kept") << "a\n\r\n\rb\n" << QStringList{"a", "", "", "b"};
    QTest::newRow("empty") << "" << QStringList();
}

void tst_Intercambio::splitLines()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(PartirLineas(text), lines);
}

void tst_Intercambio::fileThatIsNotText()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("image.js"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The length is passed because the bytes hold NULs that would end the literal early.
    f.write(QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16));
    f.close();
    QString text;
    int number = -1;
    QString error;
    // Content that is not text gives number 0, while the missing file below gives a nonzero
    // number.
    QVERIFY(!LeerArchivoImportado(path, &text, &number, &error));
    QCOMPARE(number, 0);
    QCOMPARE(error, QStringLiteral("The file '") + path + QStringLiteral("' is not a text file."));
    QVERIFY(!LeerArchivoImportado(dir.filePath(QStringLiteral("missing.js")), &text, &number, &error));
    QVERIFY(number != 0);
    QVERIFY(LeerArchivoImportado(testData(QStringLiteral("text_cp1252_crlf.js")), &text, &number, &error));
    QVERIFY(!text.isEmpty());
}

QTEST_GUILESS_MAIN(tst_Intercambio)
#include "tst_intercambio.moc"
