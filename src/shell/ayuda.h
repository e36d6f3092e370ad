#pragma once

#include <QString>

class QWidget;

// The Help menu's commands, as the command table runs them.

// The help window at the manual's contents; at its keyword search with an empty word.
void MostrarIndiceAyuda(QWidget *owner);
void BuscarEnAyuda(QWidget *owner);
// Closes the help window if one is open (the main window does it when it closes).
void CerrarAyuda();

// Opens the web page of a reference or validation command ("mnuAyuda_Html", "mnuValidar_Url", ...);
// a key of no such command does nothing. Keys match ignoring letter case, as menu keys do.
void AbrirReferenciaWeb(const QString &menuKey);
// The page a key opens, "" for a key of no such command.
QString DireccionReferencia(const QString &menuKey);

void MostrarSugerencias(QWidget *owner);
void EnviarCorreo();
void MostrarBugReport(QWidget *owner);
void MostrarAcercaDe(QWidget *owner);
