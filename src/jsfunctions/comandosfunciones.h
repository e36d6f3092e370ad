#pragma once

#include <QString>

class Documentos;
class JsExplorer;
class QWidget;

// The Functions menu's commands, on the document of the node selected in the Javascript Explorer.
namespace ComandosFunciones {

// A node of a document or of one of its functions must be selected in the Javascript Explorer ("Select a
// file." otherwise); that document comes to the front and the Function Wizard opens for it.
void AgregarFuncion(Documentos &documentos, JsExplorer &explorador, QWidget *parent);
// Removes the function selected in the Javascript Explorer from its own document, after asking, and
// rescans that document.
void EliminarFuncionSeleccionada(Documentos &documentos, JsExplorer &explorador);
// Removes the lines of the function labelled label from document n in one undo step; false, after its
// message, when the document is not open, the header is not there or no lone "}" closes it before the
// next function. Nothing is deleted then.
bool EliminarFuncion(Documentos &documentos, int n, const QString &label);
void BuscarFuncion(Documentos &documentos, QWidget *parent);
// Saves the active document, after asking, when it has unsaved changes; the save rescans it.
void ActualizarFunciones(Documentos &documentos);
// Run: the document of the node selected in the Javascript Explorer is brought to the front first; it must
// hold text, be saved (asking for a name when it has none) and list functions, and then the "Test
// Function ..." dialog opens over it.
bool EjecutarFuncion(Documentos &documentos, JsExplorer &explorador, QWidget *ventana);

} // namespace ComandosFunciones
