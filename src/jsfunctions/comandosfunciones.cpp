#include "jsfunctions/comandosfunciones.h"

#include "documents/documentos.h"
#include "editor/codeeditor.h"
#include "jsfunctions/frmejecutar.h"
#include "jsfunctions/jsexplorer.h"
#include "support/dialogs.h"

#include <QTreeWidget>

namespace {

bool esNodoDeDocumento(JsExplorer &explorer, const QTreeWidgetItem *item)
{
    for (int n = 1; n <= DocumentSet::kMax; ++n)
        if (explorer.nodo(QStringLiteral("file-") + QString::number(n)) == item)
            return true;
    return false;
}

} // namespace

namespace ComandosFunciones {

bool AgregarFuncion(JsExplorer &explorador)
{
    QTreeWidget *tree = explorador.tvwJs();
    QTreeWidgetItem *selected = tree->currentItem();
    if (!selected || !selected->isSelected()) {
        dialogs().error(QStringLiteral("Select a file."));
        tree->setFocus();
        return false;
    }
    if (!esNodoDeDocumento(explorador, selected)) {
        dialogs().error(QStringLiteral("Select a file."));
        return false;
    }
    return true;
}

bool EjecutarFuncion(Documentos &documentos, JsExplorer &explorador, QWidget *ventana)
{
    // The function to run is picked in the tree: its document, not whichever tab is in front.
    const int seleccionado = DocumentoDelNodoSeleccionado(documentos, explorador);
    if (seleccionado != 0 && seleccionado != documentos.indiceActivo())
        documentos.ActivarTab(seleccionado);
    const int n = documentos.GetIndice();
    if (n == 0 || documentos.txtCode(n)->GetText().isEmpty())
        return false;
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
