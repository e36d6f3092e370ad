/*
 * Checks the five tool bars of frmMain: their order and docking, the titles in the tool bar
 * context menu, each button's name, tool tip, icon and the command number it maps to, and what
 * triggering a button does. Every test gets a fresh MainWindowFixture, and w() returns its main
 * window. The fixture's answers list collects the questions and messages the window raises, and
 * the tests check it to see that a prompt appeared. Button actions are found through
 * barras().boton by object name. Their command numbers are matched against the menu numbers that
 * cMenus hands out, so the bars and the menus must agree on one command table.
 */
#include "documents/documentos.h"
#include "editor/codeeditor.h"
#include "shell/barras.h"
#include "shell/frmmain.h"
#include "support/cmenus.h"

#include "mainwindowfixture.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QToolBar>

// The five tool bars: which bar holds each button, its tool tip and picture, and what it runs.
class tst_Barras : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void bandsInBandOrder();
    void contextMenuNamesTheBandsReadably();
    void buttons_data();
    void buttons();
    void buttonsRunTheirCommands();
    void fullScreenButtonHasTwoStates();

private:
    QAction *boton(const char *name) const { return w().barras().boton(QLatin1String(name)); }

    frmMain &w() const { return *m_f->main; }

    std::unique_ptr<MainWindowFixture> m_f;
};

void tst_Barras::init()
{
    // A new fixture for each test function, so a document opened or a mode switched by one test
    // does not carry into the next.
    m_f = std::make_unique<MainWindowFixture>();
}

void tst_Barras::cleanup()
{
    m_f.reset();
}

void tst_Barras::bandsInBandOrder()
{
    QStringList names;
    // The bands come in the order bandas() returns them. Each must sit in the top area, be allowed
    // only there, and share the first row.
    for (QToolBar *band : w().barras().bandas()) {
        names << band->objectName();
        QCOMPARE(w().toolBarArea(band), Qt::TopToolBarArea);
        QCOMPARE(band->allowedAreas(), Qt::TopToolBarArea);
        QVERIFY(!w().toolBarBreak(band));
    }
    QCOMPARE(names, (QStringList{"tbrMain", "tbrHtml", "tbrEdicion", "tbrJava", "tbrForms"}));
}

void tst_Barras::contextMenuNamesTheBandsReadably()
{
    // The tool bars' own context menu, where a user hides and shows bands.
    std::unique_ptr<QMenu> menu(w().createPopupMenu());
    // A null menu would mean the window offers no tool bar toggles at all.
    QVERIFY(menu);
    QStringList titles;
    // Separators are skipped, so only the band titles are compared. These titles differ from the
    // object names; for example, tbrEdicion shows as "Edit".
    for (QAction *action : menu->actions())
        if (!action->isSeparator())
            titles << action->text();
    QCOMPARE(titles, (QStringList{"Main", "Html", "Edit", "JavaScript", "Forms"}));
}

