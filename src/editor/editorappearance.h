#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <array>

class QsciScintilla;
class QsciLexer;

// What an editing control looks like: the thirteen colour elements of the Options dialog, the control's
// font and the font style of each kind of text. A plain value, so that control n can be made a copy of
// control 1 and the Options preview can be applied to every control.
class EditorAppearance {
public:
    // Colour elements, numbered as the settings file and the Options dialog know them.
    enum Element {
        WindowBackground = 0,
        Bookmark = 2,
        BookmarkBackground = 3,
        NormalText = 4,
        Numbers = 6,
        KeyWords = 8,
        Operators = 10,
        Scope = 12,
        Comments = 14,
        Strings = 16,
        LineNumber = 26,
        LineNumberBackground = 27,
        HighlightedLine = 30,
    };

    // Font style elements (SetFontStyle's first argument) and styles (its second).
    enum FontElement { TextFont, NumberFont, KeywordFont, OperatorFont, ScopeFont, CommentFont, StringFont,
                       LineNumberFont, FontElementCount };
    enum FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldItalic = 3, Underline = 4 };

    // Markers the appearance colours; the control owns what they mean.
    static constexpr int BookmarkMarker = 1;
    static constexpr int HighlightMarker = 2;
    static constexpr int DividerMarker = 3;

    EditorAppearance();

    // The elements in the order of the Options dialog's list.
    static const QList<int> &elements();
    static bool isElement(int element);

    // Colours are Windows COLORREF numbers: red in the low byte, then green, then blue.
    static QColor fromColorRef(int colorRef);
    static int toColorRef(const QColor &color);

    int color(int element) const;     // -1 for a number that is no element
    void setColor(int element, int colorRef);

    int fontStyle(int fontElement) const;   // -1 for a number that is no font element
    void setFontStyle(int fontElement, int style);

    QFont font() const { return m_font; }
    void setFont(const QFont &font) { m_font = font; }

    // Pushes everything onto the control; lexer is the control's lexer, or null when colouring is off.
    void apply(QsciScintilla &editor, QsciLexer *lexer) const;

    bool operator==(const EditorAppearance &) const = default;

private:
    QFont fontFor(int fontElement) const;

    std::array<int, 31> m_colors {};
    std::array<int, FontElementCount> m_fontStyles {};
    QFont m_font;
};
