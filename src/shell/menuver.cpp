/*
 * View menu handlers; each one shows a single side panel of the main window through mostrarPanel.
 */
#include "shell/comandosacciones.h"

#include "shell/frmmain.h"

namespace ComandosVer {

void Explorador(Contexto &c)
{
    c.main.mostrarPanel(frmMain::Panel::Explorador);
}

void ExploradorJavascript(Contexto &c)
{
    c.main.mostrarPanel(frmMain::Panel::Javascript);
}

void ExploradorAyuda(Contexto &c)
{
    c.main.mostrarPanel(frmMain::Panel::Ayuda);
}

void Favoritos(Contexto &c)
{
    c.main.mostrarPanel(frmMain::Panel::Favoritos);
}

} // namespace ComandosVer
