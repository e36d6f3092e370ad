/*
 * Drives the document set through a real main window, as the menu commands would. It covers
 * opening by kind and name, saving, Save As, closing one or all documents, the limit of kMax
 * documents, the window caption, and how bad document numbers and failed writes are handled.
 * Documents are numbered records, with number 1 always present, and tabs, explorer nodes such as
 * "file-2#func-1" and the ini file in the program folder are checked alongside the records. Dialog
 * answers are scripted and queued before each call, and the texts shown are compared. Warnings of
 * the documents logging category can be captured by a temporary message handler.
 */
#include "documents/documentos.h"
#include "editor/codeeditor.h"
#include "jsfunctions/jsexplorer.h"
#include "shell/frmmain.h"
#include "support/inifile.h"
#include "support/programfolder.h"
#include "support/scripteddialogs.h"
#include "support/testsupport.h"

#include <QDir>
#include <QLoggingCategory>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>

namespace {
// Warnings captured while a DocumentWarnings object is alive; the list is cleared on install and
// again by the tests as they check it.
QStringList g_warnings;
QtMessageHandler g_previousHandler = nullptr;

// Keeps messages of the documents category and passes every other message on to the handler that
// was installed before.
void captureDocumentWarnings(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (context.category && QByteArrayView(context.category) == "velora.documents")
        g_warnings << text;
    else
        g_previousHandler(type, context, text);
}

// Installs the capturing handler for its lifetime and puts the earlier one back when destroyed.
struct DocumentWarnings {
    DocumentWarnings() { g_warnings.clear(); g_previousHandler = qInstallMessageHandler(captureDocumentWarnings); }
    ~DocumentWarnings() { qInstallMessageHandler(g_previousHandler); }
};
} // namespace

// The document set driven through the main window, as the commands drive it.
class tst_Documentos : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void fiftyDocumentsAtMost();
    void openingRules_data();
    void openingRules();
    void sameNameFromAnotherFolderIsRefusedButRemembered();
    void fileNamedLikeANewDocumentOpensNormally();
    void savingAnUnchangedFileWritesNothing();
    void saveAsLowerCasesTheTitleOnly();
    void saveAsToATitleAlreadyOpenIsRefused();
    void readOnlyFileIsRefused();
    void closingTheFirstDocumentResetsIt();
    void closingAnotherDocumentRemovesItsTab();
    void freedTabKeysAreReused();
    void closeAll_data();
    void closeAll();
    void closingTheFirstDocumentNeverDuplicatesATitle();
    void closeAllEndsWhateverTheTitles();
    void numbersOutsideTheSetAreRefused_data();
    void numbersOutsideTheSetAreRefused();
    void saveAllStopsAtACancelledDialog();
    void captionShortensLongFolders_data();
    void captionShortensLongFolders();
    void unknownTabStopsTheCommand();
    void fullDiskKeepsTheFileAndTheChanges_data();
    void fullDiskKeepsTheFileAndTheChanges();

private:
    QString write(const QString &relative, const QByteArray &bytes);
    Documentos &docs() { return m_main->documentos(); }
    // The ini file in the fixture folder, from which recent files (section archivos) and
    // favourites (section favoritos) are read back.
    QString ini() const { return m_folder->file(QStringLiteral("corvet.ini")); }
    std::unique_ptr<ProgramFolderFixture> m_folder;
    std::unique_ptr<QTemporaryDir> m_work;
    std::unique_ptr<ScriptedDialogs> m_answers;
    std::unique_ptr<frmMain> m_main;
};

void tst_Documentos::init()
{
    m_folder = std::make_unique<ProgramFolderFixture>();
    m_work = std::make_unique<QTemporaryDir>();
    ProgramFolder::setPath(m_folder->path());
    m_answers = std::make_unique<ScriptedDialogs>();
    m_main = std::make_unique<frmMain>(nullptr, LaunchOptions());
}

void tst_Documentos::cleanup()
{
    m_main.reset();
    m_answers.reset();
}

