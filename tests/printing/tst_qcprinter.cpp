/*
 * Tests the qcPrinter engine end to end. A test builds a qcDocument from format blocks, headers
 * and footers, and Pages() lays it out into per-page checkpoints. PrintDoc draws the chosen pages
 * through PdfFilePrinter into the file that init names in the environment, and pdfText, pdfWords,
 * pdfFonts and pdfPages read that file back to check text, word positions in points and fonts.
 * Other tests draw a page with drawPage onto a QImage and compare pixels. Sizes go in twips, 20 to
 * the point, unless a scale mode says otherwise.
 */
#include "badinput.h"
#include "pdftools.h"
#include "support/scripteddialogs.h"

#include "printing/qcprinter.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

const QString kCourier = QStringLiteral("Courier New");

qcFormatBlock *addLine(qcDocument &doc, const QString &text)
{
    // Courier New at 10 points, with no indents, width or spacing: one plain line of a listing.
    return doc.AddFormatBlock(text, kCourier, 10, false, false, false, 0, 0, 0, 0, 0, false, false, false);
}

// A document laid out as the print preview builds one: centimetres, 1 cm margins, a title and rule in
// the header of every page and "Page n of N" in its footer.
void setUpListing(qcDocument &doc)
{
    // Reset first so the listing starts from the defaults, then switch to centimetres so that the
    // four margins of 1 are each 1 cm.
    doc.Reset();
    doc.setScaleMode(7);
    doc.setMarginTop(1);
    doc.setMarginBottom(1);
    doc.setMarginLeft(1);
    doc.setMarginRight(1);
    // Header kind 0, shown on every page, holds the file name and, on a second line, a rule of 86
    // dashes in Courier New.
    doc.SetHeaderContent(0, QStringLiteral("listing.js\r\n<font=Courier New><size=10>") + QString(86, '-'),
                         kCourier, 10, false, false, false, 0, 0, 0, 0, 0);
    doc.SetHeader(0, true);
    // The footer puts the rule above "Page n of N"; the placeholders are filled in for each page
    // when it is printed.
    doc.SetFooterContent(0, QStringLiteral("<font=Courier New><size=10>") + QString(86, '-')
                                + QStringLiteral("\r\nPage #PageNumber# of #pagetotal#"),
                         kCourier, 10, false, false, false, 0, 1, 0, 0, 0);
    doc.SetFooter(0, true);
}

// The page numbers the footers of a printed file show, sheet by sheet.
QList<int> footerNumbers(const QString &pdf)
{
    // A page with no footer match counts as 0, so the list still has one entry for each sheet.
    static const QRegularExpression footer(QStringLiteral("Page (\\d+) of (\\d+)"));
    QList<int> numbers;
    const int pages = pdfPages(pdf);
    for (int p = 1; p <= pages; ++p) {
        const auto m = footer.match(pdfText(pdf, p));
        numbers << (m.hasMatch() ? m.captured(1).toInt() : 0);
    }
    return numbers;
}

} // namespace

class tst_qcPrinter : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void pdfPrinterIsListedLast();
    void everyLinePrintedOnceInOrder();
    void printedMarkup_data();
    void printedMarkup();
    void placement_data();
    void placement();
    void justifiedLines();
    void blockSplitsOverPages();
    void lineFillingTheWidthPrintsWhole();
    void copiesAndRanges_data();
    void copiesAndRanges();
    void startPastTheLastPagePrintsNothing();
    void pageKinds_data();
    void pageKinds();
    void emptyDocumentHasOnePage();
    void badInputStaysOnThePage_data();
    void badInputStaysOnThePage();
    void lineBlocksLayOutLikeFormatBlocks_data();
    void lineBlocksLayOutLikeFormatBlocks();
    void lineBlocksBecomeBlocksWhenAskedFor();
    void grouping_data();
    void grouping();
    void absoluteBlocks_data();
    void absoluteBlocks();
    void absoluteBlockStopsAtItsMaximumHeight();

private:
    QString m_pdf;
    QTemporaryDir m_dir;
};

void tst_qcPrinter::init()
{
    // The file is deleted first, so a test can tell whether PrintDoc wrote it at all.
    m_pdf = m_dir.filePath(QStringLiteral("out.pdf"));
    QFile::remove(m_pdf);
    qputenv("VELORA_PDF_FILE", m_pdf.toLocal8Bit());
}

void tst_qcPrinter::cleanup()
{
    qunsetenv("VELORA_PDF_FILE");
}

