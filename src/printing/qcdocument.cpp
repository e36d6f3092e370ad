/*
 * Keeps a print document's settings in the shared PrintState and owns three item lists: body
 * blocks, absolutely placed blocks, and the ten header and footer blocks, one per band and page
 * kind, found by bandKey. Setters write margins, scale mode and paper size into the state and
 * raise its layoutChanged flag, and Pages runs the engine-supplied paginate callback only while
 * that flag or forceMeasure is set. During pagination preparePage picks the header and footer kind
 * of a page, fills their placeholders and leaves the header, footer and body heights in the state.
 * The constructor runs Reset, so the band blocks exist before any header or footer call.
 */
#include "printing/qcdocument.h"

#include "printing/markup.h"
#include "printing/printdevice.h"
#include "printing/printstate.h"

#include <cmath>

namespace {

// A header or footer block is found in its list by the page kind's digit and the band's name.
QString bandKey(int kind, bool footer)
{
    // For example kind 3 with footer true gives the key "3Foot"; Reset adds the band blocks under
    // these keys and band looks them up with the same call.
    return QString::number(kind) + (footer ? QStringLiteral("Foot") : QStringLiteral("Head"));
}

// Kinds 0 to 4 are the five page kinds; this range also guards the indexes into the five-entry
// shown arrays.
bool validKind(int kind) { return kind >= 0 && kind <= 4; }

enum MarginSide { Top, Bottom, Left, Right };
// Pointers to the state's margin fields, in the same order as MarginSide, so margin and setMargin
// reach any side through one index; reordering either list swaps sides.
constexpr double PrintState::*kMargins[] = {&PrintState::marginTop, &PrintState::marginBottom,
                                            &PrintState::marginLeft, &PrintState::marginRight};

} // namespace

qcDocument::qcDocument(PrintState *state)
    : m_state(state), m_items(state), m_absolute(state), m_headerFooter(state)
{
    Reset();
}

void qcDocument::Reset()
{
    m_state->scaleMode = 1;
    m_state->marginTop = m_state->marginBottom = m_state->marginLeft = m_state->marginRight = 567;
    // The page is refreshed after the margins are set, so the available width and height reflect
    // them.
    m_state->refreshPage();
    // Without a device the paper size code falls back to 9.
    m_pageSize = m_state->device ? m_state->device->paperSize() : 9;
    m_pages = 1;
    m_appName.clear();
    m_items.Clear();
    m_absolute.Clear();
    m_headerFooter.Clear();
    checkpoints.clear();
    m_pageHeader = m_pageFooter = nullptr;
    m_headerShown.fill(false);
    m_footerShown.fill(false);
    // Two blocks per kind, ten in all, each built with placeholder substitution on and Arial 10 as
    // its starting font.
    for (int kind = 0; kind <= 4; ++kind) {
        for (const QString &key : {bandKey(kind, false), bandKey(kind, true)}) {
            auto block = std::make_shared<qcFormatBlock>(m_state, true);
            block->setFontName(QStringLiteral("Arial"));
            block->setFontSize(10);
            block->key = key;
            m_headerFooter.Add(block, key);
        }
    }
    // The band blocks' font setters and Add both raise layoutChanged, so the flags are cleared
    // last; Pages then returns 1 without paginating until something changes.
    m_state->layoutChanged = false;
    m_state->forceMeasure = false;
}

int qcDocument::ScaleMode() const { return m_state->scaleMode; }
void qcDocument::setScaleMode(int mode) { m_state->scaleMode = mode; }

// Margins are stored in twips and converted to the scale units on the way out; setMargin converts
// the other way.
double qcDocument::margin(int side) const { return m_state->fromTwips(m_state->*kMargins[side]); }

void qcDocument::setMargin(int side, double v)
{
    // Any margin change raises layoutChanged, so the next Pages call paginates again.
    m_state->*kMargins[side] = m_state->toTwips(v);
    m_state->layoutChanged = true;
}

double qcDocument::MarginTop() const { return margin(Top); }
double qcDocument::MarginBottom() const { return margin(Bottom); }
double qcDocument::MarginLeft() const { return margin(Left); }
double qcDocument::MarginRight() const { return margin(Right); }
void qcDocument::setMarginTop(double v) { setMargin(Top, v); }
void qcDocument::setMarginBottom(double v) { setMargin(Bottom, v); }
void qcDocument::setMarginLeft(double v) { setMargin(Left, v); }
void qcDocument::setMarginRight(double v) { setMargin(Right, v); }

void qcDocument::setPageSize(int code)
{
    // Setting the code already in use returns before touching the device or the layout flags.
    if (code == m_pageSize)
        return;
    m_pageSize = code;
    if (m_state->device)
        m_state->device->setPaperSize(code);
    m_state->refreshPage();
    m_state->layoutChanged = true;
    // Both flags are raised only after the page metrics were refreshed, so any measuring that
    // follows uses the new paper.
    m_state->forceMeasure = true;
}

