/*
 * Checks the two launch helpers against each other and against the shipped desktop data.
 * classifyCommandLine gets single strings and must sort a path into Nothing, File or Project by
 * its ending, whatever the letter case. parseLaunchOptions gets argv-style lists whose first entry
 * is the program name and must fill a LaunchOptions with the joined path, the idle-quit flag, the
 * help flag and the first unknown option. The last test reads velora.desktop and
 * velora-project.xml from VELORA_SHIPPED_DATA and runs a sample name for each glob of each claimed
 * type through classifyCommandLine.
 */
#include "shell/commandline.h"

#include <QFile>
#include <QMimeDatabase>
#include <QTest>
#include <QXmlStreamReader>

#include <map>

class tst_CommandLine : public QObject {
    Q_OBJECT
private slots:
    void classify_data();
    void classify();
    void options_data();
    void options();
    void optionsThatEndTheStart_data();
    void optionsThatEndTheStart();
    void desktopEntryClaimsWhatTheCommandLineOpens();
};

void tst_CommandLine::classify_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    // A null QString, which is what parseLaunchOptions leaves in commandLine when no path is
    // given, must classify as Nothing.
    QTest::newRow("empty") << QString() << int(CommandLineKind::Nothing);
    QTest::newRow("js") << QStringLiteral("/home/u/a.js") << int(CommandLineKind::File);
    QTest::newRow("upper JS") << QStringLiteral("/home/u/A.JS") << int(CommandLineKind::File);
    QTest::newRow("html ignored") << QStringLiteral("/home/u/page.html") << int(CommandLineKind::Nothing);
    QTest::newRow("project") << QStringLiteral("/home/u/site.jsm") << int(CommandLineKind::Project);
    QTest::newRow("project upper") << QStringLiteral("/home/u/SITE.JSM") << int(CommandLineKind::Project);
    // A path wrapped in quote marks is rejected rather than unquoted, which matches the quoted row
    // of tst_frmMain::commandLine.
    QTest::newRow("quoted path") << QStringLiteral("\"/home/u/a.js\"") << int(CommandLineKind::Nothing);
    // Only the last characters count: "json" ends in neither.
    QTest::newRow("json") << QStringLiteral("data.json") << int(CommandLineKind::Nothing);
    // Only the ending is compared, so a name that is nothing but the extension still counts as a
    // script file.
    QTest::newRow("bare js") << QStringLiteral("js") << int(CommandLineKind::File);
}

void tst_CommandLine::classify()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    // The data column holds the kind as an int, so CommandLineKind needs no metatype, and the
    // result is cast the same way before comparing.
    QCOMPARE(int(classifyCommandLine(text)), kind);
}

void tst_CommandLine::options_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<bool>("quitWhenIdle");
    // The first entry is the program name and never becomes part of commandLine.
    QTest::newRow("nothing") << QStringList{"velora"} << QString() << false;
    QTest::newRow("path") << QStringList{"velora", "/tmp/a.js"} << QStringLiteral("/tmp/a.js") << false;
    // Arguments after the program name are joined with single spaces, so "/tmp/my" and "file.js"
    // give back "/tmp/my file.js".
    QTest::newRow("split path joined") << QStringList{"velora", "/tmp/my", "file.js"} << QStringLiteral("/tmp/my file.js")
                                       << false;
    QTest::newRow("benchmark") << QStringList{"velora", "--quit-when-idle", "/tmp/big.js"} << QStringLiteral("/tmp/big.js")
                               << true;
    // After "--" every argument is path text, even one spelled like a known option, and it sets no
    // flag.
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

