/*
 * Measures and breaks tagged text for print layout. FontCache turns a FontState into a Qt font
 * with metrics, answers repeat requests for the same font through a one-entry shortcut, and caches
 * character widths per font. TextFlow walks a block's text, applies inline tags to a FlowState,
 * and hands out segments that end at a line break, a segment-ending tag, an overflow of the line
 * width or the end of the text. qcFormatBlock::GetSize groups those segments into lines with
 * heights and text starts. The drawing code starts a second flow at a line's start through
 * resumeAt, using the same fonts and widths.
 */
#include "printing/textflow.h"

#include "printing/printstate.h"
#include "printing/qcformatblock.h"

#include <algorithm>

namespace {

// A crafted size or indent must not hang the layout or exhaust memory.
constexpr double kMinPoints = 1;
// Point sizes from blocks and from size tags are clamped to 1..500.
constexpr double kMaxPoints = 500;

// The key covers the face, the size and the three style flags but not colour, so text that differs
// only in colour shares one Qt font; sameFont compares the same fields.
QString fontKey(const FontState &s)
{
    return s.face + QLatin1Char('|') + QString::number(s.size) + QLatin1Char(s.bold ? 'b' : '-')
           + QLatin1Char(s.italic ? 'i' : '-') + QLatin1Char(s.underline ? 'u' : '-');
}

bool sameFont(const FontState &a, const FontState &b)
{
    return a.size == b.size && a.bold == b.bold && a.italic == b.italic && a.underline == b.underline
           && a.face == b.face;
}

} // namespace

// The pixel size is the point size times 20, one pixel per twip on the twip-scaled painter, so 10
// points give 200. Hinting and kerning are off, and layout and drawing both add widths cluster by
// cluster. Entries are held by shared pointer in the map, so m_last keeps pointing at a live
// entry.
const FontCache::Entry &FontCache::entry(const FontState &state)
{
    if (m_last && sameFont(state, m_lastState))
        return *m_last;
    const QString key = fontKey(state);
    auto it = m_entries.find(key);
    if (it == m_entries.end()) {
        QFont font(state.face);
        if (state.face.isEmpty())
            font = QFont();
        font.setPixelSize(std::max(1, qRound(state.size * 20)));
        font.setBold(state.bold);
        font.setItalic(state.italic);
        font.setUnderline(state.underline);
        font.setHintingPreference(QFont::PreferNoHinting);
        font.setKerning(false);
        QFontMetricsF metrics(font);
        auto e = std::make_shared<Entry>(Entry{font, metrics, metrics.height(), metrics.ascent(), {}, {}});
        e->ascii.fill(-1);
        it = m_entries.insert(key, e);
    }
    m_last = it->get();
    m_lastState = state;
    return *m_last;
}

// A single ASCII character uses the entry's 128-slot array, where -1 means not yet measured; any
// other cluster is cached by its text. Both caches belong to the entry, so each font keeps its own
// widths.
double FontCache::width(const FontState &state, const QString &text, int pos, int length)
{
    Entry &e = const_cast<Entry &>(entry(state));
    const char16_t c = text[pos].unicode();
    if (length == 1 && c < 128) {
        double &w = e.ascii[c];
        if (w < 0)
            w = e.metrics.horizontalAdvance(QChar(c));
        return w;
    }
    const QString group = text.mid(pos, length);
    auto it = e.others.constFind(group);
    if (it != e.others.constEnd())
        return *it;
    const double w = e.metrics.horizontalAdvance(group);
    e.others.insert(group, w);
    return w;
}

// Example: a letter followed by two combining marks gives 3; a surrogate pair counts as 2 before
// any marks, and the total never exceeds 32 code units.
int clusterLength(const QString &text, int pos)
{
    int n = 1;
    if (text[pos].isHighSurrogate() && pos + 1 < text.size() && text[pos + 1].isLowSurrogate())
        n = 2;
    // Marks ride on the character before them; a bounded run keeps one absurd stack from costing much.
    while (pos + n < text.size() && n < 32 && text[pos + n].isMark())
        ++n;
    return n;
}

