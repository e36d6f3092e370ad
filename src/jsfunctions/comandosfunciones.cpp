/*
 * Carries out the function commands of the script explorer: adding, removing, finding, saving and
 * running functions. Each command works on the document named by the selected tree node, not on
 * whichever tab is in front, and brings that document's tab forward first. Removal finds the
 * function's block in the editor's bytes, deletes its lines and then rebuilds the explorer's nodes
 * from the text. Running saves the document and needs at least one known function.
 */
#include "jsfunctions/comandosfunciones.h"

#include "documents/documentos.h"
#include "editor/codeeditor.h"
#include "jsfunctions/frmbuscarfuncion.h"
#include "jsfunctions/frmejecutar.h"
#include "jsfunctions/frmfuncion.h"
#include "jsfunctions/jsexplorer.h"
#include "jsfunctions/lineasfuncion.h"
#include "support/dialogs.h"

#include <QApplication>
#include <QTreeWidget>

namespace {

// A node that is current but not selected counts as no selection, so the commands ask the user to
// select one.
QTreeWidgetItem *nodoSeleccionado(JsExplorer &explorador)
{
    QTreeWidgetItem *item = explorador.tvwJs()->currentItem();
    return item && item->isSelected() ? item : nullptr;
}

// Key of document n's node, e.g. n = 3 gives "file-3", the same prefix AgregarFuncion checks for.
QString claveDocumento(int n)
{
    return QStringLiteral("file-") + QString::number(n);
}

// Shows the wait cursor for the lifetime of the object, so every return path restores it. Copying
// is deleted so each set is restored exactly once.
class CursorEspera {
public:
    CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEspera() { QApplication::restoreOverrideCursor(); }
    CursorEspera(const CursorEspera &) = delete;
    CursorEspera &operator=(const CursorEspera &) = delete;
};

} // namespace

namespace ComandosFunciones {

void AgregarFuncion(Documentos &documentos, JsExplorer &explorador, QWidget *parent)
{
    QTreeWidgetItem *selected = nodoSeleccionado(explorador);
    if (!selected) {
        dialogs().error(QStringLiteral("Select a file."));
        explorador.tvwJs()->setFocus();
        return;
    }
    const QString clave = JsExplorer::clave(selected);
    const int n = JsExplorer::documentoDeClave(clave);
    // Only a document node with a valid, occupied slot is accepted; any other node gets the same
    // message as no selection.
    if (!clave.startsWith(QLatin1String("file-")) || !DocumentSet::isIndex(n) || documentos.registro(n).isFree()) {
        dialogs().error(QStringLiteral("Select a file."));
        return;
    }
    // The node names the document: the check for an existing name and the new text both belong to it,
    // whichever tab was in front.
    documentos.ActivarTab(n);
    AbrirFrmFuncion(documentos, explorador, n, clave, parent);
}

bool EliminarFuncion(Documentos &documentos, int n, const QString &label)
{
    if (!DocumentSet::isIndex(n) || !documentos.registro(n).open) {
        dialogs().error(QStringLiteral("Error at try to remove the selected function : ") + label);
        return false;
    }
    CodeEditor *editor = documentos.txtCode(n);
    const BloqueFuncion bloque = BuscarBloque(editor->bytes(), label);
    // A header with no lone "}" before the next function leaves fin at -1, and then nothing is
    // deleted.
    if (bloque.cabecera < 0) {
        dialogs().error(QStringLiteral("The selected function was not found."));
        return false;
    }
    if (bloque.fin < 0) {
        dialogs().error(QStringLiteral("I can't find any end block } before the next function.\r\n"
                                       "May be the file have any sintax errors.\r\n"));
        return false;
    }
    editor->DeleteLines(bloque.cabecera, bloque.fin);
    return true;
}

void EliminarFuncionSeleccionada(Documentos &documentos, JsExplorer &explorador)
{
    QTreeWidgetItem *selected = nodoSeleccionado(explorador);
    if (!selected) {
        dialogs().error(QStringLiteral("Select a function to be remove."));
        return;
    }
    const QString clave = JsExplorer::clave(selected);
    // Nodes that are not functions, such as a document node, are ignored without a message.
    if (!clave.contains(QLatin1String("#func-")))
        return;
    const QString label = selected->text(0);
    if (dialogs().askYesNo(QStringLiteral("Are you sure to remove the selected function : ") + label)
        != MsgAnswer::Yes)
        return;
    const CursorEspera espera;
    // The node's own document, not whichever tab happens to be in front.
    const int n = JsExplorer::documentoDeClave(clave);
    if (DocumentSet::isIndex(n) && !documentos.registro(n).isFree())
        documentos.ActivarTab(n);
    EliminarFuncion(documentos, n, label);
    // Deleted or not, the table, the nodes and the index are rebuilt from the editor's text.
    if (CodeEditor *editor = documentos.existingCode(n); editor && !documentos.registro(n).isFree()) {
        explorador.LoadCodeFunctions2(n, claveDocumento(n), editor->bytes());
        documentos.mostrar(n);
    }
}

void BuscarFuncion(Documentos &documentos, QWidget *parent)
{
    AbrirFrmBuscarFuncion(documentos, parent);
}

void ActualizarFunciones(Documentos &documentos)
{
    const int n = documentos.GetIndice();
    // Index 0 counts as no document; an unmodified text needs no saving and no question.
    if (n == 0 || !documentos.txtCode(n)->IsModified())
        return;
    if (dialogs().askYesNo(QStringLiteral("Update file")) != MsgAnswer::Yes)
        return;
    if (!documentos.GuardarDocumento(n, false))
        dialogs().error(QStringLiteral("An error a try to update file."));
}

bool EjecutarFuncion(Documentos &documentos, JsExplorer &explorador, QWidget *ventana)
{
    // The function to run is picked in the tree: its document, not whichever tab is in front.
    const int seleccionado = DocumentoDelNodoSeleccionado(documentos, explorador);
    // When no node gives a document (0), the tab in front is used.
    if (seleccionado != 0 && seleccionado != documentos.indiceActivo())
        documentos.ActivarTab(seleccionado);
    const int n = documentos.GetIndice();
    if (n == 0 || documentos.txtCode(n)->GetText().isEmpty())
        return false;
    // The document is saved before running, and a failed or refused save stops the run.
    if (!documentos.GuardarArchivo(documentos.registro(n).untitled))
        return false;
    if (explorador.funciones(n).isEmpty()) {
        dialogs().error(QStringLiteral("There is not functions to Run"));
        return false;
    }
    AbrirEjecutar(documentos, explorador, n, ventana);
    return true;
}

} // namespace ComandosFunciones
