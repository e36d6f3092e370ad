#include "support/programfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class tst_ProgramFolder : public QObject {
    Q_OBJECT
private slots:
    void environmentWins();
    void executableFolderWithSettings();
    void userFolderSeededOnce();
    void stripPathAndSettingsFile();
    void temporaryFilesAreNewAndInTheProgramFolder();
};

namespace {
void touch(const QString &path, const QByteArray &bytes = "x")
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
} // namespace

void tst_ProgramFolder::environmentWins()
{
    QTemporaryDir home, exe;
    touch(exe.filePath(QStringLiteral("corvet.ini")));
    qputenv("VELORA_HOME", home.path().toUtf8());
    QCOMPARE(ProgramFolder::resolve(exe.path()), home.path());
    qunsetenv("VELORA_HOME");
}

void tst_ProgramFolder::executableFolderWithSettings()
{
    qunsetenv("VELORA_HOME");
    QTemporaryDir exe;
    touch(exe.filePath(QStringLiteral("corvet.ini")));
    QCOMPARE(ProgramFolder::resolve(exe.path()), exe.path());
}

void tst_ProgramFolder::userFolderSeededOnce()
{
    QTemporaryDir root;
    const QString installed = root.filePath(QStringLiteral("share"));
    QDir().mkpath(installed);
    touch(installed + QStringLiteral("/corvet.ini"), "[objetos]\nnum=0\n");
    touch(installed + QStringLiteral("/2.pal"));

    const QString user = root.filePath(QStringLiteral("user/velora"));
    QCOMPARE(ProgramFolder::seedUserFolder(user, installed), user);
    QVERIFY(QFile::exists(user + QStringLiteral("/corvet.ini")));
    QVERIFY(QFileInfo(user + QStringLiteral("/corvet.ini")).isWritable());

    // A file the user removed later stays removed.
    QFile::remove(user + QStringLiteral("/2.pal"));
    ProgramFolder::seedUserFolder(user, installed);
    QVERIFY(!QFile::exists(user + QStringLiteral("/2.pal")));
}

void tst_ProgramFolder::stripPathAndSettingsFile()
{
    QCOMPARE(ProgramFolder::StripPath(QStringLiteral("/opt/v")), QStringLiteral("/opt/v/"));
    QCOMPARE(ProgramFolder::StripPath(QStringLiteral("/opt/v/")), QStringLiteral("/opt/v/"));
    ProgramFolder::setPath(QStringLiteral("/opt/v"));
    QCOMPARE(ProgramFolder::ArchivoIni(), QStringLiteral("/opt/v/corvet.ini"));
}

void tst_ProgramFolder::temporaryFilesAreNewAndInTheProgramFolder()
{
    QTemporaryDir folder;
    ProgramFolder::setPath(folder.path());
    const QString first = ProgramFolder::ArchivoTemporal(QStringLiteral(".htm"));
    const QString second = ProgramFolder::ArchivoTemporal(QStringLiteral(".htm"));
    QVERIFY(!first.isEmpty());
    QVERIFY(first != second);
    for (const QString &path : {first, second}) {
        const QFileInfo info(path);
        QCOMPARE(info.absolutePath(), QDir(folder.path()).absolutePath());
        QVERIFY(info.fileName().startsWith(QLatin1String("corvet")));
        QVERIFY(info.fileName().endsWith(QLatin1String(".htm")));
        QVERIFY(info.exists());
        QCOMPARE(info.size(), 0);
    }

    // A folder the program cannot write to gives no name rather than one it could not create.
    ProgramFolder::setPath(folder.filePath(QStringLiteral("missing")));
    QCOMPARE(ProgramFolder::ArchivoTemporal(), QString());
}

QTEST_GUILESS_MAIN(tst_ProgramFolder)
#include "tst_programfolder.moc"
