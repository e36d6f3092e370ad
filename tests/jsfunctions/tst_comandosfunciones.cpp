/*
 * Drives the Functions menu commands (Add, Delete, Search and Refresh) through a whole main window
 * that MainWindowFixture builds fresh for each test. Each script is written into a temporary
 * directory and opened, so the first file lands at document 2; document 1 is the untitled one
 * listed as "Sin Titulo 1". Helpers find explorer nodes by key, such as "file-2" or
 * "file-2#func-1". The function wizard is built directly, or reached through a menu or toolbar
 * click with OnModal handling the modal dialog. Checks read editor text, undo, explorer children
 * and the messages recorded by the fixture's answers, including what a refused command leaves
 * untouched.
 */
#include "documents/documentos.h"
#include "editor/codeeditor.h"
#include "html/modaldialog.h"
#include "jsfunctions/frmbuscarfuncion.h"
#include "jsfunctions/frmfuncion.h"
#include "jsfunctions/jsexplorer.h"
#include "shell/barras.h"
#include "shell/mainwindowfixture.h"
#include "support/cmenus.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <memory>

// The Functions menu's Add, Delete, Search and Refresh, with their wizards, over a whole main window.
class tst_ComandosFunciones : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void wizardChecksTheName_data();
    void wizardChecksTheName();
    void addedFunctionIsOneEditAtTheEnd();
    void wizardParameterList();
    void parametersOfEveryKind_data();
    void parametersOfEveryKind();
    void addGoesToTheSelectedNodesDocument();
    void deleteRemovesTheBlockInOneStep();
    void deleteActsOnTheSelectedNodesDocument();
    void deleteChangesNothingWhenRefused_data();
    void deleteChangesNothingWhenRefused();
    void searchWizard();
    void refresh_data();
    void refresh();
    void toolbarButtons_data();
    void toolbarButtons();

private:
    // Shortcuts into the fixture's window; they are only valid between init and cleanup, while m_f
    // holds a window.
    frmMain &w() const { return *m_f->main; }
    Documentos &docs() const { return w().documentos(); }
    JsExplorer &explorer() const { return w().explorador(); }
    CodeEditor &editor(int n) const { return *docs().txtCode(n); }
    int abrir(const QString &name, const QByteArray &bytes);
    void seleccionar(const QString &key);
    QStringList hijos(const QString &key) const;
    // Runs a menu entry the way a user would, after looking up its number from the entry's name.
    void click(const char *key) { w().menus().Click(w().menus().numero(QLatin1String(key))); }
    std::unique_ptr<QDialog> asistente(int n, const QString &key);
    // Finds a wizard control by object name, cast to T, which defaults to QLineEdit; the result is
    // null when no child has that name and type.
    template <typename T = QLineEdit>
    static T *campo(QDialog &d, const char *name) { return d.findChild<T *>(QLatin1String(name)); }
    static void pulsar(QDialog &d, const char *name) { campo<QPushButton>(d, name)->click(); }

    // Rebuilt by init for every test and data row, so no documents, nodes or recorded answers
    // carry over.
    std::unique_ptr<MainWindowFixture> m_f;
    // Holds the script files that abrir writes; the files live only as long as this directory.
    std::unique_ptr<QTemporaryDir> m_work;
};

// The directory and window are created anew per row, so each row starts with only the untitled
// document open.
void tst_ComandosFunciones::init()
{
    m_work = std::make_unique<QTemporaryDir>();
    m_f = std::make_unique<MainWindowFixture>();
}

// The window goes first, so its open documents are closed before the directory removes their
// files.
void tst_ComandosFunciones::cleanup()
{
    m_f.reset();
    m_work.reset();
}

// Writes the bytes to name inside the temporary directory and opens that path. The result is the
// document number the registry finds for the path, or 0 if the write or the open fails. Tests
// compare it with 2 for the first file and 3 for the second.
int tst_ComandosFunciones::abrir(const QString &name, const QByteArray &bytes)
{
    const QString path = m_work->filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return 0;
    f.write(bytes);
    f.close();
    return docs().AbrirArchivo(path, true) ? docs().registros().findPath(path) : 0;
}