// A block size of zero or below falls back to 10 points.
FlowState baseState(const qcFormatBlock &block)
{
    FlowState s;
    s.font.face = block.FontName();
    s.font.size = block.FontSize() > 0 ? std::clamp(block.FontSize(), kMinPoints, kMaxPoints) : 10;
    s.font.bold = block.FontBold();
    s.font.italic = block.FontItalic();
    s.font.underline = block.FontUnderline();
    s.font.color = block.FontColor();
    s.align = block.Alignment();
    return s;
}

// Example: an availableWidth of 9000, indents of 360 and 0, left and right borders of BorderLine 2
// at a pixelTwips of 15, and a border margin of 60 give 9000−360−30−30−120 = 8460. The result can
// be zero or negative; GetSize and drawBlock then lay out no text.
double blockLineWidth(const qcFormatBlock &block, const PrintState &state)
{
    double w = state.availableWidth() - block.indentLeftTwips() - block.indentRightTwips();
    if (block.ShowBorder) {
        if (block.BorderStyle() & 4)
            w -= block.BorderLine * state.pixelTwips();
        if (block.BorderStyle() & 8)
            w -= block.BorderLine * state.pixelTwips();
    }
    return w - 2 * block.borderMarginTwips();
}

TextFlow::TextFlow(const QString &text, const FlowState &base, FontCache &fonts, const PrintState &state,
                   double lineWidth)
    : m_text(text), m_base(base), m_state(base), m_fonts(fonts), m_print(state), m_lineWidth(lineWidth)
{
}

// m_close of -2 means never searched. A found '>' is reused while it lies at or after pos, and -1
// (no '>' left) is kept without searching again.
int TextFlow::closeAfter(int pos)
{
    if (m_close == -2 || (m_close >= 0 && m_close < pos))
        m_close = int(m_text.indexOf(QLatin1Char('>'), pos));
    return m_close;
}

// Off tags restore the base state's value, not the previous one, so repeated tags do not nest.
// Lengths are converted to twips and clamped to 0..lineWidth, and a missing number gives 0. A left
// indent ends any tab. A size tag without a number, or an align below 0, leaves the state as it
// was.
void TextFlow::apply(const Tag &tag, FlowState &s, const FlowState &base, const PrintState &print,
                     double lineWidth)
{
    const double widthLimit = std::max(0.0, lineWidth);
    auto length = [&](const std::optional<double> &v) {
        return v ? std::clamp(print.toTwips(*v), 0.0, widthLimit) : 0.0;
    };
    switch (tag.kind) {
    case TagKind::Bold: s.font.bold = true; break;
    case TagKind::Italic: s.font.italic = true; break;
    case TagKind::Underline: s.font.underline = true; break;
    case TagKind::BoldOff: s.font.bold = false; break;
    case TagKind::ItalicOff: s.font.italic = false; break;
    case TagKind::UnderlineOff: s.font.underline = false; break;
    case TagKind::Font: s.font.face = tag.value; break;
    case TagKind::FontOff: s.font.face = base.font.face; break;
    case TagKind::Size:
        if (tag.number)
            s.font.size = std::clamp(*tag.number, kMinPoints, kMaxPoints);
        break;
    case TagKind::SizeOff: s.font.size = base.font.size; break;
    case TagKind::Color: s.font.color = tag.color; break;
    case TagKind::ColorOff: s.font.color = base.font.color; break;
    case TagKind::Align:
        if (tag.align >= 0)
            s.align = tag.align;
        break;
    case TagKind::AlignOff: s.align = base.align; break;
    case TagKind::LIndent: s.g = length(tag.number); s.tab = false; break;
    case TagKind::LIndentOff: s.g = 0; s.tab = false; break;
    case TagKind::RIndent: s.h = length(tag.number); break;
    case TagKind::RIndentOff: s.h = 0; break;
    case TagKind::Tab:
        s.g = length(tag.number);
        s.tab = true;
        s.tabAlign = tag.align;
        break;
    case TagKind::TabOff: s.g = 0; s.tab = false; break;
    case TagKind::Force:
    case TagKind::None:
        break;
    }
}

