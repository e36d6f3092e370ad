#pragma once

#include <QString>
#include <QStringList>

// The explorer's saved file filters, section [filtros] of the settings file: "numero" holds their count N
// and "filtro1" to "filtro" + N the patterns, in the order they were first used.

// The saved patterns in order; when "numero" is empty, "*.*" is written as the only one and returned.
QStringList CargarFiltros(const QString &ini);

// Saves filter unless a saved one equals it ignoring letter case; true when it was saved (and belongs at
// the end of the combo list).
bool RecordarFiltro(const QString &ini, const QString &filter);
