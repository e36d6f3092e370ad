#pragma once

class Documentos;
class JsExplorer;
class QWidget;

// The Functions menu's commands. Their dialogs and the runner are not built yet: each checks what it
// needs first and answers whether it got that far, so the caller can say the rest is not available.
namespace ComandosFunciones {

// A document's node must be selected in the Javascript Explorer ("Select a file." otherwise).
bool AgregarFuncion(JsExplorer &explorador);
// Run: the document of the node selected in the Javascript Explorer is brought to the front first; it must
// hold text, be saved (asking for a name when it has none) and list functions, and then the "Test
// Function ..." dialog opens over it.
bool EjecutarFuncion(Documentos &documentos, JsExplorer &explorador, QWidget *ventana);

} // namespace ComandosFunciones
