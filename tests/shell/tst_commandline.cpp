#include "shell/commandline.h"

#include <QTest>

class tst_CommandLine : public QObject {
    Q_OBJECT
private slots:
    void classify_data();
    void classify();
    void options_data();
    void options();
};

void tst_CommandLine::classify_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::newRow("empty") << QString() << int(CommandLineKind::Nothing);
    QTest::newRow("js") << QStringLiteral("/home/u/a.js") << int(CommandLineKind::File);
    QTest::newRow("upper JS") << QStringLiteral("/home/u/A.JS") << int(CommandLineKind::File);
    QTest::newRow("html ignored") << QStringLiteral("/home/u/page.html") << int(CommandLineKind::Nothing);
    QTest::newRow("project") << QStringLiteral("/home/u/site.jsm") << int(CommandLineKind::Project);
    QTest::newRow("project upper") << QStringLiteral("/home/u/SITE.JSM") << int(CommandLineKind::Project);
    QTest::newRow("quoted path") << QStringLiteral("\"/home/u/a.js\"") << int(CommandLineKind::Nothing);
    // Only the last characters count: "json" ends in neither.
    QTest::newRow("json") << QStringLiteral("data.json") << int(CommandLineKind::Nothing);
    QTest::newRow("bare js") << QStringLiteral("js") << int(CommandLineKind::File);
}

void tst_CommandLine::classify()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    QCOMPARE(int(classifyCommandLine(text)), kind);
}

void tst_CommandLine::options_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<bool>("quitWhenIdle");
    QTest::newRow("nothing") << QStringList{"velora"} << QString() << false;
    QTest::newRow("path") << QStringList{"velora", "/tmp/a.js"} << QStringLiteral("/tmp/a.js") << false;
    QTest::newRow("split path joined") << QStringList{"velora", "/tmp/my", "file.js"} << QStringLiteral("/tmp/my file.js")
                                       << false;
    QTest::newRow("benchmark") << QStringList{"velora", "--quit-when-idle", "/tmp/big.js"} << QStringLiteral("/tmp/big.js")
                               << true;
    QTest::newRow("after --") << QStringList{"velora", "--", "--quit-when-idle"} << QStringLiteral("--quit-when-idle")
                              << false;
}

void tst_CommandLine::options()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, commandLine);
    QFETCH(bool, quitWhenIdle);
    const LaunchOptions o = parseLaunchOptions(arguments);
    QCOMPARE(o.commandLine, commandLine);
    QCOMPARE(o.quitWhenIdle, quitWhenIdle);
}

QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_commandline.moc"
