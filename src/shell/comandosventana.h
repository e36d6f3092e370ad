#pragma once

struct Contexto;

// The commands that act on the main window itself: its side panels, the Help menu's windows and pages,
// and Exit.
namespace ComandosVentana {

void PanelArchivos(Contexto &c);
void PanelJavascript(Contexto &c);
void PanelAyuda(Contexto &c);
void PanelFavoritos(Contexto &c);

void Indice(Contexto &c);
void Buscar(Contexto &c);
void Sugerencias(Contexto &c);
void Correo(Contexto &c);
void ReportarError(Contexto &c);
void AcercaDe(Contexto &c);

void Salir(Contexto &c);

} // namespace ComandosVentana
