/*
 * Drives a full main window to check the function explorer tree. Each test gets a fresh program
 * folder, a work folder, scripted dialogs that record every message box, and a new window that
 * already holds the untitled document 1. Documents are opened through Documentos, and the tree is
 * checked by key: 'kroot' for the root, 'file-N' for document N, and 'file-N#func-P' for the
 * function at 1-based position P in the sorted list. The tests also check what clicks do in the
 * editor, and what a rescan or a save feeds into the user function index.
 */
#include "documents/documentos.h"
#include "editor/codeeditor.h"
#include "jsfunctions/jsexplorer.h"
#include "jsfunctions/userfunctionindex.h"
#include "shell/frmmain.h"
#include "support/programfolder.h"
#include "support/scripteddialogs.h"
#include "support/testsupport.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

class tst_JsExplorer : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void treeShowsDocumentsAndFunctions();
    void clickingAFunctionSelectsItsHeader_data();
    void clickingAFunctionSelectsItsHeader();
    void clickingADocumentGoesToItsStart();
    void rescanLeavesOtherDocumentsAlone();
    void rescanGivesEveryNodeItsNewKeyAndLabel();
    void savingRescansAndFeedsTheIndex();
    void namesDifferingOnlyInCaseOpenWithoutABox();
    void unreadableFileReportsLoadCodeFunctions();
    void unknownTitleReportsLoadCodeFunctions();
    void thousandsOfFunctionsFillTheTree();
    void rightButtonAsksForTheFunctionsMenu();

private:
    QString write(const QString &name, const QByteArray &bytes);
    Documentos &docs() { return m_main->documentos(); }
    JsExplorer &explorer() { return m_main->explorador(); }
    QStringList childTexts(const QString &key);
    // Replaced on each init; the program folder path is pointed into it.
    std::unique_ptr<ProgramFolderFixture> m_folder;
    std::unique_ptr<QTemporaryDir> m_work;
    // Collects the message boxes the window shows; tests read them through texts() and asked.
    std::unique_ptr<ScriptedDialogs> m_answers;
    std::unique_ptr<frmMain> m_main;
};

void tst_JsExplorer::init()
{
    m_folder = std::make_unique<ProgramFolderFixture>();
    m_work = std::make_unique<QTemporaryDir>();
    // The path is set before the window is built, so the window starts with the fixture folder
    // already in place.
    ProgramFolder::setPath(m_folder->path());
    // Made before the window, so the scripted dialogs are in place from the window's first moment.
    m_answers = std::make_unique<ScriptedDialogs>();
    m_main = std::make_unique<frmMain>(nullptr, LaunchOptions());
}

void tst_JsExplorer::cleanup()
{
    // The window is destroyed first, while the scripted dialogs still exist for anything it shows
    // on closing. The folders stay until the next init replaces them.
    m_main.reset();
    m_answers.reset();
}

QString tst_JsExplorer::write(const QString &name, const QByteArray &bytes)
{
    const QString path = m_work->filePath(name);
    QFile f(path);
    // QFile closes when it leaves scope at the return, so the bytes are on disk before the caller
    // opens the path.
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

QStringList tst_JsExplorer::childTexts(const QString &key)
{
    QStringList out;
    // A key with no node gives an empty list rather than failing.
    if (QTreeWidgetItem *item = explorer().nodo(key))
        for (int i = 0; i < item->childCount(); ++i)
            out << item->child(i)->text(0);
    return out;
}

void tst_JsExplorer::treeShowsDocumentsAndFunctions()
{
    QTreeWidget *tree = explorer().tvwJs();
    // A new window shows only the root, expanded, and its one child is the untitled document.
    QCOMPARE(tree->topLevelItemCount(), 1);
    QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("Jscripts"));
    QVERIFY(tree->topLevelItem(0)->isExpanded());
    QCOMPARE(childTexts(QStringLiteral("kroot")), QStringList{"Sin Titulo 1"});

    // Three functions written out of order: one name starts with a capital and one has no
    // parameters.
    const QString path = write(QStringLiteral("lib.js"), "function gamma() {}\nfunction Beta(x) {}\nfunction alpha(a, b) {\n}\n");
    QVERIFY(docs().AbrirArchivo(path, true));
    QCOMPARE(childTexts(QStringLiteral("kroot")), (QStringList{"Sin Titulo 1", "lib.js"}));
    // Children sort by name ignoring case, and a function declared with empty parentheses shows
    // just its name.
    QCOMPARE(childTexts(QStringLiteral("file-2")), (QStringList{"alpha(a, b)", "Beta(x)", "gamma"}));
    QCOMPARE(explorer().nodo(QStringLiteral("file-2#func-2"))->text(0), QStringLiteral("Beta(x)"));
    QCOMPARE(explorer().funciones(2).size(), 3);
    // FunctionLabel counts from 1 in sorted order, so position 1 is alpha, which is declared last.
    QCOMPARE(explorer().FunctionLabel(2, 1), QStringLiteral("alpha(a, b)"));
    QCOMPARE(tree->toolTip(), QStringLiteral("Seleccione la función javascript para activarla en el editor"));
}

