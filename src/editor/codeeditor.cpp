#include "editor/codeeditor.h"

#include "editor/javascriptlexer.h"
#include "support/textfile.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace {

// Keys of the program's own commands (menus and the keyboard filter) that QScintilla binds by default
// or would swallow. Undo, redo and the clipboard keys stay with the control.
const QKeyCombination kProgramKeys[] = {
    Qt::CTRL | Qt::Key_A, Qt::CTRL | Qt::Key_L, Qt::CTRL | Qt::Key_T, Qt::CTRL | Qt::Key_U,
    Qt::CTRL | Qt::SHIFT | Qt::Key_T, Qt::CTRL | Qt::SHIFT | Qt::Key_U, Qt::CTRL | Qt::Key_D,
    Qt::CTRL | Qt::SHIFT | Qt::Key_L, Qt::CTRL | Qt::Key_G, Qt::CTRL | Qt::Key_F, Qt::CTRL | Qt::Key_B,
    Qt::CTRL | Qt::Key_R, Qt::CTRL | Qt::Key_J, Qt::CTRL | Qt::Key_I, Qt::CTRL | Qt::Key_E,
    Qt::CTRL | Qt::Key_H, Qt::CTRL | Qt::Key_O, Qt::CTRL | Qt::Key_P, Qt::CTRL | Qt::Key_N,
    Qt::CTRL | Qt::Key_S,
};
constexpr QKeyCombination kToggleBookmarkKey = Qt::CTRL | Qt::Key_F2;

// Word characters of JavaScript identifiers, for double clicks, word commands and the current word.
constexpr char kWordChars[] = "_$abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// Above this size the text is shown before it is coloured.
constexpr qint64 kIdleStylingSize = 1 << 20;

QsciScintilla::EolMode eolModeOf(TextEncoding::LineBreak lineBreak)
{
    switch (lineBreak) {
    case TextEncoding::LineBreak::Lf: return QsciScintilla::EolUnix;
    case TextEncoding::LineBreak::Cr: return QsciScintilla::EolMac;
    case TextEncoding::LineBreak::CrLf: break;
    }
    return QsciScintilla::EolWindows;
}

QKeyCombination keyOf(const QKeyEvent *event)
{
    return QKeyCombination(event->modifiers() & (Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::META), Qt::Key(event->key()));
}

} // namespace

CodeEditor::CodeEditor(int index, QWidget *parent) : QsciScintilla(parent), m_index(index)
{
    // Up to fifty of these exist: everything here must stay cheap. The lexer is made when a language is set.
    for (QKeyCombination combination : kProgramKeys) {
        const int key = combination.toCombined();
        if (QsciCommand *command = standardCommands()->boundTo(key)) {
            if (command->key() == key)
                command->setKey(0);
            else
                command->setAlternateKey(0);
        }
    }
    SendScintilla(SCI_SETWORDCHARS, kWordChars);
    setTabWidth(4);
    setEolMode(eolModeOf(m_encoding.lineBreak));

    setMarginType(0, NumberMargin);
    setMarginWidth(0, QStringLiteral("000000"));
    setMarginType(1, SymbolMargin);
    setMarginWidth(1, 14);
    setMarginMarkerMask(1, 1 << EditorAppearance::BookmarkMarker);
    setMarginWidth(2, 0);
    markerDefine(QsciScintilla::Bookmark, EditorAppearance::BookmarkMarker);
    markerDefine(Background, EditorAppearance::HighlightMarker);
    markerDefine(Invisible, EditorAppearance::DividerMarker);
    m_appearance.apply(*this, nullptr);

    // Dropping files or text onto a document does nothing.
    setAcceptDrops(false);
    viewport()->setAcceptDrops(false);

    connect(this, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int updated) {
        if (updated & SC_UPDATE_SELECTION)
            emit selectionMoved(m_index);
    });
    connect(this, &QsciScintillaBase::SCN_CHARADDED, this, [this](int ch) { emit charTyped(m_index, ch); });
    connect(this, &QsciScintillaBase::SCN_ZOOM, this, [this] { emit repaintWanted(m_index); });
    // QScintilla's own handler steps through tips it never made, reading a cursor it never set.
    disconnect(this, SIGNAL(SCN_CALLTIPCLICK(int)), this, SLOT(handleCallTipClick(int)));
}

CodeEditor::~CodeEditor() = default;

// --- Text ---------------------------------------------------------------------------------------------

