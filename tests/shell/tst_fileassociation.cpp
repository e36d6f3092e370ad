/*
 * Drives FileAssociation::associate against a FakeDesktop made of three parts: a temporary
 * applications folder, an xdg-mime path and a runner lambda that records every argument list
 * instead of starting a process. The runner answers "query" with the current text/javascript
 * handler and turns a "default … text/javascript" call into the new handler, so a second
 * associate() sees what the first one did. ScriptedDialogs supplies the answer to the question and
 * records what was asked.
 */
#include "shell/fileassociation.h"
#include "support/scripteddialogs.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The desktop's MIME defaults are played by a fake xdg-mime that records its calls.
class tst_FileAssociation : public QObject {
    Q_OBJECT
private slots:
    void question_data();
    void question();
    void skippedWithoutDesktopFileOrTool_data();
    void skippedWithoutDesktopFileOrTool();
};

namespace {
struct FakeDesktop {
    QTemporaryDir applications;
    QString jsHandler;
    QList<QStringList> calls;

    // An empty desktop file is enough for the installed case; the skipped test shows that without
    // it associate() runs nothing.
    void install(FileAssociation &a, bool desktopFile, bool tool)
    {
        if (desktopFile) {
            QFile f(applications.filePath(FileAssociation::desktopFileName()));
            f.open(QIODevice::WriteOnly);
        }
        a.setApplicationFolders({applications.path()});
        a.setXdgMime(tool ? QStringLiteral("/usr/bin/xdg-mime") : QString());
        // The lambda captures this, so the FakeDesktop must outlive the association's last run;
        // each test declares it first, so it is destroyed last.
        a.setRunner([this](const QString &, const QStringList &args) {
            calls.append(args);
            FileAssociation::Result r;
            r.exitCode = 0;
            if (args.value(0) == QLatin1String("query"))
                r.output = jsHandler;
            else if (args.value(0) == QLatin1String("default") && args.contains(QLatin1String("text/javascript")))
                jsHandler = args.value(1);
            return r;
        });
    }
    bool setJs() const
    {
        for (const QStringList &c : calls)
            if (c.value(0) == QLatin1String("default") && c.contains(QLatin1String("text/javascript")))
                return true;
        return false;
    }
};
} // namespace

void tst_FileAssociation::question_data()
{
    QTest::addColumn<QString>("handler");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("changed");
    QTest::newRow("already ours") << QStringLiteral("velora.desktop") << int(MsgAnswer::No) << false << false;
    QTest::newRow("other program, No") << QStringLiteral("gedit.desktop") << int(MsgAnswer::No) << true << false;
    QTest::newRow("other program, Yes") << QStringLiteral("gedit.desktop") << int(MsgAnswer::Yes) << true << true;
    QTest::newRow("no handler, Yes") << QString() << int(MsgAnswer::Yes) << true << true;
}

void tst_FileAssociation::question()
{
    QFETCH(QString, handler);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, changed);
    FakeDesktop desktop;
    desktop.jsHandler = handler;
    FileAssociation association;
    desktop.install(association, true, true);
    ScriptedDialogs answers;
    answers.answer(MsgAnswer(answer));
    association.associate();

    // In every row the first call sets the default for the project type, before the JavaScript
    // handler is queried.
    QCOMPARE(desktop.calls.first(), (QStringList{"default", "velora.desktop", "application/x-velora-project"}));
    QCOMPARE(!answers.asked.isEmpty(), asked);
    if (asked) {
        QCOMPARE(answers.texts().first(),
                 QStringLiteral("Velora! it's not your javascript editor.\n\nSet up Velora! as your default Javascript editor."));
        QCOMPARE(answers.asked.first().icon, MsgIcon::Question);
        QCOMPARE(answers.asked.first().defaultAnswer, MsgAnswer::No);
    }
    QCOMPARE(desktop.setJs(), changed);

    // No asks again at the next start; Yes settles it.
    answers.clear();
    // After Yes the runner has stored the new handler, so the second run finds it already set and
    // asks nothing; after No the old handler remains, and the question comes again.
    association.associate();
    QCOMPARE(!answers.asked.isEmpty(), asked && !changed);
}

void tst_FileAssociation::skippedWithoutDesktopFileOrTool_data()
{
    QTest::addColumn<bool>("desktopFile");
    QTest::addColumn<bool>("tool");
    QTest::newRow("not installed") << false << true;
    QTest::newRow("no xdg-mime") << true << false;
}

void tst_FileAssociation::skippedWithoutDesktopFileOrTool()
{
    QFETCH(bool, desktopFile);
    QFETCH(bool, tool);
    FakeDesktop desktop;
    FileAssociation association;
    desktop.install(association, desktopFile, tool);
    ScriptedDialogs answers;
    // Either missing piece must make associate() stop before asking or running xdg-mime.
    association.associate();
    QVERIFY(answers.asked.isEmpty());
    QVERIFY(desktop.calls.isEmpty());
}

QTEST_GUILESS_MAIN(tst_FileAssociation)
#include "tst_fileassociation.moc"