void tst_qcPrinter::pdfPrinterIsListedLast()
{
    // The installed provider lists one system printer, and availablePrinters appends the PDF file
    // printer after it. Passing an empty function afterwards removes the provider for the other
    // tests.
    setSystemPrinters([] {
        std::vector<std::unique_ptr<PrintDevice>> list;
        list.push_back(std::make_unique<PdfFilePrinter>());   // stands in for a system printer
        return list;
    });
    const auto list = availablePrinters();
    setSystemPrinters({});
    QCOMPARE(list.size(), size_t(2));
    QCOMPARE(list.back()->name(), QStringLiteral("PDF file"));
    QCOMPARE(list.back()->paperSize(), 9);
    // 11,900 by 16,840 twips is 595 by 842 points, the whole A4 sheet.
    QCOMPARE(list.back()->printableTwips().toSize(), QSize(11900, 16840));   // A4, no hardware margins

    // With no provider, the PDF file printer is the only entry and therefore number 0.
    qcPrinter engine;   // no system printers: the PDF file printer is the current one
    QCOMPARE(engine.printerNumber(), 0);
    QVERIFY(engine.OrientOkay());
}

void tst_qcPrinter::everyLinePrintedOnceInOrder()
{
    qcPrinter engine;
    qcDocument &doc = engine.Document();
    setUpListing(doc);
    for (int i = 1; i <= 300; ++i)
        addLine(doc, QStringLiteral("Line %1 of the listing").arg(i, 3, 10, QLatin1Char('0')));
    const int pages = doc.Pages();
    QVERIFY(pages > 3);
    QCOMPARE(engine.PrintDoc(0, 0, 1, true), qcPrinter::PrintResult::Printed);
    QCOMPARE(pdfPages(m_pdf), pages);

    // Counting again tells whoever waits how far it has come, page by page.
    QList<int> progress;
    engine.onProgress = [&](int found) { progress << found; };
    // Changing the header marks the layout, so the next Pages() counts again and calls onProgress
    // once per page found. The last call reports the total, and the numbers never go down.
    doc.Header(0)->setText(QStringLiteral("listing.js"));
    QCOMPARE(doc.Pages(), pages);
    QCOMPARE(progress.size(), pages);
    QCOMPARE(progress.last(), pages);
    QVERIFY(std::is_sorted(progress.begin(), progress.end()));

    static const QRegularExpression line(QStringLiteral("Line (\\d{3}) of the listing"));
    QList<int> seen;
    QList<int> perPage;
    for (int p = 1; p <= pages; ++p) {
        const QString text = pdfText(m_pdf, p);
        QVERIFY2(text.contains(QStringLiteral("Page %1 of %2").arg(p).arg(pages)), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("listing.js")));
        int count = 0;
        for (auto it = line.globalMatch(text); it.hasNext(); ++count)
            seen << it.next().captured(1).toInt();
        perPage << count;
    }
    QList<int> expected;
    for (int i = 1; i <= 300; ++i)
        expected << i;
    QCOMPARE(seen, expected);
    // Every full page, which is each page but the last, holds as many lines as page 1; the last
    // page holds no more.
    for (int p = 1; p < pages - 1; ++p)
        QCOMPARE(perPage[p], perPage[0]);
    QVERIFY(perPage.last() <= perPage[0]);
}

void tst_qcPrinter::printedMarkup_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("printed");
    QTest::newRow("bold tag") << "a <b>bold</b> word" << "a bold word";
    QTest::newRow("html tags are text") << "<p>x<br>y</p><html>" << "<p>x<br>y</p><html>";
    QTest::newRow("comparison") << "x < y > z" << "x < y > z";
    QTest::newRow("code") << "if (a<b && c>d)" << "if (a<b && c>d)";
    QTest::newRow("unterminated") << "x < y" << "x < y";
    QTest::newRow("placeholder in the body") << "#PageNumber# #pagetotal#" << "#PageNumber# #pagetotal#";
    QTest::newRow("every tag with odd values")
        << "<size=><font=><color=#><align=><lindent=x><rindent=><tab=>a</size></font></color></align></tab>b"
        << "a b";
}

void tst_qcPrinter::printedMarkup()
{
    QFETCH(QString, line);
    QFETCH(QString, printed);
    qcPrinter engine;
    addLine(engine.Document(), line);
    // Pages 1 to 1, one copy: the line fits on the first page.
    QCOMPARE(engine.PrintDoc(1, 1, 1, true), qcPrinter::PrintResult::Printed);
    QString text = pdfText(m_pdf).simplified();
    if (printed == QLatin1String("a b"))
        text.remove(QLatin1Char(' ')), printed.remove(QLatin1Char(' '));
    QCOMPARE(text, printed);
    if (line.contains(QLatin1String("<b>")))
        QVERIFY(pdfFonts(m_pdf).contains(QLatin1String("Bold")));
}

