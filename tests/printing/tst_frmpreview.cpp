/*
 * Tests the print preview window on its own, fed an engine that holds a listing built for the PDF
 * file printer. It covers typed and fitted zoom, page navigation, drawing page 1 while pages are
 * still counted, scroll keys, closing, and printing through the print window. Shown builds the
 * engine, hands it to the preview, shows the window and calls load, which returns only once the
 * count is known. Each test using it therefore starts from a counted preview. initTestCase finds
 * by trial how many lines make exactly three pages, so the tests do not depend on how many lines
 * fit on a page.
 */
#include "pdftools.h"
#include "support/scripteddialogs.h"

#include "printing/frmprint.h"
#include "printing/frmpreview.h"
#include "printing/listado.h"
#include "printing/qcprinter.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace {

// An engine on the PDF file printer holding a listing of lines numbered "line 1", "line 2"...
std::unique_ptr<qcPrinter> listing(int lines)
{
    // Each call builds a new engine. The path and timestamp are fixed so headers and footers match
    // in every run, and line i (counting from 0) reads 'line i+1'.
    auto engine = std::make_unique<qcPrinter>(std::make_unique<PdfFilePrinter>());
    Listado::build(*engine, QStringLiteral("/work/listing.js"), QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)),
                   lines, [](int i) { return QStringLiteral("line %1").arg(i + 1); });
    return engine;
}

// A shown preview that has found its page count.
struct Shown {
    // The engine is declared before the preview, so it is built first and destroyed last,
    // outliving the preview that points at it.
    std::unique_ptr<qcPrinter> engine;
    frmPreview preview;
    explicit Shown(int lines) : engine(listing(lines))
    {
        preview.setDocument(engine.get());
        preview.resize(900, 700);
        preview.show();
        // Returns after counting, so pageCount() is final when the constructor ends.
        preview.load();
    }
};

// The number of pages a listing of that many lines takes.
int pagesOf(int lines)
{
    // Builds a throwaway engine only to read its page count.
    return listing(lines)->Document().Pages();
}

int linesForPages(int pages)
{
    // Adds lines in steps of 10 until the listing reaches the wanted page count. initTestCase then
    // checks that this did not overshoot to four pages.
    int lines = 10;
    while (pagesOf(lines) < pages)
        lines += 10;
    return lines;
}

} // namespace

class tst_frmPreview : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void typedZoom_data();
    void typedZoom();
    void fittedZooms();
    void navigation_data();
    void navigation();
    void onePageLocksThePageBox();
    void firstPageShowsWhileCountingAndNothingElseRuns();
    void scrollKeysMoveAThird();
    void closingHidesAndCloseDropsTheEngine();
    void printsThroughThePrintWindow_data();
    void printsThroughThePrintWindow();

private:
    int m_threePages = 0;
};

void tst_frmPreview::initTestCase()
{
    m_threePages = linesForPages(3);
    QCOMPARE(pagesOf(m_threePages), 3);
}

// A typed zoom takes its leading number if that number is from 1 to 200 and shows it as 'N %'. Any
// other text keeps the earlier zoom and its text: the 100 % list entry at first, or an accepted
// typed zoom.
void tst_frmPreview::typedZoom_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("zoom");
    QTest::newRow("within range") << QStringList{"150"} << "150 %" << 150;
    QTest::newRow("number then text") << QStringList{"75 percent"} << "75 %" << 75;
    QTest::newRow("upper bound") << QStringList{"200"} << "200 %" << 200;
    QTest::newRow("above 200 keeps the list entry") << QStringList{"250"} << "100 %" << 100;
    QTest::newRow("zero") << QStringList{"0"} << "100 %" << 100;
    QTest::newRow("not a number") << QStringList{"big"} << "100 %" << 100;
    QTest::newRow("rejected after a typed zoom") << QStringList{"150", "250"} << "150 %" << 150;
    QTest::newRow("list entry typed") << QStringList{"50 %"} << "50 %" << 50;
}

