/*
 * Handlers for the window commands: each forwards to one call, either showing a side panel chosen
 * by its Panel value or opening a help, report or about window with c.servicios.ventana passed
 * along.
 */
#include "shell/comandosventana.h"

#include "shell/ayuda.h"
#include "shell/servicios.h"

#include <QWidget>

namespace ComandosVentana {

void PanelArchivos(Contexto &c)
{
    c.servicios.mostrarPanel(Panel::ExploradorArchivos);
}

void PanelJavascript(Contexto &c)
{
    c.servicios.mostrarPanel(Panel::Javascript);
}

void PanelAyuda(Contexto &c)
{
    c.servicios.mostrarPanel(Panel::Ayuda);
}

void PanelFavoritos(Contexto &c)
{
    c.servicios.mostrarPanel(Panel::Favoritos);
}

void Indice(Contexto &c)
{
    MostrarIndiceAyuda(c.servicios.ventana);
}

void Buscar(Contexto &c)
{
    BuscarEnAyuda(c.servicios.ventana);
}

void Sugerencias(Contexto &c)
{
    MostrarSugerencias(c.servicios.ventana);
}

// Needs nothing from the context: the mail is started without any window.
void Correo(Contexto &)
{
    EnviarCorreo();
}

void ReportarError(Contexto &c)
{
    MostrarBugReport(c.servicios.ventana);
}

void AcercaDe(Contexto &c)
{
    MostrarAcercaDe(c.servicios.ventana);
}

void Salir(Contexto &c)
{
    c.servicios.ventana->close();
}

} // namespace ComandosVentana
