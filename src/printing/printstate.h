#pragma once

class FontCache;
class PrintDevice;

// What the whole print engine shares while it serves one document: the unit lengths are given in, the
// page metrics of the current printer, and the two flags that say the layout must be found again.
// Every length kept here is in twips (1/1440 inch).
struct PrintState {
    int scaleMode = 1;

    double pageWidth = 0;     // printable area of the current paper and orientation
    double pageHeight = 0;
    double marginTop = 567;
    double marginBottom = 567;
    double marginLeft = 567;
    double marginRight = 567;
    double headerHeight = 0;  // of the page being laid out or drawn
    double footerHeight = 0;
    double bodyHeight = 0;

    bool layoutChanged = false;
    bool forceMeasure = false;

    PrintDevice *device = nullptr;
    FontCache *fonts = nullptr;

    double availableWidth() const { return pageWidth - marginLeft - marginRight; }
    double availableHeight() const { return pageHeight - marginTop - marginBottom; }

    // Twips per unit of the scale mode; an unknown mode turns every length into 0.
    double unitTwips() const
    {
        switch (scaleMode) {
        case 1: return 1;
        case 5: return 1440;
        case 6: return 56.7;
        case 7: return 567;
        default: return 0;
        }
    }
    double toTwips(double v) const { return v * unitTwips(); }
    double fromTwips(double t) const { return unitTwips() == 0 ? 0 : t / unitTwips(); }

    // Reads the printable size of the current printer again.
    void refreshPage();
    // One pixel of the printer in twips, the thinnest line it can draw.
    double pixelTwips() const;
};