// Makes the explorer node with this key the current item. An empty key leaves no current item,
// which is how tests reach the "nothing selected" branches of the commands.
void tst_ComandosFunciones::seleccionar(const QString &key)
{
    QTreeWidget *tree = explorer().tvwJs();
    // Clears the old selection first, so it cannot linger when the new current item is null.
    tree->clearSelection();
    tree->setCurrentItem(key.isEmpty() ? nullptr : explorer().nodo(key));
}

// Returns the texts of the node's direct children in tree order, such as "suma(a,b)", or an empty
// list when no node has the key.
QStringList tst_ComandosFunciones::hijos(const QString &key) const
{
    QStringList out;
    if (QTreeWidgetItem *item = explorer().nodo(key))
        for (int i = 0; i < item->childCount(); ++i)
            out << item->child(i)->text(0);
    return out;
}

// Builds the function wizard for document n, with the node key as its context, and shows it so
// that focus and visibility checks mean something. The caller owns the dialog.
std::unique_ptr<QDialog> tst_ComandosFunciones::asistente(int n, const QString &key)
{
    std::unique_ptr<QDialog> d(NuevoFrmFuncion(docs(), explorer(), n, key, &w()));
    d->show();
    return d;
}

// Each row gives a proposed name, the node the wizard opens on, the one message expected (empty
// when the name is taken), and whether the document node lists the new function afterward. "calc"
// is refused even with blanks around it, and so is "calc.js", the document's own title. "area"
// exists only with a parameter and is accepted. With a function node as context, "calc" is
// accepted too.
void tst_ComandosFunciones::wizardChecksTheName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("node");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("listed");
    const QString document = QStringLiteral("file-2");
    const QString function = QStringLiteral("file-2#func-1");
    const QString empty = QStringLiteral("Function name please.");
    const QString invalid = QStringLiteral("Function name is not valid.");
    const QString exists = QStringLiteral("Function Already Exists.");
    QTest::newRow("empty") << "" << document << empty << false;
    QTest::newRow("blanks only") << "   " << document << empty << false;
    QTest::newRow("dollar") << "a$b" << document << invalid << false;
    QTest::newRow("parenthesis") << "f(x)" << document << invalid << false;
    QTest::newRow("comma") << "a,b" << document << invalid << false;
    QTest::newRow("grave accent") << "a`b" << document << invalid << false;
    QTest::newRow("inverted question") << "\u00BFa" << document << invalid << false;
    QTest::newRow("existing without parameters") << "calc" << document << exists << false;
    QTest::newRow("existing, blanks around") << " calc " << document << exists << false;
    QTest::newRow("the document's own title") << "calc.js" << document << exists << false;
    QTest::newRow("existing with parameters") << "area" << document << "" << true;
    QTest::newRow("function node selected") << "calc" << function << "" << true;
    // The wizard takes it; the scanner's header test does not list it.
    QTest::newRow("underscore") << "my_func" << document << "" << false;
    // Accented letters pass the name check, and the explorer lists the new function.
    QTest::newRow("letters beyond ASCII") << "\u00E1rea" << document << "" << true;
}

