/*
 * Lays out the document's items into pages and paints them with QPainter in twips, either for a
 * preview or for a print job on a PrintDevice. paginate runs layoutPage from page to page and
 * stores one Checkpoint per page in the document, with page p at index p-1. drawPage gets a page's
 * checkpoint, through checkpointFor when it is not stored yet, and runs the same layoutPage again
 * with a painter, so measuring and drawing break pages by one set of rules. Blocks are measured by
 * qcFormatBlock::GetSize. Plain lines are loaded one at a time into the shared m_scratch block,
 * and each load overwrites it. m_state holds the page geometry and the layoutChanged and
 * forceMeasure flags, which paginate clears.
 */
#include "printing/qcprinter.h"

#include "support/dialogs.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QPaintDevice>

#include <algorithm>
#include <cmath>

namespace {

// Unpacks a colour whose low byte is red, the next byte green and the third blue, and ignores the
// top byte; 0x0000FF gives pure red and 0xFF0000 pure blue.
QColor rgb(qint32 color)
{
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

// Shows the wait cursor for its lifetime, but only while the running application is a
// QGuiApplication; setting and restoring stay paired because both test the same condition.
class WaitCursor {
public:
    WaitCursor()
    {
        if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~WaitCursor()
    {
        if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
            QGuiApplication::restoreOverrideCursor();
    }
};

} // namespace

// m_state is given the device and the font cache before orientationTest runs and before the
// document and scratch block are built, because all of them read that shared state. The printer's
// index is found by matching both name and location in availablePrinters; with no match
// m_printerNumber stays -1. A device orientation of zero is taken as Portrait.
qcPrinter::qcPrinter(std::unique_ptr<PrintDevice> printer) : m_device(std::move(printer))
{
    m_state.device = m_device.get();
    m_state.fonts = &m_fonts;
    m_orientation = m_device->orientation() ? m_device->orientation() : PrintDevice::Portrait;
    const auto list = availablePrinters();
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i]->name() == m_device->name() && list[i]->location() == m_device->location()) {
            m_printerNumber = int(i);
            break;
        }
    }
    m_orientOkay = orientationTest();
    m_document = std::make_unique<qcDocument>(&m_state);
    m_scratch = std::make_unique<qcFormatBlock>(&m_state);
    m_document->paginate = [this] { paginate(); };
}

qcPrinter::~qcPrinter() = default;

// Turns the paper to the other orientation and compares printable sizes. The printer counts as
// turnable only when the turned size is the old one transposed and differs from it: 12240×15840
// turning to 15840×12240 passes, and a square printable area reports false. When the printer
// cannot turn and the engine's orientation differs from the printer's, the engine adopts the
// printer's and marks the layout changed. A device with no orientation returns false at once; in
// every other case the noted orientation is restored before returning.
bool qcPrinter::orientationTest()
{
    const int noted = m_device->orientation();
    if (noted == PrintDevice::NoOrientation)
        return false;
    const QSizeF size = m_device->printableTwips();
    m_device->setOrientation(noted == PrintDevice::Portrait ? PrintDevice::Landscape : PrintDevice::Portrait);
    const QSizeF turned = m_device->printableTwips();
    const bool canTurn = turned == size.transposed() && turned != size;
    if (!canTurn && noted != m_orientation) {
        m_orientation = noted;
        m_state.layoutChanged = true;
    }
    m_device->setOrientation(noted);
    m_state.refreshPage();
    return canTurn;
}

void qcPrinter::preparePage(int page)
{
    // Page 1 shows the count as it stands; later pages are drawn knowing the whole count, so the last
    // one can take its own header and footer.
    if (page == 1) {
        m_document->preparePage(1, false);
        return;
    }
    // Pages() may run paginate first, so the last-page flag is tested against the current page
    // count.
    const int pages = m_document->Pages();
    m_document->preparePage(page, page == pages);
}

