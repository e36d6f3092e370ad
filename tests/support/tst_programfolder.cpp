/*
 * Tests ProgramFolder, which picks the folder that holds the program's settings and data, fills a
 * per-user copy from installed data, and names files inside it. resolve prefers VELORA_HOME, then
 * the executable's folder when it holds corvet.ini. seedUserFolder copies shipped files the user
 * folder lacks without overwriting the ones it has. setPath fixes the folder that ArchivoIni and
 * ArchivoTemporal build their paths under. VELORA_HOME is set or cleared around its use because
 * the process environment outlives each slot.
 */
#include "support/programfolder.h"
#include "support/testsupport.h"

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
    void userFolderSeededAndMended();
    void stripPathAndSettingsFile();
    void temporaryFilesAreNewAndInTheProgramFolder();
};

namespace {
// Creates or truncates the file and writes the bytes. A QVERIFY inside a void helper only returns
// from the helper, so a failed open is recorded but the caller carries on.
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
    // The executable's folder also holds a settings file, so the result shows that the variable
    // wins over it.
    touch(exe.filePath(QStringLiteral("corvet.ini")));
    qputenv("VELORA_HOME", home.path().toUtf8());
    QCOMPARE(ProgramFolder::resolve(exe.path()), home.path());
    // Unset again so that later slots get the executable-folder rule.
    qunsetenv("VELORA_HOME");
}

void tst_ProgramFolder::executableFolderWithSettings()
{
    // Cleared first in case the environment running the tests sets it.
    qunsetenv("VELORA_HOME");
    QTemporaryDir exe;
    touch(exe.filePath(QStringLiteral("corvet.ini")));
    QCOMPARE(ProgramFolder::resolve(exe.path()), exe.path());
}

void tst_ProgramFolder::userFolderSeededAndMended()
{
    QTemporaryDir root;
    const QString installed = root.filePath(QStringLiteral("share"));
    const QString user = root.filePath(QStringLiteral("user/velora"));
    const QString ini = user + QStringLiteral("/corvet.ini");

    // A first start before the data was installed leaves a folder without the settings file...
    QCOMPARE(ProgramFolder::seedUserFolder(user, installed), user);
    QVERIFY(!QFile::exists(ini));

    // ...which a start after the installation mends.
    QDir().mkpath(installed);
    touch(installed + QStringLiteral("/corvet.ini"), "[objetos]\nnum=0\n");
    QCOMPARE(ProgramFolder::seedUserFolder(user, installed), user);
    QCOMPARE(readAll(ini), QByteArray("[objetos]\nnum=0\n"));
    // The copied settings file must be writable so that later saves into it can succeed.
    QVERIFY(QFileInfo(ini).isWritable());

    // The user's own changes survive; a shipped file that is missing (new, or removed) comes back.
    touch(ini, "[paths]\nlastpath=/home/u\n");
    touch(installed + QStringLiteral("/2.pal"), "JASC-PAL");
    ProgramFolder::seedUserFolder(user, installed);
    QCOMPARE(readAll(ini), QByteArray("[paths]\nlastpath=/home/u\n"));
    QCOMPARE(readAll(user + QStringLiteral("/2.pal")), QByteArray("JASC-PAL"));
    QFile::remove(user + QStringLiteral("/2.pal"));
    ProgramFolder::seedUserFolder(user, installed);
    QVERIFY(QFile::exists(user + QStringLiteral("/2.pal")));
}

void tst_ProgramFolder::stripPathAndSettingsFile()
{
    // A trailing slash is added once, and a path that already ends in one comes back unchanged.
    QCOMPARE(ProgramFolder::StripPath(QStringLiteral("/opt/v")), QStringLiteral("/opt/v/"));
    QCOMPARE(ProgramFolder::StripPath(QStringLiteral("/opt/v/")), QStringLiteral("/opt/v/"));
    ProgramFolder::setPath(QStringLiteral("/opt/v"));
    QCOMPARE(ProgramFolder::ArchivoIni(), QStringLiteral("/opt/v/corvet.ini"));
}

void tst_ProgramFolder::temporaryFilesAreNewAndInTheProgramFolder()
{
    QTemporaryDir folder;
    ProgramFolder::setPath(folder.path());
    // Two calls in a row with the same suffix must give different names, and each call creates the
    // empty file, as the loop below checks.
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