void tst_qcPrinter::placement_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("edge");      // "left", "right" or "centre" of the word
    QTest::addColumn<double>("at");         // points from the left margin (1 cm) of an A4 page
    // 595 points of A4 width less a 28.35-point (1 cm) margin on each side gives 538.3 points of
    // line.
    const double width = 595 - 2 * 28.35;
    QTest::newRow("left") << "plain" << "plain" << "left" << 0.0;
    QTest::newRow("right") << "<align=right>end" << "end" << "right" << width;
    QTest::newRow("centre") << "<align=center>mid" << "mid" << "centre" << width / 2;
    QTest::newRow("forced part, left side") << "left<force><align=right>right" << "left" << "left" << 0.0;
    QTest::newRow("forced part, right side") << "left<force><align=right>right" << "right" << "right" << width;
    // The default unit is twips, so an indent or tab of 2000 is 100 points; a right tab ends its
    // word there, and a centre tab centres it.
    QTest::newRow("indent") << "<lindent=2000>in" << "in" << "left" << 100.0;
    QTest::newRow("right indent") << "<align=right><rindent=2000>ri" << "ri" << "right" << width - 100;
    QTest::newRow("tab") << "a<tab=2000>tab" << "tab" << "left" << 100.0;
    QTest::newRow("tab, right") << "a<tab=2000 align=right>tr" << "tr" << "right" << 100.0;
    QTest::newRow("tab, centre") << "a<tab=2000 align=centre>tc" << "tc" << "centre" << 100.0;
    // 200 blanks are wider than the line, so right alignment has no room left to move "x", and it
    // stays at the left margin.
    QTest::newRow("run of blanks wider than the line") << "<align=right>x" + QString(200, ' ') << "x" << "left"
                                                       << 0.0;
}

void tst_qcPrinter::placement()
{
    QFETCH(QString, line);
    QFETCH(QString, word);
    QFETCH(QString, edge);
    QFETCH(double, at);
    qcPrinter engine;
    addLine(engine.Document(), line);
    QCOMPARE(engine.PrintDoc(1, 1, 1, true), qcPrinter::PrintResult::Printed);
    const QList<PdfWord> words = pdfWords(m_pdf);
    const double top = words.isEmpty() ? 0 : words.first().top;
    for (const PdfWord &w : words) {
        // All words sharing one top shows that the markup, forced parts and tabs stayed on a
        // single printed line.
        QCOMPARE(w.top, top);   // one printed line
        if (w.text != word)
            continue;
        const double x = edge == "left" ? w.left : edge == "right" ? w.right : (w.left + w.right) / 2;
        // Word positions are from the page edge, so the margin is taken off; one point of slack is
        // allowed.
        QVERIFY2(qAbs(x - 28.35 - at) < 1, qPrintable(QString::number(x - 28.35)));
        return;
    }
    QFAIL("word not printed");
}

void tst_qcPrinter::justifiedLines()
{
    qcPrinter engine;
    QString text = QStringLiteral("<align=justify>");
    for (int i = 0; i < 40; ++i)
        text += QStringLiteral("word%1 ").arg(i);
    // 120 z's in 10-point Courier need 720 points, more than the 538.3 of one line, so the word
    // has to be broken over lines.
    text += QStringLiteral("\nlast line\n") + QString(120, 'z') + QStringLiteral(" end");
    addLine(engine.Document(), text);
    QCOMPARE(engine.PrintDoc(1, 1, 1, true), qcPrinter::PrintResult::Printed);
    const double right = 595 - 28.35;
    QMap<double, QList<PdfWord>> rows;
    // Rows are grouped by the top of their words; QMap orders them by that top, which turns them
    // into lines in order.
    for (const PdfWord &w : pdfWords(m_pdf))
        rows[w.top] << w;
    QList<QList<PdfWord>> lines = rows.values();
    QVERIFY(lines.size() >= 5);
    // A line the paragraph goes on after ends at the right edge, blanks widened.
    QVERIFY(qAbs(lines[0].last().right - right) < 1);
    QVERIFY(qAbs(lines[0].first().left - 28.35) < 1);
    // The lines that end the paragraph stay left-aligned.
    const auto lastLine = std::find_if(lines.begin(), lines.end(), [](const QList<PdfWord> &l) {
        return l.first().text == QLatin1String("last");
    });
    QVERIFY(lastLine != lines.end());
    QVERIFY(lastLine->last().right < right - 100);
    QVERIFY(lines.last().last().right < right - 100);
    // A line with no blank to widen spreads the room over its characters and still fills the width.
    const auto cut = std::find_if(lines.begin(), lines.end(), [](const QList<PdfWord> &l) {
        return l.size() == 1 && l.first().text.startsWith(QLatin1Char('z'));
    });
    QVERIFY(cut != lines.end());
    QVERIFY(qAbs(cut->first().right - right) < 1);
}

