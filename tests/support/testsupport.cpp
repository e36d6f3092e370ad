/*
 * Gives tests a temporary program folder, optionally filled with a copy of the shipped data files,
 * plus helpers that write, remove and read files and find test data.
 */
#include "support/testsupport.h"

#include <QDir>
#include <QFile>

ProgramFolderFixture::ProgramFolderFixture(bool withShippedData)
{
    // Without shipped data the temporary folder stays empty, for tests that build every file
    // themselves.
    if (!withShippedData)
        return;
    const QDir shipped(QStringLiteral(VELORA_SHIPPED_DATA));
    for (const QString &name : shipped.entryList(QDir::Files)) {
        // The build file that sits among the shipped data is not program data, so it is not
        // copied.
        if (name == QLatin1String("CMakeLists.txt"))
            continue;
        QFile::copy(shipped.filePath(name), m_dir.filePath(name));
        // The copies are made owner read/write so tests can overwrite them even when the source
        // files were read-only.
        QFile::setPermissions(m_dir.filePath(name), QFile::ReadOwner | QFile::WriteOwner);
    }
}

void ProgramFolderFixture::write(const QString &name, const QByteArray &bytes) const
{
    QFile f(m_dir.filePath(name));
    // If the file cannot be opened, nothing is written and no error is reported.
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

void ProgramFolderFixture::remove(const QString &name) const
{
    QFile::remove(m_dir.filePath(name));
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    // An unreadable or missing file reads as an empty byte array, so a comparison against expected
    // contents fails instead of the test crashing.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString testData(const QString &name)
{
    return QStringLiteral(VELORA_TEST_DATA "/") + name;
}