// Clears the stored checkpoints and loaded lines, so every height is measured afresh or read from
// the item's stored line height. Page 1 always starts from a checkpoint marked valid. Each pass of
// layoutPage with record set writes StartPage, EndPage and the positions onto the blocks it
// places, and returns the next page's checkpoint; the loop ends once a checkpoint comes back not
// valid.
void qcPrinter::paginate()
{
    qcDocument &doc = *m_document;
    doc.checkpoints.clear();
    doc.DocumentItems().forgetLoaded();
    m_state.refreshPage();
    doc.preparePage(1, false);
    Checkpoint cp;
    cp.valid = true;
    doc.checkpoints.push_back(cp);
    int page = 1;
    while (true) {
        const Checkpoint next = layoutPage(page, cp, nullptr, true);
        if (onProgress)
            onProgress(page);
        if (!next.valid)
            break;
        ++page;
        doc.preparePage(page, false);
        doc.checkpoints.push_back(next);
        cp = next;
    }
    // An absolute block may stand on a page after the body's last one: the document runs on to it.
    qcolDocItems &absolute = doc.AbsoluteItems();
    for (int i = 1; i <= absolute.Count(); ++i) {
        // Example: the body ends on page 3 and an absolute block has AbsPage 5, so checkpoints for
        // pages 4 and 5 are added and the count becomes 5. Each padding checkpoint starts past the
        // last item, so layoutPage places nothing on it. An AbsPage of 0, or a page already
        // reached, adds nothing.
        for (; page < absolute.at(i)->AbsPage; ++page) {
            Checkpoint beyond;
            beyond.valid = true;
            beyond.firstItem = doc.DocumentItems().Count() + 1;
            doc.checkpoints.push_back(beyond);
        }
    }
    doc.setPagesFound(page);
    // Both flags are cleared only after the whole walk, so every page in this pass was measured
    // under the same forceMeasure setting.
    m_state.layoutChanged = false;
    m_state.forceMeasure = false;
}

// Returns one item's height in twips. An item with its own block is remeasured when it has changed
// or when forceMeasure is set. A plain line uses its stored height; a negative stored height means
// it has not been measured yet, and the line is then loaded through m_scratch before the stored
// height is read again.
double qcPrinter::heightOf(int item)
{
    qcolDocItems &items = m_document->DocumentItems();
    if (qcFormatBlock *own = items.blockAt(item)) {
        if (own->ItemChanged() || m_state.forceMeasure)
            own->GetSize(true);
        return own->HeightTwip;
    }
    if (items.lineHeight(item) < 0 || m_state.forceMeasure)
        items.loadLine(item, *m_scratch);
    return items.lineHeight(item);
}

// Grows a unit from item along VAlignNextItem: each marked block pulls in the item after it, and a
// member without the mark, a plain line included, ends the unit, as does the last item. The unit's
// height is its tallest member's, and KeepWithNext and NewPage are set if any block member has
// them. Example: items 4 and 5, where 4 is marked and the heights are 300 and 500, give last 5 and
// height 500.
qcPrinter::Unit qcPrinter::unitAt(int item)
{
    qcolDocItems &items = m_document->DocumentItems();
    Unit unit{item, heightOf(item), false, false};
    while (true) {
        const qcFormatBlock *block = items.blockAt(unit.last);
        if (!block)
            break;
        unit.keepWithNext |= block->KeepWithNext;
        unit.newPage |= block->NewPage;
        if (!block->VAlignNextItem || unit.last == items.Count())
            break;
        ++unit.last;
        unit.height = std::max(unit.height, heightOf(unit.last));
    }
    return unit;
}

// Returns the item's own block, or loads a plain line into m_scratch; the next load replaces what
// the returned scratch reference shows.
qcFormatBlock &qcPrinter::loaded(int item)
{
    qcolDocItems &items = m_document->DocumentItems();
    if (qcFormatBlock *own = items.blockAt(item))
        return *own;
    items.loadLine(item, *m_scratch);
    return *m_scratch;
}

