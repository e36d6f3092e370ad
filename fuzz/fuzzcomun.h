#pragma once

// What every fuzz target shares: the libFuzzer entry points, a check that stops the run with a message
// (the input that broke a promise must be kept, not skipped), and a private scratch folder that lives as
// long as the process.
#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv);

#define FUZZ_CHECK(cond, what)                                                                  \
    do {                                                                                        \
        if (!(cond)) {                                                                          \
            std::fprintf(stderr, "%s:%d: %s\n", __FILE__, __LINE__, qPrintable(QString(what)));  \
            std::abort();                                                                       \
        }                                                                                       \
    } while (0)

namespace fuzz {

inline QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

inline const QTemporaryDir &scratch()
{
    static const QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "no scratch folder\n");
        std::abort();
    }
    return dir;
}

// Writes the input under name in the scratch folder. Every write gets a modification time of its own, so
// readers that cache files by size and time always see the new bytes, however fast the runs follow.
inline QString writeInput(const QString &name, const QByteArray &content)
{
    static qint64 stamp = QDateTime::currentSecsSinceEpoch() - 1000000;
    const QString path = scratch().filePath(name);
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate), QStringLiteral("cannot write ") + path);
    FUZZ_CHECK(file.write(content) == content.size(), QStringLiteral("short write ") + path);
    file.close();
    FUZZ_CHECK(file.open(QIODevice::ReadWrite), QStringLiteral("cannot reopen ") + path);
    FUZZ_CHECK(file.setFileTime(QDateTime::fromSecsSinceEpoch(++stamp), QFileDevice::FileModificationTime),
               QStringLiteral("cannot set the time of ") + path);
    return path;
}

inline QByteArray readBack(const QString &path)
{
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::ReadOnly), QStringLiteral("cannot read back ") + path);
    return file.readAll();
}

} // namespace fuzz
