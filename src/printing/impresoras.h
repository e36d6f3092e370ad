#pragma once

#include "printing/printdevice.h"

#include <QPrinter>
#include <QPrinterInfo>

#include <memory>

// An installed printer of the system as the print engine sees it.
class SystemPrinter : public PrintDevice {
public:
    explicit SystemPrinter(const QPrinterInfo &info);

    QString name() const override { return m_info.printerName(); }
    QString location() const override;
    int resolution() const override { return m_printer.resolution(); }
    QSizeF printableTwips() const override;
    int paperSize() const override;
    void setPaperSize(int code) override;
    int orientation() const override;
    void setOrientation(int orientation) override;
    QPaintDevice *beginJob(const QString &title) override;
    bool newPage() override { return m_printer.newPage(); }
    void endJob() override {}

private:
    QPrinterInfo m_info;
    mutable QPrinter m_printer;
};

namespace Impresoras {

// Lets the print engine list the system's printers (once is enough; later calls do nothing).
void instalar();
// A printer to hand to code that prints on a QPrinter, set up as the stored default says: the system
// printer of that name, or a PDF writer on A4 without margins for the PDF file printer (and when the
// stored printer is gone). The output file of a PDF printer is left for the caller to set.
std::unique_ptr<QPrinter> qprinter(const PrinterDefaults &defaults);
bool esPdf(const QPrinter &printer);
// The choice made on a QPrinter, as the defaults kept for the next print.
PrinterDefaults defaultsOf(const QPrinter &printer);

} // namespace Impresoras