// Grouping, at the start of a block: a block marked NewPage opens a page of its own unless its page is still
// empty; blocks marked VAlignNextItem stand beside the next one, at one top, as a row that is never split
// (a row taller than a whole page falls back to one block under the other, so nothing is lost); a chain of
// blocks (or rows) marked KeepWithNext, with the one after them, goes to the next page together when it
// does not fit in what is left of this one but would fit on a page of its own.
Checkpoint qcPrinter::layoutPage(int page, const Checkpoint &from, QPainter *painter, bool record)
{
    qcolDocItems &items = m_document->DocumentItems();
    // y runs down the page in twips, starting below the header, and remaining is the free body
    // height. empty stays true until something is placed, which lets NewPage and KeepWithNext give
    // way at the top of a page. With record set, placed blocks get their page and positions; with
    // a painter, the same placements are drawn.
    double y = m_state.marginTop + m_state.headerHeight;
    double remaining = m_state.bodyHeight;
    bool empty = true;
    int item = from.firstItem;
    int line = from.resumeLine;
    // Builds a checkpoint that starts the next page at first, from that item's first line;
    // itemType is the block's type, or 1 for a plain line.
    auto pageFrom = [&](int first) {
        Checkpoint next;
        next.valid = true;
        next.firstItem = first;
        const qcFormatBlock *block = items.blockAt(first);
        next.itemType = block ? block->ItemType : 1;
        return next;
    };
    auto place = [&](qcFormatBlock &block, int firstLine, int endLine, double top, double height) {
        if (record) {
            if (firstLine == 0) {
                block.StartPage = page;
                block.PositionStart = top;
            }
            block.EndPage = page;
            block.PositionEnd = top + height;
        }
        if (painter)
            drawBlock(*painter, block, firstLine, endLine, top, std::min(height, std::max(0.0, remaining)));
    };
    while (item <= items.Count()) {
        // Grouping flags are read only at the start of an item; a resumed split block (line above
        // 0) had them applied on an earlier page.
        const qcFormatBlock *flags = line == 0 ? items.blockAt(item) : nullptr;
        if (flags && (flags->NewPage || flags->KeepWithNext || flags->VAlignNextItem)) {
            const Unit unit = unitAt(item);
            if (unit.newPage && !empty)
                return pageFrom(item);
            double kept = unit.height;
            // Adds up a chain of kept units. Example: with 2000 left and a body of 10000, units of
            // 1500 and 1000 linked by KeepWithNext sum to 2500, which sends the group to a fresh
            // page when this page already has content. A chain taller than a whole body is placed
            // where it stands.
            for (Unit u = unit; u.keepWithNext && u.last < items.Count();) {
                u = unitAt(u.last + 1);
                kept += u.height;
            }
            if (!empty && kept > remaining && kept <= m_state.bodyHeight)
                return pageFrom(item);
            // On an empty page remaining equals the body height, so a row that passes the first
            // test always fits there and cannot leave the page empty. A row taller than the body
            // skips this branch, and its items are then laid out one by one below.
            if (unit.last > item && unit.height <= m_state.bodyHeight) {
                if (unit.height > remaining)
                    return pageFrom(item);
                // Every member gets the same top y, and the row advances by its tallest member
                // only.
                for (int member = item; member <= unit.last; ++member) {
                    qcFormatBlock &block = loaded(member);
                    place(block, 0, int(block.lines.size()), y, block.HeightTwip);
                }
                y += unit.height;
                remaining -= unit.height;
                empty = false;
                item = unit.last + 1;
                continue;
            }
        }
        qcFormatBlock *own = items.blockAt(item);
        if (!own) {
            // A plain line that fits whole is placed by its height alone; only one drawn or split is loaded.
            const double height = items.lineHeight(item);
            // A stored height counts only when it is not negative and no forced remeasure is
            // pending.
            const bool known = height >= 0 && !m_state.forceMeasure;
            if (!painter && known && line == 0 && height <= remaining) {
                y += height;
                remaining -= height;
                empty = false;
                ++item;
                continue;
            }
            items.loadLine(item, *m_scratch);
            // Without a painter, a loaded line that fits whole just advances. With a painter,
            // every plain line goes on to the path below, which is the only one that calls place.
            if (!painter && line == 0 && m_scratch->HeightTwip <= remaining) {
                y += m_scratch->HeightTwip;
                remaining -= m_scratch->HeightTwip;
                empty = false;
                ++item;
                continue;
            }
        }
        // Line-by-line path: an own block is remeasured when needed, and a plain line uses the
        // m_scratch just loaded.
        qcFormatBlock &block = own ? *own : *m_scratch;
        if (own && (block.ItemChanged() || m_state.forceMeasure))
            block.GetSize(true);
        const int n = int(block.lines.size());
        line = std::clamp(line, 0, n - 1);
        int k = line;
        double placed = 0;
        // Takes whole lines while they fit. Example: with 1000 left and lines of 400, 400 and 400,
        // two lines (800) are placed, and the checkpoint gets resumeLine 2 and resumePosition at
        // that line's text start, from which drawLines rebuilds the tag state.
        while (k < n && placed + block.lines[k].height <= remaining)
            placed += block.lines[k++].height;
        // A line taller than the whole body goes alone on its page, cut at the bottom, so every page
        // takes something and the count always ends.
        if (k == line && empty)
            placed += block.lines[k++].height;
        if (k > line) {
            place(block, line, k, y, placed);
            y += placed;
            remaining -= placed;
            empty = false;
        }
        if (k < n) {
            Checkpoint next = pageFrom(item);
            next.itemType = block.ItemType;
            next.resumeLine = k;
            next.resumePosition = block.lines[k].start;
            return next;
        }
        ++item;
        line = 0;
    }
    // Running out of items returns a default-constructed Checkpoint; paginate and checkpointFor
    // stop on any checkpoint that is not valid.
    return Checkpoint();
}