// Position i of names, tips and runs describes the same button, and names also gives the order of
// the actions on the bar. An empty runs entry, as for cmdFullScr, cmdHJustificar and cmdHPreview,
// means comandoDe must return 0.
void tst_Barras::buttons_data()
{
    QTest::addColumn<QString>("bar");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("tips");
    QTest::addColumn<QStringList>("runs");   // the menu item each button runs; "" for a command of its own
    QTest::newRow("tbrMain")
        << "tbrMain"
        << QStringList{"cmdNuevo", "cmdAbrir", "cmdAbrirFTP", "cmdGuardar", "cmdGuardarT", "cmdPreview", "cmdImprimir",
                       "cmdCerrar", "cmdSalir"}
        << QStringList{"New File", "Open File", "Open FTP", "Save File", "Save All", "Print Preview", "Print",
                       "Close File", "Exit"}
        << QStringList{"mnuArchivo_Nuevo", "mnuArchivo_Abrir", "mnuArchivo_FTP", "mnuArchivo_Guardar",
                       "mnuArchivo_GuardarTodos", "mnuArchivo_Previsualizar", "mnuArchivo_Imprimir",
                       "mnuArchivo_Quitar", "mnuArchivo_Salir"};
    QTest::newRow("tbrEdicion")
        << "tbrEdicion"
        << QStringList{"cmdCortar", "cmdCopiar", "cmdPegar", "cmdBuscar", "cmdBuscarPrev", "cmdBuscarNext",
                       "cmdReemplazar", "cmdUndo", "cmdRedo", "cmdReInden", "cmdUpInden"}
        << QStringList{"Cut", "Copy", "Paste", "Search", "Search prev", "Search Next", "Replace", "Undo", "Redo",
                       "Move to Left", "Move to Right"}
        << QStringList{"mnuEdicion_Cortar", "mnuEdicion_Copiar", "mnuEdicion_Pegar", "mnuEdicion_Buscar",
                       "mnuEdicion_BuscarPrev", "mnuEdicion_BuscarNext", "mnuEdicion_Reemplazar",
                       "mnuEdicion_Deshacer", "mnuEdicion_Rehacer", "mnuFormato_sangrar_izq", "mnuFormato_sangrar_der"};
    QTest::newRow("tbrJava")
        << "tbrJava" << QStringList{"cmdAddFunc", "cmdDelFunc", "cmdRunFun", "cmdBusFunc", "cmdFullScr", "cmdRecFunc"}
        << QStringList{"Add", "Delete", "Run", "Search", "Full Screen", "Update"}
        << QStringList{"mnuFunciones_Agregar", "mnuFunciones_Eliminar", "mnuFunciones_Ejecutar", "mnuFunciones_Buscar",
                       "", "mnuFunciones_Actualizar"};
    QTest::newRow("tbrHtml")
        << "tbrHtml"
        << QStringList{"cmdHBold", "cmdHItalic", "cmdHUnder", "cmdHLeft", "cmdHCenter", "cmdHJustificar", "cmdHRight",
                       "cmdHFuente", "cmdHColor", "cmdHIbrowser", "cmdHlink", "cmdHPreview", "cmdHUl", "cmdHOl",
                       "cmdHTabla", "cmdHFilas", "cmdHColumnas"}
        << QStringList{"Bold", "Italic", "Underline", "Left", "Center", "Justify", "Right", "Font", "Color",
                       "Image Browser", "Hyperlink", "Preview on Browser", "List", "Ordered List", "Table", "Row",
                       "Columns"}
        << QStringList{"mnuHtml_Negrita", "mnuHtml_Italica", "mnuHtml_Subrayado", "mnuHtml_AlinearIzq",
                       "mnuHtml_Centrar", "", "mnuHtml_AlinearDerecha", "mnuInsertar_Fuente", "mnuInsertar_Color",
                       "mnuUtilidades_ImageBrowser", "mnuHtml_InsertarHipervinculo", "", "mnuHtml_ListaDesordenada",
                       "mnuHtml_ListaOrdenada", "mnuHtml_Tabla_Accion(0)", "mnuHtml_Tabla_Accion(1)",
                       "mnuHtml_Tabla_Accion(2)"};
    QTest::newRow("tbrForms")
        << "tbrForms"
        << QStringList{"cmdHForm", "cmdHCheck", "cmdHRadio", "cmdHListbox", "cmdHCombo", "cmdHTextbox", "cmdHPassword",
                       "cmdHTextarea", "cmdHBoton", "cmdHHidden", "cmdHAttach", "cmdHImage"}
        << QStringList{"Add form", "Add checkbox", "Add radio", "Add Listbox", "Add ComboBox", "Add Textbox",
                       "Add password text", "Add text area", "Add Button", "Add hidden entry", "Add Attach",
                       "Add Image"}
        << QStringList{"mnuHtml_Form_Action(1)", "mnuHtml_Form_Action(2)", "mnuHtml_Form_Action(3)",
                       "mnuHtml_Form_Action(4)", "mnuHtml_Form_Action(5)", "mnuHtml_Form_Action(6)",
                       "mnuHtml_Form_Action(7)", "mnuHtml_Form_Action(8)", "mnuHtml_Form_Action(9)",
                       "mnuHtml_Form_Action(12)", "mnuHtml_Form_Action(13)", "mnuHtml_Imagen"};
}

