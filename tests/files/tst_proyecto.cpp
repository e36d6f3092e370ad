/*
 * Drives Proyecto entirely through the main window, by clicking menu entries by key, calling the
 * command-line and hand-over entry points, and answering dialogs with ScriptedDialogs. Each test
 * gets a fresh work folder holding a.js, b.html and other/a.js, and a fresh MainWindowFixture;
 * abrir is called on the fixture before the window is used. Project files are INI text with a
 * [proyecto] section, a num count and 1-based fileN keys holding absolute paths, and the helpers
 * write them from a list of entries relative to the work folder. The recently used projects are
 * read back as proy1 to proy5 in the fixture's INI file. Tests check the dialog texts, which
 * documents are open, the project's file and list, and the bytes on disk.
 */
#include "documents/documentos.h"
#include "editor/codeeditor.h"
#include "files/archivoproyecto.h"
#include "files/proyecto.h"
#include "shell/frmmain.h"
#include "support/cmenus.h"
#include "support/inifile.h"

#include "../shell/mainwindowfixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Projects driven through the main window's menus and the other roads that open them.
class tst_Proyecto : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void roadsThatOpenAProject_data();
    void roadsThatOpenAProject();
    void refusalsOpenNothingAndKeepTheProject_data();
    void refusalsOpenNothingAndKeepTheProject();
    void openCommandAsksForAProjectFile();
    void openCommandRefusesAFileThatIsNoProject();
    void noEntriesIsAnEmptyProject();
    void aDeepProjectReopensFromItsRecentItem();
    void aProjectThatListsAProjectDoesNotLoop();
    void addFileTwiceThenSaveUnderANewName();
    void saveWritesChangedDocumentsFirst();
    void aFailedSaveStopsBeforeTheProjectFile_data();
    void aFailedSaveStopsBeforeTheProjectFile();
    void anUnwritableProjectFileIsReported();
    void removeFile_data();
    void removeFile();
    void savingAfterRemovingLeavesTheOldKeys();
    void closeSavesClosesAndEmpties();
    void closeWithoutAProjectDoesNothing();

private:
    // Makes any missing parent folders, then writes the file over whatever was there; the default
    // content is a one-line script with CRLF endings.
    QString touch(const QString &relative, const QByteArray &text = "x = 1;\r\n");
    // A project file in the work folder; "%D" in text stands for the folder.
    QString jsm(const QString &name, const QByteArray &text);
    // Writes num as the number of entries, then file1, file2 and so on, each as "%D/" plus the
    // entry; jsm then turns "%D" into the absolute work folder. For {"a.js"} the result is
    // "[proyecto]\r\nnum=1\r\nfile1=<work>/a.js\r\n".
    QString jsm(const QString &name, const QStringList &relativeEntries);
    QString at(const QString &relative) const { return m_work->filePath(relative); }
    // Menu entries are reached by key: numero maps the key to the number that Click expects.
    void click(const char *key) { w().menus().Click(w().menus().numero(QLatin1String(key))); }
    // Paths of the open documents that have a file, in document order.
    QStringList abiertos() const;
    // Index of the open document whose path is that file in the work folder, as used by ActivarTab
    // and txtCode.
    int documento(const QString &relative) const;
    void modificar(const QString &relative, const QString &text);
    // Only five recent slots are read, and empty slots are skipped, so the result is packed with
    // no gaps.
    QStringList recientes() const;

    frmMain &w() const { return *m_f->main; }
    Proyecto &proyecto() const { return *w().findChild<Proyecto *>(); }
    ScriptedDialogs &answers() const { return m_f->answers; }

    std::unique_ptr<QTemporaryDir> m_work;
    std::unique_ptr<MainWindowFixture> m_f;
};

void tst_Proyecto::init()
{
    m_work = std::make_unique<QTemporaryDir>();
    touch(QStringLiteral("a.js"));
    touch(QStringLiteral("b.html"), "<p>b</p>\r\n");
    touch(QStringLiteral("other/a.js"));
    // Files exist before the window is built, so anything it opens at start can already find them.
    m_f = std::make_unique<MainWindowFixture>(false);
}

