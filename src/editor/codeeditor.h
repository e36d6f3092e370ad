#pragma once

#include "editor/editorappearance.h"
#include "editor/editorlanguagehandler.h"
#include "support/textcodec.h"

#include <Qsci/qsciscintilla.h>

#include <QPoint>

class JavaScriptLexer;
class QPrinter;

// Lines and columns count from 0; a column counts characters, not bytes.
struct EditorPosition {
    int line = 0;
    int column = 0;
    bool operator==(const EditorPosition &) const = default;
};

// A selection with its start first, whichever end the caret is at.
struct EditorRange {
    int startLine = 0;
    int startCol = 0;
    int endLine = 0;
    int endCol = 0;
    bool operator==(const EditorRange &) const = default;
};

// The editing control of one document (index 1..50; 0 for the hidden loader control). Everything the
// program does to a document's text, view and looks goes through the operations below, named as the
// rest of the program calls them; the QsciScintilla underneath is an implementation detail that tests
// may look into.
class CodeEditor : public QsciScintilla {
    Q_OBJECT
public:
    // Token kinds of GetCaretTokenKind, taken from the colouring of the character before the caret.
    enum TokenKind {
        PlainText = 1,      // identifiers and operators: the code being written
        KeywordToken = 2,
        ScopeToken = 3,     // a word of the second list (object names)
        CommentToken = 4,
        StringToken = 5,    // strings, regular expressions, unclosed strings
        NumberToken = 6,
        NoParticularType = 255,   // white space, start of text, or colouring off
    };

    static constexpr int ToggleBookmarkCommand = 1000;

    explicit CodeEditor(int index, QWidget *parent = nullptr);
    ~CodeEditor() override;

    int index() const { return m_index; }

    // Text. The text is kept as UTF-8; the file's own encoding is remembered by LoadFile for SaveFile.
    QString GetText() const;
    // The text as the control keeps it, without a copy; valid until the text next changes.
    QByteArrayView bytes() const;
    void SetText(const QString &text);              // one undo step; keeps the file's encoding
    bool LoadFile(const QString &path);             // not modified afterwards, no undo history
    bool SaveFile(const QString &path);             // marks unmodified on success only
    void AddText(const QString &text);              // appends; the caret stays
    void InsertText(const QString &text, const EditorPosition &position);
    bool InsertFile(const QString &path, const EditorPosition &position);   // position is not moved
    void ReplaceSelection(const QString &text);
    int GetLineCount() const;
    QString GetLine(int line) const;                // without its line break
    void DeleteLine(int line);                      // the line and its own line break
    void DeleteLines(int first, int last);          // as DeleteLine for each, in one undo step
    bool IsModified() const;
    // Marks the text changed without changing it (the file it came from is gone, say): one undo step
    // that leaves the text as it is.
    void marcarModificado();
    // Puts back a text that no file holds (UTF-8 bytes, NULs allowed): it counts as changed until it is
    // saved, whatever is undone or redone, and the undo history starts from it.
    void SetTextUnsaved(QByteArrayView utf8);
    int lastErrorNumber() const { return m_errorNumber; }
    QString lastErrorText() const { return m_errorText; }
    TextEncoding encoding() const { return m_encoding; }
    void setEncoding(const TextEncoding &encoding);   // also sets the line break that Enter types

    // Caret and view.
    EditorRange GetSel() const;
    void SetSelection(const EditorRange &range);    // the caret goes to the range's end
    EditorPosition MakePosition(int line, int column) const { return {line, column}; }
    void SetCaret(int line, int column);
    void SelectLine(int line);                      // the line's text, line break left out
    void setHighlightedLine(int line);              // -1 removes the highlight
    int highlightedLine() const;
    int GetTopLine() const;
    void SetTopLine(int line);
    int GetVisibleLineCount() const;
    // The word the caret is in or just after; when a single non-word character (the "(", "." or blank
    // just typed) separates the caret from a word, that word.
    QString GetCurrentWord() const;
    int GetCurrentWordLength() const;
    int GetCaretTokenKind() const;

    // Editing. The numbered commands are ExecuteCommand of editor/editorcommands.h.
    bool CanCut() const;
    bool CanCopy() const;
    bool CanPaste() const;
    void Cut();
    void Copy();
    void Paste();

    bool hasBookmark(int line) const;
    void setBookmark(int line, bool on);

    // Appearance.
    int GetColor(int element) const;
    void SetColor(int element, int colorRef);
    int GetFontStyle(int fontElement) const;
    void SetFontStyle(int fontElement, int style);
    // Name, size, bold, italic and underline reach every text; strike-through is kept but the
    // control cannot draw it.
    QFont editorFont() const { return m_appearance.font(); }
    void setEditorFont(const QFont &font);
    const EditorAppearance &appearance() const { return m_appearance; }
    void setAppearance(const EditorAppearance &appearance);
    void SetColorSyntax(bool on);
    bool colorSyntax() const { return m_colorSyntax; }
    QString Language() const { return m_language; }
    bool setLanguage(const QString &name);          // "JavaScript" once registered, or "" for none
    void Refresh();
    bool HasDivider(int line) const;
    void SetDivider(int line, bool on);
    bool PrintTo(QPrinter *printer);
    // Language, colouring switch, colours, font and font styles of other.
    void copyAppearanceFrom(const CodeEditor &other);

    // Once at start: the word lists of the "JavaScript" language for every editor.
    static void registerLanguage(const QByteArray &keywords, const QByteArray &secondWords);

    void setLanguageHandler(EditorLanguageHandler *handler) { m_handler = handler; }
    EditorLanguageHandler *languageHandler() const { return m_handler; }
    // The call tip the control keeps while it is shown: the tips fill it, the handler changes it.
    const CallTip &callTip() const { return m_tip; }
    void setCallTip(const CallTip &tip) { m_tip = tip; }

    // Byte positions of the control for line/column pairs, clamped to the line, and back.
    long positionOf(int line, int column) const;
    EditorPosition positionAt(long position) const;
    // The UTF-8 text between two byte positions.
    QByteArray textRange(long start, long end) const;

signals:
    void selectionMoved(int index);
    // The right button neither moves the caret nor opens a menu of its own: the owner shows one.
    void rightButtonPressed(int index, QPoint globalPos);
    void charTyped(int index, int ch);
    void userCommand(int index, int command);
    // The zoom changed: whatever shows the control's state should be drawn again.
    void repaintWanted(int index);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void applyLanguage();
    void insertBytes(long position, const QByteArray &bytes);

    int m_index;
    EditorAppearance m_appearance;
    TextEncoding m_encoding;
    QString m_language;
    bool m_colorSyntax = false;
    JavaScriptLexer *m_lexer = nullptr;
    EditorLanguageHandler *m_handler = nullptr;
    CallTip m_tip;
    int m_errorNumber = 0;
    QString m_errorText;
};
