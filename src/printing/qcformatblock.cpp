/*
 * Stores a paragraph's text, font and geometry, converting lengths from the engine's scale units
 * to twips through the shared PrintState. Each setter that can change the measured size goes
 * through changed, which marks the block for GetSize and raises the document's layoutChanged, so
 * the next page count paginates again.
 */
#include "printing/qcformatblock.h"

#include "printing/printstate.h"

qcFormatBlock::qcFormatBlock(PrintState *state, bool substitutesPlaceholders)
    : m_state(state), m_borderMargin(state->pixelTwips()), m_substitutes(substitutesPlaceholders)
{
}

void qcFormatBlock::changed()
{
    m_changed = true;
    m_state->layoutChanged = true;
}

void qcFormatBlock::setText(const QString &text)
{
    m_text = text;
    changed();
}

void qcFormatBlock::setDisplayText(const QString &text)
{
    // Only the block's own flag is raised, not the document's layoutChanged, so refilling a band's
    // placeholders for a page marks just that band for measuring.
    m_display = text;
    m_changed = true;
}

void qcFormatBlock::setFontName(const QString &name)
{
    m_fontName = name;
    changed();
}

void qcFormatBlock::setFontSize(double points)
{
    m_fontSize = points;
    changed();
}

void qcFormatBlock::setFontBold(bool on)
{
    m_bold = on;
    changed();
}

void qcFormatBlock::setFontItalic(bool on)
{
    m_italic = on;
    changed();
}

void qcFormatBlock::setFontUnderline(bool on)
{
    m_underline = on;
    changed();
}

double qcFormatBlock::IndentLeft() const { return m_state->fromTwips(m_indentLeft); }
double qcFormatBlock::IndentRight() const { return m_state->fromTwips(m_indentRight); }
double qcFormatBlock::Width() const { return m_state->fromTwips(m_width); }
double qcFormatBlock::LineSpacing() const { return m_state->fromTwips(m_lineSpacing); }
double qcFormatBlock::Top() const { return m_state->fromTwips(m_top); }
double qcFormatBlock::BorderMargin() const { return m_state->fromTwips(m_borderMargin); }
double qcFormatBlock::Height() const { return m_state->fromTwips(HeightTwip); }

// The indents and the width describe one line: changing either side keeps the other in step.
void qcFormatBlock::setIndentLeft(double v)
{
    m_indentLeft = m_state->toTwips(v);
    // For example with 10000 twips available, a left indent of 500 and a right indent of 1000, the
    // width becomes 8500.
    m_width = m_state->availableWidth() - m_indentLeft - m_indentRight;
    changed();
}

void qcFormatBlock::setIndentRight(double v)
{
    m_indentRight = m_state->toTwips(v);
    m_width = m_state->availableWidth() - m_indentLeft - m_indentRight;
    changed();
}

void qcFormatBlock::setWidth(double v)
{
    const double w = m_state->toTwips(v);
    // Zero or negative widths are ignored and leave the geometry as it was.
    if (w <= 0)
        return;
    const double available = m_state->availableWidth();
    // A width that would run past the available width is cut to what the left indent leaves, and
    // the right indent drops to 0; otherwise the right indent takes the rest, so 10000 available,
    // left 500 and width 6000 give a right indent of 3500.
    if (m_indentLeft + w > available) {
        m_width = available - m_indentLeft;
        m_indentRight = 0;
    } else {
        m_width = w;
        m_indentRight = available - m_indentLeft - w;
    }
    changed();
}

void qcFormatBlock::setLineSpacing(double v)
{
    m_lineSpacing = m_state->toTwips(v);
    changed();
}

void qcFormatBlock::setTop(double v)
{
    m_top = m_state->toTwips(v);
    changed();
}

void qcFormatBlock::setBorderMargin(double v)
{
    m_borderMargin = m_state->toTwips(v);
    changed();
}

void qcFormatBlock::setBorderStyle(int bits)
{
    m_borderStyle = bits;
    changed();
}