void tst_JsExplorer::clickingAFunctionSelectsItsHeader_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<int>("headerLine");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("found") << QByteArray("// lib\n\nfunction sum(a, b) {\n  return a + b;\n}\n") << 2 << QStringList();
    // The header has blanks inside its parentheses, so the click's search for it fails and reports
    // that it was not found.
    QTest::newRow("blanks differ") << QByteArray("function sum( a, b ) {\n}\n") << -1
                                   << QStringList{"The selected function was not found."};
}

void tst_JsExplorer::clickingAFunctionSelectsItsHeader()
{
    QFETCH(QByteArray, source);
    QFETCH(int, headerLine);
    QFETCH(QStringList, messages);
    QVERIFY(docs().AbrirArchivo(write(QStringLiteral("sum.js"), source), true));
    // Tab 1 is made active first, so the click has to switch to document 2.
    docs().ActivarTab(1);
    QTreeWidgetItem *node = explorer().nodo(QStringLiteral("file-2#func-1"));
    QVERIFY(node);
    explorer().tvwJs()->setCurrentItem(node);
    explorer().clicEnNodo(node);
    QCOMPARE(m_answers->texts(), messages);
    // The tab switches to document 2 whether or not the header is found.
    QCOMPARE(docs().indiceActivo(), 2);
    if (headerLine >= 0) {
        CodeEditor *editor = docs().txtCode(2);
        QCOMPARE(editor->GetSel().startLine, headerLine);
        // The selection starts at column 0 of the header line, and that line is highlighted.
        QCOMPARE(editor->GetSel().startCol, 0);
        QCOMPARE(editor->highlightedLine(), headerLine);
    }
}

void tst_JsExplorer::clickingADocumentGoesToItsStart()
{
    QVERIFY(docs().AbrirArchivo(write(QStringLiteral("a.js"), "one\ntwo\nthree\n"), true));
    CodeEditor *editor = docs().txtCode(2);
    // The caret is moved away from the start, so the click's move back to the start can be seen.
    editor->SetCaret(2, 3);
    docs().ActivarTab(1);
    explorer().clicEnNodo(explorer().nodo(QStringLiteral("file-2")));
    QCOMPARE(docs().indiceActivo(), 2);
    QCOMPARE(editor->GetSel(), (EditorRange{0, 0, 0, 0}));
    QCOMPARE(editor->highlightedLine(), 0);
}

void tst_JsExplorer::rescanLeavesOtherDocumentsAlone()
{
    // Documents 1 and 12 share the key prefix "file-1"; a rescan of one must not touch the other.
    for (int n = 2; n <= 11; ++n)
        QVERIFY(docs().AgregarDocumento(QStringLiteral("Sin Titulo"), true));
    // After the loop adds documents 2 to 11, this file opens as document 12.
    const QString twelve = write(QStringLiteral("twelve.js"), "function twelve() {}\n");
    QVERIFY(docs().AbrirArchivo(twelve, true));
    QCOMPARE(docs().indiceActivo(), 12);
    // LoadCodeFunctions2 scans the text it is given, not a file, and fills the nodes under the
    // given key.
    explorer().LoadCodeFunctions2(1, QStringLiteral("file-1"), QStringLiteral("function one() {}\n"));
    QCOMPARE(childTexts(QStringLiteral("file-1")), QStringList{"one"});
    // Removes only document 1's function nodes; document 12's stay as they were.
    explorer().RemoveFunctionNodes(1);
    QCOMPARE(childTexts(QStringLiteral("file-1")), QStringList());
    QCOMPARE(childTexts(QStringLiteral("file-12")), QStringList{"twelve"});
}