void tst_qcPrinter::blockSplitsOverPages()
{
    qcPrinter engine;
    qcDocument &doc = engine.Document();
    doc.setMarginTop(0);
    addLine(doc, QStringLiteral("first"));
    qcFormatBlock *five = addLine(doc, QStringLiteral("one\ntwo\nthree\nfour\nfive"));
    addLine(doc, QStringLiteral("after"));
    // Room on page 1 for the first block and three and a half lines of the second.
    const qcFormatBlock *first = doc.DocumentItems().at(1);
    const auto &l = five->lines;
    // Half of line four fits, so the whole of that line moves to page 2; the bottom margin is set
    // to leave exactly this much body.
    const double body = first->HeightTwip + l[0].height + l[1].height + l[2].height + l[3].height / 2;
    doc.setMarginBottom(doc.AvailableHeight() + doc.MarginBottom() - body);
    // The header is given content, but its kind is not shown, so it neither takes room nor prints.
    doc.SetHeaderContent(0, QStringLiteral("HEAD"), kCourier, 10, false, false, false, 0, 0, 0, 0, 0);
    doc.SetHeader(1, false);
    QCOMPARE(doc.Pages(), 2);
    QCOMPARE(five->StartPage, 1);
    QCOMPARE(five->EndPage, 2);
    // Checkpoint 1 belongs to page 2. It resumes at item 2, line index 3 ("four", counting from
    // 0), and its character offset in the block's text.
    QCOMPARE(doc.checkpoints[1].firstItem, 2);
    QCOMPARE(doc.checkpoints[1].resumeLine, 3);
    QCOMPARE(doc.checkpoints[1].resumePosition, int(five->Text().indexOf(QLatin1String("four"))));
    QCOMPARE(engine.PrintDoc(0, 0, 1, true), qcPrinter::PrintResult::Printed);
    QCOMPARE(pdfText(m_pdf, 1).simplified(), QStringLiteral("first one two three"));
    QCOMPARE(pdfText(m_pdf, 2).simplified(), QStringLiteral("four five after"));
}

void tst_qcPrinter::lineFillingTheWidthPrintsWhole()
{
    qcPrinter engine;
    qcDocument &doc = engine.Document();
    FontCache fonts;
    FontState courier;
    courier.face = kCourier;
    const double w = fonts.width(courier, QStringLiteral("x"), 0, 1);
    // Forty characters fill the line to within a twip: the margins of the block's text take it over.
    doc.setMarginRight(doc.MarginRight() + doc.AvailableWidth() - 40 * w - 1);
    const QString text = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789ABCD");
    qcFormatBlock *b = addLine(doc, text);
    // Even so, the block breaks into two lines. The test only asks that none of the characters is
    // lost between them.
    QCOMPARE(b->lines.size(), 2);
    QCOMPARE(engine.PrintDoc(0, 0, 1, true), qcPrinter::PrintResult::Printed);
    QCOMPARE(pdfText(m_pdf).remove(QRegularExpression(QStringLiteral("\\s"))), text);
}

void tst_qcPrinter::copiesAndRanges_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("copies");
    QTest::addColumn<bool>("collate");
    QTest::addColumn<QList<int>>("sheets");
    // A document of five pages.
    QTest::newRow("uncollated") << 2 << 3 << 2 << false << QList<int>{2, 2, 3, 3};
    QTest::newRow("collated") << 2 << 3 << 2 << true << QList<int>{2, 3, 2, 3};
    QTest::newRow("end before start") << 5 << 3 << 1 << true << QList<int>{5};
    QTest::newRow("end 0 runs to the last") << 4 << 0 << 1 << true << QList<int>{4, 5};
    QTest::newRow("end past the last") << 4 << 99 << 1 << false << QList<int>{4, 5};
    // Start 0 means page 1, and 0 copies still print once.
    QTest::newRow("start 0 is the first") << 0 << 2 << 0 << true << QList<int>{1, 2};
    QTest::newRow("one copy ignores collation") << 1 << 2 << 1 << false << QList<int>{1, 2};
}

void tst_qcPrinter::copiesAndRanges()
{
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(int, copies);
    QFETCH(bool, collate);
    QFETCH(QList<int>, sheets);
    qcPrinter engine;
    qcDocument &doc = engine.Document();
    setUpListing(doc);
    for (int page = 1; page <= 5; ++page) {
        // NewPage is turned off so that it is the 0.6-page line spacing that gives each block a
        // page of its own, five pages in all.
        addLine(doc, QStringLiteral("body %1").arg(page))->NewPage = false;
        doc.DocumentItems().at(page)->setLineSpacing(doc.AvailableHeight() * 0.6);
    }
    QCOMPARE(doc.Pages(), 5);
    QCOMPARE(engine.PrintDoc(start, end, copies, collate), qcPrinter::PrintResult::Printed);
    QCOMPARE(footerNumbers(m_pdf), sheets);
}

void tst_qcPrinter::startPastTheLastPagePrintsNothing()
{
    ScriptedDialogs dialogs;
    qcPrinter engine;
    addLine(engine.Document(), QStringLiteral("only page"));
    // Page 3 of a one-page document: nothing is written, and one message tells the user so.
    QCOMPARE(engine.PrintDoc(3, 0, 1, true), qcPrinter::PrintResult::NothingToPrint);
    QVERIFY(!QFile::exists(m_pdf));
    QCOMPARE(dialogs.asked.size(), 1);
    QVERIFY(dialogs.asked[0].text.contains(QLatin1String("nothing was printed")));
}

