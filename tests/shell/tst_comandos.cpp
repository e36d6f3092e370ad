/*
 * Checks the command table behind the menus and what a click on a menu item does. The free
 * functions comando, tablaComandos, numeroComando and indiceDeClave are tested directly: the
 * table's literals, its numbering from 1 to 238, and the parsing of item array indices. cMenus,
 * reached through the fixture's main window, supplies each item's caption, accelerator, help text,
 * QAction and menu, and Click(number) runs a command. The dispatch tests click a number and then
 * inspect the documents, the active editor, the visible panel, the prompts collected in the
 * fixture's answers list, or the object name of the modal dialog that opened.
 */
#include "documents/documentos.h"
#include "editor/codeeditor.h"
#include "jsfunctions/jsexplorer.h"
#include "shell/comandos.h"
#include "shell/frmmain.h"
#include "support/cmenus.h"
#include "support/inifile.h"

#include "html/modaldialog.h"
#include "mainwindowfixture.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

// The command table as the menus show it, its command numbers, and what a click on an item runs.
class tst_Comandos : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void literals_data();
    void literals();
    void everyAccelerator();
    void topLevelMenus();
    void numbers_data();
    void numbers();
    void itemArrayIndex_data();
    void itemArrayIndex();
    void fileCommandsReachTheDocuments();
    void editorCommandsRunOnTheActiveDocument_data();
    void editorCommandsRunOnTheActiveDocument();
    void documentCommandsRunOnTheActiveDocument();
    void viewCommandsSwitchPanels();
    void addFunctionWantsADocumentNode();
    void runFunctionWantsTextAndFunctions();
    void windowsOfOtherParts_data();
    void windowsOfOtherParts();
    void exitClosesTheWindow();

private:
    // Turns a menu key into its command number, and click runs it; an unknown key turns into 0.
    int numero(const char *key) const { return w().menus().numero(QLatin1String(key)); }
    void click(const char *key) { w().menus().Click(numero(key)); }
    // The editor of whichever document is active right now, so after New it is the new document's
    // editor.
    CodeEditor &editor() const { return *w().documentos().txtCode(w().documentos().indiceActivo()); }

    frmMain &w() const { return *m_f->main; }

    std::unique_ptr<MainWindowFixture> m_f;
};

void tst_Comandos::init()
{
    // Every test function gets its own window and answers list, so prompt counts start from zero.
    m_f = std::make_unique<MainWindowFixture>();
}

void tst_Comandos::cleanup()
{
    m_f.reset();
}