// Opens a source with calc() and area(x) as document 2, types the name and presses Add. A refusal
// must record exactly one critical message, keep the wizard open with focus back in the name box,
// and leave both the text and the modified flag as they were. An acceptance ends the dialog with
// Accepted and records no message.
void tst_ComandosFunciones::wizardChecksTheName()
{
    QFETCH(QString, name);
    QFETCH(QString, node);
    QFETCH(QString, message);
    QFETCH(bool, listed);
    const QByteArray source("function calc() {\n}\nfunction area(x) {\n}\n");
    QCOMPARE(abrir(QStringLiteral("calc.js"), source), 2);
    auto d = asistente(2, node);
    campo(*d, "txtNomFun")->setText(name);
    pulsar(*d, "cmdAgregar");
    if (!message.isEmpty()) {
        QCOMPARE(m_f->answers.texts(), QStringList{message});
        QCOMPARE(m_f->answers.asked[0].icon, MsgIcon::Critical);
        QVERIFY(d->isVisible());
        QCOMPARE(d->focusWidget(), campo(*d, "txtNomFun"));
        QCOMPARE(editor(2).GetText(), QString::fromUtf8(source));
        QVERIFY(!editor(2).IsModified());
        return;
    }
    QCOMPARE(m_f->answers.texts(), QStringList());
    QCOMPARE(d->result(), int(QDialog::Accepted));
    const QString trimmed = name.trimmed();
    // The accepted block uses the trimmed name, has an empty body and ends in a blank line. All
    // its line ends are CRLF, although the opened source uses LF.
    QVERIFY(editor(2).GetText().endsWith(QStringLiteral("function ") + trimmed + QStringLiteral("()\r\n{\r\n\r\n}\r\n\r\n")));
    QCOMPARE(hijos(QStringLiteral("file-2")).contains(trimmed), listed);
}

// Checks the exact text the wizard appends when it has parameters, a return value, an author and a
// description. It also checks that one undo removes the whole block.
void tst_ComandosFunciones::addedFunctionIsOneEditAtTheEnd()
{
    QCOMPARE(abrir(QStringLiteral("lib.js"), "var a = 1;\n"), 2);
    CodeEditor &e = editor(2);
    // Something typed just before must not go with the function's undo step.
    e.SetCaret(1, 0);
    // The typed x leaves the last line unterminated, so the appended block must begin with its own
    // CRLF.
    QTest::keyClick(&e, Qt::Key_X);
    QCOMPARE(e.GetText(), QStringLiteral("var a = 1;\nx"));
    auto d = asistente(2, QStringLiteral("file-2"));
    campo(*d, "txtNomFun")->setText(QStringLiteral("suma"));
    campo(*d, "txtRetorno")->setText(QStringLiteral("a+b"));
    // Adds two parameters, each with a comment, so the header becomes suma(a,b) and both comments
    // go into the parameter block.
    for (const auto &[param, comment] : {std::pair{"a", "first value"}, std::pair{"b", "second value"}}) {
        campo(*d, "txtNomPar")->setText(QLatin1String(param));
        campo(*d, "txtParDes")->setText(QLatin1String(comment));
        pulsar(*d, "cmdAgregarParametro");
    }
    campo(*d, "txtAutor")->setText(QStringLiteral("Ana"));
    campo<QPlainTextEdit>(*d, "txtDescrip")->setPlainText(QStringLiteral("Adds two numbers"));
    pulsar(*d, "cmdAgregar");

    QCOMPARE(m_f->answers.texts(), QStringList());
    // Expected text, byte for byte. It pins every separator, including the lone LF and lone CR
    // between the two parameter comments, so any change in how the block is built shows up here.
    QCOMPARE(e.GetText().toUtf8(), QByteArray("var a = 1;\nx"
                                              "\r\n"
                                              "function suma(a,b)\r\n"
                                              "{\r\n"
                                              "\r\n"
                                              "   //Parameters Info :\r\n"
                                              "   //------------------------\r\n"
                                              "   /*   first value   \nsecond value\r   */\r\n"
                                              "   // Autor : Ana\r\n"
                                              "   // ------- \r\n"
                                              "   //Description : \r\n"
                                              "   /*\r\n"
                                              "   Adds two numbers   */\r\n"
                                              "   return   a+b\r\n"
                                              "}\r\n"
                                              "\r\n"));
    QVERIFY(e.IsModified());
    QCOMPARE(hijos(QStringLiteral("file-2")), QStringList{"suma(a,b)"});
    QCOMPARE(e.GetSel().startLine, 2);
    QCOMPARE(e.highlightedLine(), 2);
    // One undo removes the whole block but keeps the typed x, so the insertion is a single step of
    // its own.
    e.undo();
    QCOMPARE(e.GetText(), QStringLiteral("var a = 1;\nx"));
}

