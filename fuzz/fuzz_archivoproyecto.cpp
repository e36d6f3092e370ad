// Project files are settings files a user may edit or damage. Whatever one holds: reading it never takes
// something that is no project for one; writing a new list into it reads back as exactly that list, in
// order, even for file names with blanks, "=", ";" or brackets; and every other value of the file keeps
// what it read before.
#include "fuzzcomun.h"

#include "files/archivoproyecto.h"
#include "support/inifile.h"

#include <QDir>
#include <QHash>

namespace {

using Values = QHash<QString, QString>; // section + "\n" + key -> value

Values readAll(const QString &path)
{
    Values values;
    for (const QString &section : IniFile::sections(path).mid(0, 20))
        for (const QString &key : IniFile::keys(path, section).mid(0, 40))
            values.insert(section + u'\n' + key, IniFile::readWhole(path, section, key));
    return values;
}

// Names taken from the input itself, made into files that exist, so the list written is as odd as the
// input is.
QStringList entriesFrom(const QByteArray &input)
{
    const QString folder = fuzz::scratch().filePath(QStringLiteral("sources"));
    QDir().mkpath(folder);
    QStringList entries;
    const QList<QByteArray> pieces = input.left(400).split('\n');
    for (const QByteArray &piece : pieces.mid(0, 4)) {
        QString name = QString::fromUtf8(piece).left(60);
        name.replace(u'/', u'_').replace(QChar(0), u'_').replace(u'\r', u'_');
        name = name.trimmed();
        if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
            name = QStringLiteral("plain.js");
        const QString path = folder + u'/' + name;
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly), QStringLiteral("cannot make ") + path);
        entries << path;
    }
    entries << folder + QStringLiteral("/with blanks = and ; [brackets].js");
    QFile(entries.last()).open(QIODevice::WriteOnly);
    return entries;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = fuzz::bytes(data, size);
    const QString path = fuzz::writeInput(QStringLiteral("project.jsm"), input);

    const ArchivoProyecto::Lectura lectura = ArchivoProyecto::Leer(path);
    if (lectura.estado != ArchivoProyecto::Lectura::Estado::NoEsProyecto)
        FUZZ_CHECK(ArchivoProyecto::EsProyecto(path), QStringLiteral("read as a project, yet no project"));
    if (lectura.estado == ArchivoProyecto::Lectura::Estado::Ok)
        for (const QString &entrada : lectura.entradas)
            FUZZ_CHECK(QFileInfo(entrada).isFile(), QStringLiteral("handed out a missing file ") + entrada);
    else
        FUZZ_CHECK(lectura.entradas.isEmpty(), QStringLiteral("a failed reading hands out entries"));

    const Values before = readAll(path);
    const QStringList entries = entriesFrom(input);
    QString why;
    FUZZ_CHECK(ArchivoProyecto::Escribir(path, entries, nullptr, &why), QStringLiteral("cannot write: ") + why);
    const ArchivoProyecto::Lectura again = ArchivoProyecto::Leer(path);
    FUZZ_CHECK(again.estado == ArchivoProyecto::Lectura::Estado::Ok,
               QStringLiteral("the written list reads with state %1 at \"%2\"").arg(int(again.estado)).arg(again.entrada));
    FUZZ_CHECK(again.entradas == entries, QStringLiteral("wrote %1, read back %2")
                                              .arg(entries.join(u'|'), again.entradas.join(u'|')));

    const Values after = readAll(path);
    for (auto it = before.constBegin(); it != before.constEnd(); ++it) {
        const QString section = it.key().section(u'\n', 0, 0);
        if (section.compare(QLatin1String("proyecto"), Qt::CaseInsensitive) == 0)
            continue;
        FUZZ_CHECK(after.value(it.key()) == it.value(),
                   QStringLiteral("writing the list changed %1 from \"%2\" to \"%3\"")
                       .arg(QString(it.key()).replace(u'\n', u' '), it.value(), after.value(it.key())));
    }
    return 0;
}