void tst_Comandos::literals_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("accelerator");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("help");
    // Each data row is named after its key, so a failure names the item. An empty image or
    // accelerator means the table leaves that field blank.
    const auto row = [](const char *key, const char *caption, const char *accel, const char *image, const char *help) {
        QTest::newRow(key) << QString::fromUtf8(key) << QString::fromUtf8(caption) << QString::fromUtf8(accel)
                           << QString::fromUtf8(image) << QString::fromUtf8(help);
    };
    row("mnuArchivo_Nuevo", "&New ...", "Ctrl+N", "NEW", "Create a new file");
    row("mnuArchivo_GuardarComo", "S&ave File As ...", "Ctrl+Shift+G", "", "Save file to disk ...");
    row("mnuArchivo_Imprimir", "&Print", "Ctrl+P", "PRINT", "Print the contents file to printer");
    row("mnuArchivo_Reciente(1)", "(Ninguno)", "", "", "");
    row("mnuArchivo_Proyectos_Recientes", "Recent Proyects", "", "", "");
    row("mnuArchivo_Salir", "&Exit", "Alt+F4", "EXIT", "Exit to windows");
    row("mnuEdicion_Rehacer", "&Redo", "Ctrl+Y", "REDO", "Redo Changes");
    row("mnuEdicion_BorrarLinea", "Delete &current line", "Ctrl+J", "", "Delete current line");
    row("mnuEdicion_SelTodo", "Select ...", "", "", "");
    row("mnuEdicion_SelTodaLineaInicio", "Select to be&gin", "", "", "Select to begin");
    row("mnuVer_EspaciosBlanco", "Show/&Hide white spaces", "", "", "Show/Hide white spaces");
    row("mnuVer_ExpAyuda", "&Help Explorer", "Ctrl+H", "EXPHELP", "Show the javascript help browser");
    row("mnuEdicion_BuscarPrev", "Search Previe&w", "Shift+F3", "SEARCHPREV", "Search preview text");
    row("mnuEdicion_BuscarInicioFinBloque", "Search b&egin/end {}", "Ctrl+B", "BRACE", "´Search begin/end block");
    row("muEdicion_Marcador", "Toggle &Marker", "", "TOGSTART", "Inserta a Toggle Marker");
    row("mnuFormato_sangrar_izq", "Move text block to left", "Ctrl+U", "SANLEFT", "Move text block to left");
    row("mnuEdicion_Minisculas", "Convert to &Lower Case", "", "TOLCASE", "Convert text to Lower Case");
    row("mnuInsertar_Simbolo", "Special Simbols ...", "", "", "Insert a special symbols ");
    row("mnu_Insertar_Objeto", "Object", "", "", "");
    row("mnuMacros_Opcion(10)", "Macro 10", "", "", "");
    row("mnuJS_Decisiones", "Templates", "", "", "");
    row("mnuFunciones_Exportar", "E&xport to file", "", "EXPORTAR", "Export javascript function to file");
    row("mnuHeaders", "&Headers", "", "HEADER", "Insert a header ");
    row("mnuHtml_Header_Opcion(5)", "H6", "", "", "Insert a header H6");
    row("mnuHtml_Min(6)", "+1", "", "", "Insert a font size +1");
    row("mnuHtml_Form_Action(11)", "Submit Button", "", "", "Insert a Submit Button");
    row("mnuHtml_Tabla_Accion(1)", "Insert a row", "", "", "Insert a row");
    row("mnuHtml_Parrafo", "&Parraf", "", "PARRAFO", "Insert a parraf");
    row("mnuArchivo_AbrirProyecto", "&Open Project", "Ctrl+Shift+T", "OPENPRO", "Open a project");
    row("mnuValidar_JavaScript", "&JavaScript Error Browser", "Alt+Shift+F2", "", "Search the javascript error codes");
    row("mnuUtilidades_ExploradorColores", "&Color Browser", "Shift+F6", "ADVCOL", "Show the advanced color browser");
    row("mnuShell_Borrar", "&Delete file", "", "DELFUN", "Delete file from disk");
    row("mnuShell_Registro", "Re&gistry editor ...", "", "", "Run the registry editor");
    row("mnuOpciones_ConfEditor", "Configure &Editor", "", "CONFIG", "Velora! settings");
    row("mnuAyuda_email", "Send &Email", "", "EMAIL", "Send email to altamar");
    row("mnuAyuda_acerca", "Ab&out ...", "", "", "Show legal notice and copyrights");
}

void tst_Comandos::literals()
{
    QFETCH(QString, key);
    QFETCH(QString, caption);
    QFETCH(QString, accelerator);
    QFETCH(QString, image);
    QFETCH(QString, help);
    cMenus &menus = w().menus();
    // The table row is reached through the number cMenus reports, so a wrong number shows up as a
    // wrong image.
    const Comando &row = comando(menus.numero(key));
    QCOMPARE(QString::fromUtf8(row.image), image);
    QCOMPARE(menus.caption(key), caption);
    QCOMPARE(menus.accelerator(key), accelerator);
    QCOMPARE(menus.helpText(key), help);
    // The accelerator is drawn beside the caption, never as a shortcut of the item's own.
    QAction *action = menus.accion(key);
    // With an accelerator the text is the caption, a tab, then the accelerator, for example "&New
    // ...\tCtrl+N"; with none it is the bare caption.
    QCOMPARE(action->text(), accelerator.isEmpty() ? caption : caption + QLatin1Char('\t') + accelerator);
    QVERIFY(action->shortcut().isEmpty());
    // Pictures are given when the menu holding the item opens.
    for (QObject *holder : action->associatedObjects())
        if (auto *menu = qobject_cast<QMenu *>(holder))
            emit menu->aboutToShow();
    // An item gets an icon exactly when its table row names an image.
    QCOMPARE(action->icon().isNull(), image.isEmpty());
}

