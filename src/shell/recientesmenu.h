#pragma once

#include <QString>

class cMenus;

// Rebuilds the File menu's two recent lists ("archivos"/"arch" and "proyectos"/"proy") from iniFile.
void CargarRecientes(cMenus &menus, const QString &iniFile);