void tst_frmPreview::typedZoom()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, text);
    QFETCH(int, zoom);
    Shown w(10);
    // The page width at the starting 100 % zoom is the reference width for the scaled picture.
    const int width100 = w.preview.pagePicture().width();
    for (const QString &t : typed) {
        w.preview.cboZoom->setEditText(t);
        QTest::keyClick(w.preview.cboZoom->lineEdit(), Qt::Key_Return);
    }
    QCOMPARE(w.preview.cboZoom->currentText(), text);
    QCOMPARE(w.preview.zoom(), zoom);
    QCOMPARE(w.preview.scale(), zoom / 100.0);
    const QList<QLabel *> labels = w.preview.picScroll->findChildren<QLabel *>();
    bool found = false;
    // Some label in the scroll area must hold a picture whose width is the 100 % width times the
    // zoom, within one pixel of rounding. For example, a 600-pixel page at 150 % must be 899 to
    // 901 pixels wide.
    for (QLabel *l : labels)
        found = found || (!l->pixmap().isNull() && qAbs(l->width() - width100 * zoom / 100) <= 1);
    QVERIFY2(found, "the page is shown at the typed scale");
}

void tst_frmPreview::fittedZooms()
{
    Shown w(10);
    const QSize page = w.preview.pagePicture().size();
    const int area = w.preview.picScroll->height();
    // setCurrentIndex does not emit activated, which fires only on user choice, so the signal is
    // raised by hand. List entries 3 and 4 are the fitted zooms, reported as zoom 0 and -1.
    w.preview.cboZoom->setCurrentIndex(3);
    emit w.preview.cboZoom->activated(3);
    QCOMPARE(w.preview.zoom(), 0);
    // The whole page and its grey border fit the height, so no vertical bar is needed.
    QVERIFY(page.height() * w.preview.scale() <= area - 30);
    QVERIFY(!w.preview.vsbScroll->isVisible());

    w.preview.cboZoom->setCurrentIndex(4);
    emit w.preview.cboZoom->activated(4);
    QCOMPARE(w.preview.zoom(), -1);
    // The width fit sizes the page to the scroll area, less any vertical bar, within 2 pixels, and
    // needs no horizontal bar.
    const int width = w.preview.picScroll->width() - (w.preview.vsbScroll->isVisible() ? 17 : 0);
    QVERIFY(qAbs(page.width() * w.preview.scale() - (width - 32)) <= 2);
    QVERIFY(!w.preview.hsbScroll->isVisible());
}

// An action names a button, or takes the form go:N or enter:N to type N in the page box and then
// press Go or Return. Page 0, a page past 3, or an empty box must leave the current page
// unchanged.
void tst_frmPreview::navigation_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("next") << "next" << 1 << 2;
    QTest::newRow("previous") << "previous" << 2 << 1;
    QTest::newRow("last") << "last" << 1 << 3;
    QTest::newRow("first") << "first" << 3 << 1;
    QTest::newRow("Go to a page") << "go:3" << 1 << 3;
    QTest::newRow("Enter in the page box") << "enter:2" << 1 << 2;
    QTest::newRow("page 0 is ignored") << "go:0" << 2 << 2;
    QTest::newRow("past the last is ignored") << "go:4" << 2 << 2;
    QTest::newRow("empty box is ignored") << "go:" << 2 << 2;
}

void tst_frmPreview::navigation()
{
    QFETCH(QString, action);
    QFETCH(int, from);
    QFETCH(int, to);
    Shown w(m_threePages);
    frmPreview &p = w.preview;
    QCOMPARE(p.pageCount(), 3);
    p.goToPage(from);
    QCOMPARE(p.CurrentPage(), from);
    if (action == "next")
        p.cmdNext->click();
    else if (action == "previous")
        p.cmdPrevious->click();
    else if (action == "last")
        p.cmdLast->click();
    else if (action == "first")
        p.cmdFirst->click();
    else {
        // section(':', 1) takes what follows the colon, so 'go:' leaves the box empty.
        p.txtPage->setText(action.section(':', 1));
        if (action.startsWith("go"))
            p.cmdGo->click();
        else
            QTest::keyClick(p.txtPage, Qt::Key_Return);
    }
    QCOMPARE(p.CurrentPage(), to);
    // The box is checked only when the page changed. For ignored input the test makes no claim
    // about what the box shows.
    if (to != from)
        QCOMPARE(p.txtPage->text(), QString::number(to));
    QCOMPARE(p.lblTotal->text(), QStringLiteral(" / 3"));
    // First and Previous are enabled only after page 1, Next and Last only before page 3. The page
    // box and Go stay enabled on every page.
    QCOMPARE(p.cmdFirst->isEnabled(), to > 1);
    QCOMPARE(p.cmdPrevious->isEnabled(), to > 1);
    QCOMPARE(p.cmdNext->isEnabled(), to < 3);
    QCOMPARE(p.cmdLast->isEnabled(), to < 3);
    QVERIFY(p.txtPage->isEnabled());
    QVERIFY(p.cmdGo->isEnabled());
}