void tst_Comandos::everyAccelerator()
{
    // Every row that has an accelerator, in table order. Comparing the whole list catches an
    // accelerator that was added, removed, changed or moved.
    const QList<QPair<QString, QString>> expected{
        {"mnuArchivo_Nuevo", "Ctrl+N"}, {"mnuArchivo_Abrir", "Ctrl+A"}, {"mnuArchivo_FTP", "Ctrl+Shift+F"},
        {"mnuArchivo_Guardar", "Ctrl+S"}, {"mnuArchivo_GuardarComo", "Ctrl+Shift+G"},
        {"mnuArchivo_GuardarTodos", "Ctrl+Shift+S"}, {"mnuArchivo_Quitar", "Ctrl+F4"},
        {"mnuArchivo_CerrarTodos", "Ctrl+Shift+F4"}, {"mnuArchivo_Imprimir", "Ctrl+P"}, {"mnuArchivo_Salir", "Alt+F4"},
        {"mnuEdicion_Deshacer", "Ctrl+Z"}, {"mnuEdicion_Rehacer", "Ctrl+Y"}, {"mnuEdicion_Cortar", "Ctrl+X"},
        {"mnuEdicion_Copiar", "Ctrl+C"}, {"mnuEdicion_Pegar", "Ctrl+V"}, {"mnuEdicion_BorrarLinea", "Ctrl+J"},
        {"mnuEdicion_SeleccionarLinea", "Ctrl+R"}, {"mnuEdicion_IrLinea", "Ctrl+G"},
        {"mnuVerExplorador", "Ctrl+E"}, {"mnuVerExpJavascript", "Ctrl+T"}, {"mnuVer_ExpAyuda", "Ctrl+H"},
        {"mnuVer_Favoritos", "Ctrl+O"}, {"mnuEdicion_Buscar", "Ctrl+F"}, {"mnuEdicion_Reemplazar", "Ctrl+L"},
        {"mnuEdicion_BuscarNext", "F3"}, {"mnuEdicion_BuscarPrev", "Shift+F3"},
        {"mnuEdicion_BuscarNextWord", "Ctrl+F3"}, {"mnuEdicion_BuscarPrevPalabra", "Ctrl+Shift+F3"},
        {"mnuEdicion_BuscarInicioFinBloque", "Ctrl+B"}, {"mnuFormato_sangrar_izq", "Ctrl+U"},
        {"mnuFormato_sangrar_der", "Ctrl+I"}, {"mnuFunciones_Agregar", "F2"}, {"mnuFunciones_Buscar", "Alt+F3"},
        {"mnuFunciones_Ejecutar", "F7"}, {"mnuFunciones_Actualizar", "F5"},
        {"mnuArchivo_AbrirProyecto", "Ctrl+Shift+T"}, {"mnuProyecto_Guardar", "Ctrl+Shift+U"},
        {"mnuProyecto_AgregarArchivo", "Ctrl+Shift+A"}, {"mnuProyecto_quitar", "Ctrl+Shift+Q"},
        {"mnuValidar_Html", "Alt+Shift+F1"}, {"mnuValidar_JavaScript", "Alt+Shift+F2"},
        {"mnuUtilidades_ValidarCSS", "Alt+Shift+F3"}, {"mnuValidar_Url", "Alt+Shift+F4"},
        {"mnuValidar_XML", "Alt+Shift+F5"}, {"mnuUtilidades_ImageBrowser", "Shift+F5"},
        {"mnuUtilidades_ExploradorColores", "Shift+F6"}, {"mnuAyuda_Indice", "F1"},
    };
    QList<QPair<QString, QString>> actual;
    // Rows with no accelerator hold an empty string, so testing its first character selects the
    // rows that have one.
    for (const Comando &row : tablaComandos())
        if (*row.accelerator)
            actual.append({QString::fromUtf8(row.key), QString::fromUtf8(row.accelerator)});
    QCOMPARE(actual, expected);
}