void tst_Proyecto::cleanup()
{
    // Torn down in the reverse order of init: the window goes first, and then the folder it was
    // working in.
    m_f.reset();
    m_work.reset();
}

QString tst_Proyecto::touch(const QString &relative, const QByteArray &text)
{
    const QString path = at(relative);
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(text);
    return path;
}

QString tst_Proyecto::jsm(const QString &name, const QByteArray &text)
{
    // The folder is encoded the way the file system expects, so the entries resolve to the same
    // absolute paths that at() returns.
    return touch(name, QByteArray(text).replace("%D", QFile::encodeName(m_work->path())));
}

QString tst_Proyecto::jsm(const QString &name, const QStringList &relativeEntries)
{
    QByteArray text = "[proyecto]\r\nnum=" + QByteArray::number(relativeEntries.size()) + "\r\n";
    for (qsizetype i = 0; i < relativeEntries.size(); ++i)
        text += "file" + QByteArray::number(i + 1) + "=%D/" + relativeEntries.at(i).toUtf8() + "\r\n";
    return jsm(name, text);
}

QStringList tst_Proyecto::abiertos() const
{
    QStringList paths;
    // Document slots are 1-based and run up to kMax inclusive; free slots and documents with no
    // path, such as the new untitled one, are left out.
    for (int n = 1; n <= DocumentSet::kMax; ++n)
        if (!w().documentos().registro(n).isFree() && !w().documentos().registro(n).path.isEmpty())
            paths << w().documentos().registro(n).path;
    return paths;
}

int tst_Proyecto::documento(const QString &relative) const
{
    return w().documentos().registros().findPath(at(relative));
}

void tst_Proyecto::modificar(const QString &relative, const QString &text)
{
    w().documentos().txtCode(documento(relative))->SetText(text);
}

QStringList tst_Proyecto::recientes() const
{
    QStringList paths;
    for (int n = 1; n <= 5; ++n)
        if (const QString p = IniFile::read(m_f->ini(), QStringLiteral("proyectos"), QStringLiteral("proy") + QString::number(n));
            !p.isEmpty())
            paths << p;
    return paths;
}

void tst_Proyecto::roadsThatOpenAProject_data()
{
    QTest::addColumn<QString>("road");
    QTest::addColumn<bool>("becomesRecent");
    QTest::newRow("Open project") << "menu" << true;
    QTest::newRow("File Open on a .jsm") << "file" << false;
    QTest::newRow("command line") << "command line" << false;
    QTest::newRow("another start") << "hand-over" << false;
    QTest::newRow("recent item 2") << "recent" << false;
}

void tst_Proyecto::roadsThatOpenAProject()
{
    QFETCH(QString, road);
    QFETCH(bool, becomesRecent);
    const QString path = jsm(QStringLiteral("site.jsm"), QStringList{"b.html", "a.js"});
    const QString other = jsm(QStringLiteral("older.jsm"), QStringList{});
    IniFile::writeValues(m_f->ini(), QStringLiteral("proyectos"),
                         {{"proy1", other}, {"proy2", path}, {"cantidad", "2"}});
    m_f->abrir();

    if (road == QLatin1String("menu")) {
        answers().answerFile(path);
        click("mnuArchivo_AbrirProyecto");
    } else if (road == QLatin1String("file")) {
        answers().answerFile(path);
        click("mnuArchivo_Abrir");
    } else if (road == QLatin1String("command line")) {
        w().DesdeLineaComando(path);
    } else if (road == QLatin1String("hand-over")) {
        w().ActivarDesdeOtraInstancia(path);
    } else {
        // The item is checked to show site.jsm before it is clicked, so that a wrong item cannot
        // pass unnoticed.
        QCOMPARE(w().menus().caption(QStringLiteral("mnuArchivo_Proyectos_Recientes_Opc(2)")), path);
        click("mnuArchivo_Proyectos_Recientes_Opc(2)");
    }

    QCOMPARE(answers().texts(), QStringList());
    // Documents open in the order of the entries, b.html before a.js, not in alphabetical order.
    QCOMPARE(abiertos(), QStringList({at("b.html"), at("a.js")}));
    QCOMPARE(proyecto().archivo(), path);
    QCOMPARE(proyecto().lista(), QStringList({at("b.html"), at("a.js")}));
    // Only the Open project command moves the project to the top of the recent list; every other
    // road leaves older.jsm first.
    QCOMPARE(recientes(), becomesRecent ? QStringList({path, other}) : QStringList({other, path}));
    QCOMPARE(w().menus().caption(QStringLiteral("mnuArchivo_Proyectos_Recientes_Opc(1)")),
             becomesRecent ? path : other);
}

