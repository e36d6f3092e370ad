#include "documents/documentos.h"
#include "editor/codeeditor.h"
#include "jsfunctions/frmexpimp.h"
#include "jsfunctions/jsexplorer.h"
#include "jsfunctions/userfunctionindex.h"
#include "support/cmenus.h"

#include "html/modaldialog.h"
#include "shell/mainwindowfixture.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

// The import and export dialog: moving functions between its lists, what "&Ok" writes or appends, and a
// file exported and imported again coming back byte for byte.
class tst_FrmExpImp : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void transfersMoveItemsAndCount();
    void okWithNothingChosen();
    void exportThenImportRoundTrip();
    void importAddsEntriesAfterTheExistingOnes();
    void importFileThatIsNotText();
    void menuCommands();

private:
    int abrir(const QString &name, const QByteArray &bytes);
    // reset destroys any earlier dialog, so only one exists at a time and cleanup can release it
    // first.
    QDialog *dialogo(int n, int modo, const QString &path = QString())
    {
        m_dialogo.reset(NuevoFrmExpImp(w().documentos(), w().explorador(), n, modo, path, &w()));
        m_dialogo->show();
        return m_dialogo.get();
    }
    QTreeWidget *lista(const char *name) const { return m_dialogo->findChild<QTreeWidget *>(QString::fromUtf8(name)); }
    QStringList items(const char *name) const
    {
        QStringList out;
        for (int i = 0; i < lista(name)->topLevelItemCount(); ++i)
            out << lista(name)->topLevelItem(i)->text(0);
        return out;
    }
    QString cuentas() const
    {
        return m_dialogo->findChild<QLabel *>(QStringLiteral("lblRutinas"))->text() + QLatin1Char('/')
               + m_dialogo->findChild<QLabel *>(QStringLiteral("lblSelRutinas"))->text();
    }
    void pulsar(const QString &text)
    {
        for (QPushButton *b : m_dialogo->findChildren<QPushButton *>())
            if (b->text() == text)
                return b->click();
        QFAIL(qPrintable(text));
    }
    frmMain &w() const { return *m_f->main; }

    std::unique_ptr<MainWindowFixture> m_f;
    std::unique_ptr<QTemporaryDir> m_work;
    std::unique_ptr<QDialog> m_dialogo;
};

namespace {
// Indented with blanks and tabs, a lone-brace end, an inner block: what the round trip must keep.
const QByteArray kLib = "// library\r\n"
                        "  function init() {\r\n"
                        "\tx = 1;   \r\n"
                        "  }\r\n"
                        "\r\n"
                        "function go(a) {\r\n"
                        "\tif (a) {\r\n"
                        "\t\treturn 1;\r\n"
                        "\t}\r\n"
                        "}\r\n";
}

void tst_FrmExpImp::init()
{
    m_f = std::make_unique<MainWindowFixture>();
    m_work = std::make_unique<QTemporaryDir>();
}

void tst_FrmExpImp::cleanup()
{
    // The dialog was built on the main window's documents and explorer, so it is released before
    // the fixture that owns the window.
    m_dialogo.reset();
    m_f.reset();
}

int tst_FrmExpImp::abrir(const QString &name, const QByteArray &bytes)
{
    const QString path = m_work->filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    f.close();
    // If the file cannot be opened the result is 0. Otherwise it is the index of the document that
    // opening made active.
    if (!w().documentos().AbrirArchivo(path, true))
        return 0;
    return w().documentos().indiceActivo();
}

void tst_FrmExpImp::transfersMoveItemsAndCount()
{
    // Trace: b and d are selected and added; Add All appends the rest in list order (a, c); Quit
    // sends back the selected b; a double-click adds b again at the end; Quit All returns d, a, c,
    // b in reverse, as b, c, a, d.
    const int n = abrir(QStringLiteral("abc.js"), "function a() {\n}\nfunction b() {\n}\nfunction c() {\n}\nfunction d() {\n}\n");
    dialogo(n, 2);
    QCOMPARE(m_dialogo->windowTitle(), QStringLiteral("Import/Export javascript functions"));
    QCOMPARE(items("lvwRutinas"), (QStringList{"a", "b", "c", "d"}));
    QCOMPARE(cuentas(), QStringLiteral("4/0"));
    lista("lvwRutinas")->topLevelItem(1)->setSelected(true);
    lista("lvwRutinas")->topLevelItem(3)->setSelected(true);
    pulsar(QStringLiteral("A&dd"));
    QCOMPARE(items("lvwSelRutinas"), (QStringList{"b", "d"}));
    QCOMPARE(cuentas(), QStringLiteral("2/2"));
    pulsar(QStringLiteral("&Add All"));
    QCOMPARE(items("lvwSelRutinas"), (QStringList{"b", "d", "a", "c"}));
    QCOMPARE(cuentas(), QStringLiteral("0/4"));
    lista("lvwSelRutinas")->topLevelItem(0)->setSelected(true);
    pulsar(QStringLiteral("Q&uit"));
    QCOMPARE(items("lvwRutinas"), QStringList{"b"});
    lista("lvwRutinas")->topLevelItem(0)->setSelected(true);
    emit lista("lvwRutinas")->itemDoubleClicked(lista("lvwRutinas")->topLevelItem(0), 0);
    QCOMPARE(items("lvwSelRutinas"), (QStringList{"d", "a", "c", "b"}));
    pulsar(QStringLiteral("&Quit All"));
    QCOMPARE(items("lvwRutinas"), (QStringList{"b", "c", "a", "d"}));
    QCOMPARE(cuentas(), QStringLiteral("4/0"));
    // After all the moves, every button is still enabled.
    for (QPushButton *b : m_dialogo->findChildren<QPushButton *>())
        QVERIFY(b->isEnabled());
}