// Creates missing parent folders, so relative may name subfolders; the results of open and write
// are not checked.
QString tst_Documentos::write(const QString &relative, const QByteArray &bytes)
{
    const QString path = m_work->filePath(relative);
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

void tst_Documentos::fiftyDocumentsAtMost()
{
    // Numbers 2 to kMax are added, filling all 50 records, so the next add is refused with one
    // message and no new tab.
    for (int n = 2; n <= DocumentSet::kMax; ++n)
        QVERIFY(docs().AgregarDocumento(QStringLiteral("Sin Titulo"), true));
    QCOMPARE(docs().registro(50).title, QStringLiteral("Sin Titulo 50"));
    QVERIFY(!docs().AgregarDocumento(QStringLiteral("Sin Titulo"), true));
    QCOMPARE(m_answers->texts(), QStringList{"Only 50 files to be edit."});
    QCOMPARE(docs().tabEdicion()->count(), 50);
}

void tst_Documentos::openingRules_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("result");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<bool>("asked");
    const int No = int(MsgAnswer::No), Yes = int(MsgAnswer::Yes);
    // Dots in folder names are not taken as the file's extension.
    QTest::newRow("dot in a folder name") << QStringLiteral("my.site/page.js") << No << true << true << false;
    QTest::newRow("dot-folder") << QStringLiteral(".config/app.js") << No << true << true << false;
    // Extensions are recognised whatever their case.
    QTest::newRow("upper-case extension") << QStringLiteral("PAGE.HTML") << No << true << true << false;
    // An unknown extension asks first; No refuses the file and leaves record 2 free.
    QTest::newRow("unknown kind, No") << QStringLiteral("notes.txt") << No << false << false << true;
    QTest::newRow("unknown kind, Yes") << QStringLiteral("notes.txt") << Yes << true << true << true;
    // A file with no extension at all is treated like one of unknown kind.
    QTest::newRow("no extension, No") << QStringLiteral("Makefile") << No << false << false << true;
}

void tst_Documentos::openingRules()
{
    QFETCH(QString, relative);
    QFETCH(int, answer);
    QFETCH(bool, result);
    QFETCH(bool, opened);
    QFETCH(bool, asked);
    const QString path = write(relative, "function a() {}\n");
    m_answers->answer(MsgAnswer(answer));
    QCOMPARE(docs().AbrirArchivo(path, true), result);
    // Record 2 is the first one after document 1, which is always present.
    QCOMPARE(!docs().registro(2).isFree(), opened);
    QCOMPARE(m_answers->texts(),
             asked ? QStringList{"I can't see a valid file\n\nAre you sure to open\n\n(If you say Yes at your own risk)"}
                   : QStringList{});
    if (opened) {
        // The opened file becomes arch1 in the archivos section.
        QCOMPARE(IniFile::read(ini(), QStringLiteral("archivos"), QStringLiteral("arch1")), path);
        // The explorer lists the file's one function as node file-2#func-1.
        QVERIFY(m_main->explorador().nodo(QStringLiteral("file-2#func-1")));
        QCOMPARE(docs().indiceActivo(), 2);
    }
}

void tst_Documentos::sameNameFromAnotherFolderIsRefusedButRemembered()
{
    // A second b.js from another folder is refused with a message. AbrirArchivo still returns true
    // and its path is stored as arch1, while record 3 stays free.
    const QString first = write(QStringLiteral("a/b.js"), "");
    const QString second = write(QStringLiteral("c/b.js"), "");
    QVERIFY(docs().AbrirArchivo(first, true));
    QVERIFY(docs().AbrirArchivo(second, true));
    QCOMPARE(m_answers->texts(), QStringList{"File : b.js already open."});
    QVERIFY(docs().registro(3).isFree());
    QCOMPARE(IniFile::read(ini(), QStringLiteral("archivos"), QStringLiteral("arch1")), second);
}

