/*
 * Drives the print-setup dialog frmPrint through its widgets and checks what it leaves in its
 * public fields. Each test builds the dialog from an options number, a current page and a page
 * count, so (3, 4, 9) means page 4 of 9 with every section shown. It then clicks options or types
 * into the boxes and presses Print, Exit or Setup. A ScriptedDialogs object collects in `asked`
 * every message box the dialog raises, so a test can check the text, title, buttons and icon of
 * each one.
 */
#include "support/scripteddialogs.h"

#include "printing/frmprint.h"
#include "printing/printdevice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

class tst_frmPrint : public QObject {
    Q_OBJECT
private slots:
    void pageRange_data();
    void pageRange();
    void optionsPutPagesInTheBoxes_data();
    void optionsPutPagesInTheBoxes();
    void goingIntoABoxChoosesRange();
    void onePageLocksTheRange();
    void sections_data();
    void sections();
    void pdfPrinterListedLastAndChosen();
    void pdfPrinterHasNoProperties();
    void collatePictureFollowsTheBox();
    void exitPrintsNothing();
};

void tst_frmPrint::pageRange_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("copies");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("pageStart");
    QTest::addColumn<int>("pageEnd");
    QTest::addColumn<int>("copiesOut");
    // All pages of a nine-page document gives 1 to 9 whatever the boxes hold.
    QTest::newRow("all") << "all" << "" << "" << "1" << true << 1 << 9 << 1;
    // The current page is page 4, the constructor's second argument, and the three copies pass
    // through unchanged.
    QTest::newRow("current page") << "current" << "" << "" << "3" << true << 4 << 4 << 3;
    QTest::newRow("range") << "range" << "2" << "5" << "2" << true << 2 << 5 << 2;
    QTest::newRow("range of one page") << "range" << "7" << "7" << "1" << true << 7 << 7 << 1;
    // Pages 12 to 15 of a nine-page document are accepted here; clipping to the last page is the
    // printer's job.
    QTest::newRow("range past the last page is left to printing") << "range" << "12" << "15" << "1" << true << 12
                                                                   << 15 << 1;
    // Each invalid row must raise one Range Error and keep the dialog open. Its three numbers are
    // never read, because the check stops before the page fields.
    QTest::newRow("end below start") << "range" << "5" << "2" << "1" << false << 0 << 0 << 0;
    QTest::newRow("start 0") << "range" << "0" << "3" << "1" << false << 0 << 0 << 0;
    QTest::newRow("empty end") << "range" << "3" << "" << "1" << false << 0 << 0 << 0;
}

void tst_frmPrint::pageRange()
{
    QFETCH(QString, option);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, copies);
    QFETCH(bool, valid);
    ScriptedDialogs answers;
    // Options 3 shows the printer, pages and copies sections, which the sections rows bear out;
    // page 4 is current and there are 9 pages.
    frmPrint f(3, 4, 9, QString(), QString());
    f.show();
    if (option == "current")
        f.optCurrent->click();
    if (option == "range") {
        f.optRange->click();
        f.txtStart->setText(start);
        f.txtEnd->setText(end);
    }
    f.txtCopies->setText(copies);
    f.cmdPrint->click();
    // Print sets PrintDoc and hides the dialog only when the range is valid; otherwise the dialog
    // stays visible for another try.
    QCOMPARE(f.PrintDoc, valid);
    QCOMPARE(f.isVisible(), !valid);
    if (valid) {
        QVERIFY(answers.asked.isEmpty());
        QTEST(f.PageStart, "pageStart");
        QTEST(f.PageEnd, "pageEnd");
        QTEST(f.Copies, "copiesOut");
    } else {
        QCOMPARE(answers.asked.size(), 1);
        QCOMPARE(answers.asked[0].text, QStringLiteral("Please enter a valid page range."));
        QCOMPARE(answers.asked[0].title, QStringLiteral("Range Error"));
        QCOMPARE(answers.asked[0].buttons, MsgButtons::Ok);
    }
}

void tst_frmPrint::optionsPutPagesInTheBoxes_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<bool>("locked");
    QTest::newRow("current page") << "current" << "4" << "4" << true;
    QTest::newRow("all") << "all" << "1" << "9" << true;
    QTest::newRow("range") << "range" << "1" << "9" << false;
}

void tst_frmPrint::optionsPutPagesInTheBoxes()
{
    QFETCH(QString, option);
    frmPrint f(3, 4, 9, QString(), QString());
    // The label shows the current page over the page count, and All is checked on opening.
    QCOMPARE(f.lblCurrent->text(), QStringLiteral("4 / 9"));
    QVERIFY(f.optAll->isChecked());
    // Start from other numbers so that the option's own are seen.
    f.optCurrent->click();
    // Typing 6 and 6 into the range boxes leaves numbers that none of the options would fill in by
    // itself.
    f.optRange->click();
    f.txtStart->setText(QStringLiteral("6"));
    f.txtEnd->setText(QStringLiteral("6"));
    f.optAll->click();
    if (option == "current")
        f.optCurrent->click();
    else if (option == "range")
        f.optRange->click();
    QTEST(f.txtStart->text(), "start");
    QTEST(f.txtEnd->text(), "end");
    // Current and All fill the boxes and lock them; Range unlocks them and keeps the whole
    // document, 1 to 9, that All left.
    QTEST(f.txtStart->isReadOnly(), "locked");
    QTEST(f.txtEnd->isReadOnly(), "locked");
}