// Exercises the parameter part of the wizard: field limits, refusal of empty and duplicate names,
// row numbering, and removal.
void tst_ComandosFunciones::wizardParameterList()
{
    QCOMPARE(abrir(QStringLiteral("lib.js"), "var a = 1;\n"), 2);
    auto d = asistente(2, QStringLiteral("file-2"));
    QLineEdit *name = campo(*d, "txtNomPar");
    QLineEdit *comment = campo(*d, "txtParDes");
    auto *list = campo<QTreeWidget>(*d, "lvw");
    // Each row as its hidden key, number, name and comment, for example "k1 1 a first".
    auto rows = [list] {
        QStringList out;
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *row = list->topLevelItem(i);
            out << row->data(0, Qt::UserRole).toString() + QLatin1Char(' ') + row->text(0) + QLatin1Char(' ')
                       + row->text(1) + QLatin1Char(' ') + row->text(2);
        }
        return out;
    };
    QCOMPARE(name->maxLength(), 10);
    QCOMPARE(comment->maxLength(), 60);
    auto *description = campo<QPlainTextEdit>(*d, "txtDescrip");
    // Of 300 characters only 255 stay, so the description box caps its text rather than rejecting
    // it.
    description->setPlainText(QString(300, QLatin1Char('d')));
    QCOMPARE(description->toPlainText().size(), 255);

    // Add with an empty name gives the first recorded message and adds no row.
    pulsar(*d, "cmdAgregarParametro");
    // "A" after "a" is refused as already existing, so the duplicate check ignores case. After
    // each press the name box keeps its text and the focus, whether or not a row was added.
    for (const auto &[param, text] : {std::pair{"a", "first"}, std::pair{"A", "again"}, std::pair{"b", "second"},
                                      std::pair{"c", "third"}}) {
        name->setText(QLatin1String(param));
        comment->setText(QLatin1String(text));
        pulsar(*d, "cmdAgregarParametro");
        QCOMPARE(name->text(), QLatin1String(param));
        QCOMPARE(d->focusWidget(), name);
    }
    QCOMPARE(m_f->answers.texts(), (QStringList{"Parameter name please.", "Parameter already exists."}));
    // Three rows, numbered 1 to 3 with keys k1 to k3; the refused "A" leaves no gap.
    QCOMPARE(rows(), (QStringList{"k1 1 a first", "k2 2 b second", "k3 3 c third"}));

    // Removing the second row, b, renumbers what follows, so c becomes "k2 2".
    list->setCurrentItem(list->topLevelItem(1));
    pulsar(*d, "cmdQuitarParametro");
    QCOMPARE(rows(), (QStringList{"k1 1 a first", "k2 2 c third"}));
    // With no row selected, Remove does nothing and no message is recorded.
    list->clearSelection();
    pulsar(*d, "cmdQuitarParametro");
    QCOMPARE(rows().size(), 2);

    // Enter in the parameter box adds a row only once the function has a name.
    name->setText(QStringLiteral("e"));
    QTest::keyClick(name, Qt::Key_Return);
    QCOMPARE(rows().size(), 2);
    QVERIFY(d->isVisible());
    campo(*d, "txtNomFun")->setText(QStringLiteral("f"));
    QTest::keyClick(name, Qt::Key_Return);
    // The new row takes the next number, 3, and the comment box's last text, "third", since that
    // box was never cleared.
    QCOMPARE(rows().last(), QStringLiteral("k3 3 e third"));
    QVERIFY(d->isVisible());
}