void tst_Proyecto::refusalsOpenNothingAndKeepTheProject_data()
{
    QTest::addColumn<QString>("name");
    // An empty text is written as an empty file, except for "gone.jsm", which is never created,
    // and "folder.jsm", which becomes a folder.
    QTest::addColumn<QByteArray>("text");       // "" with name "gone.jsm": no file at all
    QTest::addColumn<QString>("message");       // "%P" the project file, "%D" the work folder
    const QString notValid = QStringLiteral("The file it's not a valid project file.");
    QTest::newRow("third entry missing")
        << "p.jsm" << QByteArray("[proyecto]\nnum=3\nfile1=%D/a.js\nfile2=%D/b.html\nfile3=%D/gone.js\n")
        << "I can't find : %D/gone.js";
    QTest::newRow("empty entry") << "p.jsm" << QByteArray("[proyecto]\nnum=2\nfile1=%D/a.js\nfile2=\n")
                                 << "Error on project file : %P";
    // A count larger than the number of keys is an error in the file, while a count that is not a
    // number, or is negative, makes the file not a project at all.
    QTest::newRow("count past the entries") << "p.jsm" << QByteArray("[proyecto]\nnum=99999999\nfile1=%D/a.js\n")
                                            << "Error on project file : %P";
    QTest::newRow("count abc") << "p.jsm" << QByteArray("[proyecto]\nnum=abc\nfile1=%D/a.js\n") << notValid;
    QTest::newRow("count -1") << "p.jsm" << QByteArray("[proyecto]\nnum=-1\nfile1=%D/a.js\n") << notValid;
    QTest::newRow("no section") << "p.jsm" << QByteArray("[other]\nnum=1\nfile1=%D/a.js\n") << notValid;
    QTest::newRow("empty file") << "p.jsm" << QByteArray() << notValid;
    // The length is given explicitly because the text contains zero bytes, and without it the
    // array would stop at the first of them.
    QTest::newRow("binary") << "p.jsm" << QByteArray("\x00\x01\x02\xff\xfe\r\n[\x00]\r\n\x80\x81", 14) << notValid;
    QTest::newRow("no such file") << "gone.jsm" << QByteArray() << "File : %P there is not exists on path.";
    QTest::newRow("a folder") << "folder.jsm" << QByteArray() << "File : %P there is not exists on path.";
    QTest::newRow("unreadable") << "locked.jsm" << QByteArray("[proyecto]\nnum=1\nfile1=%D/a.js\n")
                                << "mnuArchivo_AbrirProyecto_Click : 5 Permission denied";
}

