#include "html/comandoscolor.h"

#include "documents/documentos.h"
#include "editor/insercion.h"
#include "html/exploradorcolores.h"
#include "support/programfolder.h"

namespace ComandosColor {

void InsertarColor(Documentos &docs, int modo, QWidget *parent)
{
    const QString color = ExploradorColores::Mostrar(ProgramFolder::path(), modo, parent);
    if (color.isEmpty())
        return;
    // The document is looked up only now: the browser may have been open for a while, and with no
    // document the lookup shows its own message.
    if (CodeEditor *editor = docs.editorActivo())
        InsertarBloque(*editor, QLatin1Char('"') + color + QLatin1Char('"'));
}

} // namespace ComandosColor
