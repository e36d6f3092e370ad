#include "files/archivoproyecto.h"

#include "support/inifile.h"

#include <QFileInfo>
#include <QSaveFile>

namespace ArchivoProyecto {
namespace {

const QString kSeccion = QStringLiteral("proyecto");

QString clave(qsizetype i)
{
    return QStringLiteral("file") + QString::number(i);
}

// A count of entries: digits only, blanks around them allowed. "abc", "-1" or "2.5" count nothing, and a
// file that says so is no project.
bool numero(const QString &text, qint64 *n)
{
    const QString digits = text.trimmed();
    if (digits.isEmpty())
        return false;
    for (QChar c : digits)
        if (c < u'0' || c > u'9')
            return false;
    bool ok = false;
    *n = digits.toLongLong(&ok);
    return ok;
}

} // namespace

bool EsProyecto(const QString &path)
{
    return !IniFile::read(path, kSeccion, QStringLiteral("num")).isEmpty();
}

Lectura Leer(const QString &path)
{
    Lectura lectura;
    qint64 n = 0;
    if (!numero(IniFile::read(path, kSeccion, QStringLiteral("num")), &n))
        return lectura;
    // A huge count ends at its first missing key, so it costs no more than the entries that are there.
    QStringList entradas;
    for (qint64 i = 1; i <= n; ++i) {
        // Paths are read whole: deep folders pass any settings value's length.
        const QString entrada = IniFile::readWhole(path, kSeccion, clave(i));
        if (entrada.isEmpty()) {
            lectura.estado = Lectura::Estado::EntradaVacia;
            return lectura;
        }
        if (!QFileInfo(entrada).isFile()) {
            lectura.estado = Lectura::Estado::NoEncontrada;
            lectura.entrada = entrada;
            return lectura;
        }
        entradas.append(entrada);
    }
    lectura.estado = Lectura::Estado::Ok;
    lectura.entradas = entradas;
    return lectura;
}

bool Escribir(const QString &path, const QStringList &entradas, int *error, QString *errorText)
{
    for (const QString &entrada : entradas) {
        // A value is one line of the file: the break would be stored as a blank and name another file.
        if (entrada.contains(u'\n') || entrada.contains(u'\r')) {
            if (error)
                *error = int(QFileDevice::WriteError);
            if (errorText)
                *errorText = QStringLiteral("A project can't keep a file name with a line break: ") + entrada;
            return false;
        }
    }
    QList<QPair<QString, QString>> valores;
    valores.append({QStringLiteral("num"), QString::number(entradas.size())});
    for (qsizetype i = 0; i < entradas.size(); ++i)
        valores.append({clave(i + 1), entradas.at(i)});
    if (IniFile::writeValues(path, kSeccion, valores))
        return true;
    // The engine only says that it failed; the same write made here says why.
    QSaveFile probe(path);
    if (!probe.open(QIODevice::WriteOnly)) {
        if (error)
            *error = int(probe.error());
        if (errorText)
            *errorText = probe.errorString();
        return false;
    }
    probe.cancelWriting();
    QFile read(path);
    read.open(QIODevice::ReadOnly);
    if (error)
        *error = int(read.error());
    if (errorText)
        *errorText = read.errorString();
    return false;
}

} // namespace ArchivoProyecto
