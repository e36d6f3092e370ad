/*
 * Tests the JavaScript function scanner at three levels: normalizeLine and passesHeaderTest on one
 * line, ScanLines on a list of lines giving 'name|parameters' strings in the order found, and
 * ScanText and ScanFile giving a FunctionTable that is read back through scanEntries. headers_data
 * is the shared list of cases, and textGivesWhatItsLinesGive reruns it so that whole texts, with
 * any kind of line break, must give the same table as the line scan. ScanFile is driven over
 * fixture files at every chunk size and over generated hostile input, and on a read failure must
 * clear its table and report an errno.
 */
#include "jsfunctions/scanner.h"
#include "scanentries.h"
#include "support/testsupport.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

namespace {

// Fails on an open error or a short write, so a test never scans a truncated file.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

class tst_Scanner : public QObject {
    Q_OBJECT
private slots:
    void normalizeLine_data();
    void normalizeLine();
    void headerCharacterTest();
    void headers_data();
    void headers();
    void textGivesWhatItsLinesGive_data();
    void textGivesWhatItsLinesGive();
    void scanFileAtEveryChunkSize_data();
    void scanFileAtEveryChunkSize();
    void scanFileReportsReadErrorWithEmptyTable();
    void badInput_data();
    void badInput();
};

void tst_Scanner::normalizeLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("normalised");
    // Tab, line feed, vertical tab and NUL each become one blank, so 'a\tb' turns into 'a b'.
    QTest::newRow("controls become blanks") << QStringLiteral("a\tb\nc\vd") + QChar(0) + u'e'
                                           << QStringLiteral("a b c d e");
    QTest::newRow("controls at the ends are trimmed")
        << QStringLiteral("\t \v") + QChar(0) + QStringLiteral("function f()\n ") << QStringLiteral("function f()");
    QTest::newRow("inner blanks stay") << QStringLiteral("  function  f ( a )  ") << QStringLiteral("function  f ( a )");
    // Only these four controls turn into blanks; other white space is text.
    QTest::newRow("no-break space stays") << QStringLiteral("\u00A0function f()") << QStringLiteral("\u00A0function f()");
    // A trailing CR survives trimming as well.
    QTest::newRow("carriage return stays") << QStringLiteral("function f()\r") << QStringLiteral("function f()\r");
    QTest::newRow("form feed stays") << QStringLiteral("\ffunction f()") << QStringLiteral("\ffunction f()");
    QTest::newRow("only blanks") << QStringLiteral(" \t ") << QString();
}

void tst_Scanner::normalizeLine()
{
    QFETCH(QString, line);
    QFETCH(QString, normalised);
    QCOMPARE(::normalizeLine(line), normalised);
}

void tst_Scanner::headerCharacterTest()
{
    // The count is checked so that an edit to the string cannot drop a character unnoticed; each
    // one placed in an otherwise valid header must fail the test.
    const QString rejected = QStringLiteral("^*\u00B4.:-\u00E7!\u00BA\u00AA\\\u00B7#$%&/='?\u00A1\u00BF[]<>_");
    QCOMPARE(rejected.size(), 27);
    for (const QChar c : rejected)
        QVERIFY2(!passesHeaderTest(QStringLiteral("function f") + c + QStringLiteral("()")), qPrintable(c));
    // Neighbours of the rejected ones, and the capital of the one letter among them: letter case counts.
    const QString accepted = QStringLiteral("(){},;|@~\"`+ \u00C7\u00E9\u00B5\u00F1");
    for (const QChar c : accepted)
        QVERIFY2(passesHeaderTest(QStringLiteral("function f") + c + QStringLiteral("()")), qPrintable(c));
}