// Rebuilds the state at pos by applying, from the base, every tag that ends at or before pos; a
// tag that straddles pos is left out. The carried line height is reset, so the resumed line starts
// fresh.
void TextFlow::resumeAt(int pos)
{
    m_state = m_base;
    for (int i = m_text.indexOf(QLatin1Char('<')); i >= 0 && i < pos;) {
        const Tag tag = readTag(m_text, i, closeAfter(i));
        if (tag.kind != TagKind::None && tag.end <= pos) {
            apply(tag, m_state, m_base, m_print, m_lineWidth);
            i = m_text.indexOf(QLatin1Char('<'), tag.end);
        } else {
            i = m_text.indexOf(QLatin1Char('<'), i + 1);
        }
    }
    m_pos = pos;
    m_carriedTallest = 0;
}

// allowed is the width left between g and h at the segment's start. hasWord marks a break point
// already passed (a blank or a hyphen), and wordStart and wordState record where the text after it
// begins and in which state.
Segment TextFlow::next()
{
    Segment seg;
    seg.start = m_pos;
    seg.startState = m_state;
    seg.allowed = m_lineWidth - m_state.g - m_state.h;
    double lineWidth = 0, wordWidth = 0, wordTallest = 0;
    double lineTallest = m_carriedTallest;
    bool hasWord = false;
    int wordStart = m_pos;
    FlowState wordState = m_state;
    const int size = int(m_text.size());

    auto commitWord = [&] {
        lineWidth += wordWidth;
        seg.widestWord = std::max(seg.widestWord, wordWidth);
        lineTallest = std::max(lineTallest, wordTallest);
        wordWidth = 0;
        wordTallest = 0;
    };
    // placeState takes font and alignment from the end of the segment but indent and tab from its
    // start. m_carriedTallest hands this height on to the next segment only after a SegmentBreak,
    // so a line of several segments takes the tallest of them.
    auto close = [&](Segment::Ending ending, int end) {
        seg.ending = ending;
        seg.end = end;
        seg.width = lineWidth;
        seg.tallest = lineTallest;
        seg.placeState = m_state;
        seg.placeState.g = seg.startState.g;
        seg.placeState.h = seg.startState.h;
        seg.placeState.tab = seg.startState.tab;
        seg.placeState.tabAlign = seg.startState.tabAlign;
        m_carriedTallest = ending == Segment::SegmentBreak ? lineTallest : 0;
        return seg;
    };

    while (true) {
        if (m_pos >= size) {
            commitWord();
            return close(Segment::TextEnd, m_pos);
        }
        const QChar c = m_text[m_pos];
        if (c == QLatin1Char('<')) {
            const Tag tag = readTag(m_text, m_pos, closeAfter(m_pos));
            if (tag.kind != TagKind::None) {
                // The segment ends before the tag, and the tag is applied after close has copied
                // the state, so it affects only the following segments.
                if (endsSegment(tag.kind)) {
                    commitWord();
                    close(Segment::SegmentBreak, m_pos);
                    apply(tag, m_state, m_base, m_print, m_lineWidth);
                    m_pos = tag.end;
                    return seg;
                }
                apply(tag, m_state, m_base, m_print, m_lineWidth);
                m_pos = tag.end;
                continue;
            }
        }
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            commitWord();
            const int end = m_pos;
            // CR LF is consumed as one break.
            m_pos += (c == QLatin1Char('\r') && m_pos + 1 < size && m_text[m_pos + 1] == QLatin1Char('\n')) ? 2 : 1;
            return close(Segment::LineBreak, end);
        }
        const int n = clusterLength(m_text, m_pos);
        const double w = m_fonts.width(m_state.font, m_text, m_pos, n);
        // A blank commits the pending word and is always taken, even past the width; the point
        // after it becomes a break point.
        if (c == QLatin1Char(' ')) {
            commitWord();
            lineWidth += w;
            hasWord = true;
            m_pos += n;
            wordStart = m_pos;
            wordState = m_state;
            continue;
        }
        const double height = m_fonts.entry(m_state.font).height;
        // Example: allowed 1000, "aaa " at 600, and "bbb" reaching 1100 at its last letter: the
        // flow steps back to the b's start, restoring the state there, and the segment ends with
        // Overflow at 600 wide.
        if (lineWidth + wordWidth + w > seg.allowed) {
            if (hasWord) {
                // The pending word starts the next line, in the state it started in.
                m_pos = wordStart;
                m_state = wordState;
                return close(Segment::Overflow, wordStart);
            }
            if (wordWidth == 0) {
                // Narrower than one character: the line takes it anyway, or nothing would ever move on.
                wordWidth = w;
                wordTallest = std::max(wordTallest, height);
                m_pos += n;
            }
            commitWord();
            return close(Segment::Overflow, m_pos);
        }
        wordWidth += w;
        wordTallest = std::max(wordTallest, height);
        m_pos += n;
        // A hyphen stays on its line and opens a break point after it.
        if (c == QLatin1Char('-')) {
            commitWord();
            hasWord = true;
            wordStart = m_pos;
            wordState = m_state;
        }
    }
}