QString CodeEditor::GetText() const
{
    const auto *data = static_cast<const char *>(SendScintillaPtrResult(SCI_GETCHARACTERPOINTER));
    return QString::fromUtf8(data, SendScintilla(SCI_GETLENGTH));
}

QByteArrayView CodeEditor::bytes() const
{
    const auto *data = static_cast<const char *>(SendScintillaPtrResult(SCI_GETCHARACTERPOINTER));
    return QByteArrayView(data, SendScintilla(SCI_GETLENGTH));
}

void CodeEditor::SetText(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    SendScintilla(SCI_BEGINUNDOACTION);
    SendScintilla(SCI_SETTARGETRANGE, 0, SendScintilla(SCI_GETLENGTH));
    SendScintilla(SCI_REPLACETARGET, uintptr_t(bytes.size()), bytes.constData());
    SendScintilla(SCI_ENDUNDOACTION);
    SendScintilla(SCI_GOTOPOS, 0);
}

bool CodeEditor::LoadFile(const QString &path)
{
    TextFile file;
    bool started = false;
    long eventMask = 0;
    // Nothing changes until the file has been opened and its first bytes read. The file then goes
    // straight into the control's buffer; with undo collection off no copy of it is kept. Each change
    // notification costs time in proportion to the text already there, so a big file would load in
    // quadratic time with them on.
    auto startOver = [&] {
        if (!started) {
            started = true;
            eventMask = SendScintilla(SCI_GETMODEVENTMASK);
            SendScintilla(SCI_SETMODEVENTMASK, 0UL);
            SendScintilla(SCI_SETUNDOCOLLECTION, 0UL);
            SendScintilla(SCI_CLEARALL);
            SendScintilla(SCI_MARKERDELETEALL, -1);   // bookmarks, dividers and the highlight of the old text
            // Some room beyond the file, so that the first edit after loading a big file does not
            // have to move the whole text into a larger buffer.
            const qint64 size = QFileInfo(path).size();
            SendScintilla(SCI_ALLOCATE, static_cast<unsigned long>(size + 1 + size / 64 + 4096));
        } else {
            SendScintilla(SCI_CLEARALL);
        }
    };
    const bool ok = file.load(
        path,
        [&](const char *data, qsizetype size) {
            if (!started)
                startOver();
            SendScintilla(SCI_APPENDTEXT, uintptr_t(size), data);
        },
        startOver);
    if (ok && !started)
        startOver();   // an empty file
    if (started) {
        SendScintilla(SCI_EMPTYUNDOBUFFER);
        SendScintilla(SCI_SETUNDOCOLLECTION, 1UL);
        SendScintilla(SCI_SETMODEVENTMASK, static_cast<unsigned long>(eventMask));
        emit textChanged();
        emit linesChanged();
    }
    if (!ok) {
        m_errorNumber = file.errorNumber();
        m_errorText = file.errorText();
        return false;
    }
    m_errorNumber = 0;
    m_errorText.clear();
    SendScintilla(SCI_SETIDLESTYLING, SendScintilla(SCI_GETLENGTH) > kIdleStylingSize ? SC_IDLESTYLING_ALL
                                                                                        : SC_IDLESTYLING_NONE);
    setEncoding(file.encoding());
    SendScintilla(SCI_GOTOPOS, 0);
    SendScintilla(SCI_SETSAVEPOINT);
    return true;
}

bool CodeEditor::SaveFile(const QString &path)
{
    TextFile file;
    file.setEncoding(m_encoding);
    // The control's own buffer, made contiguous, is written as it is.
    const auto *data = static_cast<const char *>(SendScintillaPtrResult(SCI_GETCHARACTERPOINTER));
    if (!file.save(path, data, SendScintilla(SCI_GETLENGTH))) {
        m_errorNumber = file.errorNumber();
        m_errorText = file.errorText();
        return false;
    }
    m_errorNumber = 0;
    m_errorText.clear();
    m_encoding = file.encoding();
    SendScintilla(SCI_SETSAVEPOINT);
    return true;
}

void CodeEditor::AddText(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    SendScintilla(SCI_APPENDTEXT, uintptr_t(bytes.size()), bytes.constData());
}

void CodeEditor::InsertText(const QString &text, const EditorPosition &position)
{
    insertBytes(positionOf(position.line, position.column), text.toUtf8());
}

