/*
 * JavaScript menu handlers: both check the user's choice and the active document before going
 * further, and give a message where the check fails.
 */
#include "shell/comandosacciones.h"

#include "documents/documentos.h"
#include "editor/codeeditor.h"
#include "jsfunctions/jsexplorer.h"
#include "shell/frmmain.h"
#include "support/dialogs.h"

#include <QTreeWidget>

namespace {

// Compares the item with the explorer's nodes "file-1" up to "file-kMax"; any other node fails.
bool esNodoDeDocumento(JsExplorer &explorer, const QTreeWidgetItem *item)
{
    for (int n = 1; n <= DocumentSet::kMax; ++n)
        if (explorer.nodo(QStringLiteral("file-") + QString::number(n)) == item)
            return true;
    return false;
}

} // namespace

namespace ComandosJavascript {

void AgregarFuncion(Contexto &c)
{
    JsExplorer &explorer = c.main.explorador();
    QTreeWidget *tree = explorer.tvwJs();
    QTreeWidgetItem *selected = tree->currentItem();
    // An item that is current but not selected counts as no choice; focus goes back to the tree so
    // the user can pick a file.
    if (!selected || !selected->isSelected()) {
        dialogs().error(QStringLiteral("Select a file."));
        tree->setFocus();
        return;
    }
    if (!esNodoDeDocumento(explorer, selected)) {
        dialogs().error(QStringLiteral("Select a file."));
        return;
    }
    noDisponible(c);
}

void EjecutarFuncion(Contexto &c)
{
    Documentos &docs = c.main.documentos();
    const int n = docs.GetIndice();
    // Index 0 means no document is active; an empty document has nothing to run.
    if (n == 0 || docs.txtCode(n)->GetText().isEmpty())
        return;
    // An untitled document goes through save-as; a save that does not succeed stops the run.
    if (!docs.GuardarArchivo(docs.registro(n).untitled))
        return;
    // The functions are read after the save.
    if (c.main.explorador().funciones(n).isEmpty()) {
        dialogs().error(QStringLiteral("There is not functions to Run"));
        return;
    }
    noDisponible(c);
}

} // namespace ComandosJavascript