void tst_Scanner::headers_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("scratch");
    const QString nul(QChar(0));

    // Each scratch string is the name, a bar, then the trimmed parameter list.
    QTest::newRow("plain") << QStringList{"function sum(a, b) {"} << QStringList{"sum|a, b"};
    QTest::newRow("no parameters") << QStringList{"function init()"} << QStringList{"init|"};
    QTest::newRow("blank list") << QStringList{"function f( ) {"} << QStringList{"f|"};
    QTest::newRow("list trimmed") << QStringList{"function f(  a, b  )"} << QStringList{"f|a, b"};
    // Only the list is trimmed: a blank before '(' stays part of the name.
    QTest::newRow("blank before the parenthesis stays in the name")
        << QStringList{"function foo (a)"} << QStringList{"foo |a"};
    // The keyword may follow blanks or a closing brace, in any letter case, and needs a blank or
    // tab after it.
    QTest::newRow("brace keyword") << QStringList{"}function next(x)"} << QStringList{"next|x"};
    QTest::newRow("indented capital keyword") << QStringList{"  Function Foo(x)"} << QStringList{"Foo|x"};
    QTest::newRow("keyword in capitals") << QStringList{"FUNCTION X(y)"} << QStringList{"X|y"};
    QTest::newRow("tab after the keyword") << QStringList{"function\tf(a)"} << QStringList{"f|a"};
    // The NUL is turned into a blank first, so it ends up inside the name.
    QTest::newRow("nul inside the name") << QStringList{"function f" + nul + "(x)"} << QStringList{"f |x"};
    QTest::newRow("body on the same line") << QStringList{"function f(a) { return a; }"} << QStringList{"f|a"};
    QTest::newRow("non-ascii name") << QStringList{"function größe(w)"} << QStringList{"größe|w"};
    QTest::newRow("capital c-cedilla passes") << QStringList{"function Ça()"} << QStringList{"Ça|"};
    QTest::newRow("blanks of every kind around the header")
        << QStringList{"\t\v" + nul + " function f(a)\t" + nul + "\v "} << QStringList{"f|a"};
    QTest::newRow("deep indentation, spaces then a tab")
        << QStringList{QString(11, u' ') + "\t  function deep(a)"} << QStringList{"deep|a"};
    // The scratch string is split at its first bar, so a bar in the name moves the rest into the list.
    QTest::newRow("bar in the name") << QStringList{"function a|b(x)"} << QStringList{"a|b|x"};
    QTest::newRow("order found, not sorted")
        << QStringList{"function b()", "function a()"} << QStringList{"b|", "a|"};

    // These rows list nothing: no blank after the keyword, the keyword not at the line start, no
    // name, or a rejected character such as '_', '$', '.', '/' or 'ç' anywhere on the line, even
    // in a body on the same line.
    QTest::newRow("no blank after keyword") << QStringList{"function(x)"} << QStringList{};
    QTest::newRow("assignment") << QStringList{"var f = function g()"} << QStringList{};
    QTest::newRow("anonymous") << QStringList{"function (x)"} << QStringList{};
    QTest::newRow("underscore") << QStringList{"function my_func()"} << QStringList{};
    QTest::newRow("dollar") << QStringList{"function $f()"} << QStringList{};
    QTest::newRow("dotted") << QStringList{"function a.b()"} << QStringList{};
    QTest::newRow("trailing comment") << QStringList{"function f() // note"} << QStringList{};
    QTest::newRow("c-cedilla") << QStringList{"function façade()"} << QStringList{};
    QTest::newRow("body with a member") << QStringList{"function f(a) { return a.b; }"} << QStringList{};
    // Normalising comes before the keyword test, so the NUL splits the keyword into 'fun ction'.
    QTest::newRow("keyword split by nul") << QStringList{"fun" + nul + "ction f(x)"} << QStringList{};

    // An open header stays pending and each later line is appended, trimmed and with no separator,
    // so '(a,' and '  b) {' give 'a,b'.
    QTest::newRow("split over lines") << QStringList{"function foo", "(a,", "b) {"} << QStringList{"foo|a,b"};
    QTest::newRow("split after the first parameter")
        << QStringList{"function foo(a,", "  b) {"} << QStringList{"foo|a,b"};
    QTest::newRow("a rejected line leaves the header pending")
        << QStringList{"function foo", "// note", "(a)"} << QStringList{"foo|a"};
    // The second keyword is not taken as a header; it becomes part of the pending name.
    QTest::newRow("a pending header swallows the next one")
        << QStringList{"function foo", "function bar(x)"} << QStringList{"foofunction bar|x"};
    QTest::newRow("split header closed by a non-ascii line")
        << QStringList{"function foo", "(größe)"} << QStringList{"foo|größe"};
    QTest::newRow("a rejected non-ascii line leaves the header pending")
        << QStringList{"function foo(", "ç", "a)"} << QStringList{"foo|a"};
    QTest::newRow("non-ascii header swallows the next ascii line")
        << QStringList{"function größe", "(w)"} << QStringList{"größe|w"};
    // A header still open when the lines run out is discarded.
    QTest::newRow("pending header dropped at the end") << QStringList{"function foo", "(a, b"} << QStringList{};
    // Comments are not tracked, so a header inside a block comment is still listed.
    QTest::newRow("header inside a block comment")
        << QStringList{"/*", "function old(x)", "*/"} << QStringList{"old|x"};

    // A brace inside the list leaves nothing to cut before it; the list runs to the first ")".
    QTest::newRow("destructured parameter")
        << QStringList{"function App({ title }) {"} << QStringList{"App|{ title }"};
    QTest::newRow("destructured second parameter")
        << QStringList{"function f(a, {b}) {"} << QStringList{"f|a, {b}"};
    QTest::newRow("brace list, then more")
        << QStringList{"function f({a}, b) {", "function g(c)"} << QStringList{"f|{a}, b", "g|c"};

    // The name ends at the first '(', so in 'f)(x' the name keeps its ')', and in 'g((a)' the
    // second '(' starts the list.
    QTest::newRow("close before open") << QStringList{"function f)(x"} << QStringList{"f)|x"};
    QTest::newRow("doubled open") << QStringList{"function g((a)"} << QStringList{"g|(a"};
    // A line with no '(' stays pending, so the next header is folded into its name.
    QTest::newRow("only closers stay pending")
        << QStringList{"function ))))", "function k()"} << QStringList{"))))function k|"};
    // The list ends at the first ')' of the joined text, here the one closing k's list.
    QTest::newRow("unclosed header swallows the next")
        << QStringList{"function h(a", "function k(b)"} << QStringList{"h|afunction k(b"};
}

