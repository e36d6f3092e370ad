// Settings, project files, profiles and error lists all go through the INI engine, and users edit them by
// hand. Whatever the file holds: reading gives at most 254 characters a value; writing one key touches
// that key only (every other value reads back the same); the written value reads back; and what the
// cache answers is what a fresh read of the file answers.
#include "fuzzcomun.h"

#include "support/inifile.h"

#include <QHash>

namespace {

using Values = QHash<QString, QString>; // section + "\n" + key, as spelled in the file -> value

Values readAll(const QString &path)
{
    Values values;
    const QStringList sections = IniFile::sections(path).mid(0, 40);
    for (const QString &section : sections) {
        for (const QString &key : IniFile::keys(path, section).mid(0, 40)) {
            const QString value = IniFile::read(path, section, key);
            FUZZ_CHECK(value.size() <= IniFile::MaxValueLength,
                       QStringLiteral("[%1] %2 reads %3 characters").arg(section, key).arg(value.size()));
            values.insert(section + u'\n' + key, value);
        }
    }
    return values;
}

bool writable(const QString &name)
{
    return !name.trimmed().isEmpty() && !name.contains(u'=') && !name.contains(u']') && !name.contains(u'\n')
           && !name.contains(u'\r');
}

// A change seen from the outside: same bytes, a new modification time, so the cache must read the file.
void touch(const QString &path)
{
    static qint64 stamp = QDateTime::currentSecsSinceEpoch() + 1000000;
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::ReadWrite), QStringLiteral("cannot reopen ") + path);
    FUZZ_CHECK(file.setFileTime(QDateTime::fromSecsSinceEpoch(++stamp), QFileDevice::FileModificationTime),
               QStringLiteral("cannot set the time"));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzz::writeInput(QStringLiteral("settings.ini"), fuzz::bytes(data, size));
    const Values before = readAll(path);

    QString section = QStringLiteral("fuzz");
    QString key = QStringLiteral("written");
    if (!before.isEmpty()) {
        const QString first = before.keys().first();
        section = first.section(u'\n', 0, 0);
        key = first.section(u'\n', 1);
    }
    // A line that starts with "[" reads as a key only where it can't be a section; it can't be written as one.
    if (!writable(section) || !writable(key) || key.trimmed().startsWith(u'['))
        return 0;
    const QString value = QStringLiteral("value %1").arg(size);
    FUZZ_CHECK(IniFile::write(path, section, key, value), QStringLiteral("writing [%1] %2 failed").arg(section, key));
    FUZZ_CHECK(IniFile::read(path, section, key) == value,
               QStringLiteral("[%1] %2 reads back %3").arg(section, key, IniFile::read(path, section, key)));

    const Values after = readAll(path);
    for (auto it = before.constBegin(); it != before.constEnd(); ++it) {
        const QString s = it.key().section(u'\n', 0, 0);
        const QString k = it.key().section(u'\n', 1);
        if (s.compare(section, Qt::CaseInsensitive) == 0 && k.compare(key, Qt::CaseInsensitive) == 0)
            continue;
        FUZZ_CHECK(after.value(it.key()) == it.value(),
                   QStringLiteral("writing [%1] %2 changed [%3] %4 from \"%5\" to \"%6\"")
                       .arg(section, key, s, k, it.value(), after.value(it.key())));
    }

    touch(path);
    const Values reread = readAll(path);
    FUZZ_CHECK(reread == after, QStringLiteral("the file read afresh differs from what the cache answered"));
    return 0;
}