void tst_Documentos::fileNamedLikeANewDocumentOpensNormally()
{
    // A real file named like a new document's title opens as a titled file with its contents, not
    // as an untitled document.
    const QString path = write(QStringLiteral("Sin Titulo 2.js"), "var x;\n");
    QVERIFY(docs().AbrirArchivo(path, true));
    QCOMPARE(docs().registro(2).path, path);
    QVERIFY(!docs().registro(2).untitled);
    QCOMPARE(docs().txtCode(2)->GetText(), QStringLiteral("var x;\n"));
}

// The document is unchanged, so saving writes nothing: the other program's content stays and no
// question is asked.
void tst_Documentos::savingAnUnchangedFileWritesNothing()
{
    const QString path = write(QStringLiteral("keep.js"), "original\n");
    QVERIFY(docs().AbrirArchivo(path, true));
    write(QStringLiteral("keep.js"), "changed elsewhere\n");
    QVERIFY(docs().GuardarArchivo(false));
    QCOMPARE(readAll(path), QByteArray("changed elsewhere\n"));
    QVERIFY(m_answers->asked.isEmpty());
}

void tst_Documentos::saveAsLowerCasesTheTitleOnly()
{
    // Save As to Index.HTML lowers only the title. The record path, the fav1 favourite and the
    // window caption keep the case as typed, and the file holds the skeleton of a new document.
    const QString target = m_work->filePath(QStringLiteral("Index.HTML"));
    m_answers->answerFile(target);
    QVERIFY(docs().GuardarArchivo(true));
    QCOMPARE(m_answers->asked.first().title, QStringLiteral("Save file As ...."));
    QCOMPARE(docs().registro(1).title, QStringLiteral("index.html"));
    QCOMPARE(docs().registro(1).path, target);
    QCOMPARE(docs().tabEdicion()->tabText(0), QStringLiteral("index.html"));
    QCOMPARE(m_main->explorador().nodo(QStringLiteral("file-1"))->text(0), QStringLiteral("index.html"));
    QCOMPARE(readAll(target), EsqueletoNuevoDocumento().toUtf8());
    QCOMPARE(IniFile::read(ini(), QStringLiteral("favoritos"), QStringLiteral("fav1")), target);
    QVERIFY(m_main->windowTitle().endsWith(QStringLiteral("Index.HTML")));
}

void tst_Documentos::saveAsToATitleAlreadyOpenIsRefused()
{
    // Titles are compared without regard to case, so APP.js in another folder clashes with the
    // open app.js. Save As is refused, nothing is written, and document 1 keeps its title.
    const QString open = write(QStringLiteral("one/app.js"), "");
    QVERIFY(docs().AbrirArchivo(open, true));
    docs().ActivarTab(1);
    m_answers->answerFile(m_work->filePath(QStringLiteral("two/APP.js")));
    QVERIFY(!docs().GuardarArchivo(true));
    QCOMPARE(m_answers->texts(), QStringList{"File : app.js already open."});
    QCOMPARE(docs().registro(1).title, QStringLiteral("Sin Titulo 1"));
    QVERIFY(!QFile::exists(m_work->filePath(QStringLiteral("two/APP.js"))));
}

void tst_Documentos::readOnlyFileIsRefused()
{
    const QString path = write(QStringLiteral("ro.js"), "x\n");
    QVERIFY(docs().AbrirArchivo(path, true));
    // The file is made read-only after opening and the document is then edited, so the save gets
    // as far as the permission check; the disk keeps "x".
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup);
    docs().txtCode(2)->AddText(QStringLiteral("y"));
    QVERIFY(!docs().GuardarArchivo(false));
    QCOMPARE(m_answers->texts(), QStringList{"The file is marked readonly."});
    QCOMPARE(readAll(path), QByteArray("x\n"));
}

void tst_Documentos::closingTheFirstDocumentResetsIt()
{
    // Document 1 is never removed: closing it with No to saving empties and resets it, keeping its
    // tab, title and explorer node and leaving it unmodified.
    docs().txtCode(1)->AddText(QStringLiteral("typed"));
    m_answers->answer(MsgAnswer::No);
    QVERIFY(docs().CerrarArchivo());
    QCOMPARE(m_answers->texts(), QStringList{"Save changes to file : Sin Titulo 1"});
    QCOMPARE(docs().tabEdicion()->count(), 1);
    QCOMPARE(docs().tabEdicion()->tabText(0), QStringLiteral("Sin Titulo 1"));
    QCOMPARE(docs().registro(1).title, QStringLiteral("Sin Titulo 1"));
    QCOMPARE(docs().txtCode(1)->GetText(), QString());
    QVERIFY(!docs().txtCode(1)->IsModified());
    QVERIFY(m_main->explorador().nodo(QStringLiteral("file-1")));
}

