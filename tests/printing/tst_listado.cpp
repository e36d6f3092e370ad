/*
 * Tests Listado, which turns an editor's lines into a printed listing. titleLine pads or shortens
 * the file name so that the date ends a line of a given character width. printableLine blanks out
 * control characters. build fills a qcPrinter's document from a line count and a callback that
 * returns each line. PrintDoc then writes through PdfFilePrinter to the file named by an
 * environment variable, and pdfText, pdfWords and pdfFonts read the text, word positions and fonts
 * back from that file.
 */
#include "badinput.h"
#include "pdftools.h"

#include "printing/listado.h"
#include "printing/qcprinter.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

class tst_Listado : public QObject {
    Q_OBJECT
private slots:
    void titleLine_data();
    void titleLine();
    void printableLine();
    void printedListing_data();
    void printedListing();
    void badInputPrintsWithinThePage_data();
    void badInputPrintsWithinThePage();
};

void tst_Listado::titleLine_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("date");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("line");
    // "a.js" (4) plus 10 blanks plus "1/2/26" (6) makes the 20 characters.
    QTest::newRow("padded to the width") << "a.js" << "1/2/26" << 20 << "a.js          1/2/26";
    // An empty title becomes "Sin Titulo" (10), padded with three blanks before "d" to make 14.
    QTest::newRow("never saved") << "" << "d" << 14 << "Sin Titulo   d";
    // 6 + 1 + 4 = 11: when the text fills the width exactly, a single blank separates the name and
    // the date.
    QTest::newRow("exactly full") << "abc.js" << "date" << 11 << "abc.js date";
    // The path is cut from the left and marked with "...": ".../app/main.js" (15) + 1 + "date" (4)
    // = 20.
    QTest::newRow("too long: shortened from the left")
        << "/home/user/projects/app/main.js" << "date" << 20 << ".../app/main.js date";
    // When the bare file name cannot fit, it is kept whole and the line runs past the width rather
    // than losing the name.
    QTest::newRow("file name alone is too long")
        << "/x/a-very-long-file-name.js" << "date" << 12 << "a-very-long-file-name.js date";
}

void tst_Listado::titleLine()
{
    QFETCH(QString, title);
    QFETCH(QString, date);
    QFETCH(int, width);
    QFETCH(QString, line);
    QCOMPARE(Listado::titleLine(title, date, width), line);
}

void tst_Listado::printableLine()
{
    // Tab, newline, vertical tab and NUL each become one blank; the carriage return is kept.
    QCOMPARE(Listado::printableLine(QString::fromUtf8("a\tb\nc\vd") + QChar(0) + QStringLiteral("e\r")),
             QStringLiteral("a b c d e\r"));
}

void tst_Listado::printedListing_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("width");
    // Width is in characters of the header, rule and text line: 86 across a portrait page, 126
    // across a landscape one.
    QTest::newRow("portrait") << int(PrintDevice::Portrait) << 86;
    QTest::newRow("landscape") << int(PrintDevice::Landscape) << 126;
}