// Page p's checkpoint sits at index p-1. Example: with three stored and page 6 asked for, the walk
// starts from page 3's checkpoint, lays out pages 3, 4 and 5, and stores indexes 3 to 5, the
// checkpoints for pages 4 to 6. Invalid entries are stepped back over, and with nothing usable the
// walk starts from a fresh checkpoint. With record false, the block positions paginate wrote stay
// as they are.
Checkpoint qcPrinter::checkpointFor(int page)
{
    auto &points = m_document->checkpoints;
    if (page - 1 < int(points.size()) && points[page - 1].valid)
        return points[page - 1];
    // Walk on from the nearest page already known, noting each page found on the way.
    int known = std::min(page, int(points.size()));
    while (known > 1 && !points[known - 1].valid)
        --known;
    Checkpoint cp = known >= 1 && points[known - 1].valid ? points[known - 1] : Checkpoint{true, 1, 1, 0, 0};
    for (int p = std::max(known, 1); p < page; ++p) {
        preparePage(p);
        cp = layoutPage(p, cp, nullptr, false);
        if (!cp.valid)
            return cp;
        if (int(points.size()) < p + 1)
            points.resize(p + 1);
        points[p] = cp;
    }
    return cp;
}

void qcPrinter::drawPage(QPainter &painter, int page)
{
    // Pages() is called for its effect of bringing pagination up to date before the checkpoint is
    // read.
    if (page > 1)
        m_document->Pages();
    const Checkpoint cp = checkpointFor(page);
    preparePage(page);
    // Drawing order is header, body, absolute blocks over the body, then footer, all inside a page
    // clip and a save/restore pair. A checkpoint that is not valid, for a page past the body,
    // still draws header, absolute blocks and footer.
    painter.save();
    const QRectF pageRect(0, 0, m_state.pageWidth, m_state.pageHeight);
    painter.setClipRect(pageRect);
    painter.setBackgroundMode(Qt::TransparentMode);
    if (qcFormatBlock *header = m_document->pageHeader())
        drawBlock(painter, *header, 0, int(header->lines.size()), m_state.marginTop, m_state.headerHeight);
    if (cp.valid)
        layoutPage(page, cp, &painter, false);
    drawAbsolute(painter, page);
    if (qcFormatBlock *footer = m_document->pageFooter()) {
        const double top = m_state.pageHeight - m_state.marginBottom - m_state.footerHeight;
        drawBlock(painter, *footer, 0, int(footer->lines.size()), top, m_state.footerHeight);
    }
    painter.restore();
}

// Absolute blocks stand over the body on their page (AbsPage 0: on every page), Top below the top margin and
// as far down as MaxHeight reaches (0: their own height), never past the bottom margin.
void qcPrinter::drawAbsolute(QPainter &painter, int page)
{
    qcolDocItems &absolute = m_document->AbsoluteItems();
    for (int i = 1; i <= absolute.Count(); ++i) {
        qcFormatBlock &block = *absolute.at(i);
        if (block.AbsPage != 0 && block.AbsPage != page)
            continue;
        if (block.ItemChanged() || m_state.forceMeasure)
            block.GetSize(true);
        const double top = m_state.marginTop + std::max(0.0, block.topTwips());
        double height = block.HeightTwip;
        if (block.MaxHeight > 0)
            height = std::min(height, m_state.toTwips(block.MaxHeight));
        // Example: a pageHeight of 15840, a marginBottom of 1440 and a top of 14000 leave at most
        // 400. A block that starts at or below the bottom margin gets no positive height and is
        // not drawn.
        height = std::min(height, m_state.pageHeight - m_state.marginBottom - top);
        if (height > 0)
            drawBlock(painter, block, 0, int(block.lines.size()), top, height);
    }
}