void tst_FrmExpImp::okWithNothingChosen()
{
    const int n = abrir(QStringLiteral("lib.js"), kLib);
    dialogo(n, 2);
    pulsar(QStringLiteral("&Ok"));
    // Ok with an empty selection shows one critical message and leaves the dialog open.
    QCOMPARE(m_f->answers.texts(), QStringList{"There is not functions selected."});
    QCOMPARE(m_f->answers.asked.at(0).icon, MsgIcon::Critical);
    QVERIFY(m_dialogo->isVisible());
}

void tst_FrmExpImp::exportThenImportRoundTrip()
{
    const int source = abrir(QStringLiteral("lib.js"), kLib);
    dialogo(source, 2);
    pulsar(QStringLiteral("&Add All"));
    const QString exported = m_work->filePath(QStringLiteral("out.js"));
    // "No" keeps the dialog and writes nothing; then Yes and the file.
    m_f->answers.answer(MsgAnswer::No);
    pulsar(QStringLiteral("&Ok"));
    QVERIFY(m_dialogo->isVisible());
    m_f->answers.answer(MsgAnswer::Yes);
    m_f->answers.answerFile(exported);
    pulsar(QStringLiteral("&Ok"));
    QCOMPARE(m_f->answers.texts(), (QStringList{"Are you sure to export this javascript functions",
                                                "Are you sure to export this javascript functions",
                                                "Export functions Ok!"}));
    // asked holds every request in order: 0 and 1 are the two confirmations, 2 is the save picker
    // and 3 the success message. texts() holds only the three message texts.
    const ScriptedDialogs::Asked save = m_f->answers.asked.at(2);
    QCOMPARE(save.kind, QStringLiteral("save"));
    QCOMPARE(save.text, QStringLiteral("Guardar archivo como ..."));
    QCOMPARE(save.file.defaultSuffix, QStringLiteral("js"));
    QCOMPARE(m_f->answers.asked.at(3).icon, MsgIcon::Information);
    QCOMPARE(m_dialogo->result(), int(QDialog::Accepted));
    // Trimmed of blanks only: tabs stay, the trailing blanks of "\tx = 1;   " go.
    const QByteArray go = "function go(a) {\r\n\tif (a) {\r\n\t\treturn 1;\r\n\t}\r\n}\r\n";
    const QByteArray init = "function init() {\r\n\tx = 1;\r\n}\r\n";
    // The file holds go before init, although lib.js has init first. The blanks before init's
    // header go, and the "// library" line is not exported.
    QCOMPARE(readAll(exported), go + init);

    // Imported into a new document, the blocks come back as the file holds them, in one undoable edit.
    m_f->answers.clear();
    QVERIFY(w().documentos().AgregarDocumento(QString(), true));
    const int target = w().documentos().indiceActivo();
    CodeEditor *editor = w().documentos().txtCode(target);
    const QString before = editor->GetText();
    // Import mode reads the exported file, so the list offers what the export wrote.
    dialogo(target, 1, exported);
    QCOMPARE(items("lvwRutinas"), (QStringList{"go", "init"}));
    pulsar(QStringLiteral("&Add All"));
    m_f->answers.answer(MsgAnswer::Yes);
    pulsar(QStringLiteral("&Ok"));
    // The user-function index still holds lib.js's scan: registering its names again is refused, and the
    // import goes on.
    const QString again = QStringLiteral("AddFunc : 457 This key is already associated with an element of this collection");
    QCOMPARE(m_f->answers.texts(),
             (QStringList{"Are you sure to import javascript functions", again, again, "Imported functions Ok!"}));
    // Each imported block is appended after a CRLF, following the text that was already there.
    QCOMPARE(editor->GetText(), before + QStringLiteral("\r\n") + QString::fromLatin1(go) + QStringLiteral("\r\n")
                                    + QString::fromLatin1(init));
    QVERIFY(editor->IsModified());
    // A single undo brings back the text from before the import, so the whole import is one undo
    // step.
    editor->undo();
    QCOMPARE(editor->GetText(), before);
}