void tst_frmPrint::goingIntoABoxChoosesRange()
{
    frmPrint f(3, 4, 9, QString(), QString());
    f.show();
    // Focus only reaches a widget in an exposed, active window, so the test waits for exposure and
    // activates the window first.
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    f.optCurrent->click();
    f.activateWindow();
    f.txtEnd->setFocus();
    // Focus arrives through an event, so QTRY_VERIFY waits for Range to become checked. Moving
    // into a box after Current switches to Range and fills in the whole document, not the current
    // page.
    QTRY_VERIFY(f.optRange->isChecked());
    QVERIFY(!f.txtEnd->isReadOnly());
    QCOMPARE(f.txtStart->text(), QStringLiteral("1"));
    QCOMPARE(f.txtEnd->text(), QStringLiteral("9"));
}

void tst_frmPrint::onePageLocksTheRange()
{
    // With a single page there is no range to choose, so the Range option and both boxes are
    // disabled and the end box shows 1.
    frmPrint f(3, 1, 1, QString(), QString());
    QVERIFY(!f.optRange->isEnabled());
    QVERIFY(!f.txtStart->isEnabled());
    QVERIFY(!f.txtEnd->isEnabled());
    QCOMPARE(f.txtEnd->text(), QStringLiteral("1"));
    frmPrint several(3, 1, 2, QString(), QString());
    QVERIFY(several.optRange->isEnabled());
    QVERIFY(several.txtStart->isEnabled());
}

void tst_frmPrint::sections_data()
{
    QTest::addColumn<int>("options");
    QTest::addColumn<bool>("printer");
    QTest::addColumn<bool>("pages");
    QTest::addColumn<bool>("copies");
    // By these rows the options number works as bits: 1 adds the printer section, 2 the copies
    // section, and 4 shows the printer without the pages. With 0, only the pages are shown.
    QTest::newRow("printer and copies") << 3 << true << true << true;
    QTest::newRow("pages alone") << 0 << false << true << false;
    QTest::newRow("copies") << 2 << false << true << true;
    QTest::newRow("printer alone") << 4 << true << false << false;
    QTest::newRow("printer bit") << 1 << true << true << false;
}

void tst_frmPrint::sections()
{
    QFETCH(int, options);
    frmPrint f(options, 1, 3, QString(), QString());
    // A section that isn't shown leaves its widget pointer null, so comparing with nullptr tells
    // which sections were built.
    QTEST(f.fraPrinter != nullptr, "printer");
    QTEST(f.optAll != nullptr, "pages");
    QTEST(f.fraCopies != nullptr, "copies");
    QCOMPARE(f.windowTitle(), QStringLiteral("Printing Setup"));
    QVERIFY(f.cmdPrint->isDefault());
}

void tst_frmPrint::pdfPrinterListedLastAndChosen()
{
    const auto printers = availablePrinters();
    // Naming the PDF file printer and "PDF" selects it; the combo shows the printer name, "on",
    // then the second argument.
    frmPrint f(3, 1, 3, PdfFilePrinter::printerName(), QStringLiteral("PDF"));
    QCOMPARE(f.cboPrinter->count(), int(printers.size()));
    QCOMPARE(f.cboPrinter->currentText(), QStringLiteral("PDF file on PDF"));
    // PrinterNumber is a zero-based index into the list, so the PDF printer, which comes last, is
    // at size minus one.
    QCOMPARE(f.PrinterNumber, int(printers.size()) - 1);
}

void tst_frmPrint::pdfPrinterHasNoProperties()
{
    ScriptedDialogs answers;
    frmPrint f(3, 1, 3, PdfFilePrinter::printerName(), QStringLiteral("PDF"));
    // The PDF file printer has no properties sheet, so Setup raises one exclamation warning
    // instead of opening one.
    f.cmdSetup->click();
    QCOMPARE(answers.asked.size(), 1);
    QCOMPARE(answers.asked[0].text, QStringLiteral("Unable to open selected Printer's properties."));
    QCOMPARE(answers.asked[0].title, QStringLiteral("Warning"));
    QCOMPARE(answers.asked[0].icon, MsgIcon::Exclamation);
}

void tst_frmPrint::collatePictureFollowsTheBox()
{
    frmPrint f(3, 1, 3, QString(), QString());
    QVERIFY(f.Collate);
    // The picture drawn for collated copies is kept to check that the image changes with the box
    // and then comes back exactly.
    const QImage collated = f.picCollate->pixmap().toImage();
    QVERIFY(!collated.isNull());
    f.chkCollate->click();
    QVERIFY(!f.Collate);
    QVERIFY(f.picCollate->pixmap().toImage() != collated);
    f.chkCollate->click();
    QVERIFY(f.Collate);
    QCOMPARE(f.picCollate->pixmap().toImage(), collated);
}

void tst_frmPrint::exitPrintsNothing()
{
    frmPrint f(3, 1, 3, QString(), QString());
    f.show();
    // Exit hides the dialog and leaves PrintDoc false, so the caller prints nothing.
    f.cmdExit->click();
    QVERIFY(!f.PrintDoc);
    QVERIFY(f.isHidden());
}

QTEST_MAIN(tst_frmPrint)
#include "tst_frmprint.moc"
