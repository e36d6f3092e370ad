/*
 * Inserts text at the start of the selection, places the caret by counting characters from that
 * point, and focuses the control.
 */
#include "editor/insercion.h"

#include "editor/codeeditor.h"

namespace {

// Columns count characters, so a character outside the BMP is one column, not two UTF-16 units.
int columnas(QStringView text)
{
    return int(text.toUcs4().size());
}

EditorPosition insertarAlInicio(CodeEditor &editor, const QString &text)
{
    const EditorRange selection = editor.GetSel();
    // The start of the selection, so selected text ends up after the insertion; the position is
    // returned for the callers' caret arithmetic.
    const EditorPosition at = editor.MakePosition(selection.startLine, selection.startCol);
    editor.InsertText(text, at);
    return at;
}

} // namespace

void InsertarHtml(CodeEditor &editor, const QString &text)
{
    const EditorPosition at = insertarAlInicio(editor, text);
    const qsizetype close = text.indexOf(QLatin1Char('>'));
    // Example: "<b></b>" inserted at column 4 finds '>' at index 2 and counts 3 characters,
    // leaving the caret at column 7.
    const int after = close < 0 ? 0 : columnas(QStringView(text).left(close + 1));
    editor.SetCaret(at.line, at.column + after);
    editor.setFocus();
}

void InsertarBloque(CodeEditor &editor, const QString &text)
{
    const EditorPosition at = insertarAlInicio(editor, text);
    if (text.contains(QLatin1String("\r\n")))
        editor.SetCaret(at.line, at.column);
    else
        editor.SetCaret(at.line, at.column + columnas(text));
    editor.setFocus();
}
