#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct EntradaArchivo;
struct FtpEntry;

// The windowless rules of the FTP manager: the texts its lists and labels show, the keys of the server
// tree, and the checks made before a file or folder is touched.
namespace GestorFtp {

// One row of either file list: what the three visible columns show and the size in bytes.
struct Fila {
    QString nombre;
    QString tamano;
    QString fecha;
    qint64 bytes = 0;
};

Fila FilaLocal(const EntradaArchivo &entrada);
Fila FilaServidor(const FtpEntry &entrada);

// The local folder as the label over the file list shows it: past 30 characters the next-to-last name
// gives way to "..", so "/home/ana/projects/site/styles/" reads "/home/ana/projects/../styles".
QString EtiquetaCarpeta(const QString &folder);

// What follows the last "." of a file name, or the whole name when it has none.
QString Extension(const QString &name);

// The server tree keys every folder by its full path ending in "/".
QString ClaveHija(const QString &folder, const QString &name);
// The folder above key ("/docs/img/" gives "/docs/"); "/" stays "/".
QString ClavePadre(const QString &key);
// pattern with what follows its last "/" replaced by mask.
QString CambiarMascara(const QString &pattern, const QString &mask);

// "Local: 2 Files selected, 1.536 Kb": the count of rows and their bytes in thousands.
QString TextoSeleccion(const QString &lado, int filas, qint64 bytes, const QString &kb);

// A Save Log name is a plain file name: no folder separators and no way up out of the log folder.
bool NombreLogValido(const QString &name);
// The folder the logs are kept in, inside the program folder, with a trailing "/".
QString CarpetaLogs();

enum class BorrarCarpeta { Permitido, Raiz, Protegida };
// Whether the local folder may be removed: never a volume root (roots lists the mounted ones), the program
// folder or its log folder.
BorrarCarpeta PuedeBorrarCarpeta(const QString &folder, const QStringList &roots);

// A single name a folder can be created or a file renamed to on this file system.
bool NombreSimple(const QString &name);

} // namespace GestorFtp
