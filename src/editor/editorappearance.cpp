/*
 * Holds an editing control's colours, font and per-kind font styles as one comparable value, and
 * pushes them onto a QScintilla control. Colours are stored as packed COLORREF integers indexed by
 * element number and become QColor only when applied. With a lexer, apply first gives every style,
 * active and inactive, the normal text colour, the window background and the plain font, then
 * overrides the styles listed in kRoles with their element's colour and styled font. Without a
 * lexer it sets the control's own colour, paper and font instead, and margins and markers are
 * coloured either way.
 */
#include "editor/editorappearance.h"

#include <Qsci/qscilexercpp.h>
#include <Qsci/qsciscintilla.h>

namespace {

// Packs red into the low byte, green into the next and blue into the third; e.g. rgb(0, 128, 128)
// = 0 + 32768 + 8388608 = 8421376.
constexpr int rgb(int r, int g, int b)
{
    return r | (g << 8) | (b << 16);
}

// Which lexer styles each element colours and which font element shapes them. Styles not named here
// (identifiers, preprocessor, UUIDs...) are normal text.
struct Role {
    int element;
    int fontElement;
    std::initializer_list<int> styles;
};

// Only active style numbers are listed, so code in the inactive set keeps the normal text colour
// and plain font given by the first loop in apply.
const Role kRoles[] = {
    {EditorAppearance::Numbers, EditorAppearance::NumberFont, {QsciLexerCPP::Number}},
    {EditorAppearance::KeyWords, EditorAppearance::KeywordFont, {QsciLexerCPP::Keyword}},
    {EditorAppearance::Operators, EditorAppearance::OperatorFont, {QsciLexerCPP::Operator}},
    {EditorAppearance::Scope, EditorAppearance::ScopeFont, {QsciLexerCPP::KeywordSet2}},
    {EditorAppearance::Comments, EditorAppearance::CommentFont,
     {QsciLexerCPP::Comment, QsciLexerCPP::CommentLine, QsciLexerCPP::CommentDoc, QsciLexerCPP::CommentLineDoc,
      QsciLexerCPP::CommentDocKeyword, QsciLexerCPP::CommentDocKeywordError, QsciLexerCPP::PreProcessorComment,
      QsciLexerCPP::PreProcessorCommentLineDoc, QsciLexerCPP::TaskMarker}},
    {EditorAppearance::Strings, EditorAppearance::StringFont,
     {QsciLexerCPP::DoubleQuotedString, QsciLexerCPP::SingleQuotedString, QsciLexerCPP::UnclosedString,
      QsciLexerCPP::VerbatimString, QsciLexerCPP::Regex, QsciLexerCPP::RawString,
      QsciLexerCPP::TripleQuotedVerbatimString, QsciLexerCPP::HashQuotedString, QsciLexerCPP::EscapeSequence}},
};

// Upper bound of the reset loop in apply: every style number from 0 up to this one, in both sets,
// gets the plain look.
constexpr int kLastLexerStyle = QsciLexerCPP::EscapeSequence;
// Distance from an active style to its inactive twin, so style + kInactiveOffset names the same
// kind of text in switched-off code.
constexpr int kInactiveOffset = QsciLexerCPP::InactiveDefault - QsciLexerCPP::Default;

} // namespace

EditorAppearance::EditorAppearance()
{
    // Slots between element numbers are never read through color(), which answers -1 for them
    // itself; the fill only gives them a defined value.
    m_colors.fill(-1);
    m_colors[Comments] = rgb(0, 128, 0);
    m_colors[HighlightedLine] = rgb(255, 255, 204);
    m_colors[KeyWords] = rgb(0, 0, 255);
    m_colors[LineNumber] = rgb(128, 128, 128);
    m_colors[LineNumberBackground] = rgb(240, 240, 240);
    m_colors[Numbers] = rgb(0, 128, 128);
    m_colors[Operators] = rgb(0, 0, 0);
    m_colors[Scope] = rgb(128, 0, 128);
    m_colors[Strings] = rgb(128, 0, 0);
    m_colors[NormalText] = rgb(0, 0, 0);
    m_colors[WindowBackground] = rgb(255, 255, 255);
    m_colors[Bookmark] = rgb(0, 0, 128);
    m_colors[BookmarkBackground] = rgb(173, 216, 230);

    // Every font element starts plain except keywords, which start bold.
    m_fontStyles.fill(Normal);
    m_fontStyles[KeywordFont] = Bold;

    // The style hint lets Qt fall back to another monospace family when this one is not available.
    m_font = QFont(QStringLiteral("DejaVu Sans Mono"), 10);
    m_font.setStyleHint(QFont::Monospace);
}

