/*
 * Builds real frmMain windows over a fresh program folder with scripted dialogs, and checks
 * start-up state, closing, saving, command-line opening and paths handed over from another start.
 * init() gives every test its own ProgramFolderFixture, work folder and ScriptedDialogs, and
 * points ProgramFolder at the fixture, so the ini file each test reads starts out as shipped.
 * Message answers are queued in order before the call that asks, and the recorded question texts
 * are then compared with what was expected. The hand-over tests check that a path handed in while
 * a modal window or question is open is held back and opened only afterwards.
 */
#include "documents/documentos.h"
#include "editor/codeeditor.h"
#include "shell/frmmain.h"
#include "support/inifile.h"
#include "support/programfolder.h"
#include "support/scripteddialogs.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>
#include <QTabBar>
#include <QTest>

class tst_frmMain : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void initialisationLeavesTheFirstDocumentReady();
    void storedColoursAreAppliedOrWritten();
    void closing_data();
    void closing();
    void failedSaveKeepsTheProgramRunning();
    void eachChangedDocumentIsSavedByItsOwnIndex();
    void commandLine_data();
    void commandLine();
    void anotherStartHandsOverAPath();
    void aHandOverWaitsForTheOpenModalWindow();
    void aHandOverDuringTheExitQuestionIsNotLost();
    void anotherStartRestoresOnlyAMinimisedWindow_data();
    void anotherStartRestoresOnlyAMinimisedWindow();
    void projectOnTheCommandLineIsAnswered();
    void firstActivationShowsAboutThenOpensTheCommandLine();

private:
    // The window's stored settings, such as colours, lastpath and recent files, are read back from
    // this ini file in the fixture folder.
    QString ini() const { return m_folder->file(QStringLiteral("corvet.ini")); }
    std::unique_ptr<ProgramFolderFixture> m_folder;
    std::unique_ptr<ScriptedDialogs> m_answers;
    std::unique_ptr<QTemporaryDir> m_work;
};

void tst_frmMain::init()
{
    m_folder = std::make_unique<ProgramFolderFixture>();
    m_work = std::make_unique<QTemporaryDir>();
    ProgramFolder::setPath(m_folder->path());
    // The current folder is cleared so the start-up test can see that frmMain sets it to the
    // program folder itself.
    ProgramFolder::setCarpetaActual(QString());
    m_answers = std::make_unique<ScriptedDialogs>();
}

void tst_frmMain::cleanup()
{
    // Only the dialog script is dropped here; the folders stay until the next init() replaces
    // them.
    m_answers.reset();
}