void tst_Proyecto::refusalsOpenNothingAndKeepTheProject()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, text);
    QFETCH(QString, message);
    const QString before = jsm(QStringLiteral("before.jsm"), QStringList{"b.html"});
    QString path = at(name);
    if (name == QLatin1String("folder.jsm"))
        QDir(m_work->path()).mkdir(name);
    else if (name != QLatin1String("gone.jsm"))
        path = jsm(name, text);
    // The bytes are kept so the test can show, at the end, that a refused open never rewrites the
    // file.
    const QByteArray bytes = readAll(path);
    if (name == QLatin1String("locked.jsm")) {
        // Write-only, so that the open fails on reading; if the file can still be read, the test
        // has nothing to show and is skipped.
        QFile::setPermissions(path, QFile::WriteOwner);
        if (QFileInfo(path).isReadable())
            QSKIP("running with rights that read anything");
    }
    m_f->abrir();
    // A project with b.html is opened first, so that the refusal can be shown to keep it open and
    // unchanged.
    w().DesdeLineaComando(before);
    QCOMPARE(abiertos(), QStringList{at("b.html")});

    w().DesdeLineaComando(path);
    // The placeholders in the expected message are filled in only now, once the real paths are
    // known.
    message.replace(QLatin1String("%P"), path).replace(QLatin1String("%D"), m_work->path());
    QCOMPARE(answers().texts(), QStringList{message});
    QCOMPARE(answers().asked.last().icon, MsgIcon::Critical);
    QCOMPARE(abiertos(), QStringList{at("b.html")});
    QCOMPARE(proyecto().archivo(), before);
    QCOMPARE(proyecto().lista(), QStringList{at("b.html")});
    if (name == QLatin1String("locked.jsm"))
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    QCOMPARE(readAll(path), bytes);
}

void tst_Proyecto::openCommandAsksForAProjectFile()
{
    m_f->abrir();
    // The current folder is set so that the dialog's starting folder can be checked against it.
    ProgramFolder::setCarpetaActual(m_work->path());
    click("mnuArchivo_AbrirProyecto");
    QCOMPARE(answers().asked.size(), 1);
    const ScriptedDialogs::Asked &asked = answers().asked.first();
    QCOMPARE(asked.kind, QStringLiteral("open"));
    QCOMPARE(asked.text, QStringLiteral("Open Velora! project ..."));
    // The filter is a single string: pairs of a caption and a pattern, separated by '|'.
    QCOMPARE(asked.file.filter, QStringLiteral("Velora project files! (*.jsm)|*.jsm|All files (*.*)|*.*"));
    QCOMPARE(asked.file.filterIndex, 1);
    QCOMPARE(asked.file.defaultSuffix, QStringLiteral("jsm"));
    QCOMPARE(asked.file.initialFolder, m_work->path());
    QVERIFY(asked.file.mustExist);
    // Cancelled: nothing else happens.
    QCOMPARE(proyecto().archivo(), QString());
    QCOMPARE(recientes(), QStringList());
}

void tst_Proyecto::openCommandRefusesAFileThatIsNoProject()
{
    const QString path = jsm(QStringLiteral("notes.jsm"), QByteArray("[notes]\nnum=1\n"));
    m_f->abrir();
    answers().answerFile(path);
    click("mnuArchivo_AbrirProyecto");
    QCOMPARE(answers().texts(), QStringList{"The file it's not a valid project file."});
    QCOMPARE(proyecto().archivo(), QString());
    QCOMPARE(recientes(), QStringList());
}

void tst_Proyecto::noEntriesIsAnEmptyProject()
{
    const QString path = jsm(QStringLiteral("empty.jsm"), QStringList{});
    m_f->abrir();
    answers().answerFile(path);
    click("mnuArchivo_AbrirProyecto");
    QCOMPARE(answers().texts(), QStringList());
    QCOMPARE(proyecto().archivo(), path);
    QCOMPARE(proyecto().lista(), QStringList());
    QCOMPARE(abiertos(), QStringList());
    QCOMPARE(recientes(), QStringList{path});
}

void tst_Proyecto::aDeepProjectReopensFromItsRecentItem()
{
    // Two folder levels of 120 characters each, so that the full path to the project is longer
    // than 254 characters.
    const QString deep = QString(120, QLatin1Char('d')) + QLatin1Char('/') + QString(120, QLatin1Char('e'));
    const QString path = jsm(deep + QStringLiteral("/site.jsm"), QStringList{"a.js"});
    QVERIFY(path.size() > 254);
    m_f->abrir();
    answers().answerFile(path);
    click("mnuArchivo_AbrirProyecto");
    click("mnuProyecto_Cerrar");
    QCOMPARE(abiertos(), QStringList());

    // The recent item's tag holds the full path, and clicking the item reopens the project from
    // that tag.
    QCOMPARE(w().menus().tag(QStringLiteral("mnuArchivo_Proyectos_Recientes_Opc(1)")), path);
    click("mnuArchivo_Proyectos_Recientes_Opc(1)");
    QCOMPARE(answers().texts(), QStringList());
    QCOMPARE(proyecto().archivo(), path);
    QCOMPARE(abiertos(), QStringList{at("a.js")});
}

