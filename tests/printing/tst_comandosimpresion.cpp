/*
 * Drives the main window's print menu commands through a test fixture. The PDF file printer writes
 * to a temporary file named by an environment variable, and the result is read back with the
 * poppler tools. Before each test, init creates a new fixture and temporary directory; cleanup
 * unsets the variable so that a test which never sets it really has no file name. Page setup,
 * preview and the print window are modal, so the click that opens one does not return until it
 * closes. ModalScript therefore polls from a timer and answers whichever modal window is active
 * inside that click's event loop.
 */
#include "pdftools.h"
#include "shell/mainwindowfixture.h"

#include "documents/documentos.h"
#include "printing/frmprint.h"
#include "printing/frmpreview.h"
#include "support/cmenus.h"
#include "support/inifile.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Runs step on every modal window that comes up until it returns true or time runs out.
class ModalScript {
public:
    // The timer fires every 20 ms, including inside the nested event loop of whatever modal exec
    // is running. m_busy stops the step from running again when the step itself opens a modal
    // window whose loop fires the timer. The step always runs, and once m_done is true it stays
    // true.
    explicit ModalScript(std::function<bool(QWidget *)> step) : m_step(std::move(step))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (modal && !m_busy) {
                m_busy = true;
                m_done = m_step(modal) || m_done;
                m_busy = false;
            }
        });
        m_timer.start(20);
    }
    bool done() const { return m_done; }

private:
    std::function<bool(QWidget *)> m_step;
    QTimer m_timer;
    bool m_busy = false;
    bool m_done = false;
};

// Once the preview has counted its pages, "&Print" (from the event loop, as its window is modal), and
// "&Close" when the preview is back.
bool pressPrintThenClose(frmPreview *preview, bool &printed)
{
    // Waits while the preview is still counting pages or has nothing to print yet.
    if (preview->counting() || preview->pageCount() == 0 || !preview->cmdPrint->isEnabled())
        return false;
    if (!printed) {
        printed = true;
        // A direct click would run the print window's modal loop inside this step while m_busy is
        // set, so no step could answer it. Queueing the click lets this step return first.
        QTimer::singleShot(0, preview->cmdPrint, &QPushButton::click);
        return false;
    }
    // Reached only on a later call, once the print window has closed and the preview is the active
    // modal widget again.
    preview->cmdClose->click();
    return true;
}

} // namespace

class tst_ComandosImpresion : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void directPrintGoesToThePdfPrinter();
    void directPrintWithoutAFileNamePrintsNothing();
    void pageSetupKeepsItsChoiceForTheNextPreview();
    void cancelledPageSetupKeepsTheStoredDefault();
    void previewPrintsThroughThePrintWindow();

private:
    // Looks up the menu item's number from its key name and clicks that item through the main
    // window's menus.
    void click(const char *key) { m_f->main->menus().Click(m_f->main->menus().numero(QString::fromLatin1(key))); }
    void openFile(const QByteArray &text);
    std::unique_ptr<MainWindowFixture> m_f;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_ComandosImpresion::init()
{
    m_f = std::make_unique<MainWindowFixture>();
    m_dir = std::make_unique<QTemporaryDir>();
}

void tst_ComandosImpresion::cleanup()
{
    qunsetenv("VELORA_PDF_FILE");
    m_f.reset();
    m_dir.reset();
}

