#pragma once

#include <QString>
#include <QVarLengthArray>
#include <QtGlobal>

struct PrintState;

// One paragraph of a print document: its text with inline tags, the base font, colour, alignment and
// indents, its frame, and what measuring and pagination found for it. Lengths are kept in twips and
// given in the engine's scale units at the interface.
class qcFormatBlock {
public:
    struct Line {
        double height;  // tallest character on it + LineSpacing (border and border margin included)
        int start;      // position in the text where its scan starts
    };

    explicit qcFormatBlock(PrintState *state, bool substitutesPlaceholders = false);

    const QString &Text() const { return m_text; }
    void setText(const QString &text);
    const QString &FontName() const { return m_fontName; }
    void setFontName(const QString &name);
    double FontSize() const { return m_fontSize; }
    void setFontSize(double points);
    bool FontBold() const { return m_bold; }
    void setFontBold(bool on);
    bool FontItalic() const { return m_italic; }
    void setFontItalic(bool on);
    bool FontUnderline() const { return m_underline; }
    void setFontUnderline(bool on);
    qint32 FontColor() const { return m_color; }
    void setFontColor(qint32 color) { m_color = color; }
    int Alignment() const { return m_alignment; }
    void setAlignment(int alignment) { m_alignment = alignment; }

    double IndentLeft() const;
    void setIndentLeft(double v);
    double IndentRight() const;
    void setIndentRight(double v);
    double Width() const;
    void setWidth(double v);
    double LineSpacing() const;
    void setLineSpacing(double v);
    double Top() const;
    void setTop(double v);
    double BorderMargin() const;
    void setBorderMargin(double v);
    double Height() const;

    bool KeepWithNext = false;
    bool NewPage = false;
    bool VAlignNextItem = false;
    bool Absolute = false;
    int AbsPage = 0;
    double MaxHeight = 0;
    bool ShowBorder = false;
    int BorderLine = 0;         // printer pixels
    qint32 BorderColor = 0;
    qint32 BorderShading = -1;
    int Underline = 0;          // rule thickness in printer pixels, 0 none
    int UnderlineAll = 0;
    int ItemType = 1;
    QString key;

    int BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(int bits);
    bool ItemChanged() const { return m_changed; }
    void setItemChanged(bool changed) { m_changed = changed; }

    // Measures the block into lines with the printer's fonts when it is marked changed or force is set.
    void GetSize(bool force = false);

    // Twips, for the layout.
    double indentLeftTwips() const { return m_indentLeft; }
    double indentRightTwips() const { return m_indentRight; }
    double lineSpacingTwips() const { return m_lineSpacing; }
    double topTwips() const { return m_top; }
    double borderMarginTwips() const { return m_borderMargin; }
    double HeightTwip = 0;

    // Headers and footers lay out a copy of Text with the placeholders replaced.
    bool substitutesPlaceholders() const { return m_substitutes; }
    void setDisplayText(const QString &text);
    const QString &layoutText() const { return m_substitutes ? m_display : m_text; }

    // Measurement results.
    QVarLengthArray<Line, 1> lines;    // most blocks are one line: no allocation for those
    double hHeight = 0;         // "H" in the block's font + LineSpacing
    double widestLine = 0;
    double widestWord = 0;

    // Pagination results.
    int StartPage = 0;
    int EndPage = 0;
    double PositionStart = 0;
    double PositionEnd = 0;

private:
    void changed();

    PrintState *m_state;
    QString m_text;
    QString m_display;
    QString m_fontName;
    double m_fontSize = 0;
    bool m_bold = false;
    bool m_italic = false;
    bool m_underline = false;
    qint32 m_color = 0;
    int m_alignment = 0;
    double m_indentLeft = 0;
    double m_indentRight = 0;
    double m_width = 0;
    double m_lineSpacing = 0;
    double m_top = 0;
    double m_borderMargin;
    int m_borderStyle = 15;
    bool m_changed = true;
    bool m_substitutes;
};
