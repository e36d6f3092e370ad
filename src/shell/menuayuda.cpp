/*
 * Help menu handlers. Most pass the main window as parent to a help function; the web page handler
 * opens the reference named by the chosen command's key, and the mail handler needs no window.
 */
#include "shell/comandosacciones.h"

#include "shell/ayuda.h"
#include "shell/frmmain.h"

namespace ComandosAyuda {

void Indice(Contexto &c)
{
    MostrarIndiceAyuda(&c.main);
}

void Buscar(Contexto &c)
{
    BuscarEnAyuda(&c.main);
}

void PaginaWeb(Contexto &c)
{
    AbrirReferenciaWeb(QString::fromUtf8(comando(c.numero).key));
}

void Sugerencias(Contexto &c)
{
    MostrarSugerencias(&c.main);
}

void Correo(Contexto &)
{
    EnviarCorreo();
}

void ReportarError(Contexto &c)
{
    MostrarBugReport(&c.main);
}

void AcercaDe(Contexto &c)
{
    MostrarAcercaDe(&c.main);
}

} // namespace ComandosAyuda