void tst_Comandos::topLevelMenus()
{
    QStringList titles;
    for (QAction *action : w().menuBar()->actions())
        titles << action->text();
    // Fourteen top-level menus with their mnemonic ampersands, in menu bar order.
    QCOMPARE(titles, (QStringList{"&File", "E&dit", "&View", "&Search", "F&ormat", "&Insert", "&Macro", "&JavaScript",
                                  "&Html", "&Project", "&Utilities", "&Shell", "&Settings", "&Help"}));
    // Items of a sub-menu sit in the menu their header opens.
    cMenus &menus = w().menus();
    // An item listed after a sub-menu header belongs to that sub-menu's QMenu. An item after the
    // sub-menu closes belongs to the parent menu again.
    QVERIFY(menus.menu(QStringLiteral("mnuEdicion_Borrar"))->actions().contains(menus.accion(QStringLiteral("mnuEdicion_BorrarLinea"))));
    QVERIFY(menus.menu(QStringLiteral("mnuEdicion"))->actions().contains(menus.accion(QStringLiteral("mnuEdicion_IrLinea"))));
    QCOMPARE(menus.menu(QStringLiteral("mnuHTamFuente"))->actions().size(), 12);
    // menu() gives nullptr for a key that names a plain item rather than a menu.
    QCOMPARE(menus.menu(QStringLiteral("mnuArchivo_Nuevo")), nullptr);
}

void tst_Comandos::numbers_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("number");
    // Numbers start at 1 and count every row, menus and separators included. mnuArchivo_Nuevo is 2
    // and mnuArchivo_Abrir is 4 because number 3 is a separator row. Even so, looking up "-" gives
    // 0.
    QTest::newRow("first menu") << "mnuArchivo" << 1;
    QTest::newRow("first item") << "mnuArchivo_Nuevo" << 2;
    QTest::newRow("after a separator") << "mnuArchivo_Abrir" << 4;
    QTest::newRow("first of an item array") << "mnuArchivo_Reciente(1)" << 19;
    QTest::newRow("header after an item array") << "mnuArchivo_Proyectos_Recientes" << 24;
    QTest::newRow("after two sub-menus") << "mnuArchivo_Salir" << 31;
    QTest::newRow("second menu") << "mnuEdicion" << 32;
    QTest::newRow("header after a sub-menu") << "mnuEdicion_SelTodo" << 49;
    QTest::newRow("item after a sub-menu") << "mnuEdicion_IrLinea" << 57;
    QTest::newRow("last macro") << "mnuMacros_Opcion(10)" << 116;
    QTest::newRow("sub-menu item") << "mnuFunciones_Ejecutar" << 123;
    // Each index of an item array takes a number of its own, so mnuHtml_Min(0) and later entries
    // sit on consecutive rows.
    QTest::newRow("array index 0") << "mnuHtml_Min(0)" << 141;
    QTest::newRow("array index 13") << "mnuHtml_Form_Action(13)" << 167;
    QTest::newRow("Settings") << "mnuOpciones" << 222;
    QTest::newRow("last item") << "mnuAyuda_acerca" << 238;
    // Lookup ignores case, so the upper-case key finds row 238, the last row.
    QTest::newRow("case ignored") << "MNUAYUDA_ACERCA" << 238;
    QTest::newRow("unknown") << "mnuNada" << 0;
    QTest::newRow("separator") << "-" << 0;
}

void tst_Comandos::numbers()
{
    QFETCH(QString, key);
    QFETCH(int, number);
    QCOMPARE(numeroComando(key), number);
    QCOMPARE(int(tablaComandos().size()), 238);
    // When a key is found, reading the row back by number must give the same key, compared without
    // case.
    if (number)
        QCOMPARE(QString::fromUtf8(comando(number).key).toLower(), key.toLower());
}

void tst_Comandos::itemArrayIndex_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("index");
    QTest::newRow("zero") << "mnuHtml_Min(0)" << 0;
    QTest::newRow("two digits") << "mnuHtml_Form_Action(13)" << 13;
    // indiceDeClave returns -1 both when the key has no parentheses and when the text inside them
    // is not a number.
    QTest::newRow("no array") << "mnuHtml_Negrita" << -1;
    QTest::newRow("not a number") << "mnuHtml_Min(x)" << -1;
}

void tst_Comandos::itemArrayIndex()
{
    QFETCH(QString, key);
    QFETCH(int, index);
    QCOMPARE(indiceDeClave(key), index);
}

