/*
 * Tests qcDocument, the page model that qcPrinter owns. It covers unit conversion through the
 * scale mode, how indents and width limit one another, and the ItemChanged flag that setters raise
 * and Pages() clears by laying out again. It also covers Reset, copying a header from one page
 * kind to another, orientation support, and the save dialog PrintDoc opens when no PDF file is
 * named in the environment. Documents are reached through qcPrinter::Document(), and blocks are
 * added with AddFormatBlock.
 */
#include "support/scripteddialogs.h"

#include "printing/qcprinter.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A printer whose paper never turns.
class FixedPrinter : public PdfFilePrinter {
public:
    // Whatever orientation is asked for, this printer stays landscape with a fixed 12,000 by
    // 16,000 twip printable area, so the engine cannot turn its paper.
    QSizeF printableTwips() const override { return {12000, 16000}; }
    int orientation() const override { return Landscape; }
    void setOrientation(int) override {}
};

} // namespace

class tst_qcDocument : public QObject {
    Q_OBJECT
private slots:
    void scaleModes_data();
    void scaleModes();
    void indentsAndWidthInStep_data();
    void indentsAndWidthInStep();
    void changesMarkTheLayout();
    void resetBuildsAFreshDocument();
    void headerCopyLeavesTheShownFlag();
    void orientationTest();
    void pdfFileNameIsAskedFor();
};

void tst_qcDocument::scaleModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("twips");
    // Values go in the current unit and are kept in twips: 2 inches is 2 × 1440 = 2880, 10 mm is
    // 10 × 56.7 = 567, and 1.5 cm is 1.5 × 567 = 850.5. An unknown mode gives 0.
    QTest::newRow("twips") << 1 << 100.0 << 100.0;
    QTest::newRow("inches") << 5 << 2.0 << 2880.0;
    QTest::newRow("millimetres") << 6 << 10.0 << 567.0;
    QTest::newRow("centimetres") << 7 << 1.5 << 850.5;
    QTest::newRow("unknown mode") << 3 << 10.0 << 0.0;
}

void tst_qcDocument::scaleModes()
{
    QFETCH(int, mode);
    QFETCH(double, value);
    QFETCH(double, twips);
    qcPrinter engine;
    qcDocument &doc = engine.Document();
    // A new document uses mode 1, twips, with a 567-twip (1 cm) left margin.
    QCOMPARE(doc.ScaleMode(), 1);
    QCOMPARE(doc.MarginLeft(), 567.0);
    doc.setScaleMode(mode);
    doc.setMarginLeft(value);
    qcFormatBlock *b = doc.AddFormatBlock("x", "Arial", 10, false, false, false, 0, 0, value, 0, 0, false, false, false);
    QCOMPARE(b->indentLeftTwips(), twips);
    doc.setScaleMode(1);
    // Setting the margin in one unit and reading it back in twips shows that the setter converted
    // it when it was stored.
    QCOMPARE(doc.MarginLeft(), twips);
}

void tst_qcDocument::indentsAndWidthInStep_data()
{
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("right");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("expectedRight");
    QTest::addColumn<double>("expectedWidth");
    // Twips, on an available width of 10,000.
    QTest::newRow("indents give the width") << 1000.0 << 2000.0 << 0.0 << 2000.0 << 7000.0;
    QTest::newRow("width gives the right indent") << 1000.0 << 2000.0 << 4000.0 << 5000.0 << 4000.0;
    QTest::newRow("width past the edge") << 1000.0 << 2000.0 << 9500.0 << 0.0 << 9000.0;
    QTest::newRow("width 0 is ignored") << 500.0 << 500.0 << 0.0 << 500.0 << 9000.0;
    QTest::newRow("negative width is ignored") << 500.0 << 500.0 << -10.0 << 500.0 << 9000.0;
}

void tst_qcDocument::indentsAndWidthInStep()
{
    QFETCH(double, left);
    QFETCH(double, right);
    QFETCH(double, width);
    QFETCH(double, expectedRight);
    QFETCH(double, expectedWidth);
    qcPrinter engine;
    qcDocument &doc = engine.Document();
    // The right margin is widened by the excess so that exactly 10,000 twips are available, which
    // the rows assume.
    doc.setMarginRight(doc.MarginRight() + doc.AvailableWidth() - 10000);
    QCOMPARE(doc.AvailableWidth(), 10000.0);
    qcFormatBlock *b = doc.AddFormatBlock("x", "Arial", 10, false, false, false, 0, 0, left, right, width, false,
                                          false, false, QString(), QVariant(), QVariant(), false);
    QCOMPARE(b->IndentRight(), expectedRight);
    QCOMPARE(b->Width(), expectedWidth);
}