const QList<int> &EditorAppearance::elements()
{
    // Built once on first call; isElement searches it, so a number missing here is refused by
    // color and setColor even if it fits the array.
    static const QList<int> list{Comments, HighlightedLine, KeyWords, LineNumber, LineNumberBackground, Numbers,
                                 Operators, Scope, Strings, NormalText, WindowBackground, Bookmark,
                                 BookmarkBackground};
    return list;
}

bool EditorAppearance::isElement(int element)
{
    return elements().contains(element);
}

QColor EditorAppearance::fromColorRef(int colorRef)
{
    // Inverse of rgb: the shifts pull red, green and blue back out of the low three bytes, so -1
    // (all bits set) reads as white.
    return QColor(colorRef & 0xFF, (colorRef >> 8) & 0xFF, (colorRef >> 16) & 0xFF);
}

int EditorAppearance::toColorRef(const QColor &color)
{
    return rgb(color.red(), color.green(), color.blue());
}

int EditorAppearance::color(int element) const
{
    return isElement(element) ? m_colors[element] : -1;
}

void EditorAppearance::setColor(int element, int colorRef)
{
    // The mask drops everything above the blue byte, so -1 is stored as 0xFFFFFF and every stored
    // colour is non-negative.
    if (isElement(element))
        m_colors[element] = colorRef & 0xFFFFFF;
}

int EditorAppearance::fontStyle(int fontElement) const
{
    // A range check suffices because font elements are numbered 0 to FontElementCount - 1 without
    // gaps.
    return fontElement >= 0 && fontElement < FontElementCount ? m_fontStyles[fontElement] : -1;
}

void EditorAppearance::setFontStyle(int fontElement, int style)
{
    // An out-of-range element, or a style outside Normal to Underline, is ignored and the old
    // style stays.
    if (fontElement >= 0 && fontElement < FontElementCount && style >= Normal && style <= Underline)
        m_fontStyles[fontElement] = style;
}

QFont EditorAppearance::fontFor(int fontElement) const
{
    // A style adds to the control's font; it never takes away what the user chose for every text.
    QFont f = m_font;
    const int style = m_fontStyles[fontElement];
    // BoldItalic sets both bold and italic; Underline is the only style that underlines, and it
    // adds no weight or slant.
    if (style == Bold || style == BoldItalic)
        f.setBold(true);
    if (style == Italic || style == BoldItalic)
        f.setItalic(true);
    if (style == Underline)
        f.setUnderline(true);
    return f;
}

void EditorAppearance::apply(QsciScintilla &editor, QsciLexer *lexer) const
{
    const QColor text = fromColorRef(m_colors[NormalText]);
    const QColor paper = fromColorRef(m_colors[WindowBackground]);

    // A null lexer means colouring is off, so the else branch sets the control's own text colour,
    // paper and font instead.
    if (lexer) {
        lexer->setDefaultColor(text);
        lexer->setDefaultPaper(paper);
        lexer->setDefaultFont(fontFor(TextFont));
        // The C-like lexer keeps a second set of styles for code a preprocessor switched off. Script has
        // none, but left with the lexer's own fonts those styles would still be loaded for every layout.
        for (int style = 0; style <= kLastLexerStyle; ++style) {
            // Each style number is set twice, once as is and once shifted by kInactiveOffset, so
            // e.g. a comment in switched-off code looks like normal text.
            for (int set : {0, kInactiveOffset}) {
                lexer->setColor(text, style + set);
                lexer->setPaper(paper, style + set);
                lexer->setFont(fontFor(TextFont), style + set);
            }
        }
        // Runs after the reset loop so role colours and fonts win; paper is not set here, so every
        // role keeps the window background from that loop.
        for (const Role &role : kRoles) {
            for (int style : role.styles) {
                lexer->setColor(fromColorRef(m_colors[role.element]), style);
                lexer->setFont(fontFor(role.fontElement), style);
            }
        }
    } else {
        editor.setColor(text);
        editor.setPaper(paper);
        editor.setFont(fontFor(TextFont));
    }
    // The area below the last line is painted with the default style.
    editor.SendScintilla(QsciScintillaBase::SCI_STYLESETBACK, QsciScintillaBase::STYLE_DEFAULT, paper);
    editor.setCaretForegroundColor(text);

    editor.setMarginsForegroundColor(fromColorRef(m_colors[LineNumber]));
    editor.setMarginsBackgroundColor(fromColorRef(m_colors[LineNumberBackground]));
    editor.setMarginsFont(fontFor(LineNumberFont));

    editor.setMarkerForegroundColor(fromColorRef(m_colors[Bookmark]), BookmarkMarker);
    editor.setMarkerBackgroundColor(fromColorRef(m_colors[BookmarkBackground]), BookmarkMarker);
    // The highlighted-line marker gets only a background colour; its foreground is left untouched.
    editor.setMarkerBackgroundColor(fromColorRef(m_colors[HighlightedLine]), HighlightMarker);
}
