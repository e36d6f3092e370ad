#pragma once

#include <QString>

class CodeEditor;

// The two ways every command, dialog and panel puts generated text into a document. Both insert at the
// start of the selection without replacing it (the selected text follows the insertion) and give the
// control the keyboard focus; they differ in where the caret ends.

// The caret goes just after the first ">" of text, on the insertion's first line: between the tags of a
// pair. With no ">" it stays at the start of the insertion.
void InsertarHtml(CodeEditor &editor, const QString &text);
// The caret goes after the text, or stays at its start when the text holds a CR LF line break.
void InsertarBloque(CodeEditor &editor, const QString &text);
