/*
 * Reads and adds code templates listed in the [plantillas] section of a settings file, each slot's
 * text kept in its own file under the program folder. leerSlot is the one test of whether a slot
 * counts, and listing, file lookup and CrearPlantilla's duplicate check all go through it.
 * CargarTemplates walks slots 1..n, where n is bounded both by "cantidad" and by the highest
 * well-formed key. LeerPlantilla loads a template's text. CrearPlantilla writes the new slot's
 * file before its settings entries.
 */
#include "jsfunctions/plantillas.h"

#include "jsfunctions/functionentry.h"
#include "support/inifile.h"
#include "support/textcodec.h"
#include "support/texto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cmath>

namespace {

const QString kSeccion = QStringLiteral("plantillas");

// The slot count, or -1 when "cantidad" is empty or not numeric.
long long cantidad(const QString &ini)
{
    const QString value = IniFile::read(ini, kSeccion, QStringLiteral("cantidad"));
    if (value.isEmpty() || !IniFile::isNumeric(value))
        return -1;
    // Fractions are floored, so "2.9" gives 2; a negative count such as "-1.5" gives -2 and lists
    // no slots.
    return (long long)std::floor(IniFile::toNumber(value));
}

// The highest "plantillaN" key present: a count far beyond the slots costs nothing.
long long ultimaClave(const QString &ini)
{
    long long last = 0;
    for (const QString &key : IniFile::keys(ini, kSeccion)) {
        if (!key.startsWith(QLatin1String("plantilla"), Qt::CaseInsensitive))
            continue;
        bool ok = false;
        const long long n = QStringView(key).mid(9).toLongLong(&ok);
        // Only canonical numbers count: "plantilla07" parses as 7, but "7" differs from "07", so
        // that key is ignored.
        if (ok && n > last && QString::number(n) == key.mid(9))
            last = n;
    }
    return last;
}

// name and file of a slot that counts; false otherwise.
bool leerSlot(const QString &ini, const QString &folder, long long n, QString *name, QString *file)
{
    const QString value = IniFile::read(ini, kSeccion, QStringLiteral("plantilla") + QString::number(n));
    const qsizetype semicolon = value.indexOf(QLatin1Char(';'));
    if (semicolon < 0)
        return false;
    // For "Alpha;a.txt;extra" this yields "a.txt"; ";" with nothing after it leaves the slot out.
    const QString relative = value.mid(semicolon + 1).section(QLatin1Char(';'), 0, 0);
    if (relative.isEmpty())
        return false;
    const QString path = QDir(folder).filePath(relative);
    if (!QFileInfo(path).isFile())
        return false;
    *name = value.left(semicolon);
    *file = path;
    return true;
}

} // namespace

QList<Plantilla> CargarTemplates(const QString &ini, const QString &folder)
{
    QList<Plantilla> list;
    const IniFile::Batch batch;
    // With "cantidad" = 1000000 and "plantilla3" the highest key, only three slots are read. A
    // count of -1 (missing or non-numeric) runs no loop at all.
    const long long count = std::min(cantidad(ini), ultimaClave(ini));
    for (long long n = 1; n <= count; ++n) {
        QString name, file;
        if (leerSlot(ini, folder, n, &name, &file))
            list.append({name, int(n)});
    }
    return list;
}

QString ArchivoDePlantilla(const QString &ini, const QString &folder, int n)
{
    QString name, file;
    return leerSlot(ini, folder, n, &name, &file) ? file : QString();
}

bool LeerPlantilla(const QString &path, QString *text, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("The template file '") + path + QStringLiteral("' cannot be read: ") + file.errorString();
        return false;
    }
    // The size is checked before readAll, so an oversized file is never loaded into memory.
    if (file.size() > kMaxPlantilla) {
        *error = QStringLiteral("The template file '") + path + QStringLiteral("' is too large for a template.");
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (bytes.contains('\0')) {
        *error = QStringLiteral("The template file '") + path + QStringLiteral("' is not a text file.");
        return false;
    }
    QString t = textcodec::decode(bytes);
    // Only one break is dropped: "a\r\n\r\n" becomes "a\r\n".
    if (t.endsWith(QLatin1String("\r\n")))
        t.chop(2);
    else if (t.endsWith(QLatin1Char('\n')) || t.endsWith(QLatin1Char('\r')))
        t.chop(1);
    *text = t;
    return true;
}

ResultadoPlantilla CrearPlantilla(const QString &ini, const QString &folder, const QString &name,
                                  const QString &code)
{
    const QString nombre = QStringLiteral("txtNombre");
    if (name.isEmpty())
        return {QStringLiteral("Template name."), nombre};
    if (code.isEmpty())
        return {QStringLiteral("Input the code."), QStringLiteral("txtCode")};
    if (!ValidPattern(name))
        return {QStringLiteral("Template name it's not valid!"), nombre};
    const QString typed = trimBlanks(name).toString();
    // Only slots that count are compared, so a slot whose file is missing does not block its name.
    for (const Plantilla &p : CargarTemplates(ini, folder))
        if (trimBlanks(p.nombre).compare(typed, Qt::CaseInsensitive) == 0)
            return {QStringLiteral("There are a template with that name."), nombre};

    const QString value = IniFile::read(ini, kSeccion, QStringLiteral("cantidad"));
    if (!value.isEmpty() && !IniFile::isNumeric(value))
        return {QStringLiteral("CrearPlantilla : 13 Type mismatch"), QString()};
    // The new slot number comes from "cantidad", not from the keys present: "2.7" gives 3, and an
    // empty value gives 1.
    const long long n = (value.isEmpty() ? 0 : (long long)std::floor(IniFile::toNumber(value))) + 1;
    const QString fileName = QStringLiteral("plantilla") + QString::number(n) + QStringLiteral(".txt");
    // The file first: a slot whose settings are written always finds its text.
    QSaveFile file(QDir(folder).filePath(fileName));
    // This trailing CR LF is the final break that LeerPlantilla drops again on reading.
    const QByteArray bytes = (code + QStringLiteral("\r\n")).toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return {QStringLiteral("CrearPlantilla : ") + QString::number(int(file.error())) + QLatin1Char(' ')
                    + file.errorString(),
                QString()};
    if (!IniFile::write(ini, kSeccion, QStringLiteral("cantidad"), QString::number(n))
        || !IniFile::write(ini, kSeccion, QStringLiteral("plantilla") + QString::number(n),
                           name + QLatin1Char(';') + fileName))
        return {QStringLiteral("CrearPlantilla : 75 Path/File access error"), QString()};
    return {};
}