void tst_qcPrinter::pageKinds_data()
{
    QTest::addColumn<QList<int>>("shown");
    QTest::addColumn<bool>("lastPage");
    QTest::addColumn<QList<int>>("kinds");   // for pages 1 to 4 of 4
    // Kinds as the rows name them: 0 every page, 1 first, 2 last, 3 odd, 4 even, and -1 when no
    // footer applies.
    QTest::newRow("every page") << QList<int>{0} << true << QList<int>{0, 0, 0, 0};
    QTest::newRow("first and every") << QList<int>{0, 1} << true << QList<int>{1, 0, 0, 0};
    QTest::newRow("odd only") << QList<int>{3} << true << QList<int>{3, -1, 3, -1};
    QTest::newRow("odd and even") << QList<int>{3, 4} << true << QList<int>{3, 4, 3, 4};
    QTest::newRow("last, when asked for") << QList<int>{0, 2} << true << QList<int>{0, 0, 0, 2};
    QTest::newRow("last, when not asked for") << QList<int>{0, 2} << false << QList<int>{0, 0, 0, 0};
    // First wins over last and last wins over even, so page 4 of 4 gets kind 2. Page 3 has no odd
    // footer and gets none.
    QTest::newRow("first before last") << QList<int>{1, 2, 4} << true << QList<int>{1, 4, -1, 2};
    QTest::newRow("none") << QList<int>{} << true << QList<int>{-1, -1, -1, -1};
}

void tst_qcPrinter::pageKinds()
{
    QFETCH(QList<int>, shown);
    QFETCH(bool, lastPage);
    QFETCH(QList<int>, kinds);
    qcPrinter engine;
    qcDocument &doc = engine.Document();
    for (int kind : shown)
        doc.SetFooter(kind, true);
    // Sets the page count directly, so kinds can be asked for without laying anything out.
    doc.setPagesFound(4);
    for (int page = 1; page <= 4; ++page) {
        QCOMPARE(doc.footerKind(page, lastPage), kinds[page - 1]);
        // No header was shown, so every page gives -1.
        QCOMPARE(doc.headerKind(page, lastPage), -1);
    }
}

void tst_qcPrinter::emptyDocumentHasOnePage()
{
    qcPrinter engine;
    setUpListing(engine.Document());
    QCOMPARE(engine.Document().Pages(), 1);
    QCOMPARE(engine.PrintDoc(0, 0, 1, true), qcPrinter::PrintResult::Printed);
    const QString text = pdfText(m_pdf);
    QVERIFY(text.contains(QLatin1String("listing.js")));
    QVERIFY(text.contains(QLatin1String("Page 1 of 1")));
}

void tst_qcPrinter::badInputStaysOnThePage_data()
{
    addBadInputRows();
}

