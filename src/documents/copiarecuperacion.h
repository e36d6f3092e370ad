#pragma once

#include "support/textcodec.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

// What is kept of one document with unsaved changes so that a crash does not lose it: the text exactly as
// the editing control holds it (UTF-8, NULs and line breaks as they are) and what is needed to put it back
// where it was.
struct CopiaRecuperacion {
    QString titulo;
    QString ruta;               // "" for a document that was never saved
    QDateTime hora;             // when the text was taken, UTC
    TextEncoding encoding;      // how Save will write it
    QByteArray texto;
};

// A copy file read back. A copy whose header, size or checksum does not hold is never loaded: motivo says
// what is wrong, and only what the header could still tell (maybe nothing) is filled in.
struct LecturaCopia {
    bool sana = false;
    QString motivo;
    CopiaRecuperacion copia;
    qint64 tamano = -1;         // the text's size the header records; -1 when unknown
};

// The file is a short text header (one "key=value" a line, values percent-encoded, ended by an empty line)
// followed by the text itself; the header records the text's size and its SHA-256.
QByteArray cabeceraCopia(const CopiaRecuperacion &copia);
LecturaCopia leerCopia(const QString &path);

// Writes path so that it is never seen half-written: the copy goes to a temporary file beside it (mode
// 0600), is flushed to the disk, and then renamed over path. False, with a reason in error, when anything
// fails; path is then as it was before.
bool escribirCopia(const QString &path, const CopiaRecuperacion &copia, QString *error = nullptr);
