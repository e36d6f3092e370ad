/*
 * Starts the built program as a separate process and checks what a user or script sees: version,
 * usage and option errors answered without any display, a file opened and the program quit in
 * benchmark mode, a second start handing its file to a running first one, and copied text
 * surviving the program's exit on an X display. One test instead calls ComprobarArranque in this
 * process so that its dialogs can be scripted. environment() gives each started process a fixture
 * program folder, its own runtime folder, where the lock file appears, and the offscreen platform;
 * tests needing a real window system override the platform afterwards.
 */
#include "shell/startup.h"
#include "support/inifile.h"
#include "support/scripteddialogs.h"
#include "support/testsupport.h"
#include "support/xdisplay.h"

#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

// The program as a process: what a user or a script sees when starting it.
class tst_Startup : public QObject {
    Q_OBJECT
private slots:
    void versionNeedsNoDisplay();
    void helpAndUnknownOptionsNeedNoDisplay_data();
    void helpAndUnknownOptionsNeedNoDisplay();
    void refusalsAreShownAsErrorsInOrder();
    void benchmarkModeOpensTheFileAndQuits();
    void secondStartHandsItsFileToTheFirst();
    void copiedTextOutlivesTheProgram();

private:
    QProcessEnvironment environment(const ProgramFolderFixture &folder, const QTemporaryDir &runtime) const;
};

// The runtime folder is per test, so the lock file and socket of one test's first instance never
// meet another test's.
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
    // With DISPLAY removed and the xcb platform forced, any connection to the window system fails,
    // so --version must be answered before the program touches it.
    env.remove(QStringLiteral("DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    velora.setProcessEnvironment(env);
    velora.start(QStringLiteral(VELORA_BINARY), {QStringLiteral("--version")});
    QVERIFY(velora.waitForFinished(10000));
    QCOMPARE(velora.exitCode(), 0);
    // The whole of stdout is compared, trailing newline included.
    QCOMPARE(velora.readAllStandardOutput(), QByteArray("Velora 1.0.0\n"));
}

void tst_Startup::helpAndUnknownOptionsNeedNoDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("usage");      // the usage on stdout
    QTest::addColumn<QString>("complaint"); // what stderr must name ("" = nothing on stderr)
    QTest::newRow("--help") << QStringList{"--help"} << 0 << true << QString();
    // -h is honoured even when it comes after a file argument.
    QTest::newRow("-h wins over a file") << QStringList{"/tmp/a.js", "-h"} << 0 << true << QString();
    QTest::newRow("unknown long option") << QStringList{"--frobnicate"} << int(kExitUsage) << false
                                         << QStringLiteral("'--frobnicate'");
    QTest::newRow("unknown short option before a file") << QStringList{"-x", "/tmp/a.js"} << int(kExitUsage)
                                                        << false << QStringLiteral("'-x'");
}

void tst_Startup::helpAndUnknownOptionsNeedNoDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(bool, usage);
    QFETCH(QString, complaint);
    // No display at all: an answer that came after the window system was touched would be a crash.
    QProcess velora;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    velora.setProcessEnvironment(env);
    velora.start(QStringLiteral(VELORA_BINARY), arguments);
    QVERIFY(velora.waitForFinished(10000));
    QCOMPARE(velora.exitStatus(), QProcess::NormalExit);
    QCOMPARE(velora.exitCode(), exitCode);
    const QString out = QString::fromLocal8Bit(velora.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(velora.readAllStandardError());
    // The usage must mention each of these names and leave stderr empty; an error writes nothing
    // to stdout, names the bad option in quotes and points to --help.
    if (usage) {
        for (const char *named : {"FILE", "--version", "--quit-when-idle", "VELORA_HOME", "--help"})
            QVERIFY2(out.contains(QLatin1String(named)), named);
        QVERIFY(err.isEmpty());
    } else {
        QVERIFY(out.isEmpty());
        QVERIFY2(err.contains(complaint), qPrintable(err));
        QVERIFY(err.contains(QLatin1String("--help")));
    }
}

