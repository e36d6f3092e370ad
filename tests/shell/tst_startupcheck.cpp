/*
 * Tests ComprobarInstalacion, which checks a program folder and returns the messages to show, in
 * order, with an empty list meaning the folder passes. Each case copies the shipped folder through
 * ProgramFolderFixture, edits keys of corvet.ini, removes files, and compares the whole list, so
 * both the order of checks and the point where checking stops are fixed. The rows show that a
 * missing settings file gives a single message of its own, while every other failure names the
 * first problem found and then adds the general problems line. The rows also fix the order of
 * checks: data files, then palettes, then the ini sections.
 */
#include "shell/startupcheck.h"
#include "support/inifile.h"
#include "support/testsupport.h"

#include <QTest>

// Each case starts from the shipped program folder, breaks one thing, and lists the messages expected in
// the order they must be shown.
class tst_StartupCheck : public QObject {
    Q_OBJECT
private slots:
    void shippedDataPasses();
    void refusals_data();
    void refusals();
};

void tst_StartupCheck::shippedDataPasses()
{
    ProgramFolderFixture folder;
    QCOMPARE(ComprobarInstalacion(folder.path()), QStringList());
}

void tst_StartupCheck::refusals_data()
{
    QTest::addColumn<QStringList>("removeFiles");
    QTest::addColumn<QStringList>("iniEdits"); // "section|key|value", value "-" removes the key
    QTest::addColumn<QStringList>("messages");

    const QString problems = QStringLiteral("There are problems at try to start Velora!.");
    auto notFound = [](const char *name) {
        return QStringLiteral("File not found : %1 on application path.").arg(QLatin1String(name));
    };
    auto badSection = [](const char *s) {
        return QStringLiteral("An error was found while reading the [%1] section from ini file").arg(QLatin1String(s));
    };
    auto badElements = [](const char *s) {
        return QStringLiteral("An error was found while reading the elements of [%1] section from ini file")
            .arg(QLatin1String(s));
    };

    // The only case without the general problems line after its message.
    QTest::newRow("no settings file") << QStringList{"corvet.ini"} << QStringList{}
                                      << QStringList{"I can't continue. The configuration file can't be found"};
    // 2.pal is removed too, but only css2.ctl is named: checking stops at the first missing file,
    // before palettes.
    QTest::newRow("css2.ctl only; palettes not tested")
        << QStringList{"css2.ctl", "2.pal"} << QStringList{} << QStringList{notFound("css2.ctl"), problems};
    // ansi.ctl is reported though html4.ctl is gone as well, so ansi.ctl is looked for first.
    QTest::newRow("first missing base file wins")
        << QStringList{"html4.ctl", "ansi.ctl"} << QStringList{} << QStringList{notFound("ansi.ctl"), problems};
    QTest::newRow("palette") << QStringList{"named.pal", "windows.pal"} << QStringList{}
                             << QStringList{notFound("named.pal"), problems};
    QTest::newRow("objetos num missing") << QStringList{} << QStringList{"objetos|num|-"}
                                         << QStringList{badSection("objetos"), problems};
    QTest::newRow("html num not numeric") << QStringList{} << QStringList{"html|num|three"}
                                          << QStringList{badSection("html"), problems};
    // num 3 with an empty ele2 fails html; html4 and mapahtml are broken as well but never
    // reached.
    QTest::newRow("html element 2 empty; later sections untested")
        << QStringList{} << QStringList{"html|num|3", "html|ele2|", "html4|num|x", "mapahtml|num|-"}
        << QStringList{badElements("html"), problems};
    QTest::newRow("html4 element missing") << QStringList{} << QStringList{"html4|ele1|-"}
                                           << QStringList{badElements("html4"), problems};
    QTest::newRow("mapahtml num missing") << QStringList{} << QStringList{"mapahtml|num|-"}
                                          << QStringList{badSection("mapahtml"), problems};
    QTest::newRow("mapahtml first entry missing") << QStringList{} << QStringList{"mapahtml|car1|-"}
                                                  << QStringList{badElements("mapahtml"), problems};
    QTest::newRow("palettes tested before sections")
        << QStringList{"2.pal"} << QStringList{"objetos|num|-"} << QStringList{notFound("2.pal"), problems};
}

void tst_StartupCheck::refusals()
{
    QFETCH(QStringList, removeFiles);
    QFETCH(QStringList, iniEdits);
    QFETCH(QStringList, messages);

    ProgramFolderFixture folder;
    const QString ini = folder.file(QStringLiteral("corvet.ini"));
    // Edits are applied before files are removed, so a row can remove corvet.ini only when it has
    // no edits.
    for (const QString &edit : iniEdits) {
        const QStringList p = edit.split(QLatin1Char('|'));
        // split keeps empty parts: "html|ele2|" gives an empty third part, which writes an empty
        // value, while "-" removes the key.
        if (p[2] == QLatin1String("-"))
            QVERIFY(IniFile::removeKey(ini, p[0], p[1]));
        else
            QVERIFY(IniFile::write(ini, p[0], p[1], p[2]));
    }
    for (const QString &name : removeFiles)
        folder.remove(name);
    QCOMPARE(ComprobarInstalacion(folder.path()), messages);
}

QTEST_GUILESS_MAIN(tst_StartupCheck)
#include "tst_startupcheck.moc"
