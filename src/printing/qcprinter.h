#pragma once

#include "printing/printdevice.h"
#include "printing/printstate.h"
#include "printing/qcdocument.h"
#include "printing/textflow.h"

#include <functional>
#include <memory>

class QPainter;

// The print engine: owns one print document and everything that needs a printer — measuring blocks with
// its fonts, finding the pages, drawing any page onto a painter that works in twips, and printing a range
// of pages with copies.
class qcPrinter {
public:
    // Where the preview window was last: state -1 before the first preview.
    struct Placement {
        int state = -1;
        double left = 0, top = 0, width = 0, height = 0;
    };

    explicit qcPrinter(std::unique_ptr<PrintDevice> printer = defaultPrinter());
    ~qcPrinter();

    qcDocument &Document() { return *m_document; }
    PrintDevice &printer() { return *m_device; }
    int printerNumber() const { return m_printerNumber; }
    int orientation() const { return m_orientation; }
    bool OrientOkay() const { return m_orientOkay; }
    int PrintOptions = 3;
    Placement previewPlacement;
    int charset = 0;
    bool rightToLeft = false;
    QString jobTitle;

    // Called after each page found, so that a window can keep its progress display moving.
    std::function<void(int pagesSoFar)> onProgress;

    // Finds the pages of the document; Document().Pages() calls it when the layout has changed.
    void paginate();
    // Draws page n onto a painter whose unit is one twip and whose origin is the printable area's corner.
    void drawPage(QPainter &painter, int page);

    enum class PrintResult { Printed, NothingToPrint, Cancelled };
    PrintResult PrintDoc(int StartPage, int EndPage, int Copies, bool Collate, int PrinterNumber = -1,
                         bool ShowPrintOptions = false, bool ShowPrintProgress = false, int DuplexInfo = 0);
    // The pages a print of that range and those copies puts on paper, sheet by sheet.
    std::vector<int> sheetOrder(int StartPage, int EndPage, int Copies, bool Collate);

    // Whether the printer can turn its paper; when it cannot, the engine takes the printer's orientation.
    bool orientationTest();

private:
    // Blocks placed side by side, at one top, as one piece of the layout.
    struct Unit {
        int last;               // its last item
        double height;          // of its tallest block
        bool keepWithNext;
        bool newPage;
    };

    double heightOf(int item);
    Unit unitAt(int item);
    qcFormatBlock &loaded(int item);
    void drawAbsolute(QPainter &painter, int page);
    Checkpoint checkpointFor(int page);
    Checkpoint layoutPage(int page, const Checkpoint &from, QPainter *painter, bool record);
    void drawBlock(QPainter &painter, qcFormatBlock &block, int firstLine, int endLine, double top, double height);
    void drawLines(QPainter &painter, qcFormatBlock &block, int firstLine, int endLine, double left, double right,
                   double top);
    void drawSegment(QPainter &painter, const QString &text, const Segment &segment, double left, double right,
                     double top);
    void preparePage(int page);

    std::unique_ptr<PrintDevice> m_device;
    PrintState m_state;
    FontCache m_fonts;
    std::unique_ptr<qcDocument> m_document;
    std::unique_ptr<qcFormatBlock> m_scratch;   // the plain line being laid out or drawn
    int m_printerNumber = -1;
    int m_orientation = PrintDevice::Portrait;
    bool m_orientOkay = false;
};
