#pragma once

class Documentos;
class JsExplorer;

// The Functions menu's commands. Their dialogs and the runner are not built yet: each checks what it
// needs first and answers whether it got that far, so the caller can say the rest is not available.
namespace ComandosFunciones {

// A document's node must be selected in the Javascript Explorer ("Select a file." otherwise).
bool AgregarFuncion(JsExplorer &explorador);
// The active document must hold text, be saved (asking for a name when it has none) and list functions.
bool EjecutarFuncion(Documentos &documentos, JsExplorer &explorador);

} // namespace ComandosFunciones
