/*
 * Tests the system report module on fixed input and on the live machine. It covers the
 * locale-aware size format, the report's line layout and CR LF endings, and parsing of cpuinfo and
 * meminfo text and of uname-like fields with os-release. It also covers the administrator check by
 * user id and group names, and the error log appended one line per call. sample() builds a
 * complete DatosSistema so the layout can be compared line by line, and the live test checks that
 * environment values never enter the report.
 */
#include "support/informesistema.h"

#include "support/testsupport.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace InformeSistema;

class tst_InformeSistema : public QObject {
    Q_OBJECT
private slots:
    void sizes_data();
    void sizes();
    void reportLayout();
    void unreadableVersionIsReportedAndTheReportGoesOn();
    void liveReportNamesVariablesWithoutValues();
    void cpuFlags_data();
    void cpuFlags();
    void memory_data();
    void memory();
    void version_data();
    void version();
    void administrator_data();
    void administrator();
    void errorLogAppendsOneLinePerReport();

private:
    static DatosSistema sample();
};

// Below 1024 the number is shown in bytes with grouping; above that, three significant digits in
// the largest unit up to GB, e.g. 1536 is 1.50KB and 15 KB is 15.0KB.
void tst_InformeSistema::sizes_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("expected");
    const qint64 KB = 1024, MB = KB * 1024, GB = MB * 1024;
    QTest::newRow("zero") << "C" << qint64(0) << "0 bytes";
    QTest::newRow("900 bytes") << "C" << qint64(900) << "900 bytes";
    QTest::newRow("1023 grouped") << "C" << qint64(1023) << "1,023 bytes";
    QTest::newRow("1 KB") << "C" << KB << "1.00KB";
    QTest::newRow("1536") << "C" << qint64(1536) << "1.50KB";
    QTest::newRow("15 KB") << "C" << 15 * KB << "15.0KB";
    QTest::newRow("500 KB") << "C" << 500 * KB << "500KB";
    QTest::newRow("5 MB") << "C" << 5 * MB << "5.00MB";
    QTest::newRow("50 MB") << "C" << 50 * MB << "50.0MB";
    QTest::newRow("500 MB") << "C" << 500 * MB << "500MB";
    // 2 GB is 2147483648 bytes, one past the largest 32-bit signed value, so the size must be
    // handled as 64-bit.
    QTest::newRow("2 GB, past 32 bits") << "C" << 2 * GB << "2.00GB";
    QTest::newRow("5 GB") << "C" << 5 * GB << "5.00GB";
    QTest::newRow("16 GB") << "C" << 16 * GB << "16.0GB";
    // GB is the largest unit, so 2 TB is shown as 2048 GB with a group separator.
    QTest::newRow("2 TB") << "C" << 2048 * GB << "2,048GB";
    // German swaps the separators: 1.023 groups thousands and 1,50 is the decimal part.
    QTest::newRow("German separators, bytes") << "de_DE" << qint64(1023) << "1.023 bytes";
    QTest::newRow("German separators, KB") << "de_DE" << qint64(1536) << "1,50KB";
    QTest::newRow("German separators, GB") << "de_DE" << 5 * GB << "5,00GB";
}

void tst_InformeSistema::sizes()
{
    QFETCH(QString, locale);
    QFETCH(qint64, bytes);
    QFETCH(QString, expected);
    QCOMPARE(FormatearTamano(bytes, QLocale(locale)), expected);
}

