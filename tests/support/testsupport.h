#pragma once

#include <QString>
#include <QTemporaryDir>

// A throw-away program folder filled with a copy of the shipped data (or nothing), for tests that need
// the program's own files without touching the build tree.
class ProgramFolderFixture {
public:
    explicit ProgramFolderFixture(bool withShippedData = true);
    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const { return m_dir.filePath(name); }
    void write(const QString &name, const QByteArray &bytes) const;
    void remove(const QString &name) const;

private:
    QTemporaryDir m_dir;
};

QByteArray readAll(const QString &path);
QString testData(const QString &name);