void tst_Documentos::closingAnotherDocumentRemovesItsTab()
{
    // Any other document loses its tab, record and explorer nodes, and the first tab becomes
    // current; an unmodified document closes without a question.
    const QString path = write(QStringLiteral("two.js"), "function two() {}\n");
    QVERIFY(docs().AbrirArchivo(path, true));
    QCOMPARE(docs().indiceActivo(), 2);
    QVERIFY(docs().CerrarArchivo());
    QCOMPARE(docs().tabEdicion()->count(), 1);
    QCOMPARE(docs().tabEdicion()->currentIndex(), 0);
    QVERIFY(docs().registro(2).isFree());
    QVERIFY(!m_main->explorador().nodo(QStringLiteral("file-2")));
    QVERIFY(!m_main->explorador().nodo(QStringLiteral("file-2#func-1")));
    QVERIFY(m_answers->asked.isEmpty());
}

void tst_Documentos::freedTabKeysAreReused()
{
    QVERIFY(docs().AgregarDocumento(QStringLiteral("Sin Titulo"), true)); // k2
    QVERIFY(docs().AgregarDocumento(QStringLiteral("Sin Titulo"), true)); // k3
    docs().ActivarTab(2);
    QVERIFY(docs().CerrarArchivo());
    // After key 2 is freed, the next new document takes key 2 again: its tab is appended at index
    // 2 with tab data 2, and the number in its title follows the key.
    QVERIFY(docs().AgregarDocumento(QStringLiteral("Sin Titulo"), true));
    QTabBar *tabs = docs().tabEdicion();
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->tabData(2).toInt(), 2);
    QCOMPARE(tabs->tabText(2), QStringLiteral("Sin Titulo 2"));
    QCOMPARE(docs().registro(2).tab, 2);
}

void tst_Documentos::closeAll_data()
{
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<int>("tabsLeft");
    const int Yes = int(MsgAnswer::Yes), No = int(MsgAnswer::No), Cancel = int(MsgAnswer::Cancel);
    // Documents 2 (a.js) and 3 (b.js) are modified, and the questions start from the last one
    // back. For example, No then Cancel closes 3 and keeps 1 and 2, so 2 tabs remain. Document 1
    // is unmodified and asks nothing.
    QTest::newRow("No to each") << QList<int>{No, No} << 1;
    QTest::newRow("Cancel on the last") << QList<int>{Cancel} << 3;
    QTest::newRow("No then Cancel") << QList<int>{No, Cancel} << 2;
    // Yes first saves document 3, so b.js on disk gains the typed 3.
    QTest::newRow("Yes saves, No closes") << QList<int>{Yes, No} << 1;
}

void tst_Documentos::closeAll()
{
    QFETCH(QList<int>, answers);
    QFETCH(int, tabsLeft);
    const QString a = write(QStringLiteral("a.js"), "a\n");
    const QString b = write(QStringLiteral("b.js"), "b\n");
    QVERIFY(docs().AbrirArchivo(a, true));
    QVERIFY(docs().AbrirArchivo(b, true));
    docs().txtCode(2)->AddText(QStringLiteral("2"));
    docs().txtCode(3)->AddText(QStringLiteral("3"));
    for (int answer : answers)
        m_answers->answer(MsgAnswer(answer));
    docs().CerrarTodos();
    QCOMPARE(docs().tabEdicion()->count(), tabsLeft);
    if (answers.first() == int(MsgAnswer::Yes))
        QCOMPARE(readAll(b), QByteArray("b\n3"));
    else
        QCOMPARE(readAll(b), QByteArray("b\n"));
}