DatosSistema tst_InformeSistema::sample()
{
    DatosSistema d;
    d.fecha = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9));
    d.equipo = QStringLiteral("host1");
    d.ejecutable = QStringLiteral("velora");
    d.version = QStringLiteral("1.0.0");
    d.carpeta = QStringLiteral("/opt/velora");
    d.so = LeerVersion(QStringLiteral("Linux"), QStringLiteral("6.1.0-18-amd64"),
                       "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n");
    d.administrador = true;
    d.cpu.tipo = QStringLiteral("Test CPU");
    d.cpu.mmx = true;
    d.cpu.rdtsc = true;
    // 16 << 30 is 16 GB, shown as 16.0GB, while 900 bytes stays in bytes.
    d.memoria.fisicaTotal = qint64(16) << 30;
    d.memoria.fisicaDisponible = qint64(900);
    d.memoria.virtualTotal = qint64(5) << 20;
    d.memoria.virtualDisponible = 1536;
    d.memoria.paginacionDisponible = 0;
    d.memoria.carga = 42;
    d.objetosGdi = 7;
    d.objetosUsuario = 12;
    // The driver name's outer spaces are trimmed in the report.
    d.pantalla = {1024, 768, 24, QStringLiteral(" offscreen screen0 ")};
    d.procesos = QStringList{"init", "bash"};
    d.variables = QStringList{"HOME", "PATH"};
    return d;
}

void tst_InformeSistema::reportLayout()
{
    const QString text = Texto(sample(), QLocale::c());
    QVERIFY(text.endsWith(QStringLiteral("\r\n")));
    // A LF not preceded by CR anywhere in the text fails the check.
    QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("[^\r]\n"))), "every line ends with CR LF");
    // Dropping the final CR LF before splitting keeps an empty last entry out of the list.
    const QStringList lines = text.chopped(2).split(QStringLiteral("\r\n"));
    const QString hashes(40, QLatin1Char('#'));
    const QString plus(30, QLatin1Char('+'));
    const QStringList expected{
        hashes,
        QStringLiteral("               Bug Report"),
        hashes,
        QStringLiteral("Log Date : (5 Mar 2024 - 14:07:09)"),
        QStringLiteral("Debug Log For System : host1"),
        QStringLiteral("ExeName : velora"),
        QStringLiteral("ExeVersion : 1.0.0"),
        QStringLiteral("ExePath : /opt/velora"),
        QStringLiteral("OS Platform : Linux 6.1 (Build 6.1.0-18-amd64) Debian GNU/Linux 12 (bookworm)"),
        QString(),
        QStringLiteral("Is User Administrator : True"),
        QStringLiteral("CPU: Test CPU"),
        QStringLiteral("Floating point error : False"),
        QStringLiteral("Floating-point operations emulated : False"),
        QStringLiteral("Compare and exchange double operation available : False"),
        QStringLiteral("MMX instructions available : True"),
        QStringLiteral("XMMI instructions available : False"),
        QStringLiteral("3D-Now instructions available : False"),
        QStringLiteral("RDTSC instructions available : True"),
        QStringLiteral("Processor is PAE-enabled : False"),
        QStringLiteral("Total Physical Memory: 16.0GB"),
        QStringLiteral("Available Physical Memory: 900 bytes"),
        QStringLiteral("Total Virtual Memory: 5.00MB"),
        QStringLiteral("Available Virtual Memory: 1.50KB"),
        QStringLiteral("Available Page File : 0 bytes"),
        QStringLiteral("Total Memeory Load : 42"),
        QString(),
        QStringLiteral("GDI objects used by this app : 7"),
        QStringLiteral("User objects used by this app : 12"),
        QStringLiteral("Current screen width: 1024 Pixels"),
        QStringLiteral("Current screen height: 768 Pixels"),
        QStringLiteral("Current color depth: 24 Bits/Pixel"),
        QStringLiteral("Display Driver : offscreen screen0"),
        plus,
        QStringLiteral("Currently Running Processes : "),
        plus,
        QStringLiteral("init"),
        QStringLiteral("bash"),
        plus,
        QStringLiteral("End of Processes Info"),
        plus,
        QString(),
        plus,
        QStringLiteral("Dumping Enviournment Strings"),
        plus,
        QStringLiteral("HOME"),
        QStringLiteral("PATH"),
        plus,
        QStringLiteral("End of Dumping Enviournment Strings"),
        plus,
    };
    // The whole layout is compared at once, so any added, missing or reordered line fails.
    QCOMPARE(lines, expected);
}

