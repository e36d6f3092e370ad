/*
 * Options menu handler that opens the editor settings over the documents, parented to the main
 * window.
 */
#include "shell/comandosacciones.h"

#include "documents/frmconfeditor.h"
#include "shell/frmmain.h"

namespace ComandosOpciones {

void ConfigurarEditor(Contexto &c)
{
    frmConfEditor::mostrar(c.main.documentos(), &c.main);
}

} // namespace ComandosOpciones
