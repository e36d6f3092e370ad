#pragma once

#include <QString>
#include <QStringList>

// A project file (".jsm"): section "proyecto", "num" entries under "file1" ... "file" + num, each the full
// path of one source file. Read and written key by key through the settings engine, so every other line
// of the file stays as it was.
namespace ArchivoProyecto {

// "num" is not empty: the test that tells a project file from any other file.
bool EsProyecto(const QString &path);

struct Lectura {
    enum class Estado {
        Ok,            // entradas holds the whole list, every entry an existing file
        NoEsProyecto,  // "num" is empty or no count of entries
        EntradaVacia,  // an entry up to "num" is empty or missing
        NoEncontrada,  // entrada names no file
    };
    Estado estado = Estado::NoEsProyecto;
    QStringList entradas;
    QString entrada;
};

// Every entry is checked before the list is handed out: one missing file stops the whole project.
Lectura Leer(const QString &path);

// Writes "num" and "file1" up to "file" + the count. Keys of an earlier, longer list stay, unread.
// False when the file could not be written; error and errorText then say why.
bool Escribir(const QString &path, const QStringList &entradas, int *error = nullptr, QString *errorText = nullptr);

} // namespace ArchivoProyecto