void tst_InformeSistema::unreadableVersionIsReportedAndTheReportGoesOn()
{
    DatosSistema d = sample();
    d.so = LeerVersion(QString(), QString(), QByteArray());
    const QStringList lines = Texto(d, QLocale::c()).split(QStringLiteral("\r\n"));
    // The error line replaces the OS line at index 8, after the three banner lines and five exe
    // and host lines.
    const int at = lines.indexOf(QStringLiteral("Error Getting Version Information"));
    QCOMPARE(at, 8);
    // The blank line after it and the rest of the report remain.
    QCOMPARE(lines.at(at + 1), QString());
    QCOMPARE(lines.at(at + 2), QStringLiteral("Is User Administrator : True"));
    QVERIFY(lines.contains(QStringLiteral("End of Dumping Enviournment Strings")));
}

void tst_InformeSistema::liveReportNamesVariablesWithoutValues()
{
    const QByteArray secret = "s3cr3t-t0ken-value";
    // A variable whose value must never appear, since the report lists names only.
    qputenv("VELORA_REPORT_TOKEN", secret);
    // The live report is read with a given screen and 3 user objects, then the variable is removed
    // again.
    const QString text = Texto(Leer({800, 600, 32, QStringLiteral("test")}, 3));
    qunsetenv("VELORA_REPORT_TOKEN");

    QVERIFY(!text.contains(QString::fromLatin1(secret)));
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    // +2 skips the heading and its '+' line; -1 stops before the '+' line above the closing
    // heading.
    const int first = lines.indexOf(QStringLiteral("Dumping Enviournment Strings")) + 2;
    const int last = lines.indexOf(QStringLiteral("End of Dumping Enviournment Strings")) - 1;
    const QStringList names = lines.mid(first, last - first);
    QVERIFY(names.contains(QStringLiteral("VELORA_REPORT_TOKEN")));
    QVERIFY(names.contains(QStringLiteral("HOME")));
    for (const QString &name : names)
        QVERIFY2(!name.contains(QLatin1Char('=')), qPrintable(name));

    // The kernel keeps 15 characters of a process name; this test must be among the processes.
    const QString self = QFileInfo(QCoreApplication::applicationFilePath()).fileName().left(15);
    const int procFirst = lines.indexOf(QStringLiteral("Currently Running Processes : ")) + 2;
    const int procLast = lines.indexOf(QStringLiteral("End of Processes Info")) - 1;
    QVERIFY(lines.mid(procFirst, procLast - procFirst).contains(self));
    QVERIFY(lines.contains(QStringLiteral("User objects used by this app : 3")));
    QVERIFY(!lines.contains(QStringLiteral("Error Getting Version Information")));
    // On a real machine the version must be readable and physical memory non-zero.
    QVERIFY(!lines.contains(QStringLiteral("Total Physical Memory: 0 bytes")));
}

void tst_InformeSistema::cpuFlags_data()
{
    QTest::addColumn<QByteArray>("cpuinfo");
    QTest::addColumn<QString>("type");
    // Expected flags in this order: division bug, emulated floating point, cx8, mmx, sse, 3dnow,
    // tsc and pae.
    QTest::addColumn<QList<bool>>("features"); // fdiv, emulated, cx8, mmx, sse, 3dnow, tsc, pae

    const QByteArray modern = "processor\t: 0\nvendor_id\t: GenuineIntel\nmodel name\t: Intel(R) Core(TM) i5\n"
                              "flags\t\t: fpu vme pae tsc msr cx8 mmx sse sse2 cx16\n\n"
                              "processor\t: 1\nmodel name\t: second core\nflags\t\t: 3dnow\n";
    // Only the first processor block is read, so the second core's 3dnow is ignored, and fpu being
    // present means no emulation.
    QTest::newRow("modern x86, first processor only")
        << modern << "Intel(R) Core(TM) i5" << QList<bool>{false, false, true, true, true, false, true, true};
    // Flags match as whole words: sse2, 3dnowprefetch and tscx give no sse, 3dnow or tsc.
    QTest::newRow("whole words: sse2 and 3dnowprefetch are not sse and 3dnow")
        << QByteArray("model name : AMD\nflags : fpu sse2 3dnowprefetch cx16 tscx\n") << "AMD"
        << QList<bool>{false, false, true, false, false, false, false, false};
    // A flags line without fpu counts as emulated floating point, and "fdiv_bug : yes" sets the
    // division bug.
    QTest::newRow("old x86 with the division bug and no fpu")
        << QByteArray("model name : Pentium\nfdiv_bug : yes\nflags : 3dnow mmx\n") << "Pentium"
        << QList<bool>{true, true, false, true, false, true, false, false};
    // On ARM the Processor line names the type, and vfp in Features counts as a floating point
    // unit.
    QTest::newRow("arm with a floating point unit")
        << QByteArray("Processor : ARMv7 rev 4 (v7l)\nFeatures : half thumb fastmult vfp edsp neon vfpv3\n")
        << "ARMv7 rev 4 (v7l)" << QList<bool>{false, false, false, false, false, false, false, false};
    // Without a name line the type is "(unknown)", and Features without vfp means emulated.
    QTest::newRow("arm without one") << QByteArray("Features : half thumb\n") << "(unknown)"
                                     << QList<bool>{false, true, false, false, false, false, false, false};
    // With no text at all, no flag is set, not even emulation.
    QTest::newRow("nothing readable") << QByteArray() << "(unknown)"
                                      << QList<bool>{false, false, false, false, false, false, false, false};
}