void tst_qcDocument::changesMarkTheLayout()
{
    qcPrinter engine;
    qcDocument &doc = engine.Document();
    qcFormatBlock *b = doc.AddFormatBlock("x", "Arial", 10, false, false, false, 0, 0, 0, 0, 0, false, false, false);
    const std::function<void()> changes[] = {
        [&] { b->setText("y"); }, [&] { b->setFontSize(12); }, [&] { b->setFontBold(true); },
        [&] { b->setIndentLeft(10); }, [&] { b->setWidth(3000); }, [&] { b->setLineSpacing(5); },
        [&] { b->setBorderStyle(3); }, [&] { b->setBorderMargin(20); },
    };
    // Each change is checked on a freshly measured block, because the Pages() call at the top of
    // the loop measures it and clears the flag.
    for (const auto &change : changes) {
        QCOMPARE(doc.Pages(), 1);
        QVERIFY(!b->ItemChanged());
        change();
        QVERIFY(b->ItemChanged());
    }
    // Reading the page count measures the block anew.
    QCOMPARE(doc.Pages(), 1);
    QVERIFY(!b->ItemChanged());
    // What moves nothing leaves the block measured.
    b->setFontColor(255);
    b->setAlignment(2);
    QVERIFY(!b->ItemChanged());
}

void tst_qcDocument::resetBuildsAFreshDocument()
{
    qcPrinter engine;
    qcDocument &doc = engine.Document();
    doc.setScaleMode(7);
    doc.setMarginTop(3);
    doc.setAppName("App");
    doc.SetHeaderContent(0, "head", "Arial", 10, false, false, false, 0, 0, 0, 0, 0);
    doc.SetHeader(0, true);
    doc.AddFormatBlock("x", "Arial", 10, false, false, false, 0, 0, 0, 0, 0, false, false, false);
    // Reset undoes everything set above: scale, margins, app name, items, and the text and shown
    // flag of headers and footers.
    doc.Reset();
    QCOMPARE(doc.ScaleMode(), 1);
    QCOMPARE(doc.MarginTop(), 567.0);
    QCOMPARE(doc.AppName(), QString());
    QCOMPARE(doc.DocumentItems().Count(), 0);
    QVERIFY(!doc.headerShown(0));
    QCOMPARE(doc.Header(0)->Text(), QString());
    // Header and footer kinds 0 to 4 all go back to Arial 10.
    for (int kind = 0; kind <= 4; ++kind) {
        QCOMPARE(doc.Header(kind)->FontName(), QStringLiteral("Arial"));
        QCOMPARE(doc.Footer(kind)->FontSize(), 10.0);
    }
    // Even a document with no items counts one page.
    QCOMPARE(doc.Pages(), 1);
}

void tst_qcDocument::headerCopyLeavesTheShownFlag()
{
    qcPrinter engine;
    qcDocument &doc = engine.Document();
    // The arguments after the font size are bold, italic, underline, colour and alignment, as the
    // checks on the copy bear out.
    doc.SetHeaderContent(1, "first", "Courier New", 12, true, false, true, 255, 2, 0, 0, 0);
    doc.Header(1)->ShowBorder = true;
    doc.SetHeader(1, true);
    // HeaderCopy copies the text and format of kind 1 into kind 3, including ShowBorder, but not
    // the shown flag; the footer of kind 3 is left alone.
    doc.HeaderCopy(1, 3);
    const qcFormatBlock *copy = doc.Header(3);
    QCOMPARE(copy->Text(), QStringLiteral("first"));
    QCOMPARE(copy->FontName(), QStringLiteral("Courier New"));
    QCOMPARE(copy->FontSize(), 12.0);
    QVERIFY(copy->FontBold() && copy->FontUnderline() && !copy->FontItalic());
    QCOMPARE(copy->FontColor(), 255);
    QCOMPARE(copy->Alignment(), 2);
    QVERIFY(copy->ShowBorder);
    QVERIFY(!doc.headerShown(3));
    QCOMPARE(doc.Footer(3)->Text(), QString());
}

void tst_qcDocument::orientationTest()
{
    // OrientOkay is true only when the printer really takes a new orientation; the fixed printer
    // ignores it and stays landscape.
    QVERIFY(qcPrinter(std::make_unique<PdfFilePrinter>()).OrientOkay());
    qcPrinter fixed(std::make_unique<FixedPrinter>());
    QVERIFY(!fixed.OrientOkay());
    QCOMPARE(fixed.orientation(), int(PrintDevice::Landscape));
}

void tst_qcDocument::pdfFileNameIsAskedFor()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("asked.pdf");
    // With no file named in the environment, PrintDoc asks for one through a save dialog.
    qunsetenv("VELORA_PDF_FILE");
    ScriptedDialogs dialogs;
    qcPrinter engine;
    engine.Document().AddFormatBlock("x", "Arial", 10, false, false, false, 0, 0, 0, 0, 0, false, false, false);
    // The first dialog gets no answer, so printing is cancelled; the second is given a file, and
    // printing writes it.
    QCOMPARE(engine.PrintDoc(0, 0, 1, true), qcPrinter::PrintResult::Cancelled);
    dialogs.answerFile(file);
    QCOMPARE(engine.PrintDoc(0, 0, 1, true), qcPrinter::PrintResult::Printed);
    QCOMPARE(dialogs.asked.size(), 2);
    QCOMPARE(dialogs.asked[0].kind, QStringLiteral("save"));
    QVERIFY(QFile(file).size() > 0);
}

QTEST_MAIN(tst_qcDocument)
#include "tst_qcdocument.moc"