double qcDocument::AvailableWidth()
{
    // refreshPage runs first, so margin or paper changes made since the last refresh are counted;
    // AvailableHeight does the same.
    m_state->refreshPage();
    return m_state->fromTwips(m_state->availableWidth());
}

double qcDocument::AvailableHeight()
{
    m_state->refreshPage();
    return m_state->fromTwips(m_state->availableHeight());
}

int qcDocument::Pages()
{
    // Without a paginate callback, or with no change flagged, the last count set through
    // setPagesFound, 1 after Reset, is returned as it stands.
    if ((m_state->layoutChanged || m_state->forceMeasure) && paginate)
        paginate();
    return m_pages;
}

qcFormatBlock *qcDocument::AddFormatBlock(const QString &Text, const QString &FontName, double FontSize,
                                          bool FontBold, bool FontItalic, bool FontUnderline, qint32 FontColor,
                                          int Align, double IndentLeft, double IndentRight, double Width,
                                          bool bVAlignNextItem, bool bAbsolute, bool KeepWithNext,
                                          const QString &sKey, const QVariant &BeforeObject,
                                          const QVariant &AfterObject, bool CalculateSize)
{
    auto block = std::make_shared<qcFormatBlock>(m_state);
    block->setText(Text);
    block->setFontName(FontName);
    block->setFontSize(FontSize);
    block->setFontBold(FontBold);
    block->setFontItalic(FontItalic);
    block->setFontUnderline(FontUnderline);
    block->setFontColor(FontColor);
    block->setAlignment(Align);
    block->setIndentLeft(IndentLeft);
    block->setIndentRight(IndentRight);
    // A width of zero or less keeps the width the indents gave; setWidth comes after both indents
    // because it recomputes the right indent from the left one.
    if (Width > 0)
        block->setWidth(Width);
    // An absolute block never aligns vertically with the next item, whatever bVAlignNextItem says.
    block->VAlignNextItem = bAbsolute ? false : bVAlignNextItem;
    block->Absolute = bAbsolute;
    block->KeepWithNext = KeepWithNext;
    block->key = sKey;
    // Measuring here lets the caller read the height at once; with CalculateSize false the block
    // is left to be measured later.
    if (CalculateSize)
        block->GetSize();
    (bAbsolute ? m_absolute : m_items).Add(block, sKey, BeforeObject, AfterObject);
    m_state->layoutChanged = true;
    return block.get();
}

void qcDocument::AddLineBlocks(int count, const std::function<QString(int)> &lineAt, const QString &FontName,
                               double FontSize, bool FontBold, bool FontItalic, bool FontUnderline,
                               qint32 FontColor, int Align, double IndentLeft, double IndentRight)
{
    // A stack block only carries the look; AddLines copies it into shared storage, so it may go
    // out of scope after the call.
    qcFormatBlock look(m_state);
    // Empty text and a width of 0 leave each line's width to follow from the indents.
    setContent(&look, QString(), FontName, FontSize, FontBold, FontItalic, FontUnderline, FontColor, Align,
               IndentLeft, IndentRight, 0);
    m_items.AddLines(look, count, lineAt);
    m_state->layoutChanged = true;
}

void qcDocument::setContent(qcFormatBlock *block, const QString &Text, const QString &FontName, double FontSize,
                            bool FontBold, bool FontItalic, bool FontUnderline, qint32 FontColor, int Align,
                            double IndentLeft, double IndentRight, double Width)
{
    // Header and Footer return null for a kind outside 0 to 4, so content for an unknown kind is
    // ignored.
    if (!block)
        return;
    block->setText(Text);
    block->setFontName(FontName);
    block->setFontSize(FontSize);
    block->setFontBold(FontBold);
    block->setFontItalic(FontItalic);
    block->setFontUnderline(FontUnderline);
    block->setFontColor(FontColor);
    block->setAlignment(Align);
    block->setIndentLeft(IndentLeft);
    block->setIndentRight(IndentRight);
    if (Width > 0)
        block->setWidth(Width);
    m_state->layoutChanged = true;
}

void qcDocument::SetHeaderContent(int PageType, const QString &Text, const QString &FontName, double FontSize,
                                  bool FontBold, bool FontItalic, bool FontUnderline, qint32 FontColor, int Align,
                                  double IndentLeft, double IndentRight, double Width)
{
    setContent(Header(PageType), Text, FontName, FontSize, FontBold, FontItalic, FontUnderline, FontColor, Align,
               IndentLeft, IndentRight, Width);
}

void qcDocument::SetFooterContent(int PageType, const QString &Text, const QString &FontName, double FontSize,
                                  bool FontBold, bool FontItalic, bool FontUnderline, qint32 FontColor, int Align,
                                  double IndentLeft, double IndentRight, double Width)
{
    setContent(Footer(PageType), Text, FontName, FontSize, FontBold, FontItalic, FontUnderline, FontColor, Align,
               IndentLeft, IndentRight, Width);
}