void tst_Comandos::fileCommandsReachTheDocuments()
{
    Documentos &docs = w().documentos();
    click("mnuArchivo_Nuevo");
    // New takes document index 2, puts the index in the title, and makes that document the active
    // one.
    QCOMPARE(docs.registro(2).title, QStringLiteral("Sin Titulo 2"));
    QCOMPARE(docs.indiceActivo(), 2);

    click("mnuArchivo_Abrir");
    // Open and Save As each raise one prompt, and its kind tells the open dialog from the save
    // dialog. The list is cleared in between, so index 0 is always the latest prompt.
    QCOMPARE(m_f->answers.asked.size(), 1);
    QCOMPARE(m_f->answers.asked[0].kind, QStringLiteral("open"));
    QCOMPARE(m_f->answers.asked[0].text, QStringLiteral("Open javaScript files"));

    m_f->answers.clear();
    click("mnuArchivo_GuardarComo");
    QCOMPARE(m_f->answers.asked.size(), 1);
    QCOMPARE(m_f->answers.asked[0].kind, QStringLiteral("save"));

    click("mnuArchivo_Quitar");
    // Closing the file releases the active slot, index 2, so its record is free again.
    QVERIFY(docs.registro(2).isFree());
}

void tst_Comandos::editorCommandsRunOnTheActiveDocument_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("upper case") << "mnuEdicion_Mayusculas" << "abc" << "ABC";
    QTest::newRow("delete line") << "mnuEdicion_BorrarLinea" << "abc" << "";
    QTest::newRow("block left") << "mnuFormato_sangrar_izq" << "\tabc" << "abc";
    QTest::newRow("cut") << "mnuEdicion_Cortar" << "abc" << "";
}

void tst_Comandos::editorCommandsRunOnTheActiveDocument()
{
    QFETCH(QString, key);
    QFETCH(QString, before);
    QFETCH(QString, after);
    click("mnuArchivo_Nuevo");
    CodeEditor &e = editor();
    // The command must act on the new document at index 2, the one that is active.
    QCOMPARE(e.index(), 2);
    e.SetText(before);
    // Selects all of the single line, from column 0 to the length of the text.
    e.SetSelection({0, 0, 0, int(before.size())});
    w().menus().Click(numero(qPrintable(key)));
    QCOMPARE(e.GetText(), after);
    // The document at index 1 must still hold the new-document skeleton, which shows the command
    // touched only the active editor.
    QCOMPARE(w().documentos().txtCode(1)->GetText(), EsqueletoNuevoDocumento());
    // Undo must bring back the original text after each command, cut and delete line included.
    click("mnuEdicion_Deshacer");
    QCOMPARE(e.GetText(), before);
}

void tst_Comandos::documentCommandsRunOnTheActiveDocument()
{
    click("mnuArchivo_Nuevo");
    CodeEditor &e = editor();
    e.SetText(QStringLiteral("a  b"));
    click("mnuEdicion_ContarPalabras");
    // The message text is compared exactly, including its spacing and the word count of 3 for "a
    // b", which has a doubled space.
    QCOMPARE(m_f->answers.texts(), QStringList{"Words: 3\nCharacters:4\nLines: 1"});
    e.SetCaret(0, 0);
    click("mnuEdicion_InsertarLineaDiv");
    QVERIFY(e.HasDivider(0));
    QVERIFY(!w().documentos().txtCode(1)->HasDivider(0));
}

void tst_Comandos::viewCommandsSwitchPanels()
{
    click("mnuVer_Favoritos");
    QCOMPARE(w().panelVisible(), frmMain::Panel::Favoritos);
    click("mnuVerExpJavascript");
    QCOMPARE(w().panelVisible(), frmMain::Panel::Javascript);
    click("mnuVerExplorador");
    QCOMPARE(w().panelVisible(), frmMain::Panel::ExploradorArchivos);
}

void tst_Comandos::addFunctionWantsADocumentNode()
{
    QTreeWidget *tree = w().explorador().tvwJs();
    // With no current item, Add Function refuses with a critical "Select a file." message.
    tree->clearSelection();
    tree->setCurrentItem(nullptr);
    click("mnuFunciones_Agregar");
    QCOMPARE(m_f->answers.texts(), QStringList{"Select a file."});
    QCOMPARE(m_f->answers.asked[0].icon, MsgIcon::Critical);

    // The root node "kroot" is refused the same way, so only a file node is accepted.
    tree->setCurrentItem(w().explorador().nodo(QStringLiteral("kroot")));
    click("mnuFunciones_Agregar");
    QCOMPARE(m_f->answers.texts(), (QStringList{"Select a file.", "Select a file."}));

    m_f->answers.clear();
    tree->setCurrentItem(w().explorador().nodo(QStringLiteral("file-1")));
    QString opened;
    QTimer closer;
    // A modal dialog runs its own event loop inside click, so this 20 ms timer still fires there.
    // It records the dialog's object name and rejects it, which lets click return.
    connect(&closer, &QTimer::timeout, this, [&] {
        if (auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            opened = modal->objectName();
            modal->reject();
        }
    });
    closer.start(20);
    click("mnuFunciones_Agregar");
    // On a file node no message appears and the frmFuncion dialog opens.
    QVERIFY(m_f->answers.asked.isEmpty());
    QCOMPARE(opened, QStringLiteral("frmFuncion"));
}

