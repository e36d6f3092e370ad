#pragma once

class Documentos;
class QWidget;

// The File menu's printing commands.
namespace ComandosImpresion {

// The page setup dialog on the program's current printer; its choice becomes the program's printer default.
void ConfigurarImpresora(QWidget *parent);
// The active document as a listing in the print preview window.
void Previsualizar(Documentos &documentos, QWidget *parent);
// The active document's text straight to the current printer, as the editing control lays it out.
void Imprimir(Documentos &documentos);

} // namespace ComandosImpresion
