/*
 * Maps paper codes to Qt page sizes, implements the PDF file printer, and keeps the process-wide
 * source of system printers. setSystemPrinters stores a factory in a function-local static.
 * availablePrinters calls that factory and always appends a new PdfFilePrinter, so the list is
 * never empty. A PdfFilePrinter's job runs from beginJob, which opens a QPdfWriter, to endJob,
 * which drops it.
 */
#include "printing/printdevice.h"

#include "support/dialogs.h"

#include <QPageLayout>
#include <QPdfWriter>

namespace {

struct Paper {
    int code;
    QPageSize::PageSizeId id;
};
const Paper kPapers[] = {
    {1, QPageSize::Letter}, {5, QPageSize::Legal}, {8, QPageSize::A3}, {9, QPageSize::A4}, {11, QPageSize::A5},
};

PrinterSource &systemSource()
{
    static PrinterSource source;
    return source;
}

} // namespace

QPageSize::PageSizeId pageSizeOfCode(int code)
{
    for (const Paper &p : kPapers) {
        if (p.code == code)
            return p.id;
    }
    // Unknown codes, including 0, fall back to A4, just as codeOfPageSize falls back to 9, so only
    // the five listed sizes round-trip.
    return QPageSize::A4;
}

int codeOfPageSize(QPageSize::PageSizeId id)
{
    for (const Paper &p : kPapers) {
        if (p.id == id)
            return p.code;
    }
    return 9;
}

PdfFilePrinter::PdfFilePrinter() = default;
PdfFilePrinter::~PdfFilePrinter() = default;

QSizeF PdfFilePrinter::printableTwips() const
{
    const QSizeF points = QPageSize(pageSizeOfCode(m_paper)).size(QPageSize::Point);
    const QSizeF twips = points * 20;
    // A4 is 595×842 points, which is 11900×16840 twips in portrait; landscape swaps the two.
    return m_orientation == Landscape ? twips.transposed() : twips;
}

QPaintDevice *PdfFilePrinter::beginJob(const QString &title)
{
    // When VELORA_PDF_FILE is set, the dialog is skipped; an empty value counts as unset.
    m_file = qEnvironmentVariable("VELORA_PDF_FILE");
    if (m_file.isEmpty()) {
        FileRequest request;
        request.title = QStringLiteral("Print to PDF file");
        request.filter = QStringLiteral("PDF files (*.pdf)|*.pdf");
        request.defaultSuffix = QStringLiteral("pdf");
        request.confirmOverwrite = true;
        m_file = dialogs().saveFile(request);
        // A cancelled dialog returns nullptr and leaves no writer behind.
        if (m_file.isEmpty())
            return nullptr;
    }
    m_writer = std::make_unique<QPdfWriter>(m_file);
    m_writer->setTitle(title);
    m_writer->setCreator(Dialogs::applicationTitle());
    // At 600 dpi one device pixel is 1440/600 = 2.4 twips, which matches PrintState::pixelTwips.
    m_writer->setResolution(resolution());
    m_writer->setPageLayout(QPageLayout(QPageSize(pageSizeOfCode(m_paper)),
                                        m_orientation == Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                        QMarginsF()));
    return m_writer.get();
}

bool PdfFilePrinter::newPage()
{
    // With no writer, before beginJob or after endJob, newPage returns false.
    return m_writer && m_writer->newPage();
}

void PdfFilePrinter::endJob()
{
    m_writer.reset();
}

void setSystemPrinters(PrinterSource source)
{
    systemSource() = std::move(source);
}

std::vector<std::unique_ptr<PrintDevice>> availablePrinters()
{
    std::vector<std::unique_ptr<PrintDevice>> list;
    if (systemSource())
        list = systemSource()();
    list.push_back(std::make_unique<PdfFilePrinter>());
    return list;
}

std::unique_ptr<PrintDevice> defaultPrinter()
{
    auto list = availablePrinters();
    // The list always ends with the PDF printer, so front() exists; when there are no system
    // printers it is the PDF printer.
    return std::move(list.front());
}
