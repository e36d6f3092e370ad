/*
 * Builds the main window's five tool bands and their buttons from two static tables. Each band is
 * a QToolBar that stays in the top area and cannot float, added in kBandas order, so a button's
 * Banda value indexes m_bandas. Most buttons forward to a menu item: its key is turned into a
 * number at construction, and a press emits the menus' Click signal with that number. Two buttons
 * run a function of their own instead, and the full-screen button has neither.
 */
#include "shell/barras.h"

#include "html/etiquetas.h"
#include "html/previsualizar.h"
#include "shell/comandos.h"
#include "shell/servicios.h"
#include "support/cmenus.h"
#include "support/iconos.h"

#include <QAction>
#include <QMainWindow>
#include <QToolBar>


namespace {

// These values must follow kBandas' order, from Main (tbrMain, 0) to Forms (tbrForms, 4), because
// they index m_bandas.
enum Banda { Main, Html, Edicion, Java, Forms };

struct Boton {
    Banda band;
    const char *name;
    const char *tip;
    const char *image;
    const char *menuKey;       // the menu item the button runs; null for a command of its own
    // Used only when menuKey is null.
    void (*run)(Contexto &);
};

// The two Html buttons that run no menu item.
void justificar(Contexto &c)
{
    // Inserts the fragment named after the button itself.
    Etiquetas::InsertarFragmento(*c.servicios.documentos, QStringLiteral("cmdHJustificar"));
}

void previsualizar(Contexto &c)
{
    PrevisualizarEnNavegador(*c.servicios.documentos);
}

// The full-screen button is a two-state button and is made apart.
constexpr Boton kBotones[] = {
    {Main, "cmdNuevo", "New File", "NEW", "mnuArchivo_Nuevo", nullptr},
    {Main, "cmdAbrir", "Open File", "OPEN", "mnuArchivo_Abrir", nullptr},
    {Main, "cmdAbrirFTP", "Open FTP", "FTP", "mnuArchivo_FTP", nullptr},
    {Main, "cmdGuardar", "Save File", "SAVE", "mnuArchivo_Guardar", nullptr},
    {Main, "cmdGuardarT", "Save All", "SAVEALL", "mnuArchivo_GuardarTodos", nullptr},
    {Main, "cmdPreview", "Print Preview", "PREVIEW", "mnuArchivo_Previsualizar", nullptr},
    {Main, "cmdImprimir", "Print", "PRINT", "mnuArchivo_Imprimir", nullptr},
    {Main, "cmdCerrar", "Close File", "CLOSE", "mnuArchivo_Quitar", nullptr},
    {Main, "cmdSalir", "Exit", "EXIT", "mnuArchivo_Salir", nullptr},

    {Edicion, "cmdCortar", "Cut", "CUT", "mnuEdicion_Cortar", nullptr},
    {Edicion, "cmdCopiar", "Copy", "COPY", "mnuEdicion_Copiar", nullptr},
    {Edicion, "cmdPegar", "Paste", "PASTE", "mnuEdicion_Pegar", nullptr},
    {Edicion, "cmdBuscar", "Search", "SEARCH", "mnuEdicion_Buscar", nullptr},
    {Edicion, "cmdBuscarPrev", "Search prev", "SEARCHPREV", "mnuEdicion_BuscarPrev", nullptr},
    {Edicion, "cmdBuscarNext", "Search Next", "SEARCHNEXT", "mnuEdicion_BuscarNext", nullptr},
    {Edicion, "cmdReemplazar", "Replace", "REPLACE", "mnuEdicion_Reemplazar", nullptr},
    {Edicion, "cmdUndo", "Undo", "UNDO", "mnuEdicion_Deshacer", nullptr},
    {Edicion, "cmdRedo", "Redo", "REDO", "mnuEdicion_Rehacer", nullptr},
    {Edicion, "cmdReInden", "Move to Left", "SANLEFT", "mnuFormato_sangrar_izq", nullptr},
    {Edicion, "cmdUpInden", "Move to Right", "SANRIGHT", "mnuFormato_sangrar_der", nullptr},

    {Java, "cmdAddFunc", "Add", "ADDFUN", "mnuFunciones_Agregar", nullptr},
    {Java, "cmdDelFunc", "Delete", "DELFUN", "mnuFunciones_Eliminar", nullptr},
    {Java, "cmdRunFun", "Run", "RUNFUN", "mnuFunciones_Ejecutar", nullptr},
    {Java, "cmdBusFunc", "Search", "SEAFUN", "mnuFunciones_Buscar", nullptr},
    {Java, "cmdFullScr", "Full Screen", "FULLSCREEN", nullptr, nullptr},
    {Java, "cmdRecFunc", "Update", "UPDFUN", "mnuFunciones_Actualizar", nullptr},

    {Html, "cmdHBold", "Bold", "BOLD", "mnuHtml_Negrita", nullptr},
    {Html, "cmdHItalic", "Italic", "ITALIC", "mnuHtml_Italica", nullptr},
    {Html, "cmdHUnder", "Underline", "UNDERLINE", "mnuHtml_Subrayado", nullptr},
    {Html, "cmdHLeft", "Left", "LEFT", "mnuHtml_AlinearIzq", nullptr},
    {Html, "cmdHCenter", "Center", "CENTER", "mnuHtml_Centrar", nullptr},
    {Html, "cmdHJustificar", "Justify", "JUSTIFY", nullptr, justificar},
    {Html, "cmdHRight", "Right", "RIGHT", "mnuHtml_AlinearDerecha", nullptr},
    {Html, "cmdHFuente", "Font", "FONT", "mnuInsertar_Fuente", nullptr},
    {Html, "cmdHColor", "Color", "COLOR", "mnuInsertar_Color", nullptr},
    {Html, "cmdHIbrowser", "Image Browser", "ADVBMP", "mnuUtilidades_ImageBrowser", nullptr},
    {Html, "cmdHlink", "Hyperlink", "HIPERLINK", "mnuHtml_InsertarHipervinculo", nullptr},
    {Html, "cmdHPreview", "Preview on Browser", "HPREVIEW", nullptr, previsualizar},
    {Html, "cmdHUl", "List", "UL", "mnuHtml_ListaDesordenada", nullptr},
    {Html, "cmdHOl", "Ordered List", "OL", "mnuHtml_ListaOrdenada", nullptr},
    {Html, "cmdHTabla", "Table", "TABLE", "mnuHtml_Tabla_Accion(0)", nullptr},
    {Html, "cmdHFilas", "Row", "ROW", "mnuHtml_Tabla_Accion(1)", nullptr},
    {Html, "cmdHColumnas", "Columns", "COLUMNS", "mnuHtml_Tabla_Accion(2)", nullptr},

    {Forms, "cmdHForm", "Add form", "FORM", "mnuHtml_Form_Action(1)", nullptr},
    {Forms, "cmdHCheck", "Add checkbox", "CHECKBOX", "mnuHtml_Form_Action(2)", nullptr},
    {Forms, "cmdHRadio", "Add radio", "RADIO", "mnuHtml_Form_Action(3)", nullptr},
    {Forms, "cmdHListbox", "Add Listbox", "LISTBOX", "mnuHtml_Form_Action(4)", nullptr},
    {Forms, "cmdHCombo", "Add ComboBox", "COMBOBOX", "mnuHtml_Form_Action(5)", nullptr},
    {Forms, "cmdHTextbox", "Add Textbox", "TEXTBOX", "mnuHtml_Form_Action(6)", nullptr},
    {Forms, "cmdHPassword", "Add password text", "PASSWORD", "mnuHtml_Form_Action(7)", nullptr},
    {Forms, "cmdHTextarea", "Add text area", "TEXTAREA", "mnuHtml_Form_Action(8)", nullptr},
    {Forms, "cmdHBoton", "Add Button", "BOTON", "mnuHtml_Form_Action(9)", nullptr},
    {Forms, "cmdHHidden", "Add hidden entry", "HIDDEN", "mnuHtml_Form_Action(12)", nullptr},
    {Forms, "cmdHAttach", "Add Attach", "ATTACH", "mnuHtml_Form_Action(13)", nullptr},
    {Forms, "cmdHImage", "Add Image", "IMAGE", "mnuHtml_Imagen", nullptr},
};

struct NombreBanda {
    const char *name;
    const char *title;   // what the tool bars' context menu lists
};
// This order fixes both the indexes into m_bandas and the order in which the bands are added to
// the top area.
constexpr NombreBanda kBandas[] = {
    {"tbrMain", "Main"}, {"tbrHtml", "Html"}, {"tbrEdicion", "Edit"}, {"tbrJava", "JavaScript"}, {"tbrForms", "Forms"},
};

// Linear search over kBotones where the first match wins; it returns null for an unknown name. The
// pointer points into the static table.
const Boton *botonDe(const QString &name)
{
    for (const Boton &b : kBotones)
        if (name == QLatin1String(b.name))
            return &b;
    return nullptr;
}

} // namespace