void tst_frmMain::initialisationLeavesTheFirstDocumentReady()
{
    frmMain w(nullptr, {});
    Documentos &docs = w.documentos();
    // Documents are numbered from 1: slot 1 holds the first untitled document and slot 2 is still
    // free.
    QCOMPARE(docs.registro(1).title, QStringLiteral("Sin Titulo 1"));
    QVERIFY(docs.registro(1).untitled);
    QVERIFY(docs.registro(2).isFree());
    QCOMPARE(docs.txtCode(1)->GetText(), EsqueletoNuevoDocumento());
    QCOMPARE(docs.tabEdicion()->count(), 1);
    QCOMPARE(docs.tabEdicion()->tabText(0), QStringLiteral("Sin Titulo 1"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Velora! - Sin Titulo 1"));
    QCOMPARE(w.statusText(1), QStringLiteral("Ready"));
    QCOMPARE(w.statusText(2), QStringLiteral("Línea"));
    QCOMPARE(w.statusText(3), QStringLiteral("0"));
    QCOMPARE(w.statusText(4), QStringLiteral("Col"));
    QCOMPARE(ProgramFolder::CarpetaActual(), m_folder->path());
    QCOMPARE(docs.txtCode(1)->Language(), QStringLiteral("JavaScript"));
    QVERIFY(m_answers->asked.isEmpty());
}

void tst_frmMain::storedColoursAreAppliedOrWritten()
{
    const QString section = QStringLiteral("configuracion");
    QStringList shipped;
    // The shipped colours are kept as key=value lines before the section is removed, so the
    // comparison below covers values as well as keys.
    for (const QString &key : IniFile::keys(ini(), section))
        shipped << key + QLatin1Char('=') + IniFile::read(ini(), section, key);
    QVERIFY(IniFile::removeSection(ini(), section));
    {
        frmMain first(nullptr, {});
        // With no colours stored, the control's own are written, all thirteen: the very colours shipped.
        QStringList written;
        for (const QString &key : IniFile::keys(ini(), section))
            written << key + QLatin1Char('=') + IniFile::read(ini(), section, key);
        QCOMPARE(written.size(), 13);
        written.sort();
        shipped.sort();
        QCOMPARE(written, shipped);
    }
    IniFile::write(ini(), QStringLiteral("configuracion"), QStringLiteral("cadenas"), QStringLiteral("255"));
    frmMain second(nullptr, {});
    // The test relies on the "cadenas" key being read into colour slot 16 of the editor.
    QCOMPARE(second.documentos().txtCode(1)->GetColor(16), 255);
    // Controls made later are copies of control 1.
    second.documentos().AgregarDocumento(QStringLiteral("Sin Titulo"), true);
    QCOMPARE(second.documentos().txtCode(2)->GetColor(16), 255);
}

void tst_frmMain::closing_data()
{
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QList<int>>("answers");    // MsgAnswer values, in order
    QTest::addColumn<QString>("saveAs");        // file name chosen in the Save As dialog, "" = cancel
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<bool>("closes");

    const QString exit = QStringLiteral("Exit from Velora!");
    const QString save = QStringLiteral("Save changes at file : Sin Titulo 1");
    const int Yes = int(MsgAnswer::Yes), No = int(MsgAnswer::No), Cancel = int(MsgAnswer::Cancel);
    QTest::newRow("nothing changed") << false << QList<int>{} << QString() << QStringList{} << true;
    QTest::newRow("exit Cancel") << true << QList<int>{Cancel} << QString() << QStringList{exit} << false;
    // Answering No to the exit question keeps the program open, just as Cancel does.
    QTest::newRow("exit No") << true << QList<int>{No} << QString() << QStringList{exit} << false;
    // Declining to save still lets the close go ahead, and the document stays modified.
    QTest::newRow("exit Yes, save No") << true << QList<int>{Yes, No} << QString() << QStringList{exit, save} << true;
    QTest::newRow("exit Yes, save Cancel") << true << QList<int>{Yes, Cancel} << QString() << QStringList{exit, save}
                                           << false;
    // Saying Yes to saving an untitled document opens Save As, and cancelling there stops the
    // close.
    QTest::newRow("exit Yes, save Yes, Save As cancelled")
        << true << QList<int>{Yes, Yes} << QString() << QStringList{exit, save} << false;
    QTest::newRow("exit Yes, save Yes, saved") << true << QList<int>{Yes, Yes} << QStringLiteral("page.js")
                                               << QStringList{exit, save} << true;
}

void tst_frmMain::closing()
{
    QFETCH(bool, changed);
    QFETCH(QList<int>, answers);
    QFETCH(QString, saveAs);
    QFETCH(QStringList, questions);
    QFETCH(bool, closes);

    frmMain w(nullptr, {});
    CodeEditor *editor = w.documentos().txtCode(1);
    if (changed)
        editor->AddText(QStringLiteral("var a = 1;"));
    for (int a : answers)
        m_answers->answer(MsgAnswer(a));
    const QString target = saveAs.isEmpty() ? QString() : m_work->filePath(saveAs);
    m_answers->answerFile(target);

    QCOMPARE(w.ConsultarCierre(), closes);
    QCOMPARE(m_answers->texts(), questions);
    // Only message boxes carry an icon and a default answer, so the Save As record, which is of
    // another kind, is skipped.
    for (const auto &asked : m_answers->asked) {
        if (asked.kind == QLatin1String("message")) {
            QCOMPARE(asked.icon, MsgIcon::Question);
            QCOMPARE(asked.defaultAnswer, MsgAnswer::Cancel);
        }
    }
    // lastpath is written only when the close goes through, and it then holds the program folder.
    const QString lastpath = IniFile::read(ini(), QStringLiteral("paths"), QStringLiteral("lastpath"));
    QCOMPARE(lastpath, closes ? m_folder->path() : QString());
    if (!target.isEmpty()) {
        // The saved file holds the new-document skeleton followed by the typed text, encoded as
        // UTF-8.
        QCOMPARE(readAll(target), (EsqueletoNuevoDocumento() + QStringLiteral("var a = 1;")).toUtf8());
        QVERIFY(!editor->IsModified());
    } else if (changed) {
        QVERIFY(editor->IsModified());
    }
}

void tst_frmMain::failedSaveKeepsTheProgramRunning()
{
    const QString folder = m_work->filePath(QStringLiteral("gone"));
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/a.js");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("var a;\n");
    f.close();

    frmMain w(nullptr, {});
    QVERIFY(w.documentos().AbrirArchivo(path, true));
    w.documentos().txtCode(2)->AddText(QStringLiteral("changed"));
    // Removing the folder after the file is opened leaves the document pointing into a folder that
    // no longer exists.
    QDir(folder).removeRecursively();
    QFile blocker(folder); // a file where the folder was: the write cannot succeed, even as root
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    // Two Yes answers cover the exit question and the save question; the save error that follows
    // is given no scripted answer.
    m_answers->answer(MsgAnswer::Yes);
    m_answers->answer(MsgAnswer::Yes);
    QVERIFY(!w.ConsultarCierre());
    const QStringList texts = m_answers->texts();
    QCOMPARE(texts.size(), 3);
    QCOMPARE(texts.at(1), QStringLiteral("Save changes at file : a.js"));
    QVERIFY2(texts.at(2).startsWith(QStringLiteral("SaveFile : ")), qPrintable(texts.at(2)));
    QCOMPARE(m_answers->asked.at(2).icon, MsgIcon::Critical);
    // The failed save leaves the document modified and at its old path, and no favourite entry is
    // written.
    QVERIFY(w.documentos().txtCode(2)->IsModified());
    QCOMPARE(w.documentos().registro(2).path, path);
    QVERIFY(IniFile::read(ini(), QStringLiteral("favoritos"), QStringLiteral("fav1")).isEmpty());
}

void tst_frmMain::eachChangedDocumentIsSavedByItsOwnIndex()
{
    QStringList paths;
    for (const char *name : {"one.js", "two.js"}) {
        paths << m_work->filePath(QLatin1String(name));
        QFile f(paths.last());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("// start\n");
    }
    frmMain w(nullptr, {});
    Documentos &docs = w.documentos();
    QVERIFY(docs.AbrirArchivo(paths[0], true));
    QVERIFY(docs.AbrirArchivo(paths[1], true));
    docs.txtCode(2)->AddText(QStringLiteral("one"));
    docs.txtCode(3)->AddText(QStringLiteral("two"));
    docs.ActivarTab(2); // the active document is not the one being saved second

    // One Yes answers the exit question, and one answers each of the two changed documents.
    for (int i = 0; i < 3; ++i)
        m_answers->answer(MsgAnswer::Yes);
    QVERIFY(w.ConsultarCierre());
    QCOMPARE(m_answers->texts(), (QStringList{"Exit from Velora!", "Save changes at file : one.js",
                                              "Save changes at file : two.js"}));
    // Each file must get only its own editor's text, which would not hold if the saves took the
    // active document instead.
    QCOMPARE(readAll(paths[0]), QByteArray("// start\none"));
    QCOMPARE(readAll(paths[1]), QByteArray("// start\ntwo"));
}

void tst_frmMain::commandLine_data()
{
    QTest::addColumn<QString>("name");      // created in the work folder unless it starts with "!"
    QTest::addColumn<bool>("quoted");
    QTest::addColumn<QString>("openedTitle");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("upper-case JS opens") << QStringLiteral("PAGE.JS") << false << QStringLiteral("PAGE.JS") << QStringList{};
    QTest::newRow("html ignored") << QStringLiteral("page.html") << false << QString() << QStringList{};
    QTest::newRow("quoted ignored") << QStringLiteral("page.js") << true << QString() << QStringList{};
    QTest::newRow("missing file") << QStringLiteral("!none.js") << false << QString()
                                  << QStringList{"File not exists!"};
}

void tst_frmMain::commandLine()
{
    QFETCH(QString, name);
    QFETCH(bool, quoted);
    QFETCH(QString, openedTitle);
    QFETCH(QStringList, messages);
    const bool create = !name.startsWith(QLatin1Char('!'));
    QString path = m_work->filePath(create ? name : name.mid(1));
    if (create) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("function f() {}\n");
    }
    if (quoted)
        path = QLatin1Char('"') + path + QLatin1Char('"');

    frmMain w(nullptr, {});
    w.DesdeLineaComando(path);
    QCOMPARE(m_answers->texts(), messages);
    // Slot 2 takes the opened file's name as its title; an empty title means nothing was opened.
    QCOMPARE(w.documentos().registro(2).title, openedTitle);
    if (!openedTitle.isEmpty()) {
        QCOMPARE(w.documentos().txtCode(2)->GetText(), QStringLiteral("function f() {}\n"));
        // An opened file is recorded as the first recent file, arch1 in the archivos section, with
        // exactly the path given.
        QCOMPARE(IniFile::read(ini(), QStringLiteral("archivos"), QStringLiteral("arch1")), path);
        QVERIFY(w.windowTitle().endsWith(openedTitle));
    }
}

void tst_frmMain::anotherStartHandsOverAPath()
{
    const QString path = m_work->filePath(QStringLiteral("handed.js"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    frmMain w(nullptr, {});
    // With no modal window open, the handed path opens at once into the next free slot, with no
    // waiting.
    w.ActivarDesdeOtraInstancia(path);
    QCOMPARE(w.documentos().registro(2).title, QStringLiteral("handed.js"));
}

void tst_frmMain::aHandOverWaitsForTheOpenModalWindow()
{
    const QString path = m_work->filePath(QStringLiteral("handed.js"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    frmMain w(nullptr, {});
    QDialog modal(&w);
    bool openedUnderTheDialog = true;
    // The timer fires inside modal.exec()'s own event loop, which is the only way to act while the
    // dialog blocks; giving it modal as context ties the call to the dialog.
    QTimer::singleShot(0, &modal, [&] {
        w.ActivarDesdeOtraInstancia(path);
        openedUnderTheDialog = !w.documentos().registro(2).isFree();
        // Accepting is queued too, so the check above runs while the dialog is still open.
        QTimer::singleShot(0, &modal, &QDialog::accept);
    });
    modal.exec();
    QVERIFY(!openedUnderTheDialog);
    // The held path opens only after the dialog closes, so this polls instead of looking once, and
    // afterwards no hand-over may be left pending.
    QTRY_COMPARE(w.documentos().registro(2).title, QStringLiteral("handed.js"));
    QVERIFY(!w.entregasPendientes());
}

void tst_frmMain::aHandOverDuringTheExitQuestionIsNotLost()
{
    const QString path = m_work->filePath(QStringLiteral("handed.js"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    frmMain w(nullptr, {});
    w.documentos().txtCode(1)->AddText(QStringLiteral("var a = 1;"));
    m_answers->answer(MsgAnswer::Yes);   // exit
    m_answers->answer(MsgAnswer::No);    // do not save "Sin Titulo 1"
    bool openedUnderTheQuestion = true;
    // The hook runs while the exit question is shown, so the hand-over lands in the middle of the
    // close.
    m_answers->whileAsking = [&](const ScriptedDialogs::Asked &asked) {
        if (asked.text != QLatin1String("Exit from Velora!"))
            return;
        w.ActivarDesdeOtraInstancia(path);
        openedUnderTheQuestion = !w.documentos().registro(2).isFree();
    };

    // The closing stops short of its end (nothing written, the lock kept) and the file opens instead.
    QVERIFY(!w.ConsultarCierre());
    QVERIFY(!openedUnderTheQuestion);
    QVERIFY(IniFile::read(ini(), QStringLiteral("paths"), QStringLiteral("lastpath")).isEmpty());
    QTRY_COMPARE(w.documentos().registro(2).title, QStringLiteral("handed.js"));
    // The handed file also becomes the active document.
    QCOMPARE(w.documentos().indiceActivo(), 2);
}

void tst_frmMain::anotherStartRestoresOnlyAMinimisedWindow_data()
{
    QTest::addColumn<int>("before");   // Qt::WindowStates
    QTest::addColumn<int>("after");
    // Minimising from maximised keeps the Maximized flag, so restoring returns to maximised size,
    // not normal size.
    QTest::newRow("minimised from maximised") << int(Qt::WindowMinimized | Qt::WindowMaximized)
                                              << int(Qt::WindowMaximized);
    QTest::newRow("minimised from normal") << int(Qt::WindowMinimized) << int(Qt::WindowNoState);
    QTest::newRow("maximised") << int(Qt::WindowMaximized) << int(Qt::WindowMaximized);
    QTest::newRow("normal") << int(Qt::WindowNoState) << int(Qt::WindowNoState);
}

void tst_frmMain::anotherStartRestoresOnlyAMinimisedWindow()
{
    QFETCH(int, before);
    QFETCH(int, after);
    frmMain w(nullptr, {});
    w.setWindowState(Qt::WindowStates(before));
    // An empty path gives nothing to open, so only the window's own restore is tested.
    w.ActivarDesdeOtraInstancia(QString());
    // WindowActive is masked out so that only the size states are compared.
    QCOMPARE(int(w.windowState() & ~Qt::WindowActive), after);
}

void tst_frmMain::projectOnTheCommandLineIsAnswered()
{
    const QString page = m_work->filePath(QStringLiteral("page.js"));
    QFile js(page);
    QVERIFY(js.open(QIODevice::WriteOnly));
    js.close();
    const QString path = m_work->filePath(QStringLiteral("site.JSM"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The project file uses CRLF line ends and lists one file; the mixed-case .JSM ending still
    // classifies as a project.
    f.write("[proyecto]\r\nnum=1\r\nfile1=" + QFile::encodeName(page) + "\r\n");
    f.close();
    frmMain w(nullptr, {});
    QSignalSpy requested(&w.documentos(), &Documentos::projectRequested);
    w.DesdeLineaComando(path);
    // The project is requested once through a signal that carries its path, the page it lists is
    // opened into slot 2, and no message is shown.
    QCOMPARE(requested.count(), 1);
    QCOMPARE(requested.first().first().toString(), path);
    QCOMPARE(w.documentos().registro(2).path, page);
    QCOMPARE(m_answers->texts(), QStringList());
}

void tst_frmMain::firstActivationShowsAboutThenOpensTheCommandLine()
{
    const QString path = m_work->filePath(QStringLiteral("start.js"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    // Turning the start-up tips off leaves the About box as the only modal window before the
    // command line is handled.
    QSettings(QStringLiteral("velora"), QStringLiteral("velora"))
        .setValue(QStringLiteral("Opciones/Mostrar sugerencias al iniciar"), QStringLiteral("0"));

    LaunchOptions options;
    options.commandLine = path;
    frmMain w(nullptr, options);
    QString caption, version;
    bool openedBeforeClosing = true;
    // The About box runs its own event loop, so a 20 ms polling timer finds it, records what it
    // showed and whether the start file was already open, and then closes it.
    QTimer closer;
    connect(&closer, &QTimer::timeout, this, [&] {
        auto *about = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!about || about->objectName() != QLatin1String("frmAcerca"))
            return;
        caption = about->windowTitle();
        version = about->findChild<QLabel *>(QStringLiteral("lblVersion"))->text();
        openedBeforeClosing = !w.documentos().registro(2).isFree();
        about->accept();
    });
    closer.start(20);
    QSignalSpy done(&w, &frmMain::firstActivationDone);
    w.show();
    // firstActivationDone must arrive within ten seconds of show(), after the About box has closed
    // and the command-line file has opened.
    QVERIFY(done.wait(10000));
    QCOMPARE(caption, QStringLiteral("About ..."));
    QCOMPARE(version, QStringLiteral("Velora! Version 1.0.0"));
    QVERIFY(!openedBeforeClosing);
    QCOMPARE(w.documentos().registro(2).title, QStringLiteral("start.js"));
    QVERIFY(!w.primeraActivacionPendiente());
}

// The full QApplication set up by QTEST_MAIN is needed for the windows and dialogs built here.
QTEST_MAIN(tst_frmMain)
#include "tst_frmmain.moc"
