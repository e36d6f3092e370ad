#pragma once

#include <QList>
#include <QString>

#include <optional>

// The entries of the character map, kept in the [mapahtml] section of the settings file: "num" and
// "car1" to "car" + num, each "code;character;description".
namespace MapaHtml {

struct Entrada {
    QString codigo;        // what the HTML-codes command inserts: "&quot"
    QString caracter;      // what the cell draws and the symbol command inserts: "\""
    QString descripcion;   // shown on hover, up to its first "#"

    bool operator==(const Entrada &) const = default;
};

// One value: the texts before the first ";", between the first and second, and between the second and
// third (or to the end). Missing fields are empty.
Entrada LeerEntrada(const QString &valor);

// The non-empty entries of file's [mapahtml] in key order; nullopt when "num" is empty or not numeric.
// Only keys present in the file are read, so a "num" far beyond them costs nothing.
std::optional<QList<Entrada>> LeerMapa(const QString &archivoIni);

// What a double click inserts: the character in mode 0, the code in mode 1. A code written as "&name"
// gets its closing ";" there, since the ";" that should end it is the field separator in the file.
QString TextoAInsertar(const Entrada &entrada, int tipo_insercion);

} // namespace MapaHtml