// A file may be named like the first document's new title; closing the first document must then not
// give it that title too, or two tabs could not be told apart.
void tst_Documentos::closingTheFirstDocumentNeverDuplicatesATitle()
{
    m_answers->answerFile(m_work->filePath(QStringLiteral("a.js")));
    QVERIFY(docs().GuardarArchivo(true));
    // This Yes answers the question about opening a file that has no extension.
    m_answers->answer(MsgAnswer::Yes);   // a file without an extension
    QVERIFY(docs().AbrirArchivo(write(QStringLiteral("Sin Titulo 1"), "var x;\n"), true));
    docs().ActivarTab(1);
    // Document 1 was saved as a.js, so closing it resets it to a new title; because an open file
    // is already called "Sin Titulo 1", that title must differ while starting the same way.
    QVERIFY(docs().CerrarArchivo());

    QTabBar *tabs = docs().tabEdicion();
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabText(1), QStringLiteral("Sin Titulo 1"));
    QVERIFY(tabs->tabText(0).startsWith(QStringLiteral("Sin Titulo 1")));
    QCOMPARE_NE(tabs->tabText(0), tabs->tabText(1));
    QCOMPARE(docs().registro(1).title, tabs->tabText(0));
    QVERIFY(docs().registro(1).untitled);
    QCOMPARE(m_main->explorador().nodo(QStringLiteral("file-1"))->text(0), tabs->tabText(0));
    // Selecting the tab through the tab bar is enough for indiceActivo to follow.
    tabs->setCurrentIndex(1);
    QCOMPARE(docs().indiceActivo(), 2);

    docs().CerrarTodos();
    QCOMPARE(tabs->count(), 1);
    QVERIFY(docs().registro(2).isFree());
    // CerrarTodos asks nothing, since both remaining documents are unmodified.
    QCOMPARE(m_answers->texts().size(), 1);   // only the question about the file's kind
}

// Even with two tabs of one caption (which the program itself no longer makes), Close All closes each
// tab's own document and ends.
void tst_Documentos::closeAllEndsWhateverTheTitles()
{
    QVERIFY(docs().AbrirArchivo(write(QStringLiteral("b.js"), "b\n"), true));
    QVERIFY(docs().AbrirArchivo(write(QStringLiteral("c.js"), "c\n"), true));
    QTabBar *tabs = docs().tabEdicion();
    for (int n : {2, 3}) {
        // registro returns a reference, so the titles of records 2 and 3 and their tab texts are
        // overwritten directly, making three tabs with one caption.
        docs().registro(n).title = QStringLiteral("Sin Titulo 1");
        tabs->setTabText(n - 1, QStringLiteral("Sin Titulo 1"));
    }
    docs().CerrarTodos();
    QCOMPARE(tabs->count(), 1);
    QVERIFY(docs().registro(2).isFree());
    QVERIFY(docs().registro(3).isFree());
    QCOMPARE(docs().registro(1).title, QStringLiteral("Sin Titulo 1"));
}

void tst_Documentos::numbersOutsideTheSetAreRefused_data()
{
    QTest::addColumn<int>("n");
    // 0 and -1 lie below the first number, and 51 is one past the 50 documents.
    QTest::newRow("0") << 0;
    QTest::newRow("-1") << -1;
    QTest::newRow("51") << 51;
    QTest::newRow("far out") << 100000;
}

