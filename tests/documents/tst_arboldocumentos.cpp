/*
 * Tests the document set alone, with a recording tree in its place, so each test reads back the
 * calls made to the tree and steers the set through the tree's answers. Every test gets a fresh
 * program folder, work folder, scripted dialog answers and parent widget. The cases cover the
 * order of calls when opening and closing, a title the tree already lists, a save whose rescan
 * fails, and numbering from the records when no tree is set.
 */
#include "documents/arboldocumentos.h"
#include "documents/documentos.h"
#include "editor/codeeditor.h"
#include "support/programfolder.h"
#include "support/scripteddialogs.h"
#include "support/testsupport.h"

#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

namespace {

// Records what the document set asks of its tree and answers as a test tells it to.
class ArbolGrabador : public ArbolDocumentos {
public:
    // Each call made to the tree is appended as a short text, so a test can check the whole
    // sequence, order included, in one comparison.
    QStringList llamadas;
    QStringList listados;          // titles the tree claims to list already
    // Returned by every rescan; a test sets it to false to make reading the functions back fail.
    bool reescaneoCorrecto = true;

    // The set's check for an open title is answered from listados alone, so adding a title there
    // makes it count as already open.
    bool hayNodoConTexto(const QString &title) const override { return listados.contains(title); }
    void agregarDocumento(int n, const QString &title) override { llamadas << QStringLiteral("add %1 %2").arg(n).arg(title); }
    void renombrarDocumento(int n, const QString &title) override
    {
        llamadas << QStringLiteral("rename %1 %2").arg(n).arg(title);
    }
    void quitarDocumento(int n) override { llamadas << QStringLiteral("remove %1").arg(n); }
    void seleccionarDocumento(int n) override { llamadas << QStringLiteral("select %1").arg(n); }
    bool reescanearDocumento(int n) override
    {
        llamadas << QStringLiteral("scan %1").arg(n);
        return reescaneoCorrecto;
    }
};

} // namespace

// The document set on its own, without a main window: what it tells its tree, and how the tree's answers
// steer it.
class tst_ArbolDocumentos : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void openingAndClosingTellTheTreeInOrder();
    void aTitleTheTreeListsIsRefused();
    void aFailedRescanFailsTheSave();
    void withoutATreeTheRecordsDecide();

private:
    Documentos &docs() { return *m_docs; }
    std::unique_ptr<ProgramFolderFixture> m_folder;
    std::unique_ptr<QTemporaryDir> m_work;
    std::unique_ptr<ScriptedDialogs> m_answers;
    std::unique_ptr<QWidget> m_window;
    Documentos *m_docs = nullptr;
    ArbolGrabador m_arbol;
};

void tst_ArbolDocumentos::init()
{
    m_folder = std::make_unique<ProgramFolderFixture>();
    m_work = std::make_unique<QTemporaryDir>();
    ProgramFolder::setPath(m_folder->path());
    m_answers = std::make_unique<ScriptedDialogs>();
    m_window = std::make_unique<QWidget>();
    m_docs = new Documentos(m_window.get(), m_window.get());
    // The recorder is a member that outlives each test, so it is replaced with a fresh one to drop
    // calls and settings left by the previous test.
    m_arbol = ArbolGrabador();
    m_docs->setArbol(&m_arbol);
}

void tst_ArbolDocumentos::cleanup()
{
    m_window.reset();
    m_answers.reset();
}

void tst_ArbolDocumentos::openingAndClosingTellTheTreeInOrder()
{
    const QString path = m_work->filePath(QStringLiteral("app.js"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("function a() {}\n");
    file.close();

    // The untitled base name comes back numbered: the tree is told to add "Sin Titulo 1" as
    // document 1.
    QVERIFY(docs().AgregarDocumento(QStringLiteral("Sin Titulo"), true));
    QVERIFY(docs().AbrirArchivo(path, true));
    // The functions are read before the text is loaded, and the new document is activated through its node.
    QCOMPARE(m_arbol.llamadas, (QStringList{"add 1 Sin Titulo 1", "select 1", "add 2 app.js", "scan 2", "select 2"}));

    m_arbol.llamadas.clear();
    docs().ActivarTab(2);
    // Closing the unchanged file only removes its node and asks nothing, leaving one tab.
    QVERIFY(docs().CerrarArchivo());
    QCOMPARE(m_arbol.llamadas, QStringList{"remove 2"});
    QCOMPARE(docs().tabEdicion()->count(), 1);
    QVERIFY(m_answers->asked.isEmpty());
}

void tst_ArbolDocumentos::aTitleTheTreeListsIsRefused()
{
    m_arbol.listados << QStringLiteral("Sin Titulo 1");
    // The title is refused before anything is taken: a message is shown, record 1 stays free and
    // the tree is never asked to add.
    QVERIFY(!docs().AgregarDocumento(QStringLiteral("Sin Titulo"), true));
    QCOMPARE(m_answers->texts(), QStringList{"File already open."});
    QVERIFY(docs().registro(1).isFree());
    QVERIFY(m_arbol.llamadas.isEmpty());
}

void tst_ArbolDocumentos::aFailedRescanFailsTheSave()
{
    QVERIFY(docs().AgregarDocumento(QStringLiteral("Sin Titulo"), true));
    m_arbol.llamadas.clear();
    m_arbol.reescaneoCorrecto = false;
    const QString target = m_work->filePath(QStringLiteral("Saved.js"));
    m_answers->answerFile(target);
    QVERIFY(!docs().GuardarArchivo(true));
    // The text is on disk under its new name; only the function list could not be read back.
    QVERIFY(QFile::exists(target));
    // The chosen name Saved.js is expected back in lower case as the title, and the rename reaches
    // the tree before the rescan.
    QCOMPARE(docs().registro(1).title, QStringLiteral("saved.js"));
    QCOMPARE(m_arbol.llamadas, (QStringList{"rename 1 saved.js", "scan 1"}));
}

void tst_ArbolDocumentos::withoutATreeTheRecordsDecide()
{
    // With no tree the titles are numbered from the records: the second untitled document gets
    // "Sin Titulo 2" and becomes active, and the recorder hears nothing.
    docs().setArbol(nullptr);
    QVERIFY(docs().AgregarDocumento(QStringLiteral("Sin Titulo"), true));
    QVERIFY(docs().AgregarDocumento(QStringLiteral("Sin Titulo"), true));
    QCOMPARE(docs().indiceActivo(), 2);
    QCOMPARE(docs().registro(2).title, QStringLiteral("Sin Titulo 2"));
    QVERIFY(m_arbol.llamadas.isEmpty());
    QVERIFY(docs().editorActivo() == docs().txtCode(2));
}

QTEST_MAIN(tst_ArbolDocumentos)
#include "tst_arboldocumentos.moc"