void tst_ComandosFunciones::parametersOfEveryKind_data()
{
    QTest::addColumn<QStringList>("parameters");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("two plain") << QStringList{"a", "b"} << "function f(a,b)" << QStringList{"f(a,b)"};
    QTest::newRow("destructuring") << QStringList{"{a, b}"} << "function f({a, b})" << QStringList{"f({a, b})"};
    // The header test of the scanner refuses "=", "." and "/": added, not listed, still gone to.
    QTest::newRow("default") << QStringList{"a = 1"} << "function f(a = 1)" << QStringList{};
    QTest::newRow("rest") << QStringList{"...rest"} << "function f(...rest)" << QStringList{};
    QTest::newRow("comment") << QStringList{"/*x*/"} << "function f(/*x*/)" << QStringList{};
}

// The header must be written and the caret moved to it even when the explorer's scanner leaves the
// function out of the list.
void tst_ComandosFunciones::parametersOfEveryKind()
{
    QFETCH(QStringList, parameters);
    QFETCH(QString, header);
    QFETCH(QStringList, listed);
    QCOMPARE(abrir(QStringLiteral("lib.js"), "var a;\n"), 2);
    auto d = asistente(2, QStringLiteral("file-2"));
    campo(*d, "txtNomFun")->setText(QStringLiteral("f"));
    for (const QString &p : parameters) {
        campo(*d, "txtNomPar")->setText(p);
        pulsar(*d, "cmdAgregarParametro");
    }
    pulsar(*d, "cmdAgregar");
    QCOMPARE(m_f->answers.texts(), QStringList());
    QCOMPARE(editor(2).GetLine(2), header);
    QCOMPARE(editor(2).GetSel().startLine, 2);
    QCOMPARE(hijos(QStringLiteral("file-2")), listed);
}

// Opening b.js makes document 3 active, yet Add works on a.js because its node is selected. Each
// click also makes document 2 active.
void tst_ComandosFunciones::addGoesToTheSelectedNodesDocument()
{
    QCOMPARE(abrir(QStringLiteral("a.js"), "function g() {\n}\n"), 2);
    QCOMPARE(abrir(QStringLiteral("b.js"), "var b;\n"), 3);
    QCOMPARE(docs().indiceActivo(), 3);
    seleccionar(QStringLiteral("file-2"));
    for (const char *name : {"g", "h"}) {
        // Types the name and presses Add, then rejects the wizard if it is still open after a
        // refusal, so the modal cannot block the click.
        OnModal act([name](QDialog &d) {
            campo(d, "txtNomFun")->setText(QLatin1String(name));
            pulsar(d, "cmdAgregar");
            if (d.isVisible())
                d.reject();
        });
        click("mnuFunciones_Agregar");
        QCOMPARE(act.opened(), QStringLiteral("frmFuncion"));
        QCOMPARE(docs().indiceActivo(), 2);
    }
    // "g" already exists in a.js, so only "h" is added and exactly one message is recorded.
    QCOMPARE(m_f->answers.texts(), QStringList{"Function Already Exists."});
    QVERIFY(editor(2).GetText().endsWith(QStringLiteral("function h()\r\n{\r\n\r\n}\r\n\r\n")));
    QCOMPARE(hijos(QStringLiteral("file-2")), (QStringList{"g", "h"}));
    QCOMPARE(editor(3).GetText(), QStringLiteral("var b;\n"));
}

