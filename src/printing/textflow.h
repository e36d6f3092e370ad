#pragma once

#include "printing/markup.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QString>

#include <array>
#include <memory>

class qcFormatBlock;
struct PrintState;

struct FontState {
    QString face;
    double size = 10;           // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    qint32 color = 0;
};

// Fonts sized in twips, so one twip is one unit of the painter and of every measurement: the printer's
// lines are the preview's lines, whatever the resolution of either.
class FontCache {
public:
    struct Entry {
        QFont font;
        QFontMetricsF metrics;
        double height;
        double ascent;
        std::array<double, 128> ascii;
        QHash<QString, double> others;
    };

    const Entry &entry(const FontState &state);
    // Width of the character group text[pos, pos + length).
    double width(const FontState &state, const QString &text, int pos, int length);

private:
    QHash<QString, std::shared_ptr<Entry>> m_entries;
    QString m_lastKey;
    Entry *m_last = nullptr;
    FontState m_lastState;
};

// A base character with the marks that follow it, or a surrogate pair: what is measured and drawn as one.
int clusterLength(const QString &text, int pos);

// Font, colour, alignment and indents at a point of a block's text, as its tags left them.
struct FlowState {
    FontState font;
    int align = 0;
    double g = 0;               // extra left indent (a tab position while a tab is in force), twips
    double h = 0;               // extra right indent, twips
    bool tab = false;
    int tabAlign = 0;
};

// The run of one line that is placed with one alignment and indent.
struct Segment {
    enum Ending { LineBreak, TextEnd, Overflow, SegmentBreak };
    int start = 0;
    int end = 0;                // text[start, end) holds its characters and tags
    double width = 0;           // of its characters, blanks at the end included
    double allowed = 0;         // the width it could use
    double tallest = 0;         // tallest character of its line so far
    double widestWord = 0;
    Ending ending = TextEnd;
    FlowState startState;       // to draw it
    FlowState placeState;       // indents and alignment it is placed by
};

// Breaks a block's text into lines and segments. Measuring and drawing both go through it, so a page
// holds on paper exactly the lines pagination counted.
class TextFlow {
public:
    TextFlow(const QString &text, const FlowState &base, FontCache &fonts, const PrintState &state,
             double lineWidth);

    // Applies every tag before pos, as if the text had been scanned up to there.
    void resumeAt(int pos);
    bool atEnd() const { return m_pos >= m_text.size(); }
    int position() const { return m_pos; }
    Segment next();

    // Applies a tag to a state; the base state is what the closing tags go back to.
    static void apply(const Tag &tag, FlowState &state, const FlowState &base, const PrintState &print,
                      double lineWidth);
    int closeAfter(int pos);

private:
    const QString &m_text;
    FlowState m_base;
    FlowState m_state;
    FontCache &m_fonts;
    const PrintState &m_print;
    double m_lineWidth;
    int m_pos = 0;
    int m_close = -2;           // next ">" at or after the scan, -1 none, -2 not looked for yet
    double m_carriedTallest = 0;
};

FlowState baseState(const qcFormatBlock &block);
// The width a block's lines may use: both passes take the border margin off on both sides, framed or not.
double blockLineWidth(const qcFormatBlock &block, const PrintState &state);