// Writes the text to page.js in the temporary directory and opens it in the main window. A failing
// QVERIFY here returns only from this helper, so the failure is recorded but the caller carries
// on.
void tst_ComandosImpresion::openFile(const QByteArray &text)
{
    const QString path = m_dir->filePath(QStringLiteral("page.js"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
    f.close();
    QVERIFY(m_f->main->documentos().AbrirArchivo(path, true));
}

// With a file name set, direct printing asks no question and writes both lines of the open
// document to that PDF, leaving the status text at Ready.
void tst_ComandosImpresion::directPrintGoesToThePdfPrinter()
{
    openFile("var alpha = 1;\nfunction beta() {}\n");
    const QString pdf = m_dir->filePath(QStringLiteral("direct.pdf"));
    qputenv("VELORA_PDF_FILE", pdf.toLocal8Bit());
    click("mnuArchivo_Imprimir");
    QVERIFY(m_f->answers.asked.isEmpty());
    QCOMPARE(m_f->main->statusText(1), QStringLiteral("Ready"));
    const QString text = pdfText(pdf);
    QVERIFY2(text.contains(QStringLiteral("var alpha = 1;")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("function beta() {}")));
}

// Without the variable, the fixture records exactly one question, of kind save, and the status
// text returns to Ready.
void tst_ComandosImpresion::directPrintWithoutAFileNamePrintsNothing()
{
    openFile("var alpha = 1;\n");
    click("mnuArchivo_Imprimir");
    QCOMPARE(m_f->answers.asked.size(), 1);
    QCOMPARE(m_f->answers.asked[0].kind, QStringLiteral("save"));
    QCOMPARE(m_f->main->statusText(1), QStringLiteral("Ready"));
}

void tst_ComandosImpresion::pageSetupKeepsItsChoiceForTheNextPreview()
{
    {
        // Clicks landscape if the dialog has that button and accepts the dialog either way. It
        // reports done only when the button was found, so a dialog without it fails the check
        // below.
        ModalScript landscape([](QWidget *modal) {
            auto *dialog = qobject_cast<QDialog *>(modal);
            if (!dialog)
                return false;
            auto *button = dialog->findChild<QRadioButton *>(QStringLiteral("landscape"));
            if (button)
                button->click();
            dialog->accept();
            return button != nullptr;
        });
        click("mnuArchivo_ConfigImpresora");
        QVERIFY(landscape.done());
    }
    // The accepted choice must be written to the ini file as the printer name and orientation
    // value 2.
    QCOMPARE(IniFile::read(m_f->ini(), QStringLiteral("Printer"), QStringLiteral("Name")), QStringLiteral("PDF file"));
    QCOMPARE(IniFile::read(m_f->ini(), QStringLiteral("Printer"), QStringLiteral("Orientation")), QStringLiteral("2"));

    // The preview and its print now lay the listing out across landscape paper, 126 characters wide.
    openFile("var alpha = 1;\n");
    const QString pdf = m_dir->filePath(QStringLiteral("wide.pdf"));
    qputenv("VELORA_PDF_FILE", pdf.toLocal8Bit());
    bool printed = false;
    // Clicks Print in the preview and then Close. The print window that Print opens is accepted as
    // it stands, so every page is printed.
    ModalScript print([&printed](QWidget *modal) {
        if (auto *preview = qobject_cast<frmPreview *>(modal))
            return pressPrintThenClose(preview, printed);
        if (auto *window = qobject_cast<frmPrint *>(modal))
            window->cmdPrint->click();
        return false;
    });
    click("mnuArchivo_Previsualizar");
    QVERIFY(print.done());
    // Checks the page size as pdfinfo reports it, then checks that a run of exactly 126 dashes
    // appears. The 127 check rules out a wider layout.
    QVERIFY(pdfInfo(pdf).contains(QStringLiteral("842 x 595")));
    QVERIFY(pdfText(pdf).contains(QString(126, QLatin1Char('-'))));
    QVERIFY(!pdfText(pdf).contains(QString(127, QLatin1Char('-'))));
}

// With settings already stored, choosing portrait and then cancelling must leave the ini file byte
// for byte as it was.
void tst_ComandosImpresion::cancelledPageSetupKeepsTheStoredDefault()
{
    IniFile::writeValues(m_f->ini(), QStringLiteral("Printer"),
                         {{QStringLiteral("Name"), QStringLiteral("PDF file")},
                          {QStringLiteral("Orientation"), QStringLiteral("2")},
                          {QStringLiteral("PaperSize"), QStringLiteral("9")}});
    const QByteArray before = readAll(m_f->ini());
    ModalScript cancel([](QWidget *modal) {
        auto *dialog = qobject_cast<QDialog *>(modal);
        if (!dialog)
            return false;
        if (auto *button = dialog->findChild<QRadioButton *>(QStringLiteral("portrait")))
            button->click();
        dialog->reject();
        return true;
    });
    click("mnuArchivo_ConfigImpresora");
    QVERIFY(cancel.done());
    QCOMPARE(readAll(m_f->ini()), before);
}

// 150 lines need at least three pages. Printing from page 2 to the last page must give one PDF
// page fewer than the preview counted. The output must start with the page whose footer reads
// 'Page 2 of N', where N is the full count, and must not contain the first page's lines.
void tst_ComandosImpresion::previewPrintsThroughThePrintWindow()
{
    QByteArray text;
    for (int i = 1; i <= 150; ++i)
        text += "line " + QByteArray::number(i) + "\n";
    openFile(text);
    const QString pdf = m_dir->filePath(QStringLiteral("preview.pdf"));
    qputenv("VELORA_PDF_FILE", pdf.toLocal8Bit());
    int pages = 0;
    bool printed = false;
    ModalScript print([&pages, &printed](QWidget *modal) {
        if (auto *preview = qobject_cast<frmPreview *>(modal)) {
            // Updated each time the preview step runs, so it holds the final count once counting
            // has finished.
            pages = preview->pageCount();
            return pressPrintThenClose(preview, printed);
        }
        if (auto *window = qobject_cast<frmPrint *>(modal)) {
            window->optRange->click();
            window->txtStart->setText(QStringLiteral("2"));
            // PageMax is the print window's highest page number, so the range runs from 2 to the
            // end.
            window->txtEnd->setText(QString::number(window->PageMax));
            window->cmdPrint->click();
        }
        return false;
    });
    click("mnuArchivo_Previsualizar");
    QVERIFY(print.done());
    QVERIFY(pages >= 3);
    QCOMPARE(pdfPages(pdf), pages - 1);
    const QString first = pdfText(pdf, 1);
    QVERIFY2(first.contains(QStringLiteral("Page 2 of %1").arg(pages)), qPrintable(first));
    QVERIFY(first.contains(QStringLiteral("page.js")));
    const QString all = pdfText(pdf);
    QVERIFY(!all.contains(QStringLiteral("line 1\n")));
    QVERIFY(all.contains(QStringLiteral("line 150")));
}

QTEST_MAIN(tst_ComandosImpresion)
#include "tst_comandosimpresion.moc"
