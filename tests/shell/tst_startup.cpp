#include "shell/inifile.h"
#include "shell/startup.h"
#include "support/scripteddialogs.h"
#include "support/testsupport.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The program as a process: what a user or a script sees when starting it.
class tst_Startup : public QObject {
    Q_OBJECT
private slots:
    void versionNeedsNoDisplay();
    void refusalsAreShownAsErrorsInOrder();
    void benchmarkModeOpensTheFileAndQuits();
    void secondStartHandsItsFileToTheFirst();

private:
    QProcessEnvironment environment(const ProgramFolderFixture &folder, const QTemporaryDir &runtime) const;
};

QProcessEnvironment tst_Startup::environment(const ProgramFolderFixture &folder, const QTemporaryDir &runtime) const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VELORA_HOME"), folder.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

void tst_Startup::versionNeedsNoDisplay()
{
    QProcess velora;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    velora.setProcessEnvironment(env);
    velora.start(QStringLiteral(VELORA_BINARY), {QStringLiteral("--version")});
    QVERIFY(velora.waitForFinished(10000));
    QCOMPARE(velora.exitCode(), 0);
    QCOMPARE(velora.readAllStandardOutput(), QByteArray("Velora 1.0.0\n"));
}

void tst_Startup::refusalsAreShownAsErrorsInOrder()
{
    ProgramFolderFixture folder;
    folder.remove(QStringLiteral("css2.ctl"));
    ScriptedDialogs answers;
    QVERIFY(!ComprobarArranque(folder.path()));
    QCOMPARE(answers.texts(), (QStringList{"File not found : css2.ctl on application path.",
                                           "There are problems at try to start Velora!."}));
    for (const auto &asked : answers.asked) {
        QCOMPARE(asked.icon, MsgIcon::Critical);
        QCOMPARE(asked.title, QStringLiteral("Velora!"));
    }
    // Nothing is written by a refused start.
    QVERIFY(IniFile::read(folder.file(QStringLiteral("corvet.ini")), QStringLiteral("paths"),
                          QStringLiteral("lastpath")).isEmpty());
}

void tst_Startup::benchmarkModeOpensTheFileAndQuits()
{
    ProgramFolderFixture folder;
    QTemporaryDir runtime, work;
    const QString file = work.filePath(QStringLiteral("app.js"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("function main() {}\r\n");
    f.close();

    QProcess velora;
    velora.setProcessEnvironment(environment(folder, runtime));
    velora.start(QStringLiteral(VELORA_BINARY), {QStringLiteral("--quit-when-idle"), file});
    QVERIFY(velora.waitForFinished(60000));
    QCOMPARE(velora.exitStatus(), QProcess::NormalExit);
    QCOMPARE(velora.exitCode(), 0);
    QCOMPARE(IniFile::read(folder.file(QStringLiteral("corvet.ini")), QStringLiteral("archivos"),
                           QStringLiteral("arch1")),
             file);
    QCOMPARE(readAll(file), QByteArray("function main() {}\r\n"));
}

void tst_Startup::secondStartHandsItsFileToTheFirst()
{
    ProgramFolderFixture folder;
    QTemporaryDir runtime, work;
    const QString file = work.filePath(QStringLiteral("handed.js"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    const QString ini = folder.file(QStringLiteral("corvet.ini"));

    // The first instance waits in its About box, as it would on a desktop, and still answers; the file
    // waits for the box to close rather than opening behind it.
    QProcess first;
    first.setProcessEnvironment(environment(folder, runtime));
    first.start(QStringLiteral(VELORA_BINARY), QStringList());
    QVERIFY(first.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(runtime.filePath(QStringLiteral("velora.lock"))), 30000);

    QProcess second;
    second.setProcessEnvironment(environment(folder, runtime));
    second.start(QStringLiteral(VELORA_BINARY), {file});
    QVERIFY(second.waitForFinished(30000));
    QCOMPARE(second.exitCode(), kExitOtherInstance);
    QCOMPARE(first.state(), QProcess::Running);
    QCOMPARE(IniFile::read(ini, QStringLiteral("archivos"), QStringLiteral("arch1")), QString());
    first.kill();
    first.waitForFinished();
}

QTEST_GUILESS_MAIN(tst_Startup)
#include "tst_startup.moc"
