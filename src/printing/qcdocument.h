#pragma once

#include "printing/qcoldocitems.h"
#include "printing/qcformatblock.h"

#include <array>
#include <functional>
#include <memory>

struct PrintState;

// Where a page starts: the block it opens with and the line of it to resume at.
struct Checkpoint {
    bool valid = false;
    int firstItem = 1;
    int itemType = 1;
    int resumeLine = 0;
    int resumePosition = 0;
};

// A print document: body blocks in print order, and a header and a footer for each page kind
// (0 every page, 1 first, 2 last, 3 odd, 4 even).
class qcDocument {
public:
    explicit qcDocument(PrintState *state);

    void Reset();

    int ScaleMode() const;
    void setScaleMode(int mode);
    double MarginTop() const;
    void setMarginTop(double v);
    double MarginBottom() const;
    void setMarginBottom(double v);
    double MarginLeft() const;
    void setMarginLeft(double v);
    double MarginRight() const;
    void setMarginRight(double v);
    int PageSize() const { return m_pageSize; }
    void setPageSize(int code);
    double AvailableWidth();
    double AvailableHeight();
    const QString &AppName() const { return m_appName; }
    void setAppName(const QString &name) { m_appName = name; }
    qcolDocItems &DocumentItems() { return m_items; }
    qcolDocItems &AbsoluteItems() { return m_absolute; }
    // Paginates first when the layout has changed.
    int Pages();

    qcFormatBlock *AddFormatBlock(const QString &Text, const QString &FontName, double FontSize, bool FontBold,
                                  bool FontItalic, bool FontUnderline, qint32 FontColor, int Align,
                                  double IndentLeft, double IndentRight, double Width, bool bVAlignNextItem,
                                  bool bAbsolute, bool KeepWithNext, const QString &sKey = QString(),
                                  const QVariant &BeforeObject = QVariant(), const QVariant &AfterObject = QVariant(),
                                  bool CalculateSize = true);
    // Appends one block per line read through lineAt, all with one look. The lines keep their text in one
    // compact store and become blocks of their own only when asked for, so a long listing stays small.
    void AddLineBlocks(int count, const std::function<QString(int)> &lineAt, const QString &FontName,
                       double FontSize, bool FontBold, bool FontItalic, bool FontUnderline, qint32 FontColor,
                       int Align, double IndentLeft, double IndentRight);
    void SetHeaderContent(int PageType, const QString &Text, const QString &FontName, double FontSize,
                          bool FontBold, bool FontItalic, bool FontUnderline, qint32 FontColor, int Align,
                          double IndentLeft, double IndentRight, double Width);
    void SetFooterContent(int PageType, const QString &Text, const QString &FontName, double FontSize,
                          bool FontBold, bool FontItalic, bool FontUnderline, qint32 FontColor, int Align,
                          double IndentLeft, double IndentRight, double Width);
    bool headerShown(int PageType) const;
    void SetHeader(int PageType, bool shown);
    bool footerShown(int PageType) const;
    void SetFooter(int PageType, bool shown);
    qcFormatBlock *Header(int PageType) const;
    qcFormatBlock *Footer(int PageType) const;
    void HeaderCopy(int FromItem, int ToItem);
    void FooterCopy(int FromItem, int ToItem);

    // The page kind whose header (footer) page n gets, -1 for none.
    int headerKind(int page, bool lastPageHandling) const;
    int footerKind(int page, bool lastPageHandling) const;
    // Fills the header and footer of page n with their placeholders replaced, measures them and sets
    // the header, footer and body heights of the page.
    void preparePage(int page, bool lastPageHandling);
    qcFormatBlock *pageHeader() const { return m_pageHeader; }
    qcFormatBlock *pageFooter() const { return m_pageFooter; }

    // Set by the engine: finds the pages.
    std::function<void()> paginate;
    int pagesFound() const { return m_pages; }
    void setPagesFound(int pages) { m_pages = pages; }
    std::vector<Checkpoint> checkpoints;

private:
    double margin(int side) const;
    void setMargin(int side, double v);
    // The header (footer false) or footer block of a page kind, null for an unknown kind.
    qcFormatBlock *band(bool footer, int PageType) const;
    void showBand(bool footer, int PageType, bool shown);
    void copyBand(bool footer, int FromItem, int ToItem);
    void setContent(qcFormatBlock *block, const QString &Text, const QString &FontName, double FontSize,
                    bool FontBold, bool FontItalic, bool FontUnderline, qint32 FontColor, int Align,
                    double IndentLeft, double IndentRight, double Width);
    int kind(const std::array<bool, 5> &shown, int page, bool lastPageHandling) const;
    static void copyLook(const qcFormatBlock &from, qcFormatBlock &to);

    PrintState *m_state;
    qcolDocItems m_items;
    qcolDocItems m_absolute;
    qcolDocItems m_headerFooter;
    std::array<bool, 5> m_headerShown{};
    std::array<bool, 5> m_footerShown{};
    int m_pageSize = 9;
    int m_pages = 1;
    QString m_appName;
    qcFormatBlock *m_pageHeader = nullptr;
    qcFormatBlock *m_pageFooter = nullptr;
};