// A wrong document number is a program error: it is logged and the look-up answers "nothing there";
// the program goes on and no document changes.
void tst_Documentos::numbersOutsideTheSetAreRefused()
{
    QFETCH(int, n);
    const QString path = write(QStringLiteral("f.js"), "function f() {}\n");
    QVERIFY(docs().AbrirArchivo(path, true));
    const DocumentWarnings capture;
    // Each call must log a warning ending in a blank and the number. The helper checks this,
    // clears the list and names any missing call with qCritical, so every call still runs before
    // the single check at the end.
    const auto reported = [n](const QString &what) {
        const bool found = std::any_of(g_warnings.cbegin(), g_warnings.cend(),
                                       [n](const QString &w) { return w.endsWith(QLatin1Char(' ') + QString::number(n)); });
        g_warnings.clear();
        if (!found)
            qCritical("%s: no warning for %d", qPrintable(what), n);
        return found;
    };

    bool allReported = true;
    // For a bad number registro hands back a free record, and writing a title through it must not
    // make the number look used on the next look-up.
    DocumentRecord &none = docs().registro(n);
    allReported &= reported(QStringLiteral("registro"));
    QVERIFY(none.isFree());
    none.title = QStringLiteral("written through a wrong number");
    QVERIFY(docs().registro(n).isFree());
    // Drops the warning from the second registro call, so it is not credited to txtCode.
    g_warnings.clear();
    QVERIFY(!docs().txtCode(n));
    allReported &= reported(QStringLiteral("txtCode"));
    // existingCode is checked only for its null result, not for a warning.
    QVERIFY(!docs().existingCode(n));
    QVERIFY(!docs().GuardarDocumento(n, true));
    allReported &= reported(QStringLiteral("GuardarDocumento"));
    docs().ActivarTab(n);
    allReported &= reported(QStringLiteral("ActivarTab"));
    docs().ActualizarTitulo(n);
    allReported &= reported(QStringLiteral("ActualizarTitulo"));
    docs().mostrar(n);
    allReported &= reported(QStringLiteral("mostrar"));
    JsExplorer &explorer = m_main->explorador();
    QVERIFY(!explorer.GoToFunction(n, QStringLiteral("f")));
    allReported &= reported(QStringLiteral("GoToFunction"));
    QCOMPARE(explorer.FunctionLabel(n, 1), QString());
    allReported &= reported(QStringLiteral("FunctionLabel"));
    QVERIFY(!explorer.LoadCodeFunctions2(n, QStringLiteral("file-") + QString::number(n), QStringLiteral("function g() {}")));
    allReported &= reported(QStringLiteral("LoadCodeFunctions2"));

    QVERIFY(allReported);
    // Afterwards nothing has changed: there are two tabs, document 2 is active with its path and
    // one function, record 3 is the first free one, and all later records are free.
    QVERIFY(m_answers->asked.isEmpty());
    QCOMPARE(docs().tabEdicion()->count(), 2);
    QCOMPARE(docs().indiceActivo(), 2);
    QCOMPARE(docs().registro(2).path, path);
    QCOMPARE(m_main->explorador().funciones(2).size(), 1);
    QCOMPARE(docs().registros().firstFree(), 3);
    for (int k = 3; k <= DocumentSet::kMax; ++k)
        QVERIFY(docs().registro(k).isFree());
}

void tst_Documentos::saveAllStopsAtACancelledDialog()
{
    const QString a = write(QStringLiteral("a.js"), "a\n");
    QVERIFY(docs().AbrirArchivo(a, true));
    // Both documents are modified; document 1 is untitled, so saving it opens the Save dialog.
    docs().txtCode(1)->AddText(QStringLiteral("one"));
    docs().txtCode(2)->AddText(QStringLiteral("two"));
    docs().GuardarTodos(); // the untitled first document's dialog is cancelled
    // With no file queued the dialog is cancelled and saving all stops there, so a.js keeps its
    // content.
    QCOMPARE(m_answers->asked.size(), 1);
    QCOMPARE(m_answers->asked.first().title, QStringLiteral("Save file ..."));
    QCOMPARE(readAll(a), QByteArray("a\n"));

    const QString first = m_work->filePath(QStringLiteral("First.js"));
    // Now answered: document 1 is saved as First.js with the lower-cased title first.js, document
    // 2 is saved too, and neither stays modified.
    m_answers->answerFile(first);
    docs().GuardarTodos();
    QCOMPARE(docs().registro(1).title, QStringLiteral("first.js"));
    QCOMPARE(readAll(a), QByteArray("a\ntwo"));
    QVERIFY(!docs().txtCode(1)->IsModified() && !docs().txtCode(2)->IsModified());
}