void tst_Barras::buttons()
{
    QFETCH(QString, bar);
    QFETCH(QStringList, names);
    QFETCH(QStringList, tips);
    QFETCH(QStringList, runs);
    auto *band = w().findChild<QToolBar *>(bar);
    QVERIFY(band);
    QStringList shown;
    // Comparing the whole list of object names catches a missing, extra or moved button.
    for (QAction *action : band->actions())
        shown << action->objectName();
    QCOMPARE(shown, names);
    for (int i = 0; i < names.size(); ++i) {
        QAction *action = w().barras().boton(names[i]);
        QCOMPARE(action->toolTip(), tips[i]);
        QVERIFY2(!action->icon().isNull(), qPrintable(names[i]));
        // A button with a command of its own expects 0. Any other button expects the number of the
        // menu item it runs; for example, cmdHFilas expects the number of mnuHtml_Tabla_Accion(1).
        const int number = runs[i].isEmpty() ? 0 : w().menus().numero(runs[i]);
        // Checks that the runs key names a real menu item, so that two zeros cannot agree by
        // accident.
        QVERIFY(runs[i].isEmpty() || number > 0);
        QCOMPARE(w().barras().comandoDe(names[i]), number);
    }
}

void tst_Barras::buttonsRunTheirCommands()
{
    // Open File must raise exactly one prompt, and its text identifies the open-files dialog.
    boton("cmdAbrir")->trigger();
    QCOMPARE(m_f->answers.asked.size(), 1);
    QCOMPARE(m_f->answers.asked[0].text, QStringLiteral("Open javaScript files"));

    boton("cmdNuevo")->trigger();
    // The new document takes index 2 and becomes the active one.
    CodeEditor *editor = w().documentos().txtCode(2);
    QCOMPARE(w().documentos().indiceActivo(), 2);
    editor->SetText(QStringLiteral("\tabc"));
    editor->SetSelection({0, 0, 0, 4});
    boton("cmdReInden")->trigger();
    QCOMPARE(editor->GetText(), QStringLiteral("abc"));
    // Undo through its button must restore the tab, so the indent change is a single undoable
    // step.
    boton("cmdUndo")->trigger();
    QCOMPARE(editor->GetText(), QStringLiteral("\tabc"));

    // A button with a command of its own.
    editor->SetText(QStringLiteral("abc"));
    editor->SetCaret(0, 1);
    boton("cmdHJustificar")->trigger();
    QCOMPARE(editor->GetText(), QStringLiteral("a<div style=\"text-align:justify;\"></div>bc"));
}

void tst_Barras::fullScreenButtonHasTwoStates()
{
    // The button must be checkable so that its checked state can mirror full-screen mode.
    QAction *full = boton("cmdFullScr");
    QVERIFY(full->isCheckable());
    // Each trigger flips the button and the window's full-screen flag together.
    full->trigger();
    QVERIFY(full->isChecked());
    QVERIFY(w().pantallaCompleta());
    full->trigger();
    QVERIFY(!full->isChecked());
    QVERIFY(!w().pantallaCompleta());

    // A panel command in full-screen mode leaves it, and the button comes up with it.
    full->trigger();
    w().menus().Click(w().menus().numero(QStringLiteral("mnuVerExpJavascript")));
    QVERIFY(!w().pantallaCompleta());
    QVERIFY(!full->isChecked());
    QCOMPARE(w().panelVisible(), frmMain::Panel::ExploradorArchivos);
}

QTEST_MAIN(tst_Barras)
#include "tst_barras.moc"