// Draws lines firstLine to endLine-1 in a frame of the given height at top, clipped to that band
// across the page so a slice cannot spill onto its neighbours. BorderStyle bits are 1 top, 2
// bottom, 4 left and 8 right, and line widths are BorderLine times pixelTwips. Shading reaches one
// pixel past the frame. Side borders and the border margin are taken off the text area in the same
// way blockLineWidth does, so the text area here matches the width given to the flow.
void qcPrinter::drawBlock(QPainter &painter, qcFormatBlock &block, int firstLine, int endLine, double top,
                          double height)
{
    const double px = m_state.pixelTwips();
    double left = m_state.marginLeft + block.indentLeftTwips();
    double right = m_state.pageWidth - m_state.marginRight - block.indentRightTwips();
    painter.save();
    painter.setClipRect(QRectF(0, top, m_state.pageWidth, std::max(0.0, height)), Qt::IntersectClip);
    const QRectF frame(left, top, right - left, height);
    const int sides = block.BorderStyle();
    if (block.ShowBorder) {
        if (block.BorderShading != -1)
            painter.fillRect(frame.adjusted(-px, -px, px, px), rgb(block.BorderShading));
        if (block.BorderLine > 0) {
            painter.setPen(QPen(rgb(block.BorderColor), block.BorderLine * px));
            if (sides & 1)
                painter.drawLine(frame.topLeft(), frame.topRight());
            if (sides & 2)
                painter.drawLine(frame.bottomLeft(), frame.bottomRight());
            if (sides & 4)
                painter.drawLine(frame.topLeft(), frame.bottomLeft());
            if (sides & 8)
                painter.drawLine(frame.topRight(), frame.bottomRight());
            if (sides & 4)
                left += block.BorderLine * px;
            if (sides & 8)
                right -= block.BorderLine * px;
        }
    }
    left += block.borderMarginTwips();
    right -= block.borderMarginTwips();
    // A block with no room for text draws only its frame.
    if (blockLineWidth(block, m_state) > 0)
        drawLines(painter, block, firstLine, endLine, left, right, top);
    // The closing underline goes only under the slice that holds the block's last line.
    if (block.Underline > 0 && endLine == int(block.lines.size())) {
        painter.setPen(QPen(rgb(block.BorderColor), block.Underline * px));
        painter.drawLine(QPointF(left, top + height), QPointF(right, top + height));
    }
    painter.restore();
}

// resumeAt replays the text up to firstLine's start, reapplying earlier tags, so the first drawn
// line gets the right font and indents. A line is made of segments up to one that does not end in
// SegmentBreak, the same grouping GetSize used for line heights. The first line is pushed down by
// the border margin and the top border, which GetSize added to that line's height.
void qcPrinter::drawLines(QPainter &painter, qcFormatBlock &block, int firstLine, int endLine, double left,
                          double right, double top)
{
    const QString &text = block.layoutText();
    TextFlow flow(text, baseState(block), m_fonts, m_state, blockLineWidth(block, m_state));
    flow.resumeAt(block.lines[firstLine].start);
    const double px = m_state.pixelTwips();
    const int last = int(block.lines.size()) - 1;
    double y = top;
    for (int i = firstLine; i < endLine; ++i) {
        double textTop = y;
        if (i == 0)
            textTop += block.borderMarginTwips() + (block.ShowBorder && (block.BorderStyle() & 1) ? block.BorderLine * px : 0);
        while (true) {
            const Segment seg = flow.next();
            drawSegment(painter, text, seg, left, right, textTop);
            if (seg.ending != Segment::SegmentBreak || flow.atEnd())
                break;
        }
        const double lineHeight = block.lines[i].height;
        // Each line's underline sits at its bottom; on the last line it is raised by the border
        // margin that GetSize added there.
        if (block.UnderlineAll > 0) {
            double bottom = y + lineHeight;
            if (i == last)
                bottom -= block.borderMarginTwips();
            painter.setPen(QPen(rgb(block.BorderColor), block.UnderlineAll * px));
            painter.drawLine(QPointF(left, bottom), QPointF(right, bottom));
        }
        y += lineHeight;
    }
}