// A rescan after one function of many went away, or after some were added: every node under the document
// has the key and label of its new place, no key of the old list is left over, and the function that was
// selected does not leave another function's node selected in its place.
void tst_JsExplorer::rescanGivesEveryNodeItsNewKeyAndLabel()
{
    const QString doc = QStringLiteral("file-1");
    const auto keyOf = [&doc](int p) { return doc + QStringLiteral("#func-") + QString::number(p); };
    QTreeWidget *tree = explorer().tvwJs();
    // Starts from three functions, with the first one selected.
    explorer().LoadCodeFunctions2(1, doc, QStringLiteral("function a() {}\nfunction b(x) {}\nfunction c() {}\n"));
    tree->setCurrentItem(explorer().nodo(keyOf(1)));
    QCOMPARE(tree->selectedItems().size(), 1);

    // In turn: the first function removed, two added, all removed, then only a again.
    const QList<QStringList> lists = {{"b(x)", "c"}, {"b(x)", "c", "d", "e(y)"}, {}, {"a"}};
    for (const QStringList &labels : lists) {
        QString text;
        for (const QString &label : labels)
            text += QStringLiteral("function ") + (label.contains(u'(') ? label : label + QStringLiteral("()"))
                    + QStringLiteral(" {}\n");
        // Each rescan rebuilds the list from the text built above. Bare names get '()' there, so
        // their labels are the bare name.
        explorer().LoadCodeFunctions2(1, doc, text);
        QCOMPARE(childTexts(doc), labels);
        for (int p = 1; p <= labels.size(); ++p) {
            QTreeWidgetItem *node = explorer().nodo(keyOf(p));
            QVERIFY2(node, qPrintable(keyOf(p)));
            QCOMPARE(node->text(0), labels.at(p - 1));
            QCOMPARE(node->parent(), explorer().nodo(doc));
            QCOMPARE(JsExplorer::clave(node), keyOf(p));
        }
        // The key one past the end must not exist, so no node of a longer old list is left.
        QCOMPARE(explorer().nodo(keyOf(int(labels.size()) + 1)), nullptr);
        for (const QTreeWidgetItem *item : tree->selectedItems())
            QVERIFY2(!JsExplorer::clave(item).contains(QLatin1String("#func-")), qPrintable(JsExplorer::clave(item)));
    }
}

void tst_JsExplorer::savingRescansAndFeedsTheIndex()
{
    const QString path = write(QStringLiteral("f.js"), "function f(a) {}\n");
    QVERIFY(docs().AbrirArchivo(path, true));
    // The added text holds a second f with two parameters and an unclosed App header whose
    // parameter is destructured.
    docs().txtCode(2)->AddText(QStringLiteral("function f(a, b) {}\nfunction App({ title }) {\n"));
    // Saving rescans the document.
    QVERIFY(docs().GuardarArchivo(false));
    QCOMPARE(childTexts(QStringLiteral("file-2")), (QStringList{"App({ title })", "f(a)", "f(a, b)"}));
    const UserFunctionIndex &index = userFunctionIndex();
    // The index is looked up with 'F' yet finds f, so lookups ignore case; it keeps a list of
    // signatures for the name.
    QCOMPARE(index.signatures(index.ordinal(QStringLiteral("F"))), (QStringList{"f()", "f(a)", "f(a, b)"}));
    // No message box was shown during the save.
    QVERIFY(m_answers->asked.isEmpty());
}

