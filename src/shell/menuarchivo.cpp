#include "shell/comandosacciones.h"

#include "documents/documentos.h"
#include "editor/codeeditor.h"
#include "shell/cmenus.h"
#include "shell/frmmain.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace ComandosArchivo {

void Nuevo(Contexto &c)
{
    // The new document stays in front: it is the one the user asked for.
    c.main.documentos().AgregarDocumento(QStringLiteral("Sin Titulo"), true);
}

void Abrir(Contexto &c)
{
    c.main.documentos().AbrirArchivo(QString(), false);
}

void Guardar(Contexto &c)
{
    c.main.documentos().GuardarArchivo(false);
}

void GuardarComo(Contexto &c)
{
    c.main.documentos().GuardarArchivo(true);
}

void GuardarTodos(Contexto &c)
{
    c.main.documentos().GuardarTodos();
}

void Cerrar(Contexto &c)
{
    c.main.documentos().CerrarArchivo();
}

void CerrarTodos(Contexto &c)
{
    c.main.documentos().CerrarTodos();
}

void Imprimir(Contexto &c)
{
    // The printer choice and the built-in PDF printer come with the print windows; until then only a
    // system printer can take the job.
    if (QPrinterInfo::defaultPrinter().isNull()) {
        noDisponible(c);
        return;
    }
    CodeEditor *editor = ComandosEdicion::editorActivo(c);
    if (!editor)
        return;
    QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    editor->PrintTo(&printer);
}

void AbrirReciente(Contexto &c)
{
    const QString path = c.menus.tag(c.numero);
    if (!path.isEmpty())
        c.main.documentos().AbrirArchivo(path, true);
}

void Salir(Contexto &c)
{
    c.main.close();
}

} // namespace ComandosArchivo