// Returns at once unless the block has changed or force is set. With no room for text, a single
// line of base-font height is made and m_width is left as it was. A line with no measured text
// gets the base font's height. Each line's start is the flow position after the previous line,
// which layoutPage stores as resumePosition.
void qcFormatBlock::GetSize(bool force)
{
    if (!m_changed && !force)
        return;
    FontCache &fonts = *m_state->fonts;
    const FlowState base = baseState(*this);
    const FontCache::Entry &baseFont = fonts.entry(base.font);
    hHeight = baseFont.height + m_lineSpacing;
    lines.clear();
    widestLine = 0;
    widestWord = 0;
    const double lineWidth = blockLineWidth(*this, *m_state);
    if (lineWidth <= 0) {
        lines.append({hHeight, 0});
    } else {
        const QString &text = layoutText();
        TextFlow flow(text, base, fonts, *m_state, lineWidth);
        int lineStart = 0;
        double lineExtent = 0;
        while (true) {
            const Segment seg = flow.next();
            lineExtent = std::max(lineExtent, seg.startState.g + seg.width);
            widestWord = std::max(widestWord, seg.widestWord);
            if (seg.ending != Segment::SegmentBreak || flow.atEnd()) {
                const double tallest = seg.tallest > 0 ? seg.tallest : baseFont.height;
                lines.append({tallest + m_lineSpacing, lineStart});
                widestLine = std::max(widestLine, lineExtent);
                lineExtent = 0;
                lineStart = flow.position();
            }
            // A break that ends the text leaves no empty line after it.
            if (flow.atEnd())
                break;
        }
        m_width = (lines.size() > 1 || widestLine > lineWidth) ? lineWidth : widestLine;
    }
    if (ShowBorder) {
        if (m_borderStyle & 1)
            lines.first().height += BorderLine * m_state->pixelTwips();
        if (m_borderStyle & 2)
            lines.last().height += BorderLine * m_state->pixelTwips();
    }
    // A one-line block gets both border margins, and both top and bottom borders, on that single
    // line.
    lines.first().height += m_borderMargin;
    lines.last().height += m_borderMargin;
    HeightTwip = 0;
    for (const Line &line : lines)
        HeightTwip += line.height;
    m_changed = false;
}