void tst_FrmExpImp::importAddsEntriesAfterTheExistingOnes()
{
    const QString file = m_work->filePath(QStringLiteral("more.js"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // "skip" follows a closing brace on the same line, so its header is not at the start of a
    // line.
    f.write("function a(x) {\n  return x;\n}\nfunction A(y, z) {\n}\nfunction c() {\n}\n}function skip(q) {\n}\n");
    f.close();
    const int n = abrir(QStringLiteral("b.js"), "function b() {\n}\n");
    dialogo(n, 1, file);
    // All four headers are listed, in file order, including the one that does not start a line.
    QCOMPARE(items("lvwRutinas"), (QStringList{"a", "A", "c", "skip"}));
    lista("lvwRutinas")->topLevelItem(0)->setSelected(true);
    lista("lvwRutinas")->topLevelItem(3)->setSelected(true);
    pulsar(QStringLiteral("A&dd"));
    m_f->answers.answer(MsgAnswer::Yes);
    pulsar(QStringLiteral("&Ok"));
    // Both spellings of "a" come in for the one item, each appending the block of the name (which runs on
    // over its overload); "skip" is listed but no line starts with its header, so it appends nothing.
    QStringList labels;
    for (const FunctionEntry &e : w().explorador().funciones(n))
        labels << FunctionLabel(e);
    QCOMPARE(labels, (QStringList{"b", "a(x)", "A(y, z)", "skip(q)"}));
    // Node ids count functions from 1: b is 1, a(x) is 2, so func-3 is A(y, z).
    QCOMPARE(w().explorador().nodo(QStringLiteral("file-%1#func-3").arg(n))->text(0), QStringLiteral("A(y, z)"));
    QCOMPARE(w().documentos().txtCode(n)->GetText(),
             QStringLiteral("function b() {\n}\n") + QStringLiteral("\nfunction a(x) {\n  return x;\n}\nfunction A(y, z) {\n}\n").repeated(2));
    // skip gets a positive ordinal in the user-function index although none of its text was
    // appended.
    QVERIFY(userFunctionIndex().ordinal(QStringLiteral("skip")) > 0);
    QVERIFY(m_f->answers.texts().contains(QStringLiteral("Imported functions Ok!")));
}

void tst_FrmExpImp::importFileThatIsNotText()
{
    const QString file = m_work->filePath(QStringLiteral("pic.js"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The length is passed explicitly so the three NUL bytes are written: 15 bytes of header, 3
    // NULs and "}\n" make 20.
    f.write(QByteArray("function x() {\n\0\0\0}\n", 20));
    f.close();
    const int n = abrir(QStringLiteral("b.js"), "function b() {\n}\n");
    const QString before = w().documentos().txtCode(n)->GetText();
    dialogo(n, 1, file);
    // The refusal names the full path. Nothing is listed and the open document is not touched.
    QCOMPARE(m_f->answers.texts(), QStringList{QStringLiteral("The file '") + file + QStringLiteral("' is not a text file.")});
    QCOMPARE(items("lvwRutinas"), QStringList());
    QCOMPARE(cuentas(), QStringLiteral("0/0"));
    QCOMPARE(w().documentos().txtCode(n)->GetText(), before);
}

void tst_FrmExpImp::menuCommands()
{
    // Import asks for the file first; Cancel opens nothing.
    w().menus().Click(w().menus().numero(QStringLiteral("mnuFunciones_Importar")));
    QCOMPARE(m_f->answers.asked.size(), 1);
    const ScriptedDialogs::Asked open = m_f->answers.asked.at(0);
    QCOMPARE(open.kind, QStringLiteral("open"));
    QCOMPARE(open.text, QStringLiteral("Import file"));
    QCOMPARE(open.file.filter, QStringLiteral("Javascript files (*.js)|*.js|All files (*.*)|*.*"));
    QVERIFY(open.file.mustExist);

    const int n = abrir(QStringLiteral("lib.js"), kLib);
    // This time the picker answers with lib.js, so the menu command goes on to the dialog.
    m_f->answers.answerFile(m_work->filePath(QStringLiteral("lib.js")));
    QStringList offered;
    OnModal look([&offered](QDialog &d) {
        auto *list = d.findChild<QTreeWidget *>(QStringLiteral("lvwRutinas"));
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            offered << list->topLevelItem(i)->text(0);
        // Rejecting imports nothing, which the unmodified document then shows.
        d.reject();
    });
    w().menus().Click(w().menus().numero(QStringLiteral("mnuFunciones_Importar")));
    QCOMPARE(look.opened(), QStringLiteral("frmExpImp"));
    QCOMPARE(offered, (QStringList{"go", "init"}));
    QVERIFY(!w().documentos().txtCode(n)->IsModified());
}

QTEST_MAIN(tst_FrmExpImp)
#include "tst_frmexpimp.moc"