void tst_Proyecto::aProjectThatListsAProjectDoesNotLoop()
{
    const QString path = jsm(QStringLiteral("self.jsm"), QStringList{"a.js", "self.jsm"});
    m_f->abrir();
    w().DesdeLineaComando(path);
    // The project's own file is refused with a message, while the ordinary entry before it still
    // opens and the project stays loaded.
    QCOMPARE(answers().texts(), QStringList{"A project can't open another project : " + path});
    QCOMPARE(abiertos(), QStringList{at("a.js")});
    QCOMPARE(proyecto().archivo(), path);
}

void tst_Proyecto::addFileTwiceThenSaveUnderANewName()
{
    m_f->abrir();
    ProgramFolder::setCarpetaActual(m_work->path());
    answers().answerFile(at("a.js"));
    click("mnuProyecto_AgregarArchivo");
    answers().answerFile(at("a.js"));
    click("mnuProyecto_AgregarArchivo");
    // The second open is refused as a document, but the file was chosen: it is listed again.
    QCOMPARE(answers().texts(), QStringList{"File : a.js already open."});
    // With no project file, entries build up in a list that has no name; the project gets a file
    // only when it is saved.
    QCOMPARE(proyecto().lista(), QStringList({at("a.js"), at("a.js")}));
    QCOMPARE(proyecto().archivo(), QString());
    answers().clear();

    const QString path = at("new.jsm");
    answers().answerFile(path);
    click("mnuProyecto_Guardar");
    QCOMPARE(answers().asked.size(), 1);
    const ScriptedDialogs::Asked &asked = answers().asked.first();
    QCOMPARE(asked.kind, QStringLiteral("save"));
    QCOMPARE(asked.text, QStringLiteral("Save project ..."));
    QCOMPARE(asked.file.filter, QStringLiteral("Velora! project files (*.jsm)|*.jsm|All files (*.*)|*.*"));
    QCOMPARE(asked.file.defaultSuffix, QStringLiteral("jsm"));
    QCOMPARE(asked.file.initialFolder, m_work->path());
    // Saving an unnamed project asks for a name and asks before overwriting; after that the chosen
    // path becomes the project's file.
    QVERIFY(asked.file.confirmOverwrite);
    QCOMPARE(proyecto().archivo(), path);
    const QByteArray a = QFile::encodeName(at("a.js"));
    // The written file uses CRLF line ends and absolute paths, and keeps the duplicate entry as
    // file2.
    QCOMPARE(readAll(path), "[proyecto]\r\nnum=2\r\nfile1=" + a + "\r\nfile2=" + a + "\r\n");
}

void tst_Proyecto::saveWritesChangedDocumentsFirst()
{
    const QString path = jsm(QStringLiteral("p.jsm"), QStringList{"a.js", "b.html"});
    m_f->abrir();
    w().DesdeLineaComando(path);
    // Only b.html is changed; a.js is left as it was, so that saving must not rewrite it.
    modificar(QStringLiteral("b.html"), QStringLiteral("<p>changed</p>"));
    const QByteArray a = readAll(at("a.js"));
    click("mnuProyecto_Guardar");
    QCOMPARE(answers().texts(), QStringList());
    QCOMPARE(readAll(at("b.html")), QByteArray("<p>changed</p>"));
    QCOMPARE(readAll(at("a.js")), a);
    // Saving a document clears its modified flag, and the documents stay open afterwards.
    QVERIFY(!w().documentos().txtCode(documento(QStringLiteral("b.html")))->IsModified());
    QCOMPARE(abiertos(), QStringList({at("a.js"), at("b.html")}));
    QCOMPARE(proyecto().archivo(), path);
}

