#pragma once

#include <QString>

class Documentos;

// The File menu's commands on the open documents. Each finds the active document itself.
namespace ComandosDocumentos {

void Nuevo(Documentos &documentos);
void Abrir(Documentos &documentos);
void Guardar(Documentos &documentos);
void GuardarComo(Documentos &documentos);
void GuardarTodos(Documentos &documentos);
void Cerrar(Documentos &documentos);
void CerrarTodos(Documentos &documentos);
// A recent file's item; an item with no path (the "(Ninguno)" item) does nothing.
void AbrirReciente(Documentos &documentos, const QString &path);

} // namespace ComandosDocumentos
