/*
 * Edit menu handlers that act on the active editor from the main window's documents; with no
 * active editor, each does nothing.
 */
#include "shell/comandosacciones.h"

#include "documents/documentos.h"
#include "editor/codeeditor.h"
#include "shell/frmmain.h"

namespace ComandosEdicion {

CodeEditor *editorActivo(Contexto &c)
{
    return c.main.documentos().editorActivo();
}

// Hands the command number and flag to the active editor as they are.
void ejecutarEnActivo(Contexto &c, int number, bool argument)
{
    if (CodeEditor *editor = editorActivo(c))
        editor->ExecuteCommand(number, argument);
}

void Cortar(Contexto &c)
{
    CodeEditor *editor = editorActivo(c);
    // Each clipboard action runs only when the editor reports that it can.
    if (editor && editor->CanCut())
        editor->Cut();
}

void Copiar(Contexto &c)
{
    CodeEditor *editor = editorActivo(c);
    if (editor && editor->CanCopy())
        editor->Copy();
}

void Pegar(Contexto &c)
{
    CodeEditor *editor = editorActivo(c);
    if (editor && editor->CanPaste())
        editor->Paste();
}

} // namespace ComandosEdicion
