/*
 * Adapts the system's installed printers to the PrintDevice interface and builds QPrinter objects
 * from stored printer defaults. instalar registers a factory that wraps each QPrinterInfo in a
 * SystemPrinter. A SystemPrinter keeps a high-resolution QPrinter whose page layout answers the
 * size and orientation queries. qprinter and defaultsOf convert between PrinterDefaults and a
 * QPrinter in both directions, treating the PDF file printer's name and Qt's PDF output format as
 * the same choice.
 */
#include "printing/impresoras.h"

#include <QPageLayout>

namespace {

QPageLayout::Orientation layoutOrientation(int orientation)
{
    // Any value but Landscape, including NoOrientation, maps to portrait.
    return orientation == PrintDevice::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

} // namespace

SystemPrinter::SystemPrinter(const QPrinterInfo &info) : m_info(info), m_printer(info, QPrinter::HighResolution)
{
}

QString SystemPrinter::location() const
{
    QString where = m_info.location();
    // A location ending in a colon loses it, so "Office:" reads "Office".
    if (where.endsWith(QLatin1Char(':')))
        where.chop(1);
    return where;
}

QSizeF SystemPrinter::printableTwips() const
{
    // Points times 20 give twips: a printable width of 500 points is 10000 twips.
    return m_printer.pageLayout().paintRect(QPageLayout::Point).size() * 20;
}

int SystemPrinter::paperSize() const
{
    // Page sizes outside the five known codes report 9, as codeOfPageSize falls back to it.
    return codeOfPageSize(m_printer.pageLayout().pageSize().id());
}

void SystemPrinter::setPaperSize(int code)
{
    m_printer.setPageSize(QPageSize(pageSizeOfCode(code)));
}

int SystemPrinter::orientation() const
{
    return m_printer.pageLayout().orientation() == QPageLayout::Landscape ? Landscape : Portrait;
}

void SystemPrinter::setOrientation(int orientation)
{
    m_printer.setPageOrientation(layoutOrientation(orientation));
}

QPaintDevice *SystemPrinter::beginJob(const QString &title)
{
    m_printer.setDocName(title);
    return &m_printer;
}

namespace Impresoras {

void instalar()
{
    static bool done = false;
    // The static flag makes later calls keep the first registration instead of replacing it.
    if (done)
        return;
    done = true;
    // The lambda runs on every availablePrinters call, so the list reflects the printers installed
    // at that moment.
    setSystemPrinters([] {
        std::vector<std::unique_ptr<PrintDevice>> list;
        for (const QPrinterInfo &info : QPrinterInfo::availablePrinters())
            list.push_back(std::make_unique<SystemPrinter>(info));
        return list;
    });
}

std::unique_ptr<QPrinter> qprinter(const PrinterDefaults &defaults)
{
    std::unique_ptr<QPrinter> printer;
    // An empty name, the PDF printer's name and an unknown printer name all end up with a null
    // info and so with a PDF writer.
    const QPrinterInfo info = defaults.name.isEmpty() || defaults.name == PdfFilePrinter::printerName()
                                  ? QPrinterInfo()
                                  : QPrinterInfo::printerInfo(defaults.name);
    if (info.isNull()) {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setPrinterName(QString());
        printer->setPageSize(QPageSize(QPageSize::A4));
        // Zero margins with a full page put the painter's origin at the paper's corner.
        printer->setPageMargins(QMarginsF(), QPageLayout::Point);
        printer->setFullPage(true);
    } else {
        printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    }
    // A zero paper code or orientation keeps what the printer already chose.
    if (defaults.paper)
        printer->setPageSize(QPageSize(pageSizeOfCode(defaults.paper)));
    if (defaults.orientation)
        printer->setPageOrientation(layoutOrientation(defaults.orientation));
    return printer;
}

bool esPdf(const QPrinter &printer)
{
    return printer.outputFormat() == QPrinter::PdfFormat;
}

PrinterDefaults defaultsOf(const QPrinter &printer)
{
    PrinterDefaults d;
    // A PDF-format printer is stored under the PDF file printer's name, so qprinter later maps it
    // back to a PDF writer.
    d.name = esPdf(printer) ? PdfFilePrinter::printerName() : printer.printerName();
    d.orientation = printer.pageLayout().orientation() == QPageLayout::Landscape ? PrintDevice::Landscape
                                                                                  : PrintDevice::Portrait;
    d.paper = codeOfPageSize(printer.pageLayout().pageSize().id());
    return d;
}

} // namespace Impresoras