void tst_Scanner::headers()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, scratch);
    QCOMPARE(ScanLines(lines), scratch);
}

// The file path judges lines on their bytes before decoding any: it must agree with the line scan on
// every case, whatever the line breaks.
void tst_Scanner::textGivesWhatItsLinesGive_data()
{
    headers_data();
}

void tst_Scanner::textGivesWhatItsLinesGive()
{
    QFETCH(QStringList, lines);
    // The expected value goes through BuildFunctionTable, so tables are compared, not scratch
    // lists in the order found.
    const FunctionTable expected = BuildFunctionTable(ScanLines(lines));
    // Each row is tried with CR LF, LF and lone CR breaks, with and without a final break: six
    // texts in all.
    for (const char *lineBreak : {"\r\n", "\n", "\r"}) {
        QCOMPARE(ScanText(lines.join(QLatin1String(lineBreak))), expected);
        QCOMPARE(ScanText(lines.join(QLatin1String(lineBreak)) + QLatin1String(lineBreak)), expected);
    }
}

void tst_Scanner::scanFileAtEveryChunkSize_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QStringList>("table");
    // Name order, with letter case ignored: 'Reset' comes between 'old' and 'split'.
    const QStringList headers{"größe|w", "next|x", "old|x", "Reset|", "split|a,b", "total|items, tax"};
    QTest::newRow("lf") << "scan_headers_lf.js" << headers;
    QTest::newRow("cr only") << "scan_headers_cr_only.js" << headers;
    QTest::newRow("bom and crlf") << "scan_headers_bom_crlf.js" << headers;
    // The first header is read as UTF-8 before the file turns out to be Windows-1252; it must not be
    // listed twice.
    QTest::newRow("windows-1252") << "scan_windows1252_names.js" << QStringList{"Año|mes", "plain|a", "Ça|x"};
    QTest::newRow("nul bytes") << "scan_nul_bytes.js" << QStringList{"f |x", "lead|b", "spaced|a"};
}

void tst_Scanner::scanFileAtEveryChunkSize()
{
    QFETCH(QString, fixture);
    QFETCH(QStringList, table);
    const QString path = testData(fixture);
    const qsizetype size = QFileInfo(path).size();
    QVERIFY(size > 0);
    // Every chunk size puts the boundary somewhere else: inside the keyword, a name, a multi-byte
    // character, between CR and LF.
    for (qsizetype chunk = 4; chunk <= size + 1; ++chunk) {
        // Fresh table and out-values on each pass; on success the out-values are not checked.
        FunctionTable scanned;
        int number = -1;
        QString text;
        // The chunk runs from 4 bytes to one past the file size, so the last pass reads the whole
        // file in one chunk.
        QVERIFY(ScanFile(path, scanned, &number, &text, chunk));
        QCOMPARE(scanEntries(scanned), table);
    }
    FunctionTable scanned;
    // The default chunk size with null error outputs must work too.
    QVERIFY(ScanFile(path, scanned, nullptr, nullptr));
    QCOMPARE(scanEntries(scanned), table);
}