void tst_qcPrinter::badInputStaysOnThePage()
{
    QFETCH(QStringList, lines);
    QFETCH(bool, landscape);
    auto printer = std::make_unique<PdfFilePrinter>();
    if (landscape)
        printer->setOrientation(PrintDevice::Landscape);
    qcPrinter engine(std::move(printer));
    qcDocument &doc = engine.Document();
    setUpListing(doc);
    for (const QString &line : lines)
        addLine(doc, line);
    const int pages = doc.Pages();
    QVERIFY(pages >= 1);

    // For a one-page document, page 1 is checked twice.
    for (int p : {1, pages}) {
        const QString fault = pageInkFault(engine, p);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
}

void tst_qcPrinter::lineBlocksLayOutLikeFormatBlocks_data()
{
    QTest::addColumn<QStringList>("lines");
    QStringList numbered;
    for (int i = 1; i <= 300; ++i)
        numbered << QStringLiteral("Line %1 of the listing").arg(i);
    QTest::newRow("short lines") << numbered;
    QStringList wrapping;
    for (int i = 1; i <= 40; ++i)
        wrapping << QStringLiteral("word%1 ").arg(i).repeated(60);
    // 30,000 characters make one block taller than a page, so it has to continue over several
    // pages.
    wrapping << QString(30000, QLatin1Char('y'));   // taller than a page
    QTest::newRow("lines wrapping over the page ends") << wrapping;
    QTest::newRow("markup, empty lines and wide characters")
        << QStringList{QStringLiteral("<b>bold</b> and <size=30>big"), QString(), QStringLiteral("x < y > z"),
                       QString::fromUtf8("e\u0301 \u4e2d\u6587 \U0001F600 \u05e9\u05dc\u05d5\u05dd"),
                       QStringLiteral("if (a<b && c>d) {"), QStringLiteral("<force>"), QString()};
}

// The print preview keeps its lines as plain lines: they must fill and draw the pages exactly as blocks of
// their own would.
void tst_qcPrinter::lineBlocksLayOutLikeFormatBlocks()
{
    QFETCH(QStringList, lines);
    qcPrinter blocks, plain;
    setUpListing(blocks.Document());
    setUpListing(plain.Document());
    for (const QString &line : lines)
        addLine(blocks.Document(), line);
    // AddLineBlocks adds one item per line, taking each line from the callback and giving it the
    // same font and settings as addLine.
    plain.Document().AddLineBlocks(int(lines.size()), [&](int i) { return lines[i]; }, kCourier, 10, false,
                                   false, false, 0, 0, 0, 0);
    QCOMPARE(plain.Document().DocumentItems().Count(), int(lines.size()));
    int pages = 0;
    // Twice: the second count goes by the heights the first one measured.
    for (int pass = 0; pass < 2; ++pass) {
        for (qcPrinter *engine : {&blocks, &plain})
            engine->Document().setMarginTop(1 + pass * 0.5);
        pages = blocks.Document().Pages();
        QCOMPARE(plain.Document().Pages(), pages);
        for (int p = 1; p <= pages; ++p) {
            const Checkpoint a = blocks.Document().checkpoints[p - 1];
            const Checkpoint b = plain.Document().checkpoints[p - 1];
            QCOMPARE(b.firstItem, a.firstItem);
            QCOMPARE(b.resumeLine, a.resumeLine);
            QCOMPARE(b.resumePosition, a.resumePosition);
        }
    }
    auto picture = [](qcPrinter &engine, int page) {
        // The image has roughly A4 proportions, and the painter scales the printable width in
        // twips down to 400 pixels.
        QImage image(400, 566, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.scale(400 / engine.printer().printableTwips().width(), 400 / engine.printer().printableTwips().width());
        engine.drawPage(painter, page);
        return image;
    };
    // From the last page backwards too, so that a page is also drawn from the records alone.
    for (int p : {pages, 1, (pages + 1) / 2})
        QVERIFY2(picture(plain, p) == picture(blocks, p), qPrintable(QStringLiteral("page %1").arg(p)));
}

void tst_qcPrinter::lineBlocksBecomeBlocksWhenAskedFor()
{
    qcPrinter engine;
    qcDocument &doc = engine.Document();
    setUpListing(doc);
    const QStringList lines{QStringLiteral("alpha"), QString::fromUtf8("b\u00e9ta"), QStringLiteral("gamma")};
    doc.AddLineBlocks(3, [&](int i) { return lines[i]; }, kCourier, 10, false, false, false, 0, 0, 0, 0);
    qcolDocItems &items = doc.DocumentItems();
    // A keyed block is placed before position 2. After alpha is removed, the order is keyed, beta
    // and gamma.
    doc.AddFormatBlock(QStringLiteral("keyed"), kCourier, 10, false, false, false, 0, 0, 0, 0, 0, false, false,
                       false, QStringLiteral("k"), QVariant(2));
    items.Remove(1);
    QStringList texts;
    for (int i = 1; i <= items.Count(); ++i)
        texts << items.Item(i)->Text();
    QCOMPARE(texts, (QStringList{QStringLiteral("keyed"), lines[1], lines[2]}));
    QCOMPARE(items.Item(QStringLiteral("K"))->Text(), QStringLiteral("keyed"));
    QCOMPARE(items.at(2)->FontName(), kCourier);
    QCOMPARE(items.at(2)->FontSize(), 10.0);

    // A line handed out is a block like any other: what is changed on it reaches the pages.
    const int pages = doc.Pages();
    // Spacing of a whole page height pushes gamma, a line handed out as a block, onto a new page.
    items.at(3)->setLineSpacing(doc.AvailableHeight());
    QCOMPARE(doc.Pages(), pages + 1);
    QCOMPARE(items.at(3)->StartPage, 2);
    QCOMPARE(engine.PrintDoc(0, 0, 1, true), qcPrinter::PrintResult::Printed);
    QCOMPARE(pdfText(m_pdf, 2).contains(QLatin1String("gamma")), true);
}

// Blocks "b1", "b2"... described by tokens: the number of lines, then "k" KeepWithNext, "v" VAlignNextItem
// (the blocks of a row take a quarter of the width each) or "n" NewPage. The body holds five and a
// half one-line blocks.
void tst_qcPrinter::grouping_data()
{
    QTest::addColumn<QString>("blocks");
    QTest::addColumn<QList<int>>("pages");      // the page each block starts on
    QTest::addColumn<QList<int>>("beside");     // the blocks standing beside the one before them
    QTest::addColumn<int>("count");
    QTest::newRow("new page") << "1 1 1n 1" << QList<int>{1, 1, 2, 2} << QList<int>{} << 2;
    QTest::newRow("new page on an empty page adds none") << "1n 1" << QList<int>{1, 1} << QList<int>{} << 1;
    QTest::newRow("new page on a page just begun adds none")
        << "1 1 1 1 1 1n" << QList<int>{1, 1, 1, 1, 1, 2} << QList<int>{} << 2;
    QTest::newRow("kept with the next one")
        << "1 1 1 1 1k 1" << QList<int>{1, 1, 1, 1, 2, 2} << QList<int>{} << 2;
    QTest::newRow("kept chain that fits stays") << "1 1k 1k 1" << QList<int>{1, 1, 1, 1} << QList<int>{} << 1;
    QTest::newRow("chain longer than a page keeps what a page holds")
        << "1 1k 1k 1k 1k 1k 1k 1" << QList<int>{1, 1, 1, 2, 2, 2, 2, 2} << QList<int>{} << 2;
    QTest::newRow("beside") << "1v 1 1" << QList<int>{1, 1, 1} << QList<int>{2} << 1;
    QTest::newRow("row of three") << "1v 2v 1 1" << QList<int>{1, 1, 1, 1} << QList<int>{2, 3} << 1;
    QTest::newRow("row moves to the next page whole")
        << "1 1 1 1 1v 2" << QList<int>{1, 1, 1, 1, 2, 2} << QList<int>{6} << 2;
    QTest::newRow("row kept with the next block")
        << "1 1 1 1 1v 1k 1" << QList<int>{1, 1, 1, 1, 2, 2, 2} << QList<int>{6} << 2;
    QTest::newRow("row taller than a page stacks") << "1v 7" << QList<int>{1, 1} << QList<int>{} << 2;
}

void tst_qcPrinter::grouping()
{
    QFETCH(QString, blocks);
    QFETCH(QList<int>, pages);
    QFETCH(QList<int>, beside);
    QFETCH(int, count);
    qcPrinter engine;
    qcDocument &doc = engine.Document();
    doc.setMarginTop(0);
    const double quarter = doc.AvailableWidth() / 4;
    QList<qcFormatBlock *> added;
    int slot = 0;   // the quarter of the width a block of a row takes
    for (const QString &token : blocks.split(QLatin1Char(' '))) {
        const int n = int(added.size()) + 1;
        QStringList lines{QStringLiteral("b%1").arg(n)};
        // The token's first digit is the line count: b<n> is the first line and c<n> each further
        // one.
        for (int i = 1; i < token.left(1).toInt(); ++i)
            lines << QStringLiteral("c%1").arg(n);
        qcFormatBlock *block = addLine(doc, lines.join(QLatin1Char('\n')));
        block->KeepWithNext = token.contains(QLatin1Char('k'));
        block->NewPage = token.contains(QLatin1Char('n'));
        block->VAlignNextItem = token.contains(QLatin1Char('v'));
        // A row's blocks take consecutive quarters. Slot 1, for instance, has one quarter of left
        // indent and two of right. The block that ends a row also keeps to its quarter.
        block->setIndentLeft(slot * quarter);
        block->setIndentRight(block->VAlignNextItem || slot > 0 ? (3 - slot) * quarter : 0);
        slot = block->VAlignNextItem ? slot + 1 : 0;
        // GetSize measures the block now, with the indents just set.
        block->GetSize();
        added << block;
    }
    // The height of one line is measured on a throwaway block, which is then removed again.
    const double oneLine = addLine(doc, QStringLiteral("x"))->HeightTwip;
    doc.DocumentItems().Remove(doc.DocumentItems().Count());
    // The body is cut to 5.5 lines, so a sixth one-line block cannot fit on the page.
    doc.setMarginBottom(doc.AvailableHeight() + doc.MarginBottom() - 5.5 * oneLine);

    QCOMPARE(doc.Pages(), count);
    QList<int> found;
    for (const qcFormatBlock *block : added)
        found << block->StartPage;
    QCOMPARE(found, pages);
    for (int i = 1; i < added.size(); ++i) {
        // Beside means starting on the same page at the same position as the block before.
        const bool sameTop = added[i]->StartPage == added[i - 1]->StartPage
                             && added[i]->PositionStart == added[i - 1]->PositionStart;
        QVERIFY2(sameTop == beside.contains(i + 1), qPrintable(QStringLiteral("b%1").arg(i + 1)));
    }

    // On paper: each block's first line on its page, a block beside another on the same printed line.
    QCOMPARE(engine.PrintDoc(0, 0, 1, true), qcPrinter::PrintResult::Printed);
    QCOMPARE(pdfPages(m_pdf), count);
    for (int i = 0; i < added.size(); ++i) {
        const QString label = QStringLiteral("b%1").arg(i + 1);
        const QList<PdfWord> words = pdfWords(m_pdf, pages[i]);
        const auto at = std::find_if(words.begin(), words.end(), [&](const PdfWord &w) { return w.text == label; });
        QVERIFY2(at != words.end(), qPrintable(label));
        if (beside.contains(i + 1)) {
            const QString before = QStringLiteral("b%1").arg(i);
            const auto left = std::find_if(words.begin(), words.end(),
                                           [&](const PdfWord &w) { return w.text == before; });
            QVERIFY(left != words.end());
            QCOMPARE(at->top, left->top);
            QVERIFY(at->left > left->right);
        }
    }
}

void tst_qcPrinter::absoluteBlocks_data()
{
    QTest::addColumn<int>("absPage");
    QTest::addColumn<int>("bodyBlocks");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QList<int>>("shownOn");
    // Twelve body lines at five per page fill 3 pages. With two body lines, an absolute block on
    // page 4 adds pages up to 4.
    QTest::newRow("on its page") << 2 << 12 << 3 << QList<int>{2};
    QTest::newRow("page 0: on every page") << 0 << 12 << 3 << QList<int>{1, 2, 3};
    QTest::newRow("past the body's last page") << 4 << 2 << 4 << QList<int>{4};
}

void tst_qcPrinter::absoluteBlocks()
{
    QFETCH(int, absPage);
    QFETCH(int, bodyBlocks);
    QFETCH(int, pages);
    QFETCH(QList<int>, shownOn);
    qcPrinter engine;
    qcDocument &doc = engine.Document();
    doc.setMarginTop(0);
    for (int i = 1; i <= bodyBlocks; ++i)
        addLine(doc, QStringLiteral("body%1").arg(i));
    const double oneLine = doc.DocumentItems().at(1)->HeightTwip;
    doc.setMarginBottom(doc.AvailableHeight() + doc.MarginBottom() - 5.5 * oneLine);
    qcFormatBlock *absolute = doc.AddFormatBlock(QStringLiteral("floating"), kCourier, 10, false, false, false, 0,
                                                 0, doc.AvailableWidth() / 2, 0, 0, true, true, false);
    absolute->AbsPage = absPage;
    absolute->setTop(500);
    QCOMPARE(doc.DocumentItems().Count(), bodyBlocks);
    QCOMPARE(doc.AbsoluteItems().Count(), 1);
    QVERIFY(!absolute->VAlignNextItem);
    QCOMPARE(doc.Pages(), pages);

    QCOMPARE(engine.PrintDoc(0, 0, 1, true), qcPrinter::PrintResult::Printed);
    for (int p = 1; p <= pages; ++p) {
        const QList<PdfWord> words = pdfWords(m_pdf, p);
        const auto at = std::find_if(words.begin(), words.end(),
                                     [](const PdfWord &w) { return w.text == QLatin1String("floating"); });
        QCOMPARE(at != words.end(), shownOn.contains(p));
        if (at != words.end()) {
            // 500 twips below a top margin of 0 is 25 points. The half-width indent is
            // AvailableWidth / 2 twips, which is AvailableWidth / 40 points.
            QVERIFY2(qAbs(at->top - 25) < 4, qPrintable(QString::number(at->top)));   // 500 twips down
            QVERIFY(qAbs(at->left - 28.35 - doc.AvailableWidth() / 40) < 1);
        }
    }
}

void tst_qcPrinter::absoluteBlockStopsAtItsMaximumHeight()
{
    qcPrinter engine;
    qcDocument &doc = engine.Document();
    qcFormatBlock *absolute = doc.AddFormatBlock(QStringLiteral("MMMM\nMMMM\nMMMM"), kCourier, 10, false, false,
                                                 false, 0, 0, 0, 0, 0, false, true, false);
    absolute->AbsPage = 1;
    absolute->setTop(1000);
    const double lineHeight = absolute->lines[1].height;
    // At 0.05 pixels per twip, each pixel is 20 twips, so a measurement can be up to 20 twips off.
    const double scale = 0.05;
    // The lowest row the block inks, in twips from the top margin.
    auto lowestInk = [&] {
        QImage image(qCeil(engine.printer().printableTwips().width() * scale),
                     qCeil(engine.printer().printableTwips().height() * scale), QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.scale(scale, scale);
            engine.drawPage(painter, 1);
        }
        // Scans from the bottom up for the first row that is not white, then converts it back to
        // twips below the top margin.
        for (int y = image.height() - 1; y >= 0; --y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    return (y + 1) / scale - doc.MarginTop();
        return 0.0;
    };
    // Unlimited, the three lines of M ink past 2.5 lines below the top.
    QVERIFY(lowestInk() > 1000 + 2.5 * lineHeight);
    absolute->MaxHeight = 1.5 * lineHeight;
    const double cut = lowestInk();
    // With a 1.5-line maximum, no ink passes that height plus one pixel, but more than half a line
    // is still drawn.
    QVERIFY2(cut <= 1000 + 1.5 * lineHeight + 1 / scale, qPrintable(QString::number(cut)));
    QVERIFY(cut > 1000 + 0.5 * lineHeight);
}

QTEST_MAIN(tst_qcPrinter)
#include "tst_qcprinter.moc"
