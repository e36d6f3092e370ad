#pragma once

#include <QString>

// Recent files ("archivos"/"arch"), recent projects ("proyectos"/"proy") and favorites ("favoritos"/"fav"):
// most recent first, no empty entries, no duplicates (exact comparison, letter case counts).
constexpr int kRecentesMax = 5;
constexpr int kFavoritosMax = 50;

void AgregarReciente(const QString &iniFile, const QString &path, const QString &section, const QString &prefix,
                     int maxEntries = kRecentesMax);