void tst_Comandos::runFunctionWantsTextAndFunctions()
{
    QTemporaryDir work;
    const QString path = work.filePath(QStringLiteral("plain.js"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("var a = 1;\n");
    f.close();
    // The file holds code but no function, so Run reports that there is nothing to run.
    QVERIFY(w().documentos().AbrirArchivo(path, true));
    click("mnuFunciones_Ejecutar");
    QCOMPARE(m_f->answers.texts(), QStringList{"There is not functions to Run"});

    m_f->answers.clear();
    editor().SetText(QString());
    // With empty text Run shows no message at all, and status field 1 stays at "Ready".
    click("mnuFunciones_Ejecutar");
    QVERIFY(m_f->answers.asked.isEmpty());
    QCOMPARE(w().statusText(1), QStringLiteral("Ready"));

    editor().SetText(QStringLiteral("function f(a) {\n}\n"));
    // exit rejects the dialog that opens and reports its object name through opened().
    OnModal exit([](QDialog &d) { d.reject(); });
    click("mnuFunciones_Ejecutar");
    QCOMPARE(exit.opened(), QStringLiteral("frmEjecutar"));
    QVERIFY(m_f->answers.asked.isEmpty());
    // The file on disk now holds the editor's text, so running a function saves the document to
    // disk.
    QCOMPARE(readAll(path), QByteArray("function f(a) {\n}\n"));
}

void tst_Comandos::windowsOfOtherParts_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("window");
    QTest::newRow("About") << "mnuAyuda_acerca" << "frmAcerca";
    QTest::newRow("tip of the day") << "mnuAyuda_tip" << "frmTip";
    QTest::newRow("bug report") << "mnuAyuda_Reportar_Error" << "frmBugReport";
    QTest::newRow("editor options") << "mnuOpciones_ConfEditor" << "frmConfEditor";
    QTest::newRow("error browser") << "mnuValidar_JavaScript" << "frmErrores";
    QTest::newRow("export functions") << "mnuFunciones_Exportar" << "frmExpImp";
    QTest::newRow("templates") << "mnuJS_Decisiones" << "frmPlantillas";
    QTest::newRow("FTP manager") << "mnuArchivo_FTP" << "frmMainFtp";
}

void tst_Comandos::windowsOfOtherParts()
{
    QFETCH(QString, key);
    QFETCH(QString, window);
    QString opened;
    QTimer closer;
    // The same 20 ms polling as above: the name of whichever modal dialog is active is recorded
    // and the dialog is rejected.
    connect(&closer, &QTimer::timeout, this, [&] {
        if (auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            opened = modal->objectName();
            modal->reject();
        }
    });
    closer.start(20);
    w().menus().Click(w().menus().numero(key));
    // If no modal dialog opened, opened stays empty and the comparison fails.
    QCOMPARE(opened, window);
}

namespace {
// Counts the Close events that reach the window. It returns false so that every event still goes
// on to the window.
struct CloseCounter : QObject {
    int closes = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The comparison gives a bool, which adds 1 for a Close event and 0 for any other.
        closes += event->type() == QEvent::Close;
        return false;
    }
};
} // namespace

void tst_Comandos::exitClosesTheWindow()
{
    CloseCounter counter;
    w().installEventFilter(&counter);
    click("mnuArchivo_Salir");
    // Exit must close the window exactly once, and closing stores the fixture's folder as lastpath
    // in the paths section.
    QCOMPARE(counter.closes, 1);
    QCOMPARE(IniFile::read(m_f->ini(), QStringLiteral("paths"),
                           QStringLiteral("lastpath")),
             m_f->folder.path());
}

QTEST_MAIN(tst_Comandos)
#include "tst_comandos.moc"

