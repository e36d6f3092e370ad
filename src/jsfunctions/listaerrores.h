#pragma once

#include <QList>
#include <QString>

// The error list file: a section per kind of error with its "number" count and "number1".."numberN"
// entries, each entry naming the section that holds its "description".
struct FilaError {
    QString numero;
    QString descripcion;
    int posicion = 0;   // the n of "number" + n
    bool operator==(const FilaError &) const = default;
};

enum class LecturaErrores { Ok, SinArchivo, CuentaInvalida };

// The rows of one section in entry order. An entry without a number or whose section has no description
// is left out, and so is a number already listed. Only the entries the file holds are looked up, so a
// count far beyond them costs nothing.
LecturaErrores LeerErrores(const QString &file, const QString &section, QList<FilaError> *rows);