bool CodeEditor::InsertFile(const QString &path, const EditorPosition &position)
{
    TextFile file;
    QByteArray bytes;
    const bool ok = file.load(
        path, [&bytes](const char *data, qsizetype size) { bytes.append(data, size); }, [&bytes] { bytes.clear(); });
    m_errorNumber = file.errorNumber();
    m_errorText = file.errorText();
    if (!ok)
        return false;
    insertBytes(positionOf(position.line, position.column), bytes);
    return true;
}

void CodeEditor::insertBytes(long position, const QByteArray &bytes)
{
    // The selection keeps covering the text it covered, also when it starts where the text goes in.
    long anchor = SendScintilla(SCI_GETANCHOR);
    long caret = SendScintilla(SCI_GETCURRENTPOS);
    // The target calls take a length, so NUL characters in the text survive.
    SendScintilla(SCI_SETTARGETRANGE, position, position);
    SendScintilla(SCI_REPLACETARGET, uintptr_t(bytes.size()), bytes.constData());
    const long length = long(bytes.size());
    if (anchor >= position)
        anchor += length;
    if (caret >= position)
        caret += length;
    SendScintilla(SCI_SETSEL, anchor, caret);
}

void CodeEditor::ReplaceSelection(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    if (!bytes.contains('\0')) {
        // The recordable way, so a macro being recorded sees it.
        SendScintilla(SCI_REPLACESEL, bytes.constData());
        return;
    }
    const long start = SendScintilla(SCI_GETSELECTIONSTART);
    SendScintilla(SCI_SETTARGETRANGE, start, SendScintilla(SCI_GETSELECTIONEND));
    SendScintilla(SCI_REPLACETARGET, uintptr_t(bytes.size()), bytes.constData());
    SendScintilla(SCI_GOTOPOS, start + long(bytes.size()));
}

int CodeEditor::GetLineCount() const
{
    return int(SendScintilla(SCI_GETLINECOUNT));
}

QString CodeEditor::GetLine(int line) const
{
    if (line < 0 || line >= GetLineCount())
        return QString();
    return QString::fromUtf8(
        textRange(SendScintilla(SCI_POSITIONFROMLINE, line), SendScintilla(SCI_GETLINEENDPOSITION, line)));
}

QByteArray CodeEditor::textRange(long start, long end) const
{
    if (end <= start)
        return QByteArray();
    const auto *data =
        static_cast<const char *>(reinterpret_cast<void *>(SendScintilla(SCI_GETRANGEPOINTER, start, end - start)));
    return QByteArray(data, end - start);
}

void CodeEditor::DeleteLine(int line)
{
    if (line < 0 || line >= GetLineCount())
        return;
    const long start = SendScintilla(SCI_POSITIONFROMLINE, line);
    const long end = SendScintilla(SCI_POSITIONFROMLINE, line + 1);
    SendScintilla(SCI_DELETERANGE, start, end - start);
}

void CodeEditor::DeleteLines(int first, int last)
{
    first = std::max(first, 0);
    last = std::min(last, GetLineCount() - 1);
    if (first > last)
        return;
    // One range, however many lines: an undo step of its own, not merged with what was typed before.
    const long start = SendScintilla(SCI_POSITIONFROMLINE, first);
    const long end = last + 1 < GetLineCount() ? SendScintilla(SCI_POSITIONFROMLINE, last + 1)
                                               : SendScintilla(SCI_GETLENGTH);
    SendScintilla(SCI_BEGINUNDOACTION);
    SendScintilla(SCI_DELETERANGE, start, end - start);
    SendScintilla(SCI_ENDUNDOACTION);
}

bool CodeEditor::IsModified() const
{
    return SendScintilla(SCI_GETMODIFY) != 0;
}

void CodeEditor::SetTextUnsaved(QByteArrayView utf8)
{
    const bool readOnly = isReadOnly();
    setReadOnly(false);
    SendScintilla(SCI_SETUNDOCOLLECTION, 0UL);
    SendScintilla(SCI_CLEARALL);
    SendScintilla(SCI_APPENDTEXT, uintptr_t(utf8.size()), utf8.data());
    SendScintilla(SCI_SETUNDOCOLLECTION, 1UL);
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    setReadOnly(readOnly);
    // A save point on a step that is then undone and replaced can never be reached again: neither undo nor
    // redo brings the text back to "unchanged".
    marcarModificado();
    SendScintilla(SCI_SETSAVEPOINT);
    SendScintilla(SCI_UNDO);
    marcarModificado();
}