// With a tab, g is the tab stop: tabAlign 1 centres the segment on it, 2 ends the segment there,
// and anything else starts it there. Otherwise align 1 centres within allowed, 2 ends at the right
// indent, and any other value starts at the left indent; 3 also justifies, except for segments
// that end a paragraph or the text.
void qcPrinter::drawSegment(QPainter &painter, const QString &text, const Segment &seg, double left, double right,
                            double top)
{
    const FlowState &place = seg.placeState;
    double x;
    double perChar = 0, perBlank = 0;
    if (place.tab) {
        const double tab = left + place.g;
        x = place.tabAlign == 1 ? tab - seg.width / 2 : place.tabAlign == 2 ? tab - seg.width : tab;
    } else if (place.align == 1) {
        x = left + place.g + (seg.allowed - seg.width) / 2;
    } else if (place.align == 2) {
        x = right - place.h - seg.width;
    } else {
        x = left + place.g;
    }
    // Counts characters and skips tags. leading is the number of blanks before the first other
    // character, trailing the number after the last one, and only the blanks between them count as
    // inner.
    int chars = 0, blanks = 0, leading = -1, trailing = 0;
    if (place.align == 3 && !place.tab && seg.ending != Segment::LineBreak && seg.ending != Segment::TextEnd) {
        for (int i = seg.start; i < seg.end; ++i) {
            if (text[i] == QLatin1Char('<')) {
                const Tag tag = readTag(text, i, text.indexOf(QLatin1Char('>'), i));
                if (tag.kind != TagKind::None) {
                    i = tag.end - 1;
                    continue;
                }
            }
            ++chars;
            if (text[i] == QLatin1Char(' ')) {
                ++blanks;
                ++trailing;
                if (leading < 0)
                    continue;
            } else {
                trailing = 0;
                if (leading < 0)
                    leading = blanks;
            }
        }
        // Blanks that end the line are not drawn: the last word is what reaches the right edge.
        const double blankWidth = m_fonts.width(place.font, QStringLiteral(" "), 0, 1);
        const double extra = seg.allowed - (seg.width - trailing * blankWidth);
        const int inner = std::max(0, blanks - std::max(leading, 0) - trailing);
        chars -= trailing;
        // Spare width goes to the inner blanks alone when each would gain at most three blank
        // widths. Otherwise it is spread over the gaps between characters, with each inner blank
        // weighing three. Example: "ab cd" with 600 spare gives chars 5, inner 1 and divisor 6, so
        // 100 per character and 300 for the blank, which adds up to 600 before the last glyph.
        if (extra > 0) {
            if (inner < 1 || extra / inner > 3 * blankWidth) {
                const int divisor = chars + 2 * inner - 1;
                if (divisor > 1) {
                    perChar = extra / divisor;
                    perBlank = 3 * perChar;
                }
            } else {
                perBlank = extra / inner;
            }
        }
    }
    // Whatever the alignment, nothing starts left of the text area: a run wider than its line (blanks
    // at its end) would otherwise push its characters off the page.
    x = std::max(x, left);

    // Drawing starts from startState and reapplies tags as it meets them. close caches the '>'
    // found for the current tag: -2 means not searched yet, and -1 means none remains and is never
    // searched again. Glyphs sit on the baseline at top plus the font's ascent. Blanks and line
    // ends are not drawn; a blank only moves x, by its width plus its justification share.
    FlowState state = seg.startState;
    const FlowState base = state;
    const FontCache::Entry *font = &m_fonts.entry(state.font);
    painter.setFont(font->font);
    painter.setPen(rgb(state.font.color));
    int close = -2;
    for (int i = seg.start; i < seg.end;) {
        const QChar c = text[i];
        if (c == QLatin1Char('<')) {
            if (close < i && close != -1)
                close = int(text.indexOf(QLatin1Char('>'), i));
            const Tag tag = readTag(text, i, close);
            if (tag.kind != TagKind::None) {
                TextFlow::apply(tag, state, base, m_state, seg.allowed);
                font = &m_fonts.entry(state.font);
                painter.setFont(font->font);
                painter.setPen(rgb(state.font.color));
                i = tag.end;
                continue;
            }
        }
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            ++i;
            continue;
        }
        const int n = clusterLength(text, i);
        const double w = m_fonts.width(state.font, text, i, n);
        if (c == QLatin1Char(' ')) {
            x += w + perBlank;
        } else {
            painter.drawText(QPointF(x, top + font->ascent), text.mid(i, n));
            x += w + perChar;
        }
        i += n;
    }
}