void tst_frmPreview::onePageLocksThePageBox()
{
    // A five-line listing fills one page, so every navigation control is disabled while Print
    // stays enabled.
    Shown w(5);
    QCOMPARE(w.preview.pageCount(), 1);
    QCOMPARE(w.preview.lblTotal->text(), QStringLiteral(" / 1"));
    for (QWidget *control : std::initializer_list<QWidget *>{w.preview.txtPage, w.preview.cmdGo, w.preview.cmdFirst,
                                                             w.preview.cmdPrevious, w.preview.cmdNext,
                                                             w.preview.cmdLast})
        QVERIFY(!control->isEnabled());
    QVERIFY(w.preview.cmdPrint->isEnabled());
}

void tst_frmPreview::firstPageShowsWhileCountingAndNothingElseRuns()
{
    // Calls load directly rather than through Shown, so that a zero-delay timer can run while load
    // is still counting.
    auto engine = listing(m_threePages);
    frmPreview p;
    p.setDocument(engine.get());
    p.resize(900, 700);
    p.show();
    bool sawCounting = false;
    QImage whileCounting;
    // The preview lets events through while it counts: what a user could press then is tried here.
    QTimer::singleShot(0, &p, [&] {
        sawCounting = p.counting();
        whileCounting = p.pagePicture();
        QVERIFY(p.picProgress->isVisible());
        for (QWidget *control : std::initializer_list<QWidget *>{p.cmdNext, p.cmdLast, p.cmdPrint, p.cmdGo, p.txtPage})
            QVERIFY(!control->isEnabled());
        p.cmdLast->click();
        p.goToPage(3);
        p.txtPage->setText(QStringLiteral("2"));
        QTest::keyClick(p.txtPage, Qt::Key_Return);
    });
    p.load();
    QVERIFY(sawCounting);
    QVERIFY2(!whileCounting.isNull(), "page 1 was drawn before the count was known");
    QCOMPARE(p.CurrentPage(), 1);
    QCOMPARE(p.pageCount(), 3);
    QVERIFY(!p.counting());
    QVERIFY(!p.picProgress->isVisible());
    QVERIFY(p.cmdPrint->isEnabled());
    // Drawn again once the count is known, so its footer can say "of 3".
    QVERIFY(p.pagePicture() != whileCounting);
}

void tst_frmPreview::scrollKeysMoveAThird()
{
    // At 200 % both scroll bars show. Key releases on the page box move a bar by a third of its
    // range, rounded, and stop at the ends.
    Shown w(10);
    frmPreview &p = w.preview;
    p.cboZoom->setEditText(QStringLiteral("200"));
    QTest::keyClick(p.cboZoom->lineEdit(), Qt::Key_Return);
    QVERIFY(p.vsbScroll->isVisible());
    QVERIFY(p.hsbScroll->isVisible());
    // With a maximum of 900, a third is 300, so PageDown and Down give 300 and then 600. Two more
    // Downs would reach 1200 but stop at 900, and Up then gives 600.
    const int third = qRound(p.vsbScroll->maximum() / 3.0);
    QTest::keyRelease(p.txtPage, Qt::Key_PageDown);
    QCOMPARE(p.vsbScroll->value(), third);
    QTest::keyRelease(p.txtPage, Qt::Key_Down);
    QCOMPARE(p.vsbScroll->value(), 2 * third);
    QTest::keyRelease(p.txtPage, Qt::Key_Down);
    QTest::keyRelease(p.txtPage, Qt::Key_Down);
    QCOMPARE(p.vsbScroll->value(), p.vsbScroll->maximum());
    QTest::keyRelease(p.txtPage, Qt::Key_Up);
    QCOMPARE(p.vsbScroll->value(), p.vsbScroll->maximum() - third);
    QTest::keyRelease(p.txtPage, Qt::Key_Right);
    QCOMPARE(p.hsbScroll->value(), qRound(p.hsbScroll->maximum() / 3.0));
    // Two Lefts from one third would go below zero, so the value stops at 0.
    QTest::keyRelease(p.txtPage, Qt::Key_Left);
    QTest::keyRelease(p.txtPage, Qt::Key_Left);
    QCOMPARE(p.hsbScroll->value(), 0);
}

