#pragma once

#include "jsfunctions/bloquesfuncion.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Moving functions between a document and a plain JavaScript file.

// The export file's bytes: for each name in order, the lines of its block, blanks trimmed from both ends
// (tabs stay), each ending in CR LF. Windows-1252 when every character fits, else UTF-8.
QByteArray TextoExportado(const QStringList &lines, const QStringList &names);
// The same from a text indexed beforehand.
QByteArray TextoExportado(const IndiceBloques &bloques, const QStringList &names);
// Makes the export file at path, or replaces it, in one write: false with *errorNumber and *error set when
// it cannot be written.
bool EscribirExportado(const QString &path, const IndiceBloques &bloques, const QStringList &names,
                       int *errorNumber, QString *error);

// What importing one name appends to a document: a line break, then each line of the name's block exactly
// as the file holds it, each followed by a line break (eol). "" when the file has no block of that name.
QString TextoImportado(const IndiceBloques &bloques, const QString &name, const QString &eol);

// Reads a file to import: false with *error set when it cannot be read or holds NUL bytes (not text).
bool LeerArchivoImportado(const QString &path, QString *text, int *errorNumber, QString *error);