void tst_CommandLine::optionsThatEndTheStart_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("help");
    QTest::addColumn<QString>("unknown");
    QTest::addColumn<QString>("commandLine");
    QTest::newRow("--help") << QStringList{"velora", "--help"} << true << QString() << QString();
    QTest::newRow("-h") << QStringList{"velora", "-h"} << true << QString() << QString();
    // An unknown option is recorded instead of being taken for a file name, and the arguments
    // after it still form the path.
    QTest::newRow("unknown is not a file") << QStringList{"velora", "--open", "a.js"} << false
                                           << QStringLiteral("--open") << QStringLiteral("a.js");
    // Only the first unknown option is kept; "-z" is neither stored nor added to commandLine.
    QTest::newRow("first unknown named") << QStringList{"velora", "-q", "-z"} << false << QStringLiteral("-q")
                                         << QString();
    // A lone "-" counts as an unknown option, not as a path.
    QTest::newRow("lone dash") << QStringList{"velora", "-"} << false << QStringLiteral("-") << QString();
    // After "--", leading dashes are path text, so "--help" no longer sets showHelp and is joined
    // into the path.
    QTest::newRow("dash path after --") << QStringList{"velora", "--", "-odd.js", "--help"} << false << QString()
                                        << QStringLiteral("-odd.js --help");
    // A dash-led piece is an option even in the middle of a split path: the path keeps only
    // "/tmp/my", and "-file.js" is reported as unknown.
    QTest::newRow("dash inside a split path") << QStringList{"velora", "/tmp/my", "-file.js"} << false
                                              << QStringLiteral("-file.js") << QStringLiteral("/tmp/my");
}

void tst_CommandLine::optionsThatEndTheStart()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, help);
    QFETCH(QString, unknown);
    QFETCH(QString, commandLine);
    const LaunchOptions o = parseLaunchOptions(arguments);
    QCOMPARE(o.showHelp, help);
    QCOMPARE(o.unknownOption, unknown);
    QCOMPARE(o.commandLine, commandLine);
}

namespace {

// A missing or unreadable file gives an empty array, and the callers' checks then fail on the
// empty result.
QByteArray shippedFile(const char *name)
{
    QFile f(QStringLiteral(VELORA_SHIPPED_DATA "/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The file-name patterns of each type the program's own MIME package defines.
std::map<QString, QStringList> ownTypes()
{
    std::map<QString, QStringList> types;
    QXmlStreamReader xml(shippedFile("velora-project.xml"));
    QString type;
    // Each glob element is filed under the most recent mime-type element seen before it, so the
    // order of the XML decides which type owns a pattern.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("mime-type"))
            type = xml.attributes().value(QLatin1String("type")).toString();
        else if (xml.name() == QLatin1String("glob"))
            types[type] << xml.attributes().value(QLatin1String("pattern")).toString();
    }
    return types;
}

} // namespace

// The desktop offers Velora for exactly the types it opens when handed one on its command line: a type it
// claims but ignores would leave the user with an empty editor and no word why.
void tst_CommandLine::desktopEntryClaimsWhatTheCommandLineOpens()
{
    QStringList claimed;
    // If several MimeType= lines exist, the last one wins; mid(9) skips the nine characters of
    // "MimeType=".
    for (const QByteArray &line : shippedFile("velora.desktop").split('\n')) {
        if (line.startsWith("MimeType="))
            claimed = QString::fromUtf8(line.mid(9)).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    }
    QVERIFY(!claimed.isEmpty());
    const std::map<QString, QStringList> own = ownTypes();
    QVERIFY(own.count(QStringLiteral("application/x-velora-project")));
    QMimeDatabase db;
    QList<CommandLineKind> opened;
    for (const QString &type : claimed) {
        const auto found = own.find(type);
        // Types from the program's own package are looked up there, so the check does not depend
        // on that package being installed on this system; other types come from the system MIME
        // database.
        const QStringList globs = found != own.end() ? found->second : db.mimeTypeForName(type).globPatterns();
        QVERIFY2(!globs.isEmpty(), qPrintable(type + QStringLiteral(" is not a type this system knows")));
        bool opens = false;
        for (const QString &glob : globs) {
            // The leading character of the glob, expected to be "*", is dropped and the rest is
            // appended to a sample name: "*.jsm" gives "/home/u/sample.jsm".
            const CommandLineKind kind = classifyCommandLine(QStringLiteral("/home/u/sample") + glob.mid(1));
            opens = opens || kind != CommandLineKind::Nothing;
            opened << kind;
        }
        QVERIFY2(opens, qPrintable(type + QStringLiteral(" is claimed but its files are ignored")));
    }
    // Across all claimed types, both kinds must turn up, so the entry has to list at least one
    // script type and the project type.
    QVERIFY(opened.contains(CommandLineKind::File));
    QVERIFY(opened.contains(CommandLineKind::Project));
}

// A GUI-less application is enough because nothing here creates a widget.
QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_commandline.moc"