void tst_JsExplorer::namesDifferingOnlyInCaseOpenWithoutABox()
{
    QVERIFY(docs().AbrirArchivo(testData(QStringLiteral("scan_case_only_names.js")), true));
    // Opening shows no message box despite names that clash in case.
    QCOMPARE(m_answers->texts(), QStringList());
    QCOMPARE(childTexts(QStringLiteral("file-2")),
             (QStringList{"createNode(kind)", "createNode(kind, flags)", "CreateNode(kind, pos, end)", "IsArray",
                          "isArray(value)"}));
    const UserFunctionIndex &index = userFunctionIndex();
    // The index holds 2 entries, one per name regardless of case, while the tree keeps all five
    // functions apart.
    QCOMPARE(index.count(), 2);
    QCOMPARE(index.signatures(index.ordinal(QStringLiteral("CREATENODE"))),
             (QStringList{"createNode()", "createNode(kind)", "createNode(kind, flags)", "CreateNode(kind, pos, end)"}));
    QCOMPARE(index.signatures(index.ordinal(QStringLiteral("isarray"))),
             (QStringList{"IsArray()", "IsArray()", "isArray(value)"}));
}

void tst_JsExplorer::unreadableFileReportsLoadCodeFunctions()
{
    const QString path = write(QStringLiteral("gone.js"), "function g() {}\n");
    QVERIFY(docs().AbrirArchivo(path, true));
    // The file is deleted after opening, so reading it again by its title fails.
    QFile::remove(path);
    // The failure returns false, shows a message that starts with the method's name, and leaves
    // document 2 with no functions.
    QVERIFY(!explorer().LoadCodeFunctions(QStringLiteral("gone.js"), QStringLiteral("file-2")));
    QVERIFY(m_answers->texts().last().startsWith(QStringLiteral("LoadCodeFunctions : ")));
    QVERIFY(explorer().funciones(2).isEmpty());
}

void tst_JsExplorer::unknownTitleReportsLoadCodeFunctions()
{
    QVERIFY(docs().AbrirArchivo(write(QStringLiteral("kept.js"), "function k() {}\n"), true));
    // Earlier messages are cleared so the next one is the first recorded.
    m_answers->clear();
    QVERIFY(!explorer().LoadCodeFunctions(QStringLiteral("nobody.js"), QStringLiteral("file-2")));
    // A title that matches no open document gives this fixed critical message, and file-2's tree
    // and function list stay as they were.
    QCOMPARE(m_answers->texts(), QStringList{"LoadCodeFunctions : 9 Subscript out of range"});
    QCOMPARE(m_answers->asked.first().icon, MsgIcon::Critical);
    QCOMPARE(childTexts(QStringLiteral("file-2")), QStringList{"k"});
    QCOMPARE(explorer().funciones(2).size(), 1);
}

void tst_JsExplorer::thousandsOfFunctionsFillTheTree()
{
    QByteArray source;
    for (int i = 0; i < 5000; ++i)
        source += "function f" + QByteArray::number(i) + "(x) {\n  return x;\n}\n";
    // 5000 functions of three lines each, all in one file.
    QVERIFY(docs().AbrirArchivo(write(QStringLiteral("many.js"), source), true));
    // Every function gets a node, and the index below gets an entry for each.
    QCOMPARE(explorer().nodo(QStringLiteral("file-2"))->childCount(), 5000);
    QCOMPARE(userFunctionIndex().count(), 5000);
}

void tst_JsExplorer::rightButtonAsksForTheFunctionsMenu()
{
    QTreeWidget *tree = explorer().tvwJs();
    // Counts requests for the functions menu.
    QSignalSpy menu(&explorer(), &JsExplorer::menuFuncionesPedido);
    tree->setCurrentItem(explorer().nodo(QStringLiteral("kroot")));
    // With the root current, a right click asks for no menu.
    QTest::mouseClick(tree->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    QCOMPARE(menu.count(), 0);
    tree->setCurrentItem(explorer().nodo(QStringLiteral("file-1")));
    QTest::mouseClick(tree->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    // With a document node current, the same click asks once.
    QCOMPARE(menu.count(), 1);
}

QTEST_MAIN(tst_JsExplorer)
#include "tst_jsexplorer.moc"