qcFormatBlock *qcDocument::band(bool footer, int PageType) const
{
    return validKind(PageType) ? m_headerFooter.Item(bandKey(PageType, footer)).get() : nullptr;
}

qcFormatBlock *qcDocument::Header(int PageType) const { return band(false, PageType); }
qcFormatBlock *qcDocument::Footer(int PageType) const { return band(true, PageType); }

bool qcDocument::headerShown(int PageType) const { return validKind(PageType) && m_headerShown[PageType]; }
bool qcDocument::footerShown(int PageType) const { return validKind(PageType) && m_footerShown[PageType]; }

void qcDocument::showBand(bool footer, int PageType, bool shown)
{
    if (!validKind(PageType))
        return;
    (footer ? m_footerShown : m_headerShown)[PageType] = shown;
    // Showing a band fills its placeholders as for page 1 of the current count and measures it, so
    // its height is known before pagination; hiding it only clears the flag.
    if (shown) {
        qcFormatBlock *block = band(footer, PageType);
        block->setDisplayText(replacePlaceholders(block->Text(), {1, m_pages, m_appName}));
        block->GetSize();
    }
    m_state->layoutChanged = true;
}

void qcDocument::SetHeader(int PageType, bool shown) { showBand(false, PageType, shown); }
void qcDocument::SetFooter(int PageType, bool shown) { showBand(true, PageType, shown); }

void qcDocument::copyLook(const qcFormatBlock &from, qcFormatBlock &to)
{
    // Text, font, indents, alignment and the border fields are copied; the width follows from the
    // copied indents, while line spacing, top, border margin and border style stay as the target
    // had them.
    to.setText(from.Text());
    to.setFontUnderline(from.FontUnderline());
    to.setFontItalic(from.FontItalic());
    to.setFontBold(from.FontBold());
    to.setFontColor(from.FontColor());
    to.setFontSize(from.FontSize());
    to.setFontName(from.FontName());
    to.setIndentRight(from.IndentRight());
    to.setIndentLeft(from.IndentLeft());
    to.setAlignment(from.Alignment());
    to.BorderColor = from.BorderColor;
    to.BorderShading = from.BorderShading;
    to.BorderLine = from.BorderLine;
    to.ShowBorder = from.ShowBorder;
}

void qcDocument::copyBand(bool footer, int FromItem, int ToItem)
{
    if (validKind(FromItem) && validKind(ToItem))
        copyLook(*band(footer, FromItem), *band(footer, ToItem));
}

void qcDocument::HeaderCopy(int FromItem, int ToItem) { copyBand(false, FromItem, ToItem); }
void qcDocument::FooterCopy(int FromItem, int ToItem) { copyBand(true, FromItem, ToItem); }

int qcDocument::kind(const std::array<bool, 5> &shown, int page, bool lastPageHandling) const
{
    // Rules are tried in order: first page, last page, odd or even, then every page. For example
    // with kinds 0, 1 and 3 shown on four pages, page 1 gives 1, page 2 gives 0, page 3 gives 3
    // and page 4 gives 0; the last-page rule needs lastPageHandling and kind 2 shown.
    if (page == 1 && shown[1])
        return 1;
    if (lastPageHandling && shown[2] && page == m_pages)
        return 2;
    if (page % 2 == 1 && shown[3])
        return 3;
    if (page % 2 == 0 && shown[4])
        return 4;
    return shown[0] ? 0 : -1;
}

int qcDocument::headerKind(int page, bool lastPageHandling) const
{
    return kind(m_headerShown, page, lastPageHandling);
}

int qcDocument::footerKind(int page, bool lastPageHandling) const
{
    return kind(m_footerShown, page, lastPageHandling);
}

void qcDocument::preparePage(int page, bool lastPageHandling)
{
    // Each page gets its own number in the placeholder values, while the total and application
    // name are shared.
    const PlaceholderValues values{page, m_pages, m_appName};
    // block is Header or Footer, so one lambda serves both bands.
    auto prepare = [&](int kind, qcFormatBlock *(qcDocument::*block)(int) const) -> qcFormatBlock * {
        // A negative kind means no band on this page, which leaves the page header or footer null.
        if (kind < 0)
            return nullptr;
        qcFormatBlock *b = (this->*block)(kind);
        b->setDisplayText(replacePlaceholders(b->Text(), values));
        b->GetSize();
        return b;
    };
    m_pageHeader = prepare(headerKind(page, lastPageHandling), &qcDocument::Header);
    m_pageFooter = prepare(footerKind(page, lastPageHandling), &qcDocument::Footer);
    m_state->headerHeight = m_pageHeader ? m_pageHeader->HeightTwip : 0;
    m_state->footerHeight = m_pageFooter ? m_pageFooter->HeightTwip : 0;
    // The body gets what the header and footer leave of the available height, rounded to whole
    // twips; for example 15000 available with a 400 header and a 350 footer leaves 14250.
    m_state->bodyHeight = std::round(m_state->availableHeight() - m_state->headerHeight - m_state->footerHeight);
}
