#include "printing/printdevice.h"

#include "support/dialogs.h"
#include "support/inifile.h"
#include "support/programfolder.h"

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

QString pdfFileName()
{
    const QString file = qEnvironmentVariable("VELORA_PDF_FILE");
    if (!file.isEmpty())
        return file;
    FileRequest request;
    request.title = QStringLiteral("Print to PDF file");
    request.filter = QStringLiteral("PDF files (*.pdf)|*.pdf");
    request.defaultSuffix = QStringLiteral("pdf");
    request.confirmOverwrite = true;
    return dialogs().saveFile(request);
}

PdfFilePrinter::PdfFilePrinter() = default;
PdfFilePrinter::~PdfFilePrinter() = default;

QSizeF PdfFilePrinter::printableTwips() const
{
    const QSizeF points = QPageSize(pageSizeOfCode(m_paper)).size(QPageSize::Point);
    const QSizeF twips = points * 20;
    return m_orientation == Landscape ? twips.transposed() : twips;
}

QPaintDevice *PdfFilePrinter::beginJob(const QString &title)
{
    m_file = pdfFileName();
    if (m_file.isEmpty())
        return nullptr;
    m_writer = std::make_unique<QPdfWriter>(m_file);
    m_writer->setTitle(title);
    m_writer->setCreator(Dialogs::applicationTitle());
    m_writer->setResolution(resolution());
    m_writer->setPageLayout(QPageLayout(QPageSize(pageSizeOfCode(m_paper)),
                                        m_orientation == Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                        QMarginsF()));
    return m_writer.get();
}

bool PdfFilePrinter::newPage()
{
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

namespace {
const QString kSection = QStringLiteral("Printer");
}

PrinterDefaults storedPrinterDefaults()
{
    const QString ini = ProgramFolder::ArchivoIni();
    PrinterDefaults d;
    d.name = IniFile::read(ini, kSection, QStringLiteral("Name"));
    d.orientation = IniFile::read(ini, kSection, QStringLiteral("Orientation")).toInt();
    if (d.orientation != PrintDevice::Portrait && d.orientation != PrintDevice::Landscape)
        d.orientation = 0;
    d.paper = IniFile::read(ini, kSection, QStringLiteral("PaperSize")).toInt();
    return d;
}

void storePrinterDefaults(const PrinterDefaults &defaults)
{
    IniFile::writeValues(ProgramFolder::ArchivoIni(), kSection,
                         {{QStringLiteral("Name"), defaults.name},
                          {QStringLiteral("Orientation"), QString::number(defaults.orientation)},
                          {QStringLiteral("PaperSize"), QString::number(defaults.paper)}});
}

std::unique_ptr<PrintDevice> defaultPrinter()
{
    auto list = availablePrinters();
    const PrinterDefaults stored = storedPrinterDefaults();
    std::unique_ptr<PrintDevice> chosen;
    for (auto &printer : list) {
        if (!stored.name.isEmpty() && printer->name() == stored.name) {
            chosen = std::move(printer);
            break;
        }
    }
    if (!chosen)
        chosen = std::move(list.front());
    if (stored.orientation)
        chosen->setOrientation(stored.orientation);
    if (stored.paper)
        chosen->setPaperSize(stored.paper);
    return chosen;
}