// The whole function goes, from its header through the closing brace of its outer block, including
// the nested if. Lines outside it stay, among them the "// init" comment just above.
void tst_ComandosFunciones::deleteRemovesTheBlockInOneStep()
{
    const QByteArray source("// lib\nvar x = 1;\n\n// init\nfunction init() {\n  a();\n  if (x) {\n    b();\n  }\n}\n"
                            "var after = 2;\nfunction next() {\n}\n");
    QCOMPARE(abrir(QStringLiteral("lib.js"), source), 2);
    QCOMPARE(hijos(QStringLiteral("file-2")), (QStringList{"init", "next"}));
    seleccionar(QStringLiteral("file-2#func-1"));
    m_f->answers.answer(MsgAnswer::Yes);
    click("mnuFunciones_Eliminar");
    // The question quotes the node's text, uses the question icon and defaults to No, so only an
    // explicit Yes deletes.
    QCOMPARE(m_f->answers.texts(), QStringList{"Are you sure to remove the selected function : init"});
    QCOMPARE(m_f->answers.asked[0].icon, MsgIcon::Question);
    QCOMPARE(m_f->answers.asked[0].defaultAnswer, MsgAnswer::No);
    CodeEditor &e = editor(2);
    QCOMPARE(e.GetText(), QStringLiteral("// lib\nvar x = 1;\n\n// init\nvar after = 2;\nfunction next() {\n}\n"));
    QVERIFY(e.IsModified());
    QCOMPARE(hijos(QStringLiteral("file-2")), QStringList{"next"});
    // The busy cursor must be popped again once the command finishes.
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    // One undo restores the source byte for byte, so the deletion is a single edit.
    e.undo();
    QCOMPARE(e.GetText().toUtf8(), source);
}

// The explorer lists functions sorted, so func-1 is castArray, although it comes last in the
// source. Deleting it must leave castArrayLikeObject alone, though its name starts the same, and
// must not touch the identical text of b.js, which is the active document.
void tst_ComandosFunciones::deleteActsOnTheSelectedNodesDocument()
{
    const QByteArray source("function f() {\n}\nfunction castArrayLikeObject(x) {\n}\nfunction castArray() {\n}\n");
    QCOMPARE(abrir(QStringLiteral("a.js"), source), 2);
    QCOMPARE(abrir(QStringLiteral("b.js"), source), 3);
    QCOMPARE(docs().indiceActivo(), 3);
    QCOMPARE(hijos(QStringLiteral("file-2")), (QStringList{"castArray", "castArrayLikeObject(x)", "f"}));
    seleccionar(QStringLiteral("file-2#func-1"));
    m_f->answers.answer(MsgAnswer::Yes);
    click("mnuFunciones_Eliminar");
    QCOMPARE(docs().indiceActivo(), 2);
    QCOMPARE(editor(2).GetText(), QStringLiteral("function f() {\n}\nfunction castArrayLikeObject(x) {\n}\n"));
    QCOMPARE(editor(3).GetText().toUtf8(), source);
    QCOMPARE(hijos(QStringLiteral("file-2")), (QStringList{"castArrayLikeObject(x)", "f"}));
    QCOMPARE(hijos(QStringLiteral("file-3")).size(), 3);
}

// Each row ends in a refusal: no node, a document node (which gives no message), the answer No, a
// closing brace that shares its line, a block that never closes, and a header whose blanks differ
// from the node text "f(x)".
void tst_ComandosFunciones::deleteChangesNothingWhenRefused_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("node");
    QTest::addColumn<MsgAnswer>("answer");
    QTest::addColumn<QStringList>("messages");
    const QByteArray plain("function f(x) {\n}\n");
    const QString question = QStringLiteral("Are you sure to remove the selected function : f(x)");
    QTest::newRow("no node selected") << plain << "" << MsgAnswer::Yes
                                      << QStringList{"Select a function to be remove."};
    QTest::newRow("document node") << plain << "file-2" << MsgAnswer::Yes << QStringList{};
    QTest::newRow("answer No") << plain << "file-2#func-1" << MsgAnswer::No << QStringList{question};
    // The only brace of f follows code on its line, so no end is found before g, and the command
    // stops after the question.
    QTest::newRow("brace shares its line")
        << QByteArray("function f(x) {\n  return x; }\nfunction g() {\n}\n") << "file-2#func-1" << MsgAnswer::Yes
        << QStringList{question, "I can't find any end block } before the next function.\r\n"
                                 "May be the file have any sintax errors.\r\n"};
    QTest::newRow("block never closes") << QByteArray("function f(x) {\n  x();\n") << "file-2#func-1"
                                        << MsgAnswer::Yes
                                        << QStringList{question, "I can't find any end block } before the next "
                                                                 "function.\r\nMay be the file have any sintax errors.\r\n"};
    // The node reads "f(x)" while the source says "f( x )", so finding the header compares the
    // text exactly, blanks included.
    QTest::newRow("header differs in blanks")
        << QByteArray("function f( x ) {\n}\n") << "file-2#func-1" << MsgAnswer::Yes
        << QStringList{question, "The selected function was not found."};
}

