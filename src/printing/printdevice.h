#pragma once

#include <QPageSize>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QPaintDevice;
class QPdfWriter;

// A printer as the print engine sees it: the printable area of its paper, and a job that hands out a
// surface page after page. The painter's origin is the top left corner of the printable area.
class PrintDevice {
public:
    enum Orientation { NoOrientation = 0, Portrait = 1, Landscape = 2 };

    virtual ~PrintDevice() = default;
    virtual QString name() const = 0;
    virtual QString location() const = 0;
    virtual int resolution() const = 0;
    virtual QSizeF printableTwips() const = 0;
    virtual int paperSize() const = 0;          // paper code: 1 Letter, 5 Legal, 8 A3, 9 A4, 11 A5
    virtual void setPaperSize(int code) = 0;
    virtual int orientation() const = 0;
    virtual void setOrientation(int orientation) = 0;

    // nullptr when the job cannot start (the user gave no file, the printer refused).
    virtual QPaintDevice *beginJob(const QString &title) = 0;
    virtual bool newPage() = 0;
    virtual void endJob() = 0;
};

QPageSize::PageSizeId pageSizeOfCode(int code);
int codeOfPageSize(QPageSize::PageSizeId id);

// The printer always there, listed after the system's: A4 without hardware margins, into a PDF file
// whose name is asked for when the job starts (or taken from VELORA_PDF_FILE when that is set).
class PdfFilePrinter : public PrintDevice {
public:
    PdfFilePrinter();
    ~PdfFilePrinter() override;
    static QString printerName() { return QStringLiteral("PDF file"); }

    QString name() const override { return printerName(); }
    QString location() const override { return QStringLiteral("PDF"); }
    int resolution() const override { return 600; }
    QSizeF printableTwips() const override;
    int paperSize() const override { return m_paper; }
    void setPaperSize(int code) override { m_paper = code; }
    int orientation() const override { return m_orientation; }
    void setOrientation(int orientation) override { m_orientation = orientation; }
    QPaintDevice *beginJob(const QString &title) override;
    bool newPage() override;
    void endJob() override;

    QString lastFile() const { return m_file; }

private:
    int m_paper = 9;
    int m_orientation = Portrait;
    QString m_file;
    std::unique_ptr<QPdfWriter> m_writer;
};

// The system's printers come from the window layer, which knows them; without it only the PDF file
// printer is there.
using PrinterSource = std::function<std::vector<std::unique_ptr<PrintDevice>>()>;
void setSystemPrinters(PrinterSource source);
// The system's printers, then the PDF file printer, in the order printer numbers count them.
std::vector<std::unique_ptr<PrintDevice>> availablePrinters();
// The printer the program prints on unless told otherwise: the first of the list.
std::unique_ptr<PrintDevice> defaultPrinter();
