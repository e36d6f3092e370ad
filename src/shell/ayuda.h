#pragma once

#include "shell/enlaces.h"

#include <QString>

class QWidget;

// The Help menu's commands, as the command table runs them.

// The help window at the manual's contents; at its keyword search with an empty word.
void MostrarIndiceAyuda(QWidget *owner);
void BuscarEnAyuda(QWidget *owner);
// Closes the help window if one is open (the main window does it when it closes).
void CerrarAyuda();

void MostrarSugerencias(QWidget *owner);
void MostrarBugReport(QWidget *owner);
void MostrarAcercaDe(QWidget *owner);