void tst_InformeSistema::cpuFlags()
{
    QFETCH(QByteArray, cpuinfo);
    QFETCH(QString, type);
    QFETCH(QList<bool>, features);
    const Procesador p = LeerCpuInfo(cpuinfo);
    QCOMPARE(p.tipo, type);
    const QList<bool> got{p.errorComaFlotante, p.comaFlotanteEmulada, p.compararIntercambiarDoble, p.mmx,
                          p.xmmi, p.tresDNow, p.rdtsc, p.pae};
    QCOMPARE(got, features);
}

void tst_InformeSistema::memory_data()
{
    QTest::addColumn<QByteArray>("meminfo");
    QTest::addColumn<QList<qint64>>("bytes"); // physical total, available, virtual total, available, swap free
    QTest::addColumn<int>("load");
    const qint64 GB = qint64(1) << 30;
    // 67108864 kB is 64 GB, with 16 GB available from MemAvailable, not MemFree. Virtual is
    // physical plus swap: 64+8=72 GB total and 16+4=20 GB available. The load is the used share of
    // physical memory: 48 of 64 GB is 75.
    QTest::newRow("64 GB with MemAvailable")
        << QByteArray("MemTotal:       67108864 kB\nMemFree:         1048576 kB\nMemAvailable:   16777216 kB\n"
                      "SwapTotal:       8388608 kB\nSwapFree:        4194304 kB\n")
        << QList<qint64>{64 * GB, 16 * GB, 72 * GB, 20 * GB, 4 * GB} << 75;
    // Without MemAvailable, available is MemFree plus Buffers plus Cached: 1+0.5+0.5=2 GB of 4, a
    // load of 50.
    QTest::newRow("old kernel: free plus caches")
        << QByteArray("MemTotal: 4194304 kB\nMemFree: 1048576 kB\nBuffers: 524288 kB\nCached: 524288 kB\n"
                      "SwapTotal: 0 kB\nSwapFree: 0 kB\n")
        << QList<qint64>{4 * GB, 2 * GB, 4 * GB, 2 * GB, 0} << 50;
    QTest::newRow("unreadable") << QByteArray() << QList<qint64>{0, 0, 0, 0, 0} << 0;
}

void tst_InformeSistema::memory()
{
    QFETCH(QByteArray, meminfo);
    QFETCH(QList<qint64>, bytes);
    QFETCH(int, load);
    const Memoria m = LeerMemInfo(meminfo);
    const QList<qint64> got{m.fisicaTotal, m.fisicaDisponible, m.virtualTotal, m.virtualDisponible,
                            m.paginacionDisponible};
    QCOMPARE(got, bytes);
    QCOMPARE(m.carga, load);
}

