#include "jsfunctions/intercambio.h"

#include "jsfunctions/functionentry.h"
#include "support/textcodec.h"

#include <QFile>

QByteArray TextoExportado(const QStringList &lines, const QStringList &names)
{
    return TextoExportado(lines, IndiceBloques(lines), names);
}

QByteArray TextoExportado(const QStringList &lines, const IndiceBloques &bloques, const QStringList &names)
{
    QString text;
    for (const QString &name : names) {
        const auto [first, last] = bloques.bloque(name);
        for (int line = first; first >= 0 && line <= last; ++line) {
            // Trimming blanks changes nothing the blocks are found by: they compare normalised lines.
            text += trimBlanks(lines.at(line));
            text += QLatin1String("\r\n");
        }
    }
    QByteArray bytes;
    bytes.reserve(text.size());
    if (textcodec::toWindows1252(text, bytes))
        return bytes;
    return text.toUtf8();
}

QString TextoImportado(const QStringList &lines, const IndiceBloques &bloques, const QString &name,
                       const QString &eol)
{
    const auto [first, last] = bloques.bloque(name);
    if (first < 0)
        return {};
    QString text = eol;
    for (int line = first; line <= last; ++line)
        text += lines.at(line) + eol;
    return text;
}

bool LeerArchivoImportado(const QString &path, QString *text, int *errorNumber, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *errorNumber = int(file.error());
        *error = file.errorString();
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        *errorNumber = int(file.error());
        *error = file.errorString();
        return false;
    }
    if (bytes.contains('\0')) {
        *errorNumber = 0;
        *error = QStringLiteral("The file '") + path + QStringLiteral("' is not a text file.");
        return false;
    }
    *text = textcodec::decode(bytes);
    return true;
}