void tst_Scanner::scanFileReportsReadErrorWithEmptyTable()
{
    QTemporaryDir dir;
    // Filled beforehand, to show that a failed scan empties the table rather than leaving old
    // entries.
    FunctionTable table{{QStringLiteral("stale"), QString()}};
    int number = 0;
    QString text;
    QVERIFY(!ScanFile(dir.filePath(QStringLiteral("missing.js")), table, &number, &text));
    // number receives the errno value: ENOENT for a path that does not exist.
    QCOMPARE(number, ENOENT);
    QVERIFY(!text.isEmpty());
    QVERIFY(table.isEmpty());

    // A folder opens but cannot be read as a file.
    table = {{QStringLiteral("stale"), QString()}};
    QVERIFY(!ScanFile(dir.path(), table, &number, &text));
    QVERIFY(number != 0);
    QVERIFY(table.isEmpty());
}

void tst_Scanner::badInput_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("table");
    constexpr qsizetype tenMegabytes = 10 * 1024 * 1024;
    // Ten megabytes of 'p' with no line break in them, used as one parameter list.
    const QByteArray longList(tenMegabytes, 'p');

    QTest::newRow("10 MB header line") << QByteArray("function big(" + longList + ") {") << QStringList{"big|" + longList};
    // A long line that is not a header must not hide the header after it.
    QTest::newRow("10 MB line that is no header")
        << QByteArray(QByteArray(tenMegabytes, 'x') + "\nfunction after(a)") << QStringList{"after|a"};
    QTest::newRow("10 MB of blanks before a header")
        << QByteArray(QByteArray(tenMegabytes, ' ') + "function late(a)") << QStringList{"late|a"};
    // Never closed, so it is dropped like any header still open at the end.
    QTest::newRow("10 MB header that never closes")
        << QByteArray("function open(" + longList) << QStringList{};

    // The pending header grows by every line; it must not be searched again from its start each time.
    QByteArray neverClosed("function pending\n");
    for (int i = 0; i < 200000; ++i)
        neverClosed += "word word word\n";
    QTest::newRow("header pending over 200000 lines") << neverClosed << QStringList{};

    QByteArray many;
    QStringList manyTable;
    // Written from fn4999 down to fn0000, while the table is expected in rising order; padding to
    // four digits, fn0042 for 42, makes text order match number order.
    for (int i = 4999; i >= 0; --i)
        many += QStringLiteral("function fn%1(a%1) {\r\n  return a%1;\r\n}\r\n").arg(i, 4, 10, QLatin1Char('0')).toUtf8();
    for (int i = 0; i < 5000; ++i)
        manyTable.append(QStringLiteral("fn%1|a%1").arg(i, 4, 10, QLatin1Char('0')));
    QTest::newRow("5000 functions, found in reverse order") << many << manyTable;

    // The scan must still give 'a)b|c', from 'function a)b(c' closed by the ')))' line after it,
    // and the clean 'd|e' at the end.
    QTest::newRow("unbalanced parentheses")
        << QByteArray("function ((((\nfunction ))))\n(\nfunction a)b(c\n)))\nfunction d(e)\n")
        << QStringList{"a)b|c", "d|e"};
    // Each lone CR ends a line, so CR CR makes an empty line in between, which gives nothing.
    QTest::newRow("lone carriage returns")
        << QByteArray("\r\r\rfunction a(x)\r\r\n\rfunction b(y)\r") << QStringList{"a|x", "b|y"};
}

void tst_Scanner::badInput()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, table);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bad.js"));
    QVERIFY(writeFile(path, bytes));
    FunctionTable scanned;
    // The same bytes go through ScanFile and through ScanText after UTF-8 decoding, and both must
    // give the row's table.
    QVERIFY(ScanFile(path, scanned, nullptr, nullptr));
    QCOMPARE(scanEntries(scanned), table);
    QCOMPARE(scanEntries(ScanText(QString::fromUtf8(bytes))), table);
}

QTEST_GUILESS_MAIN(tst_Scanner)
#include "tst_scanner.moc"