void CodeEditor::marcarModificado()
{
    // The control keeps no flag to set: the save point is where the text last was unchanged, so an edit
    // that is taken back at once still leaves it behind.
    const bool readOnly = isReadOnly();
    setReadOnly(false);
    SendScintilla(SCI_BEGINUNDOACTION);
    SendScintilla(SCI_INSERTTEXT, 0UL, " ");
    SendScintilla(SCI_DELETERANGE, 0UL, 1L);
    SendScintilla(SCI_ENDUNDOACTION);
    setReadOnly(readOnly);
}

void CodeEditor::setEncoding(const TextEncoding &encoding)
{
    m_encoding = encoding;
    setEolMode(eolModeOf(encoding.lineBreak));
}

// --- Caret and view -----------------------------------------------------------------------------------

long CodeEditor::positionOf(int line, int column) const
{
    const int lines = GetLineCount();
    if (line >= lines)
        return SendScintilla(SCI_GETLENGTH);
    if (line < 0)
        return 0;
    const long start = SendScintilla(SCI_POSITIONFROMLINE, line);
    const long end = SendScintilla(SCI_GETLINEENDPOSITION, line);
    if (column <= 0)
        return start;
    const long position = SendScintilla(SCI_POSITIONRELATIVE, start, column);
    // Past the end of the text the answer is 0; past the end of the line it lands on a later line.
    return (position == 0 || position > end) ? end : position;
}

EditorPosition CodeEditor::positionAt(long position) const
{
    const int line = int(SendScintilla(SCI_LINEFROMPOSITION, position));
    const long start = SendScintilla(SCI_POSITIONFROMLINE, line);
    return {line, int(SendScintilla(SCI_COUNTCHARACTERS, start, position))};
}

EditorRange CodeEditor::GetSel() const
{
    const EditorPosition start = positionAt(SendScintilla(SCI_GETSELECTIONSTART));
    const EditorPosition end = positionAt(SendScintilla(SCI_GETSELECTIONEND));
    return {start.line, start.column, end.line, end.column};
}

void CodeEditor::SetSelection(const EditorRange &range)
{
    const long anchor = positionOf(range.startLine, range.startCol);
    const long caret = positionOf(range.endLine, range.endCol);
    SendScintilla(SCI_SETSEL, anchor, caret);
    SendScintilla(SCI_SCROLLRANGE, anchor, caret);
}

void CodeEditor::SetCaret(int line, int column)
{
    SendScintilla(SCI_GOTOPOS, positionOf(line, column));
}

void CodeEditor::SelectLine(int line)
{
    if (line < 0 || line >= GetLineCount())
        return;
    const long start = SendScintilla(SCI_POSITIONFROMLINE, line);
    const long end = SendScintilla(SCI_GETLINEENDPOSITION, line);
    SendScintilla(SCI_SETSEL, start, end);
    SendScintilla(SCI_SCROLLRANGE, end, start);
}

void CodeEditor::setHighlightedLine(int line)
{
    SendScintilla(SCI_MARKERDELETEALL, EditorAppearance::HighlightMarker);
    if (line >= 0 && line < GetLineCount())
        SendScintilla(SCI_MARKERADD, line, EditorAppearance::HighlightMarker);
}

int CodeEditor::highlightedLine() const
{
    return int(SendScintilla(SCI_MARKERNEXT, 0, 1 << EditorAppearance::HighlightMarker));
}

int CodeEditor::GetTopLine() const
{
    return int(SendScintilla(SCI_DOCLINEFROMVISIBLE, SendScintilla(SCI_GETFIRSTVISIBLELINE)));
}

void CodeEditor::SetTopLine(int line)
{
    SendScintilla(SCI_SETFIRSTVISIBLELINE, SendScintilla(SCI_VISIBLEFROMDOCLINE, line));
}

int CodeEditor::GetVisibleLineCount() const
{
    return int(SendScintilla(SCI_LINESONSCREEN));
}

QString CodeEditor::GetCurrentWord() const
{
    long caret = SendScintilla(SCI_GETCURRENTPOS);
    long start = SendScintilla(SCI_WORDSTARTPOSITION, caret, 1L);
    long end = SendScintilla(SCI_WORDENDPOSITION, caret, 1L);
    if (start == end && caret > 0) {
        // Step back over the one character just typed after the word ("(", "." or a blank).
        const long before = SendScintilla(SCI_POSITIONBEFORE, caret);
        start = SendScintilla(SCI_WORDSTARTPOSITION, before, 1L);
        end = SendScintilla(SCI_WORDENDPOSITION, before, 1L);
    }
    return QString::fromUtf8(textRange(start, end));
}