// A StartPage of 0 or below means 1; an EndPage of 0 or below, or past the last page, means the
// last page; copies below 1 mean one, and an end before the start prints the start page alone.
// Example with 5 pages, StartPage 2, EndPage 0 and 2 copies: collated gives 2,3,4,5,2,3,4,5 and
// uncollated gives 2,2,3,3,4,4,5,5. A start past the last page gives an empty list.
std::vector<int> qcPrinter::sheetOrder(int StartPage, int EndPage, int Copies, bool Collate)
{
    const int pages = m_document->Pages();
    int start = StartPage <= 0 ? 1 : StartPage;
    int end = (EndPage <= 0 || EndPage > pages) ? pages : EndPage;
    if (end < start)
        end = start;
    const int copies = Copies <= 0 ? 1 : Copies;
    std::vector<int> order;
    if (start > pages)
        return order;
    if (Collate || copies == 1) {
        for (int c = 0; c < copies; ++c)
            for (int p = start; p <= end; ++p)
                order.push_back(p);
    } else {
        for (int p = start; p <= end; ++p)
            for (int c = 0; c < copies; ++c)
                order.push_back(p);
    }
    return order;
}

qcPrinter::PrintResult qcPrinter::PrintDoc(int StartPage, int EndPage, int Copies, bool Collate, int PrinterNumber,
                                           bool, bool, int)
{
    // Switching printers rebuilds the layout for the new device. The orientation is reapplied only
    // if the device can turn, forceMeasure and forgetLoaded make every block and line measure
    // again, and the page size comes from the new paper. An index outside availablePrinters keeps
    // the current printer.
    if (PrinterNumber >= 0 && PrinterNumber != m_printerNumber) {
        auto list = availablePrinters();
        if (PrinterNumber < int(list.size())) {
            m_device = std::move(list[PrinterNumber]);
            m_state.device = m_device.get();
            if (orientationTest())
                m_device->setOrientation(m_orientation);
            m_printerNumber = PrinterNumber;
            m_state.layoutChanged = true;
            m_state.forceMeasure = true;
            m_document->DocumentItems().forgetLoaded();
            m_document->setPageSize(m_device->paperSize());
            m_state.refreshPage();
        }
    }
    const std::vector<int> order = sheetOrder(StartPage, EndPage, Copies, Collate);
    if (order.empty()) {
        dialogs().message(QStringLiteral("Page %1 is past the last page (%2): nothing was printed.")
                              .arg(StartPage)
                              .arg(m_document->Pages()),
                          MsgIcon::Exclamation);
        return PrintResult::NothingToPrint;
    }
    // The wait cursor stays up until return, across all pages. A null surface from beginJob
    // returns Cancelled before any page is drawn.
    WaitCursor wait;
    QPaintDevice *surface = m_device->beginJob(jobTitle);
    if (!surface)
        return PrintResult::Cancelled;
    {
        // The painter lives in its own scope, so it is destroyed before endJob closes the job;
        // newPage comes between pages, not before the first.
        QPainter painter(surface);
        // At 1440 twips per inch, one unit becomes resolution/1440 device pixels (600/1440 at 600
        // dpi), so drawPage works in twips at any resolution.
        painter.scale(m_device->resolution() / 1440.0, m_device->resolution() / 1440.0);
        bool first = true;
        for (int page : order) {
            if (!first)
                m_device->newPage();
            first = false;
            drawPage(painter, page);
        }
    }
    m_device->endJob();
    return PrintResult::Printed;
}
