#include "support/programfolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class tst_ProgramFolder : public QObject {
    Q_OBJECT
private slots:
    void environmentWins();
    void executableFolderWithSettings();
    void userFolderSeededOnce();
    void stripPathAndSettingsFile();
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

QTEST_GUILESS_MAIN(tst_ProgramFolder)
#include "tst_programfolder.moc"