int CodeEditor::GetCurrentWordLength() const
{
    return int(GetCurrentWord().size());
}

int CodeEditor::GetCaretTokenKind() const
{
    const long caret = SendScintilla(SCI_GETCURRENTPOS);
    if (caret == 0 || !lexer())
        return NoParticularType;
    const long before = SendScintilla(SCI_POSITIONBEFORE, caret);
    // Text typed a moment ago may not be coloured yet: colouring is lazy.
    if (SendScintilla(SCI_GETENDSTYLED) < caret)
        SendScintilla(SCI_COLOURISE, SendScintilla(SCI_GETENDSTYLED), caret);
    switch (SendScintilla(SCI_GETSTYLEAT, before)) {
    case QsciLexerCPP::Default: return NoParticularType;
    case QsciLexerCPP::Keyword: return KeywordToken;
    case QsciLexerCPP::KeywordSet2: return ScopeToken;
    case QsciLexerCPP::Number: return NumberToken;
    case QsciLexerCPP::Comment:
    case QsciLexerCPP::CommentLine:
    case QsciLexerCPP::CommentDoc:
    case QsciLexerCPP::CommentLineDoc:
    case QsciLexerCPP::CommentDocKeyword:
    case QsciLexerCPP::CommentDocKeywordError:
    case QsciLexerCPP::TaskMarker: return CommentToken;
    case QsciLexerCPP::DoubleQuotedString:
    case QsciLexerCPP::SingleQuotedString:
    case QsciLexerCPP::UnclosedString:
    case QsciLexerCPP::Regex:
    case QsciLexerCPP::RawString:
    case QsciLexerCPP::EscapeSequence: return StringToken;
    default: return PlainText;
    }
}

// --- Editing ------------------------------------------------------------------------------------------

bool CodeEditor::CanCut() const
{
    return CanCopy() && !isReadOnly();
}

bool CodeEditor::CanCopy() const
{
    return SendScintilla(SCI_GETSELECTIONEMPTY) == 0;
}

bool CodeEditor::CanPaste() const
{
    const QMimeData *data = QApplication::clipboard()->mimeData();
    return !isReadOnly() && data && data->hasText();
}

void CodeEditor::Cut()
{
    SendScintilla(SCI_CUT);
}

void CodeEditor::Copy()
{
    SendScintilla(SCI_COPY);
}

void CodeEditor::Paste()
{
    SendScintilla(SCI_PASTE);
}

bool CodeEditor::hasBookmark(int line) const
{
    return (SendScintilla(SCI_MARKERGET, line) & (1 << EditorAppearance::BookmarkMarker)) != 0;
}

void CodeEditor::setBookmark(int line, bool on)
{
    if (line < 0 || line >= GetLineCount() || hasBookmark(line) == on)
        return;
    SendScintilla(on ? SCI_MARKERADD : SCI_MARKERDELETE, line, EditorAppearance::BookmarkMarker);
}

// --- Events -------------------------------------------------------------------------------------------

void CodeEditor::keyPressEvent(QKeyEvent *event)
{
    const QKeyCombination key = keyOf(event);
    if (key == kToggleBookmarkKey) {
        event->accept();
        emit userCommand(m_index, ToggleBookmarkCommand);
        return;
    }
    for (QKeyCombination programKey : kProgramKeys) {
        if (key == programKey) {
            event->ignore();   // for the window's accelerators
            return;
        }
    }
    QsciScintilla::keyPressEvent(event);
}

void CodeEditor::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        event->accept();
        emit rightButtonPressed(m_index, event->globalPosition().toPoint());
        return;
    }
    QsciScintilla::mousePressEvent(event);
}

void CodeEditor::contextMenuEvent(QContextMenuEvent *event)
{
    // The mouse case was announced at the press; the menu key asks for the menu at the caret.
    event->accept();
    if (event->reason() != QContextMenuEvent::Mouse) {
        const long caret = SendScintilla(SCI_GETCURRENTPOS);
        const QPoint at(int(SendScintilla(SCI_POINTXFROMPOSITION, 0UL, caret)),
                        int(SendScintilla(SCI_POINTYFROMPOSITION, 0UL, caret)));
        emit rightButtonPressed(m_index, viewport()->mapToGlobal(at));
    }
}