void tst_InformeSistema::version_data()
{
    QTest::addColumn<QString>("sysname");
    QTest::addColumn<QString>("release");
    QTest::addColumn<QByteArray>("osRelease");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("shown"); // name major.minor build distribution
    // Major and minor come from the release's leading numbers, and the distribution from
    // PRETTY_NAME with its quotes removed.
    QTest::newRow("debian") << "Linux" << "6.1.0-18-amd64" << QByteArray("NAME=x\nPRETTY_NAME=\"Debian 12\"\n")
                            << true << "Linux 6.1 6.1.0-18-amd64 Debian 12";
    // With no os-release the distribution is empty, which leaves a trailing space in the joined
    // line.
    QTest::newRow("no os-release") << "Linux" << "5.15.0" << QByteArray() << true << "Linux 5.15 5.15.0 ";
    QTest::newRow("single quotes") << "Linux" << "4.4.1" << QByteArray("PRETTY_NAME='Alpine'") << true
                                   << "Linux 4.4 4.4.1 Alpine";
    // A release with no leading numbers makes the version invalid, and the report then prints its
    // error line.
    QTest::newRow("release without numbers") << "Linux" << "custom" << QByteArray() << false << QString();
    QTest::newRow("nothing") << QString() << QString() << QByteArray() << false << QString();
}

void tst_InformeSistema::version()
{
    QFETCH(QString, sysname);
    QFETCH(QString, release);
    QFETCH(QByteArray, osRelease);
    QFETCH(bool, valid);
    QFETCH(QString, shown);
    const VersionSo v = LeerVersion(sysname, release, osRelease);
    QCOMPARE(v.valida, valid);
    if (valid)
        QCOMPARE(QStringLiteral("%1 %2.%3 %4 %5").arg(v.nombre).arg(v.mayor).arg(v.menor).arg(v.build, v.distribucion),
                 shown);
}

void tst_InformeSistema::administrator_data()
{
    QTest::addColumn<uint>("euid");
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<bool>("admin");
    // User id 0 is administrator whatever its groups.
    QTest::newRow("root") << 0u << QStringList{} << true;
    QTest::newRow("sudo group") << 1000u << QStringList{"users", "sudo"} << true;
    QTest::newRow("wheel group") << 1000u << QStringList{"wheel"} << true;
    QTest::newRow("admin group") << 1000u << QStringList{"admin"} << true;
    // Group names match exactly, letter case included, so sudoers, wheels and Admin do not count.
    QTest::newRow("similar names do not count") << 1000u << QStringList{"sudoers", "wheels", "Admin"} << false;
    QTest::newRow("plain user") << 1000u << QStringList{"users"} << false;
}

void tst_InformeSistema::administrator()
{
    QFETCH(uint, euid);
    QFETCH(QStringList, groups);
    QFETCH(bool, admin);
    QCOMPARE(EsAdministrador(uid_t(euid), groups), admin);
}

void tst_InformeSistema::errorLogAppendsOneLinePerReport()
{
    QTemporaryDir dir;
    const QDateTime when(QDate(2024, 1, 2), QTime(3, 4, 5));
    // Each line break becomes a space, so ".\n\n[gone]" is written as ".  [gone]".
    QVERIFY(EscribirErrorLog(dir.path(), QStringLiteral("Fail at execute 'x' error .\n\n[gone]"), when));
    // An empty description is written as "(no error description)", and the second call appends
    // rather than replaces.
    QVERIFY(EscribirErrorLog(dir.path(), QString(), when.addSecs(1)));
    QCOMPARE(readAll(dir.filePath(QStringLiteral("ErrorLog.log"))),
             QByteArray("2024-01-02 03:04:05 : Fail at execute 'x' error .  [gone]\n"
                        "2024-01-02 03:04:06 : (no error description)\n"));
    // A missing folder is not created; the call reports failure.
    QVERIFY(!EscribirErrorLog(dir.filePath(QStringLiteral("missing/folder")), QStringLiteral("x")));
}

// The report code under test needs no GUI, so the test runs without one.
QTEST_GUILESS_MAIN(tst_InformeSistema)
#include "tst_informesistema.moc"
