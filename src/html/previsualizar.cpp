/*
 * Opens the active document's file in the desktop's associated program after checking its type. A
 * never-saved or modified document is offered for saving first. For a known path the type is
 * checked before the question, and it is checked again after saving, since saving may give the
 * document a new name.
 */
#include "html/previsualizar.h"

#include "documents/documentos.h"
#include "editor/codeeditor.h"
#include "support/dialogs.h"
#include "support/shellopen.h"

#include <QFileInfo>

namespace {

void noPrevisualizable(const QString &path)
{
    dialogs().message(QStringLiteral("Only .htm, .html, .xhtml, .xml and .css files can be previewed on the "
                                     "browser.\n\n")
                          + QFileInfo(path).fileName(),
                      MsgIcon::Exclamation);
}

} // namespace

bool TipoPrevisualizable(const QString &path)
{
    static const QStringList kTipos = {QStringLiteral("htm"), QStringLiteral("html"), QStringLiteral("xhtml"),
                                       QStringLiteral("xml"), QStringLiteral("css")};
    return kTipos.contains(QFileInfo(path).suffix(), Qt::CaseInsensitive);
}

void PrevisualizarEnNavegador(Documentos &documentos)
{
    const int n = documentos.GetIndice();
    // With an index of 0 nothing is done.
    if (n == 0)
        return;
    const QString saved = documentos.registro(n).path;
    // A file already known to be of another type is refused before any question about saving it.
    if (!saved.isEmpty() && !TipoPrevisualizable(saved)) {
        noPrevisualizable(saved);
        return;
    }
    if (saved.isEmpty()) {
        if (dialogs().askYesNo(QStringLiteral("Save changes")) != MsgAnswer::Yes)
            return;
        if (!documentos.GuardarArchivo(true))
            return;
    } else if (documentos.txtCode(n)->IsModified()) {
        if (dialogs().askYesNo(QStringLiteral("Save changes")) == MsgAnswer::Yes && !documentos.GuardarArchivo(false))
            return;
    }
    // Read again because saving a never-saved document gives it the path chosen at that point.
    const QString path = documentos.registro(n).path;
    if (!TipoPrevisualizable(path)) {
        noPrevisualizable(path);
        return;
    }
    AbrirConShell(path);
}