Barras::Barras(QMainWindow &main, cMenus &menus, Servicios &servicios)
    : QObject(&main), m_servicios(servicios), m_menus(menus)
{
    for (const NombreBanda &band : kBandas) {
        auto *bar = new QToolBar(&main);
        bar->setObjectName(QLatin1String(band.name));
        bar->setWindowTitle(QLatin1String(band.title));
        // Bands lie across the top, one or more rows of them, never standing on end.
        bar->setAllowedAreas(Qt::TopToolBarArea);
        bar->setFloatable(false);
        bar->setMinimumHeight(22);
        // Every band goes into the same top area, one after another in table order.
        main.addToolBar(Qt::TopToolBarArea, bar);
        m_bandas << bar;
    }
    for (const Boton &b : kBotones) {
        // Buttons are added to their band in table order, so each band shows them as listed.
        QAction *action = m_bandas[b.band]->addAction(icono(QLatin1String(b.image)), QLatin1String(b.tip));
        action->setObjectName(QLatin1String(b.name));
        action->setToolTip(QLatin1String(b.tip));
        if (b.menuKey) {
            // The number is looked up once, here, and the lambda captures it rather than the key,
            // so the menu numbering must already be settled when Barras is made.
            const int number = m_menus.numero(QLatin1String(b.menuKey));
            connect(action, &QAction::triggered, this, [this, number] { emit m_menus.Click(number); });
        } else if (b.run) {
            // A fresh Contexto over the shared services is made on every press.
            connect(action, &QAction::triggered, this, [this, run = b.run] {
                Contexto context{m_servicios, 0};
                run(context);
            });
        }
    }
    // The full-screen button gets no connection in the loop above. It is found through its object
    // name and made a two-state button.
    boton(QStringLiteral("cmdFullScr"))->setCheckable(true);
}

QAction *Barras::boton(const QString &name) const
{
    // addAction parents each action to its bar, so searching direct children by object name is
    // enough.
    for (QToolBar *bar : m_bandas)
        if (auto *action = bar->findChild<QAction *>(name, Qt::FindDirectChildrenOnly))
            return action;
    return nullptr;
}

int Barras::comandoDe(const QString &name) const
{
    // Returns 0 for an unknown name and for buttons without a menu key (justify, preview, full
    // screen). Otherwise it returns the menu number as looked up now.
    const Boton *b = botonDe(name);
    return b && b->menuKey ? m_menus.numero(QLatin1String(b->menuKey)) : 0;
}