void tst_Listado::printedListing()
{
    QFETCH(int, orientation);
    QFETCH(int, width);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("listing.pdf"));
    qputenv("VELORA_PDF_FILE", pdf.toLocal8Bit());
    auto printer = std::make_unique<PdfFilePrinter>();
    printer->setOrientation(orientation);
    qcPrinter engine(std::move(printer));
    const QStringList source{QStringLiteral("if (a<b && c>d) {"), QStringLiteral("\treturn <b>x</b>;"),
                             QStringLiteral("}")};
    const QDateTime when(QDate(2026, 3, 4), QTime(5, 6, 7));
    // An empty title makes the header start with the untitled name, which the titleLine call below
    // also produces.
    Listado::build(engine, QString(), when, int(source.size()), [&](int i) { return source[i]; });
    // Start and end 0 print the whole document, with one collated copy.
    QCOMPARE(engine.PrintDoc(0, 0, 1, true), qcPrinter::PrintResult::Printed);
    qunsetenv("VELORA_PDF_FILE");
    const QStringList lines = pdfText(pdf).split(QLatin1Char('\n'));
    const QString date = Listado::dateText(when);
    // Header, rule and text fill the page's width in Courier New; the date ends the line.
    QCOMPARE(lines[0].trimmed(), Listado::titleLine(QString(), date, width));
    QCOMPARE(lines[1].trimmed(), QString(width, QLatin1Char('-')));
    // The comparison characters are not taken as markup and print as written.
    QCOMPARE(lines[2], QStringLiteral("if (a<b && c>d) {"));
    // "<b>x</b>" is bold markup, so only "x" prints, and the Bold font check below confirms the
    // tag was applied.
    QCOMPARE(lines[3].trimmed(), QStringLiteral("return x;"));
    // The tab took the room of one blank: 10 point Courier New is 6 points a character.
    for (const PdfWord &w : pdfWords(pdf)) {
        if (w.text == QLatin1String("return"))
            QVERIFY2(qAbs(w.left - 28.35 - 6) < 0.5, qPrintable(QString::number(w.left)));
    }
    QVERIFY(pdfText(pdf).contains(QLatin1String("Page 1 of 1")));
    QVERIFY(pdfFonts(pdf).contains(QLatin1String("Bold")));
}

void tst_Listado::badInputPrintsWithinThePage_data()
{
    addBadInputRows();
}

// The print preview and the Print command lay out an editor's lines as plain lines: whatever the lines hold,
// the pages are found, each page keeps its ink on the paper, and the text comes back. A listing of many pages
// is printed in parts, its first pages and its last, as a user would print a range.
void tst_Listado::badInputPrintsWithinThePage()
{
    QFETCH(QStringList, lines);
    QFETCH(bool, landscape);
    QFETCH(QString, onFirstPage);
    QFETCH(QString, onLastPage);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("listing.pdf"));
    qputenv("VELORA_PDF_FILE", pdf.toLocal8Bit());
    auto printer = std::make_unique<PdfFilePrinter>();
    if (landscape)
        printer->setOrientation(PrintDevice::Landscape);
    qcPrinter engine(std::move(printer));
    Listado::build(engine, QStringLiteral("/src/bad.js"), QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)),
                   int(lines.size()), [&](int i) { return lines[i]; });
    // Reading Pages() lays the document out, so the page count is known before anything is
    // printed.
    const int pages = engine.Document().Pages();
    QVERIFY(pages >= 1);

    QList<QPair<int, int>> ranges{{1, pages}};
    // Printing every page of a very long listing would be slow, so beyond 40 pages only pages 1 to
    // 3 and the last are checked.
    if (pages > 40)
        ranges = {{1, 3}, {pages, pages}};
    // Every whitespace character is dropped before comparing, so wrapping and spacing in the
    // extracted text do not matter.
    auto blanksAside = [](QString text) { return text.remove(QRegularExpression(QStringLiteral("\\s"))); };
    for (const auto &[first, last] : ranges) {
        for (int p = first; p <= last; ++p) {
            // pageInkFault examines the engine's own drawing of the page and returns an empty
            // string when nothing is wrong.
            const QString fault = pageInkFault(engine, p);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        }
        QCOMPARE(engine.PrintDoc(first, last, 1, true), qcPrinter::PrintResult::Printed);
        // The file holds only the printed range, so page p is page p - first + 1 in the file,
        // while its footer still counts from the whole document.
        QCOMPARE(pdfPages(pdf), last - first + 1);
        for (int p = first; p <= last; ++p) {
            const QString text = pdfText(pdf, p - first + 1);
            QVERIFY2(text.contains(QStringLiteral("Page %1 of %2").arg(p).arg(pages)), qPrintable(text.left(2000)));
            QVERIFY(text.contains(QLatin1String("bad.js")));
            // Middle pages expect an empty string, which any page text contains.
            const QString &expected = p == 1 ? onFirstPage : p == pages ? onLastPage : QString();
            QVERIFY2(blanksAside(text).contains(blanksAside(expected)), qPrintable(text.left(2000)));
        }
    }
    qunsetenv("VELORA_PDF_FILE");
}

QTEST_MAIN(tst_Listado)
#include "tst_listado.moc"