void tst_Startup::refusalsAreShownAsErrorsInOrder()
{
    ProgramFolderFixture folder;
    // Taking away one required data file is enough to refuse the start.
    folder.remove(QStringLiteral("css2.ctl"));
    ScriptedDialogs answers;
    QVERIFY(!ComprobarArranque(folder.path()));
    // The file's own message comes first, then the general one.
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
    // CRLF line ends; the last check compares the file byte for byte, so opening it and quitting
    // leaves the file as written.
    f.write("function main() {}\r\n");
    f.close();

    QProcess velora;
    velora.setProcessEnvironment(environment(folder, runtime));
    velora.start(QStringLiteral(VELORA_BINARY), {QStringLiteral("--quit-when-idle"), file});
    QVERIFY(velora.waitForFinished(60000));
    QCOMPARE(velora.exitStatus(), QProcess::NormalExit);
    QCOMPARE(velora.exitCode(), 0);
    // The file opened from the command line is recorded as arch1 under [archivos].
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
    // Waiting for the lock file makes sure the first process owns the lock before the second
    // starts; otherwise the second could become the owner itself.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(runtime.filePath(QStringLiteral("velora.lock"))), 30000);

    QProcess second;
    second.setProcessEnvironment(environment(folder, runtime));
    second.start(QStringLiteral(VELORA_BINARY), {file});
    QVERIFY(second.waitForFinished(30000));
    // The second start ends with kExitOtherInstance while the first keeps running.
    QCOMPARE(second.exitCode(), kExitOtherInstance);
    QCOMPARE(first.state(), QProcess::Running);
    // Still empty: the first instance is in its About box, so the handed file has not been opened
    // yet.
    QCOMPARE(IniFile::read(ini, QStringLiteral("archivos"), QStringLiteral("arch1")), QString());
    // The first instance never leaves its About box here, so it is killed.
    first.kill();
    first.waitForFinished();
}

// Text copied in Velora stays on the desktop's clipboard after Velora exits: X11 keeps it only when the
// program hands it to the clipboard manager, which Qt does while the application object is destroyed.
void tst_Startup::copiedTextOutlivesTheProgram()
{
    XDisplay x;
    QVERIFY2(x.error().isEmpty(), qPrintable(x.error()));
    // Owning the clipboard manager role lets this test receive the text the program hands over
    // when it exits.
    QVERIFY(x.becomeClipboardManager());
    ProgramFolderFixture folder;
    QTemporaryDir runtime, work;
    const QString file = work.filePath(QStringLiteral("copied.js"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("function copied() {}\r\n");
    f.close();
    QDir(work.path()).mkpath(QStringLiteral("config/velora"));
    QFile conf(work.filePath(QStringLiteral("config/velora/velora.conf")));
    QVERIFY(conf.open(QIODevice::WriteOnly));
    // A config file under the XDG_CONFIG_HOME set below, holding one [Opciones] key set to 0.
    conf.write("[Opciones]\nMostrar%20sugerencias%20al%20iniciar=0\n");
    conf.close();

    QProcess velora;
    QProcessEnvironment env = environment(folder, runtime);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("DISPLAY"), x.name());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), work.filePath(QStringLiteral("config")));
    velora.setProcessEnvironment(env);
    velora.start(QStringLiteral(VELORA_BINARY), {file});
    QVERIFY(velora.waitForStarted());
    // Kills the program if a check fails and returns early; after a normal exit, killing is
    // harmless.
    const auto cleanUp = qScopeGuard([&velora] {
        velora.kill();
        velora.waitForFinished();
    });

    // The About box comes first and has to be closed before the main window with the file's name
    // in its title appears.
    const XDisplay::Window about = x.waitForWindow([](const QString &t) { return t == QLatin1String("About ..."); }, 30000);
    QVERIFY(about);
    x.requestClose(about);
    const XDisplay::Window main = x.waitForWindow(
        [](const QString &t) { return t.startsWith(QLatin1String("Velora! - ")) && t.endsWith(QLatin1String("copied.js")); },
        30000);
    QVERIFY(main);
    x.focus(main);
    const uint16_t shift = 1, control = 4;   // X's modifier masks
    const uint32_t end = 0xff57, c = 0x63;   // X's key names
    // Shift+End selects from the caret to the end of the line; the expected clipboard text is the
    // file's first line without its CRLF.
    x.sendKey(main, end, shift);
    x.sendKey(main, c, control);
    // The program has taken the clipboard, so the copy happened before the window is closed.
    QTRY_VERIFY_WITH_TIMEOUT(x.clipboardOwned(), 10000);

    x.requestClose(main);
    // Closing the main window ends the program, and the text must reach the manager during that
    // exit.
    QCOMPARE(x.waitForClipboardHandOver(20000), QByteArray("function copied() {}"));
    QVERIFY(velora.waitForFinished(20000));
    QCOMPARE(velora.exitStatus(), QProcess::NormalExit);
    QCOMPARE(velora.exitCode(), 0);
}

QTEST_GUILESS_MAIN(tst_Startup)
#include "tst_startup.moc"