void tst_Proyecto::aFailedSaveStopsBeforeTheProjectFile_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("save") << "mnuProyecto_Guardar";
    QTest::newRow("close") << "mnuProyecto_Cerrar";
}

void tst_Proyecto::aFailedSaveStopsBeforeTheProjectFile()
{
    QFETCH(QString, command);
    const QString path = jsm(QStringLiteral("p.jsm"), QByteArray("[proyecto]\nnum=2\nfile1=%D/a.js\nfile2=%D/b.html\n"));
    const QByteArray bytes = readAll(path);
    m_f->abrir();
    w().DesdeLineaComando(path);
    modificar(QStringLiteral("b.html"), QStringLiteral("<p>changed</p>"));
    // Read-only, so that writing the changed b.html fails, and that happens before the project
    // file is written.
    QFile::setPermissions(at("b.html"), QFile::ReadOwner);
    answers().clear();
    click(qPrintable(command));
    // The read-only notice comes first, then the failure to update b.html; no project-file error
    // follows because the project file is never reached.
    QCOMPARE(answers().texts(), QStringList({"The file is marked readonly.", "An error at try to update file : " + at("b.html")}));
    // The project file keeps its original LF bytes, which shows it was not rewritten.
    QCOMPARE(readAll(path), bytes);
    QCOMPARE(proyecto().archivo(), path);
    QCOMPARE(proyecto().lista(), QStringList({at("a.js"), at("b.html")}));
    // Close got as far as the first entry, which had nothing to save.
    QCOMPARE(abiertos(), command == QLatin1String("mnuProyecto_Cerrar") ? QStringList{at("b.html")}
                                                                         : QStringList({at("a.js"), at("b.html")}));
    // Write rights come back so that the folder can be cleaned up.
    QFile::setPermissions(at("b.html"), QFile::ReadOwner | QFile::WriteOwner);
}