void tst_Documentos::captionShortensLongFolders_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("shown");
    QTest::newRow("short") << QStringLiteral("/srv/www/") << QStringLiteral("/srv/www/");
    // A long folder keeps its first parts and ends in ../ before the file name, while a short one
    // is shown whole.
    QTest::newRow("long") << QStringLiteral("/home/documents and settings/web/pages/")
                          << QStringLiteral("/home/documents and settings/web/../");
}

void tst_Documentos::captionShortensLongFolders()
{
    QFETCH(QString, folder);
    QFETCH(QString, shown);
    DocumentRecord &r = docs().registro(1);
    // The record is edited directly to name a titled file, so no file needs to exist for the
    // caption.
    r.untitled = false;
    r.path = folder + QStringLiteral("page.js");
    QSignalSpy caption(&docs(), &Documentos::captionChanged);
    docs().ActualizarTitulo(1);
    // The caption is read from the last captionChanged signal.
    QCOMPARE(caption.last().first().toString(), QStringLiteral("Velora! - ") + shown + QStringLiteral("page.js"));
}

void tst_Documentos::unknownTabStopsTheCommand()
{
    // A tab text that matches no record leaves GetIndice with nothing to find; closing and Save As
    // each show the error, return false and change nothing.
    docs().tabEdicion()->setTabText(0, QStringLiteral("nobody"));
    QVERIFY(!docs().CerrarArchivo());
    QVERIFY(!docs().GuardarArchivo(true));
    QCOMPARE(m_answers->texts(), (QStringList{"Error on procedure (GetIndice). Funcion devuelve 0",
                                              "Error on procedure (GetIndice). Funcion devuelve 0"}));
    QCOMPARE(docs().registro(1).title, QStringLiteral("Sin Titulo 1"));
}

void tst_Documentos::fullDiskKeepsTheFileAndTheChanges_data()
{
    QTest::addColumn<QByteArray>("original");
    // Each row is a file in a different encoding, and a failed save must leave its bytes exactly
    // as they were.
    QTest::newRow("UTF-8") << QByteArray("var old = 1;\r\n");
    QTest::newRow("Windows-1252") << QByteArray("var old = 'caf\xE9';\r\n");
}

void tst_Documentos::fullDiskKeepsTheFileAndTheChanges()
{
    QFETCH(QByteArray, original);
    const QString path = write(QStringLiteral("full.js"), original);
    QVERIFY(docs().AbrirArchivo(path, true));
    CodeEditor *editor = docs().txtCode(2);
    // 256 KiB of new text, far over the 64 KiB limit set below, so the write fails partway.
    editor->AddText(QString(256 * 1024, QLatin1Char('x')) + QStringLiteral("\r\n"));
    // Hidden entries are listed too, so a leftover temporary file whose name starts with a dot
    // would also show up.
    const QStringList before = QDir(m_work->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

    {
        // The kernel lets no file of this process grow past 64 KiB: writing more fails half-way with a real
        // error, as on a disk that fills up during the save.
        rlimit old{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
        // SIGXFSZ is ignored so that going past the limit makes the write fail with EFBIG instead
        // of ending the process.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old;
        small.rlim_cur = 64 * 1024;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        // The guard restores the limit and the signal handler even when the QVERIFY below returns
        // early.
        const auto restore = qScopeGuard([&] {
            setrlimit(RLIMIT_FSIZE, &old);
            std::signal(SIGXFSZ, oldHandler);
        });
        QVERIFY(!docs().GuardarArchivo(false));
    }

    // The original bytes remain at the path rather than a partly written file, and the editor
    // keeps its changes.
    QCOMPARE(readAll(path), original);
    QVERIFY(editor->IsModified());
    // Nothing was renamed over the file and no temporary file was left beside it.
    QCOMPARE(QDir(m_work->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
    // The message carries the error number and the system's text for EFBIG.
    QCOMPARE(m_answers->texts(), QStringList{QStringLiteral("SaveFile : %1 %2").arg(EFBIG).arg(QString::fromLocal8Bit(strerror(EFBIG)))});
}

QTEST_MAIN(tst_Documentos)
#include "tst_documentos.moc"