void CodeEditor::paintEvent(QPaintEvent *event)
{
    QsciScintilla::paintEvent(event);
    const int mask = 1 << EditorAppearance::DividerMarker;
    long line = SendScintilla(SCI_MARKERNEXT, GetTopLine(), mask);
    if (line < 0)
        return;
    int left = 0;
    for (int margin = 0; margin < 5; ++margin)
        left += int(SendScintilla(SCI_GETMARGINWIDTHN, margin));
    QPainter painter(viewport());
    painter.setPen(EditorAppearance::fromColorRef(m_appearance.color(EditorAppearance::NormalText)));
    const int bottom = viewport()->height();
    for (; line >= 0; line = SendScintilla(SCI_MARKERNEXT, line + 1, mask)) {
        const int y = int(SendScintilla(SCI_POINTYFROMPOSITION, 0UL, SendScintilla(SCI_POSITIONFROMLINE, line)));
        if (y > bottom)
            break;
        painter.drawLine(left, y, viewport()->width(), y);
    }
}

// --- Appearance ---------------------------------------------------------------------------------------

int CodeEditor::GetColor(int element) const
{
    return m_appearance.color(element);
}

void CodeEditor::SetColor(int element, int colorRef)
{
    if (!EditorAppearance::isElement(element))
        return;
    m_appearance.setColor(element, colorRef);
    m_appearance.apply(*this, lexer());
}

int CodeEditor::GetFontStyle(int fontElement) const
{
    return m_appearance.fontStyle(fontElement);
}

void CodeEditor::SetFontStyle(int fontElement, int style)
{
    m_appearance.setFontStyle(fontElement, style);
    m_appearance.apply(*this, lexer());
}

void CodeEditor::setEditorFont(const QFont &font)
{
    m_appearance.setFont(font);
    m_appearance.apply(*this, lexer());
}

void CodeEditor::setAppearance(const EditorAppearance &appearance)
{
    m_appearance = appearance;
    m_appearance.apply(*this, lexer());
}

void CodeEditor::SetColorSyntax(bool on)
{
    m_colorSyntax = on;
    applyLanguage();
}

bool CodeEditor::setLanguage(const QString &name)
{
    if (!name.isEmpty() && (name != QLatin1String("JavaScript") || !JavaScriptLexer::isRegistered()))
        return false;
    m_language = name;
    applyLanguage();
    return true;
}

void CodeEditor::applyLanguage()
{
    QsciLexer *wanted = nullptr;
    if (m_colorSyntax && !m_language.isEmpty()) {
        if (!m_lexer)
            m_lexer = new JavaScriptLexer(this);
        wanted = m_lexer;
    }
    if (lexer() != wanted)
        setLexer(wanted);
    // Choosing a lexer resets every style, so the colours go on again afterwards.
    m_appearance.apply(*this, wanted);
}

void CodeEditor::registerLanguage(const QByteArray &keywords, const QByteArray &secondWords)
{
    JavaScriptLexer::registerWords(keywords, secondWords);
}

void CodeEditor::copyAppearanceFrom(const CodeEditor &other)
{
    m_appearance = other.m_appearance;
    m_colorSyntax = other.m_colorSyntax;
    m_language = other.m_language;
    applyLanguage();
}

void CodeEditor::Refresh()
{
    viewport()->update();
}

bool CodeEditor::HasDivider(int line) const
{
    return (SendScintilla(SCI_MARKERGET, line) & (1 << EditorAppearance::DividerMarker)) != 0;
}

void CodeEditor::SetDivider(int line, bool on)
{
    // A marker that draws nothing carries the divider, so it moves with its line as text is edited;
    // paintEvent draws it.
    if (line < 0 || line >= GetLineCount() || HasDivider(line) == on)
        return;
    SendScintilla(on ? SCI_MARKERADD : SCI_MARKERDELETE, line, EditorAppearance::DividerMarker);
    viewport()->update();
}

bool CodeEditor::PrintTo(QPrinter *printer)
{
    QPainter painter;
    if (!printer || !painter.begin(printer))
        return false;
    // Dark backgrounds would waste ink: print the colours of the text on white.
    SendScintilla(SCI_SETPRINTCOLOURMODE, SC_PRINT_COLOURONWHITE);
    SendScintilla(SCI_SETPRINTWRAPMODE, SC_WRAP_WORD);
    const QRect page(0, 0, painter.device()->width(), painter.device()->height());
    const long end = SendScintilla(SCI_GETLENGTH);
    long position = 0;
    while (position < end) {
        const long next = SendScintilla(SCI_FORMATRANGE, 1UL, &painter, page, position, end);
        if (next <= position)
            break;
        position = next;
        if (position < end)
            printer->newPage();
    }
    return painter.end();
}
