/*
 * Maps each File menu command onto one call of the document set, which finds the active document
 * itself; only the recent-file command checks its argument, skipping an empty path.
 */
#include "documents/comandosdocumentos.h"

#include "documents/documentos.h"


namespace ComandosDocumentos {

void Nuevo(Documentos &documentos)
{
    // The new document stays in front: it is the one the user asked for.
    documentos.AgregarDocumento(QStringLiteral("Sin Titulo"), true);
}

// An empty path is passed here, whereas AbrirReciente never passes one.
void Abrir(Documentos &documentos)
{
    documentos.AbrirArchivo(QString(), false);
}

void Guardar(Documentos &documentos)
{
    documentos.GuardarArchivo(false);
}

void GuardarComo(Documentos &documentos)
{
    documentos.GuardarArchivo(true);
}

void GuardarTodos(Documentos &documentos)
{
    documentos.GuardarTodos();
}

void Cerrar(Documentos &documentos)
{
    documentos.CerrarArchivo();
}

void CerrarTodos(Documentos &documentos)
{
    documentos.CerrarTodos();
}

void AbrirReciente(Documentos &documentos, const QString &path)
{
    if (!path.isEmpty())
        documentos.AbrirArchivo(path, true);
}

} // namespace ComandosDocumentos