void tst_Proyecto::anUnwritableProjectFileIsReported()
{
    QDir(m_work->path()).mkdir(QStringLiteral("locked"));
    // Read and search but no write, so a project file cannot be created inside it; if it can still
    // be written, the test is skipped.
    QFile::setPermissions(at("locked"), QFile::ReadOwner | QFile::ExeOwner);
    if (QFileInfo(at("locked")).isWritable())
        QSKIP("running with rights that write anywhere");
    m_f->abrir();
    answers().answerFile(at("locked/p.jsm"));
    click("mnuProyecto_Guardar");
    const QStringList texts = answers().texts();
    QCOMPARE(texts.size(), 1);
    // The message starts with the command's name followed by two spaces and a colon; the system's
    // reason after that is not checked.
    QVERIFY2(texts.first().startsWith(QStringLiteral("mnuProyecto_Guardar_Click  : ")), qPrintable(texts.first()));
    QCOMPARE(answers().asked.last().icon, MsgIcon::Critical);
    QVERIFY(!QFileInfo::exists(at("locked/p.jsm")));
    QFile::setPermissions(at("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void tst_Proyecto::removeFile_data()
{
    QTest::addColumn<QStringList>("entries");
    // An empty name stands for the new document, which the test reaches as tab 1.
    QTest::addColumn<QString>("active");        // "" the new document
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("left");
    // With no entries, a.js is opened directly, so there is an active file but the project list is
    // empty.
    QTest::newRow("no entries") << QStringList{} << "a.js" << "There is not files to quit." << QStringList{};
    QTest::newRow("the new document is no entry")
        << QStringList{"a.js"} << "" << "File to remove it's not a project file." << QStringList{"a.js"};
    QTest::newRow("every entry of that name, other folders too")
        << QStringList{"a.js", "b.html", "other/a.js", "a.js"} << "a.js" << "" << QStringList{"b.html"};
}

void tst_Proyecto::removeFile()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, active);
    QFETCH(QString, message);
    QFETCH(QStringList, left);
    m_f->abrir();
    for (const QString &entry : entries) {
        answers().answerFile(at(entry));
        click("mnuProyecto_AgregarArchivo");
    }
    if (entries.isEmpty())
        w().documentos().AbrirArchivo(at(active), true);
    w().documentos().ActivarTab(active.isEmpty() ? 1 : documento(active));
    answers().clear();
    const QStringList openBefore = abiertos();

    click("mnuProyecto_quitar");
    QCOMPARE(answers().texts(), message.isEmpty() ? QStringList() : QStringList{message});
    for (QString &entry : left)
        entry = at(entry);
    QCOMPARE(proyecto().lista(), left);
    QStringList openAfter = openBefore;
    // A successful removal also closes the active document; a refusal leaves the open documents as
    // they were.
    if (message.isEmpty())
        openAfter.removeAll(at(active));
    QCOMPARE(abiertos(), openAfter);
}

void tst_Proyecto::savingAfterRemovingLeavesTheOldKeys()
{
    const QString path = jsm(QStringLiteral("p.jsm"), QStringList{"b.html", "a.js"});
    m_f->abrir();
    w().DesdeLineaComando(path);
    w().documentos().ActivarTab(documento(QStringLiteral("a.js")));
    click("mnuProyecto_quitar");
    click("mnuProyecto_Guardar");
    QCOMPARE(answers().texts(), QStringList());
    // After the removal, saving writes num=1 and a new file1, but the file2 key from the old file
    // is still there.
    QCOMPARE(IniFile::read(path, QStringLiteral("proyecto"), QStringLiteral("num")), QStringLiteral("1"));
    QCOMPARE(IniFile::read(path, QStringLiteral("proyecto"), QStringLiteral("file1")), at("b.html"));
    QCOMPARE(IniFile::read(path, QStringLiteral("proyecto"), QStringLiteral("file2")), at("a.js"));

    click("mnuProyecto_Cerrar");
    QCOMPARE(abiertos(), QStringList());
    w().DesdeLineaComando(path);
    // On reopening, only num entries are read, so the leftover file2 opens nothing.
    QCOMPARE(abiertos(), QStringList{at("b.html")});
    QCOMPARE(proyecto().lista(), QStringList{at("b.html")});
}

void tst_Proyecto::closeSavesClosesAndEmpties()
{
    const QString path = jsm(QStringLiteral("p.jsm"), QStringList{"a.js", "b.html"});
    touch(QStringLiteral("c.css"), "p {}\r\n");
    m_f->abrir();
    w().DesdeLineaComando(path);
    // c.css is opened outside the project, and closing the project must leave it open.
    w().documentos().AbrirArchivo(at("c.css"), true);
    modificar(QStringLiteral("a.js"), QStringLiteral("y = 2;"));
    answers().answerFile(at("other/a.js"));
    // other/a.js is not opened as a document, but it is still added to the project list.
    click("mnuProyecto_AgregarArchivo");   // refused as a document: a.js is open
    answers().clear();

    click("mnuProyecto_Cerrar");
    QCOMPARE(answers().texts(), QStringList());
    QCOMPARE(readAll(at("a.js")), QByteArray("y = 2;"));
    QCOMPARE(abiertos(), QStringList{at("c.css")});
    // Closing first saves the changed a.js, then closes the project's documents, writes all three
    // entries and empties the project.
    QCOMPARE(ArchivoProyecto::Leer(path).entradas, QStringList({at("a.js"), at("b.html"), at("other/a.js")}));
    QCOMPARE(proyecto().archivo(), QString());
    QCOMPARE(proyecto().lista(), QStringList());
}

void tst_Proyecto::closeWithoutAProjectDoesNothing()
{
    m_f->abrir();
    answers().answerFile(at("a.js"));
    click("mnuProyecto_AgregarArchivo");
    answers().clear();
    // There is no project file, so closing asks nothing, closes nothing and keeps the unnamed
    // list.
    click("mnuProyecto_Cerrar");
    QCOMPARE(answers().asked.size(), 0);
    QCOMPARE(abiertos(), QStringList{at("a.js")});
    QCOMPARE(proyecto().lista(), QStringList{at("a.js")});
}

QTEST_MAIN(tst_Proyecto)
#include "tst_proyecto.moc"