void tst_frmPreview::closingHidesAndCloseDropsTheEngine()
{
    // close() only hides the window and keeps the engine. The Close button also hides it but drops
    // the engine, leaving Document() null; Shown still owns the engine.
    Shown w(10);
    w.preview.close();
    QVERIFY(w.preview.isHidden());
    QCOMPARE(w.preview.Document(), w.engine.get());
    w.preview.show();
    w.preview.cmdClose->click();
    QVERIFY(w.preview.isHidden());
    QCOMPARE(w.preview.Document(), nullptr);
}

// sheets lists, in output order, the page number each PDF sheet's footer must show. Collated
// copies repeat the whole range, while uncollated copies repeat each page in turn. 'current' gives
// page 2 because the test moves there first.
void tst_frmPreview::printsThroughThePrintWindow_data()
{
    QTest::addColumn<QString>("pages");
    QTest::addColumn<QString>("copies");
    QTest::addColumn<bool>("collate");
    QTest::addColumn<QList<int>>("sheets");
    QTest::newRow("all") << "all" << "1" << true << QList<int>{1, 2, 3};
    QTest::newRow("current page") << "current" << "1" << true << QList<int>{2};
    QTest::newRow("range, collated copies") << "2-3" << "2" << true << QList<int>{2, 3, 2, 3};
    QTest::newRow("range, uncollated copies") << "2-3" << "2" << false << QList<int>{2, 2, 3, 3};
}

void tst_frmPreview::printsThroughThePrintWindow()
{
    QFETCH(QString, pages);
    QFETCH(QString, copies);
    QFETCH(bool, collate);
    QFETCH(QList<int>, sheets);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    qputenv("VELORA_PDF_FILE", pdf.toLocal8Bit());
    Shown w(m_threePages);
    w.preview.goToPage(2);
    bool asked = false;
    // The zero-delay timer runs inside the modal loop of the print window that the click below
    // opens, so it finds that window as the active modal widget. Its label must show the current
    // page against the total.
    QTimer::singleShot(0, &w.preview, [&] {
        auto *print = qobject_cast<frmPrint *>(QApplication::activeModalWidget());
        QVERIFY(print);
        asked = true;
        QCOMPARE(print->lblCurrent->text(), QStringLiteral("2 / 3"));
        if (pages == "current") {
            print->optCurrent->click();
        } else if (pages != "all") {
            print->optRange->click();
            print->txtStart->setText(pages.section('-', 0, 0));
            print->txtEnd->setText(pages.section('-', 1, 1));
        }
        print->txtCopies->setText(copies);
        print->chkCollate->setChecked(collate);
        print->cmdPrint->click();
    });
    w.preview.cmdPrint->click();
    // Unset straight after printing so that no later test in this file inherits the file name.
    qunsetenv("VELORA_PDF_FILE");
    QVERIFY(asked);
    // Printing must leave the preview's page total as it was.
    QCOMPARE(w.preview.lblTotal->text(), QStringLiteral(" / 3"));
    QCOMPARE(pdfPages(pdf), int(sheets.size()));
    for (int i = 0; i < sheets.size(); ++i) {
        const QString text = pdfText(pdf, i + 1);
        QVERIFY2(text.contains(QStringLiteral("Page %1 of 3").arg(sheets[i])), qPrintable(text.right(200)));
    }
}

QTEST_MAIN(tst_frmPreview)
#include "tst_frmpreview.moc"