// After any refusal the text is byte-identical, the modified flag is clear and no override cursor
// is left.
void tst_ComandosFunciones::deleteChangesNothingWhenRefused()
{
    QFETCH(QByteArray, source);
    QFETCH(QString, node);
    QFETCH(MsgAnswer, answer);
    QFETCH(QStringList, messages);
    QCOMPARE(abrir(QStringLiteral("lib.js"), source), 2);
    seleccionar(node);
    m_f->answers.answer(answer);
    click("mnuFunciones_Eliminar");
    QCOMPARE(m_f->answers.texts(), messages);
    QCOMPARE(editor(2).GetText().toUtf8(), source);
    QVERIFY(!editor(2).IsModified());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

// Searches the open documents for a name. The match is case-sensitive, so "Alert" is not found,
// and text inside a string in b.js counts too. Each row shows a running number, the file, the
// zero-based line and the line's text, with the leading tab of alert('c') shown as a single space.
void tst_ComandosFunciones::searchWizard()
{
    QCOMPARE(abrir(QStringLiteral("a.js"), "alert('a');\nAlert('b');\n\talert('c');\n"), 2);
    QCOMPARE(abrir(QStringLiteral("b.js"), "var s = 'alert';\n"), 3);
    std::unique_ptr<QDialog> d(NuevoFrmBuscarFuncion(docs(), &w()));
    d->show();
    auto *files = campo<QComboBox>(*d, "cboArchivo");
    auto *results = campo<QTreeWidget>(*d, "lvwfun");
    QStringList entries;
    for (int i = 0; i < files->count(); ++i)
        entries << files->itemText(i);
    QCOMPARE(entries, (QStringList{"All", "Sin Titulo 1", "a.js", "b.js"}));
    auto rows = [results] {
        QStringList out;
        for (int i = 0; i < results->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *r = results->topLevelItem(i);
            out << QStringList{r->text(0), r->text(1), r->text(2), r->text(3)}.join(QLatin1Char('|'));
        }
        return out;
    };

    // Ok with no name asks for one and focuses the name box. Ok with a name but no file chosen
    // asks for a file and focuses the file combo.
    pulsar(*d, "cmdOk");
    QCOMPARE(d->focusWidget(), campo(*d, "txtFun"));
    campo(*d, "txtFun")->setText(QStringLiteral("alert"));
    pulsar(*d, "cmdOk");
    QCOMPARE(m_f->answers.texts(), (QStringList{"Funtion name.", "Select a file to search."}));
    QCOMPARE(d->focusWidget(), files);
    QCOMPARE(results->topLevelItemCount(), 0);

    // Index 3 is b.js, so only its one line is found, numbered from 1.
    files->setCurrentIndex(3);
    pulsar(*d, "cmdOk");
    QCOMPARE(rows(), QStringList{"1|b.js|0|var s = 'alert';"});
    // Index 0, "All", searches every document in order; the untitled document adds nothing.
    files->setCurrentIndex(0);
    pulsar(*d, "cmdOk");
    QCOMPARE(rows(), (QStringList{"1|a.js|0|alert('a');", "2|a.js|2| alert('c');", "3|b.js|0|var s = 'alert';"}));

    results->setCurrentItem(results->topLevelItem(1));
    pulsar(*d, "cmdSelect");
    QCOMPARE(docs().indiceActivo(), 2);
    QCOMPARE(editor(2).GetSel(), (EditorRange{2, 0, 2, 0}));
    QCOMPARE(editor(2).highlightedLine(), 2);
    QVERIFY(d->isVisible());
    pulsar(*d, "cmdSalir");
    QVERIFY(!d->isVisible());
}

// Rows choose the untitled document or a saved file, whether to add unsaved text, the answer to
// "Update file", the messages expected, and whether the file on disk changes.
void tst_ComandosFunciones::refresh_data()
{
    QTest::addColumn<bool>("untitled");
    QTest::addColumn<bool>("modify");
    QTest::addColumn<MsgAnswer>("answer");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("saved");
    QTest::newRow("no unsaved changes") << false << false << MsgAnswer::Yes << QStringList{} << false;
    QTest::newRow("answer No") << false << true << MsgAnswer::No << QStringList{"Update file"} << false;
    QTest::newRow("answer Yes") << false << true << MsgAnswer::Yes << QStringList{"Update file"} << true;
    // For the untitled document, Yes gives an error message as well, and nothing is saved.
    QTest::newRow("untitled, save dialog cancelled")
        << true << true << MsgAnswer::Yes << QStringList{"Update file", "An error a try to update file."} << false;
}

// Refresh asks before saving only when there are unsaved changes, with a question icon and No as
// the default. Yes writes the editor text to disk and rebuilds the document's explorer children
// from it; No leaves the file, the modified flag and the children as they were.
void tst_ComandosFunciones::refresh()
{
    QFETCH(bool, untitled);
    QFETCH(bool, modify);
    QFETCH(MsgAnswer, answer);
    QFETCH(QStringList, messages);
    QFETCH(bool, saved);
    const QByteArray source("function a() {\n}\n");
    const int n = untitled ? 1 : abrir(QStringLiteral("lib.js"), source);
    docs().ActivarTab(n);
    if (modify)
        editor(n).AddText(QStringLiteral("function b() {\n}\n"));
    m_f->answers.answer(answer);
    click("mnuFunciones_Actualizar");
    QCOMPARE(m_f->answers.texts(), messages);
    if (!messages.isEmpty()) {
        QCOMPARE(m_f->answers.asked[0].icon, MsgIcon::Question);
        QCOMPARE(m_f->answers.asked[0].defaultAnswer, MsgAnswer::No);
    }
    // The untitled document has no file in the work directory to read back.
    if (untitled)
        return;
    QCOMPARE(readAll(m_work->filePath(QStringLiteral("lib.js"))),
             saved ? QByteArray("function a() {\n}\nfunction b() {\n}\n") : source);
    QCOMPARE(editor(n).IsModified(), modify && !saved);
    QCOMPARE(hijos(QStringLiteral("file-2")), (saved ? QStringList{"a", "b"} : QStringList{"a"}));
}

// With no node selected and unsaved text, each toolbar button must give its command's message or
// window: Add asks for a file, Delete for a function, Search opens its window and Update asks to
// save.
void tst_ComandosFunciones::toolbarButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("window");
    QTest::newRow("Add") << "cmdAddFunc" << QStringList{"Select a file."} << "";
    QTest::newRow("Delete") << "cmdDelFunc" << QStringList{"Select a function to be remove."} << "";
    QTest::newRow("Search") << "cmdBusFunc" << QStringList{} << "frmBuscarFuncion";
    QTest::newRow("Update") << "cmdRecFunc" << QStringList{"Update file"} << "";
}

void tst_ComandosFunciones::toolbarButtons()
{
    QFETCH(QString, button);
    QFETCH(QStringList, messages);
    QFETCH(QString, window);
    QCOMPARE(abrir(QStringLiteral("lib.js"), "var a;\n"), 2);
    editor(2).AddText(QStringLiteral("var b;\n"));
    seleccionar(QString());
    // Any modal that opens is rejected at once, so trigger returns; opened() then reports which
    // window it was, or empty if none.
    OnModal act([](QDialog &d) { d.reject(); });
    w().barras().boton(button)->trigger();
    QCOMPARE(m_f->answers.texts(), messages);
    QCOMPARE(act.opened(), window);
}

QTEST_MAIN(tst_ComandosFunciones)
#include "tst_comandosfunciones.moc"
