/*
 * Holds the command table that every menu item is built from, and the lookups the shell uses on
 * it. Each row gives a level in the menu tree (0 for a top-level menu, 1 and 2 below it), a key, a
 * caption, accelerator text, an image name, help text and a handler taking a Contexto. Rows sit in
 * menu-tree order, and an item's command number is its 1-based position in the table. The adapters
 * in the unnamed namespace turn a Contexto into a call on a feature module, so every handler fits
 * one plain function-pointer type and the table can be constexpr. Callers reach rows by number
 * through comando and EjecutarComando, by key through numeroComando, and as a whole through
 * tablaComandos and filasMenu.
 */
#include "shell/comandos.h"

#include "documents/comandosdocumentos.h"
#include "documents/comandosedicion.h"
#include "documents/frmconfeditor.h"
#include "files/comandosshell.h"
#include "files/proyecto.h"
#include "ftp/frmmainftp.h"
#include "html/comandoscolor.h"
#include "html/etiquetas.h"
#include "html/frmformularios.h"
#include "html/frmhtmlimagen.h"
#include "html/frmmanagetypelib.h"
#include "html/frmmapa.h"
#include "html/frmtabla.h"
#include "images/frmthumbs.h"
#include "jsfunctions/comandosfunciones.h"
#include "jsfunctions/frmerrores.h"
#include "jsfunctions/frmexpimp.h"
#include "jsfunctions/frmplantillas.h"
#include "printing/comandosimpresion.h"
#include "shell/comandosventana.h"
#include "shell/enlaces.h"
#include "shell/servicios.h"

#include <QHash>

#include <iterator>

namespace {

using namespace ComandosDocumentos;
using namespace ComandosVentana;

// Adapters: each hands a feature's handler what it needs of the services.

Documentos &docs(Contexto &c)
{
    // Every adapter that works on documents goes through here, and the documentos pointer of the
    // services is dereferenced as it stands, so that service must be set before any such command
    // runs.
    return *c.servicios.documentos;
}

// The handler is a template argument rather than a stored pointer, so each use such as
// enDocumentos<Guardar> is a distinct function of the one handler type the table holds, with no
// state of its own.
template <void (*Command)(Documentos &)>
void enDocumentos(Contexto &c)
{
    Command(docs(c));
}

// A numbered command of the editing control, run on the active document.
template <int Number, bool Argument = false>
void ejecutar(Contexto &c)
{
    // The number and the flag are passed unchanged to EjecutarEnActivo; in the table only the Goto
    // line row sets the flag, as ejecutar<168, true>.
    EjecutarEnActivo(docs(c), Number, Argument);
}

// The Shell menu works on the file explorer's selection.
template <void (*Command)(ExploradorArchivos &)>
void enArchivos(Contexto &c)
{
    // The explorer service is dereferenced as it stands, so it must be set before any Shell menu
    // command runs.
    Command(*c.servicios.archivos);
}

// Used by the Shell rows that copy, delete or rename a file: their handlers get the open documents
// as well, read-only.
template <void (*Command)(ExploradorArchivos &, const Documentos &)>
void enArchivosAbiertos(Contexto &c)
{
    Command(*c.servicios.archivos, docs(c));
}

// File Properties acts on the explorer's selection and needs only the window besides; File Find
// below also gets the documents.
void propiedadesArchivo(Contexto &c)
{
    PropiedadesArchivo(*c.servicios.archivos, c.servicios.ventana);
}

void buscarArchivos(Contexto &c)
{
    BuscarArchivos(*c.servicios.archivos, docs(c), c.servicios.ventana);
}

// Only the window service is passed; the FTP manager gets no documents.
void abrirFtp(Contexto &c)
{
    AbrirGestorFtp(c.servicios.ventana);
}

// The context is not used: the command line is run with nothing from the services.
void ejecutarLinea(Contexto &)
{
    EjecutarComandoUsuario();
}

// Printer setup needs only the window, preview needs the documents and the window, and printing
// needs only the documents.
void configurarImpresora(Contexto &c)
{
    ComandosImpresion::ConfigurarImpresora(c.servicios.ventana);
}

void previsualizarImpresion(Contexto &c)
{
    ComandosImpresion::Previsualizar(docs(c), c.servicios.ventana);
}

void imprimir(Contexto &c)
{
    ComandosImpresion::Imprimir(docs(c));
}

// The five Reciente rows share this handler; the clicked item is found by the number in the
// context, and its stored text, set through setTag, names what to open. tag gives an empty string
// for a number out of range.
void abrirReciente(Contexto &c)
{
    AbrirReciente(docs(c), c.servicios.menus->tag(c.numero));
}

// A pointer to a member of Proyecto picks the project action, so the five Project rows share one
// adapter shape; the call goes to the project service, which must be set.
template <void (Proyecto::*Command)()>
void enProyecto(Contexto &c)
{
    (c.servicios.proyecto->*Command)();
}

// Same lookup as abrirReciente, but the stored text of the clicked project row goes to the project
// service instead of the documents.
void abrirProyectoReciente(Contexto &c)
{
    c.servicios.proyecto->AbrirReciente(c.servicios.menus->tag(c.numero));
}

// Add, run, delete, import and export get the javascript explorer service along with the
// documents; search and refresh need no explorer.
void agregarFuncion(Contexto &c)
{
    ComandosFunciones::AgregarFuncion(docs(c), *c.servicios.explorador, c.servicios.ventana);
}

void eliminarFuncion(Contexto &c)
{
    ComandosFunciones::EliminarFuncionSeleccionada(docs(c), *c.servicios.explorador);
}

void buscarFuncion(Contexto &c)
{
    ComandosFunciones::BuscarFuncion(docs(c), c.servicios.ventana);
}

void actualizarFunciones(Contexto &c)
{
    ComandosFunciones::ActualizarFunciones(docs(c));
}

void ejecutarFuncion(Contexto &c)
{
    ComandosFunciones::EjecutarFuncion(docs(c), *c.servicios.explorador, c.servicios.ventana);
}

// The error browser needs only the window; it is reached from the Utilities menu.
void erroresJavascript(Contexto &c)
{
    AbrirErrores(c.servicios.ventana);
}

void importarFunciones(Contexto &c)
{
    ImportarDesdeArchivo(docs(c), *c.servicios.explorador, c.servicios.ventana);
}

void exportarFunciones(Contexto &c)
{
    ExportarAArchivo(docs(c), *c.servicios.explorador, c.servicios.ventana);
}

void plantillas(Contexto &c)
{
    AbrirPlantillas(docs(c), c.servicios.ventana);
}

// The fixed outside pages: the Help menu's references and the Utilities menu's validators.
void PaginaWeb(Contexto &c)
{
    // The row's own key, such as "mnuValidar_XML", is all that tells the rows sharing this handler
    // apart, so changing one of their keys changes the page reached.
    AbrirReferenciaWeb(QString::fromUtf8(comando(c.numero).key));
}

// Mode 1 is the colour dialog, mode 2 the palette browser.
template <int Modo>
void insertarColor(Contexto &c)
{
    // Modo is fixed per row: 1 for Insert > Color, 2 for Utilities > Color Browser.
    ComandosColor::InsertarColor(docs(c), Modo, c.servicios.ventana);
}

// Only the whole-table item opens this dialog; the row and cell items of the same sub-menu insert
// a snippet through fragmento instead.
void tabla(Contexto &c)
{
    AbrirTabla(docs(c), c.servicios.ventana);
}

// The image browser needs no documents, only the window.
void exploradorImagenes(Contexto &c)
{
    MostrarExploradorImagenes(c.servicios.ventana);
}

void formulario(Contexto &c)
{
    // The number in brackets at the end of the key picks the form: "mnuHtml_Form_Action(5)" gives
    // 5, so the thirteen form rows keep their order through their keys, not their position.
    AbrirFormulario(indiceDeClave(QString::fromUtf8(comando(c.numero).key)), docs(c), c.servicios.ventana);
}

// A tag command: the snippet of the row's own key.
void fragmento(Contexto &c)
{
    // The key, not the caption, names the snippet, e.g. "mnuHtml_Negrita" for Bold; renaming a key
    // changes which snippet is inserted.
    Etiquetas::InsertarFragmento(docs(c), QString::fromUtf8(comando(c.numero).key));
}

// Hyperlink and font insert through Etiquetas with the documents alone, no window.
void hipervinculo(Contexto &c)
{
    Etiquetas::InsertarHipervinculo(docs(c));
}

void fuente(Contexto &c)
{
    Etiquetas::InsertarFuente(docs(c));
}

// Mode 0 inserts the characters, mode 1 their HTML codes.
template <int Modo>
void mapaCaracteres(Contexto &c)
{
    // The map opens only when ComprobarMapaHtml returns true; otherwise the command ends here.
    // Mode 0 comes from Insert > Special Simbols, mode 1 from the Html menu's special symbols.
    if (Etiquetas::ComprobarMapaHtml())
        AbrirMapa(docs(c), Modo, c.servicios.ventana);
}

void imagen(Contexto &c)
{
    // "..." picks the picture in the image browser's insert mode.
    AbrirImagen(docs(c), ElegirImagen, c.servicios.ventana);
}

// The Object item of the Insert menu.
void objetos(Contexto &c)
{
    AbrirExploradorObjetos(docs(c), c.servicios.ventana);
}

// The Settings menu's one item opens the editor configuration for the documents.
void configurarEditor(Contexto &c)
{
    frmConfEditor::mostrar(docs(c), c.servicios.ventana);
}

// Builds a top-level row: level 0, no accelerator, image or help, and no handler, since opening a
// menu runs nothing.
constexpr Comando menu(const char *key, const char *caption)
{
    return {0, key, caption, "", "", "", nullptr};
}

// A separator row at the given level, 1 unless told otherwise; all separators share the key "-",
// and numeroComando leaves separator rows out of its map, so the shared key never clashes there.
constexpr Comando separador(int level = 1)
{
    return {level, "-", "", "", "", "", nullptr};
}

// Sub-menu headers are the rows followed by rows one level deeper; they run nothing themselves.
constexpr Comando kTabla[] = {
    menu("mnuArchivo", "&File"),
    {1, "mnuArchivo_Nuevo", "&New ...", "Ctrl+N", "NEW", "Create a new file", enDocumentos<Nuevo>},
    separador(),
    {1, "mnuArchivo_Abrir", "&Open", "Ctrl+A", "OPEN", "Open a file", enDocumentos<Abrir>},
    {1, "mnuArchivo_FTP", "Open &FTP", "Ctrl+Shift+F", "FTP", "Begin FTP", abrirFtp},
    separador(),
    {1, "mnuArchivo_Guardar", "&Save", "Ctrl+S", "SAVE", "Save file", enDocumentos<Guardar>},
    {1, "mnuArchivo_GuardarComo", "S&ave File As ...", "Ctrl+Shift+G", "", "Save file to disk ...", enDocumentos<GuardarComo>},
    {1, "mnuArchivo_GuardarTodos", "Sa&ve All Files", "Ctrl+Shift+S", "SAVEALL", "Save all files to disk", enDocumentos<GuardarTodos>},
    separador(),
    {1, "mnuArchivo_Quitar", "&Close File", "Ctrl+F4", "CLOSE", "Close current file", enDocumentos<Cerrar>},
    {1, "mnuArchivo_CerrarTodos", "C&lose All Files", "Ctrl+Shift+F4", "", "Close all open files", enDocumentos<CerrarTodos>},
    separador(),
    {1, "mnuArchivo_ConfigImpresora", "Configure P&rinter", "", "CONFIGPRT", "Configure printer settings", configurarImpresora},
    {1, "mnuArchivo_Previsualizar", "Print Previe&w", "", "PREVIEW", "Display a print preview", previsualizarImpresion},
    {1, "mnuArchivo_Imprimir", "&Print", "Ctrl+P", "PRINT", "Print the contents file to printer", imprimir},
    separador(),
    {1, "mnuArchivo_Recientes", "Recent Files", "", "", "", nullptr},
    {2, "mnuArchivo_Reciente(1)", "(Ninguno)", "", "", "", abrirReciente},
    {2, "mnuArchivo_Reciente(2)", "", "", "", "", abrirReciente},
    {2, "mnuArchivo_Reciente(3)", "", "", "", "", abrirReciente},
    {2, "mnuArchivo_Reciente(4)", "", "", "", "", abrirReciente},
    {2, "mnuArchivo_Reciente(5)", "", "", "", "", abrirReciente},
    {1, "mnuArchivo_Proyectos_Recientes", "Recent Proyects", "", "", "", nullptr},
    {2, "mnuArchivo_Proyectos_Recientes_Opc(1)", "(Ninguno)", "", "", "", abrirProyectoReciente},
    {2, "mnuArchivo_Proyectos_Recientes_Opc(2)", "", "", "", "", abrirProyectoReciente},
    {2, "mnuArchivo_Proyectos_Recientes_Opc(3)", "", "", "", "", abrirProyectoReciente},
    {2, "mnuArchivo_Proyectos_Recientes_Opc(4)", "", "", "", "", abrirProyectoReciente},
    {2, "mnuArchivo_Proyectos_Recientes_Opc(5)", "", "", "", "", abrirProyectoReciente},
    separador(),
    {1, "mnuArchivo_Salir", "&Exit", "Alt+F4", "EXIT", "Exit to windows", Salir},

    menu("mnuEdicion", "E&dit"),
    {1, "mnuEdicion_Deshacer", "&Undo", "Ctrl+Z", "UNDO", "Undo changes", ejecutar<129>},
    {1, "mnuEdicion_Rehacer", "&Redo", "Ctrl+Y", "REDO", "Redo Changes", ejecutar<139>},
    separador(),
    {1, "mnuEdicion_Cortar", "Cu&t", "Ctrl+X", "CUT", "Cut text to clipboard", enDocumentos<Cortar>},
    {1, "mnuEdicion_Copiar", "&Copy", "Ctrl+C", "COPY", "Copy content to clipboard", enDocumentos<Copiar>},
    {1, "mnuEdicion_Pegar", "&Paste", "Ctrl+V", "PASTE", "Paste content to current window", enDocumentos<Pegar>},
    separador(),
    {1, "mnuEdicion_Borrar", "Delete ...", "", "", "", nullptr},
    {2, "mnuEdicion_BorrarTexto", "&Delete selected text", "", "", "Delete current text", ejecutar<195>},
    {2, "mnuBorrar_EspBlancos", "D&elete white spaces", "", "", "Delete white spaces", ejecutar<192>},
    {2, "mnuEdicion_BorrarPalabra", "De&lete word to begin", "", "", "Delete word to begin text", ejecutar<111>},
    {2, "mnuEdicion_BorrarPalabraFinal", "Delete word to &end", "", "", "Delete word to end", ejecutar<112>},
    {2, "mnuEdicion_BorrarPalabraHastaInicio", "Delete &all to begin text", "", "", "Delete all to begin text", ejecutar<158>},
    {2, "mnuEdicion_BorrarPalabraHastaFinal", "Delete all to end &text", "", "", "Delete all to end text", ejecutar<159>},
    {2, "mnuEdicion_BorrarLinea", "Delete &current line", "Ctrl+J", "", "Delete current line", ejecutar<160>},
    {2, "mnuEdicion_BorrarLineasBlanco", "Delete &white lines", "", "", "Delete white lines", ejecutar<193>},
    {1, "mnuEdicion_SelTodo", "Select ...", "", "", "", nullptr},
    {2, "mnuEdicion_SeleccionarPalabraInicio", "Select word to &begin", "", "", "Select word to begin", ejecutar<107>},
    {2, "mnuEdicion_SeleccionarPalabra", "Select word to &end", "", "", "Select word to end", ejecutar<102>},
    {2, "mnuEdicion_SeleccionarLinea", "Select &line", "Ctrl+R", "", "Select line", ejecutar<136>},
    {2, "mnuEdicion_SelTodaLineaInicio", "Select to be&gin", "", "", "Select to begin", ejecutar<164>},
    {2, "mnuEdicion_SelTodaLineaFinal", "Select to en&d", "", "", "Select to end", ejecutar<154>},
    {2, "mnuEdicion_SeleccionarTodo", "Select &all", "", "", "Select all", ejecutar<137>},
    separador(),
    {1, "mnuEdicion_IrLinea", "&Goto line ...", "Ctrl+G", "", "Goto line ...", ejecutar<168, true>},
    separador(),
    {1, "mnuVer_EspaciosBlanco", "Show/&Hide white spaces", "", "", "Show/Hide white spaces", ejecutar<185>},
    {1, "mnuEdicion_ContarPalabras", "&Word Count", "", "", "Word Count", enDocumentos<ContarPalabras>},

    menu("mnuVer", "&View"),
    {1, "mnuVerExplorador", "File &Explorer", "Ctrl+E", "EXPLORER", "Show the file explorer", PanelArchivos},
    {1, "mnuVerExpJavascript", "&Javascript Explorer", "Ctrl+T", "EXPJS", "Show the javascript explorer", PanelJavascript},
    {1, "mnuVer_ExpAyuda", "&Help Explorer", "Ctrl+H", "EXPHELP", "Show the javascript help browser", PanelAyuda},
    {1, "mnuVer_Favoritos", "&Favorites Explorer", "Ctrl+O", "FAVORITOS", "Show the favorites explorer", PanelFavoritos},

    menu("mnuEdicion_Busqueda", "&Search"),
    {1, "mnuEdicion_Buscar", "&Search", "Ctrl+F", "SEARCH", "Search text in current window", ejecutar<178>},
    {1, "mnuEdicion_Reemplazar", "Rep&lace", "Ctrl+L", "REPLACE", "Replace text", ejecutar<169>},
    {1, "mnuEdicion_BuscarNext", "Search &Next", "F3", "SEARCHNEXT", "Search next text", ejecutar<176>},
    {1, "mnuEdicion_BuscarPrev", "Search Previe&w", "Shift+F3", "SEARCHPREV", "Search preview text", ejecutar<174>},
    {1, "mnuEdicion_BuscarNextWord", "Search next w&ord", "Ctrl+F3", "", "Search the next word text", ejecutar<175>},
    {1, "mnuEdicion_BuscarPrevPalabra", "Search prev wor&d", "Ctrl+Shift+F3", "", "Search the preview word text", ejecutar<173>},
    {1, "mnuEdicion_BuscarInicioFinBloque", "Search b&egin/end {}", "Ctrl+B", "BRACE", "´Search begin/end block", ejecutar<166>},
    separador(),
    {1, "muEdicion_Marcador", "Toggle &Marker", "", "TOGSTART", "Inserta a Toggle Marker", ejecutar<204>},
    {1, "mnuEdicion_NextMarcador", "&Next Marker", "", "TOGNEXT", "goes to next marker position", ejecutar<206>},
    {1, "mnuEdicion_PrevMarcador", "&Prev Marker", "", "TOGPREV", "goes to prev marker position", ejecutar<205>},
    {1, "mnuEdicion_LimpiarMarcadores", "&Clear All Markers", "", "TOGCLEAR", "Clear All Markers", ejecutar<207>},

    menu("mnuFormato", "F&ormat"),
    {1, "mnuEdicion_Mayusculas", "Convert to &Upper Case", "", "TOUPPER", "Convert text to Upper case", ejecutar<125>},
    {1, "mnuEdicion_Minisculas", "Convert to &Lower Case", "", "TOLCASE", "Convert text to Lower Case", ejecutar<147>},
    {1, "mnuFormato_Capitalizar", "&Capitalize", "", "CAPITALIZE", "Capitalize words", ejecutar<113>},
    separador(),
    {1, "mnuFormato_sangrar_izq", "Move text block to left", "Ctrl+U", "SANLEFT", "Move text block to left", ejecutar<127>},
    {1, "mnuFormato_sangrar_der", "Move text block to right", "Ctrl+I", "SANRIGHT", "Move text block to right", ejecutar<163>},

    menu("mnuInsertar", "&Insert"),
    {1, "mnuEdicion_InsertarLinea", "&Insert line ...", "", "", "Insert line ...", ejecutar<212>},
    {1, "mnuEdicion_InsertarArchivo", "Insert &file ...", "", "", "Insert file ...", enDocumentos<InsertarArchivo>},
    {1, "mnuEdicion_InsertarLineaDiv", "Insert/&Quit divisory line", "", "", "Insert/Quit divisory line", enDocumentos<InsertarLineaDivisoria>},
    separador(),
    {1, "mnuInsertar_Fecha", "&Date", "", "DATE", "Insert a current date", enDocumentos<InsertarFecha>},
    {1, "mnuInsertar_Hora", "&Time", "", "TIME", "Insert current time", enDocumentos<InsertarHora>},
    {1, "mnuInsertar_FechaHora", "Date/Time", "", "", "Insert current date/time", enDocumentos<InsertarFechaHora>},
    separador(),
    {1, "mnuInsertar_Fuente", "Font", "", "FONT", "Insert font", fuente},
    {1, "mnuInsertar_Color", "&Color", "", "COLOR", "Insert a color", insertarColor<1>},
    {1, "mnuInsertar_Script", "&Script", "", "SCRIPT", "Insert a script", fragmento},
    separador(),
    {1, "mnuHtml_InsertarHipervinculo", "Hi&perlink", "", "HIPERLINK", "Insert a hiperlink", hipervinculo},
    {1, "mnuHtml_Imagen", "&Image", "", "IMAGE", "Insert a image", imagen},
    {1, "mnuHtml_InsertarComen", "C&omment", "", "COMEN", "Insert a comment", fragmento},
    separador(),
    {1, "mnuInsertar_Simbolo", "Special Simbols ...", "", "", "Insert a special symbols ", mapaCaracteres<0>},
    {1, "mnu_Insertar_Objeto", "Object", "", "", "", objetos},

    menu("mnuMacros", "&Macro"),
    {1, "mnuMacros_grabar", "&Record Macro", "", "", "Record macro", ejecutar<213>},
    {1, "mnuMacros_Opcion(1)", "Macro 1", "", "", "", ejecutar<214>},
    {1, "mnuMacros_Opcion(2)", "Macro 2", "", "", "", ejecutar<215>},
    {1, "mnuMacros_Opcion(3)", "Macro 3", "", "", "", ejecutar<216>},
    {1, "mnuMacros_Opcion(4)", "Macro 4", "", "", "", ejecutar<217>},
    {1, "mnuMacros_Opcion(5)", "Macro 5", "", "", "", ejecutar<218>},
    {1, "mnuMacros_Opcion(6)", "Macro 6", "", "", "", ejecutar<219>},
    {1, "mnuMacros_Opcion(7)", "Macro 7", "", "", "", ejecutar<220>},
    {1, "mnuMacros_Opcion(8)", "Macro 8", "", "", "", ejecutar<221>},
    {1, "mnuMacros_Opcion(9)", "Macro 9", "", "", "", ejecutar<222>},
    {1, "mnuMacros_Opcion(10)", "Macro 10", "", "", "", ejecutar<223>},

    menu("mnuJavascript", "&JavaScript"),
    {1, "mnuJS_Decisiones", "Templates", "", "", "", plantillas},
    {1, "mnuFunciones", "Functions", "", "", "", nullptr},
    {2, "mnuFunciones_Agregar", "&Add", "F2", "ADDFUN", "Add javascript function", agregarFuncion},
    {2, "mnuFunciones_Eliminar", "&Delete", "", "DELFUN", "Delete selected function", eliminarFuncion},
    {2, "mnuFunciones_Buscar", "&Search ...", "Alt+F3", "SEAFUN", "Search javascript function", buscarFuncion},
    {2, "mnuFunciones_Ejecutar", "&Run", "F7", "RUNFUN", "Test javascript function", ejecutarFuncion},
    {2, "mnuFunciones_Actualizar", "R&efresh", "F5", "UPDFUN", "Refresh javascript functions", actualizarFunciones},
    {2, "mnuFunciones_Importar", "&Import from file", "", "IMPORTAR", "Import functions from file", importarFunciones},
    {2, "mnuFunciones_Exportar", "E&xport to file", "", "EXPORTAR", "Export javascript function to file", exportarFunciones},

    menu("mnuHtml", "&Html"),
    {1, "mnuHtml_Negrita", "&Bold", "", "BOLD", "Bold text", fragmento},
    {1, "mnuHtml_Italica", "&Italic", "", "ITALIC", "Italic Text", fragmento},
    {1, "mnuHtml_Subrayado", "&Underline", "", "UNDERLINE", "Underline text", fragmento},
    separador(),
    {1, "mnuHeaders", "&Headers", "", "HEADER", "Insert a header ", nullptr},
    {2, "mnuHtml_Header_Opcion(0)", "H1", "", "", "Insert a header H1", fragmento},
    {2, "mnuHtml_Header_Opcion(1)", "H2", "", "", "Insert a header H2", fragmento},
    {2, "mnuHtml_Header_Opcion(2)", "H3", "", "", "Insert a header H3", fragmento},
    {2, "mnuHtml_Header_Opcion(3)", "H4", "", "", "Insert a header H4", fragmento},
    {2, "mnuHtml_Header_Opcion(4)", "H5", "", "", "Insert a header H5", fragmento},
    {2, "mnuHtml_Header_Opcion(5)", "H6", "", "", "Insert a header H6", fragmento},
    separador(),
    {1, "mnuHTamFuente", "Font Size", "", "SIZEFONT", "Insert a font size", nullptr},
    {2, "mnuHtml_Min(0)", "-6", "", "", "Insert a font size -6", fragmento},
    {2, "mnuHtml_Min(1)", "-5", "", "", "Insert a font size -5", fragmento},
    {2, "mnuHtml_Min(2)", "-4", "", "", "Insert a font size -4", fragmento},
    {2, "mnuHtml_Min(3)", "-3", "", "", "Insert a font size -3", fragmento},
    {2, "mnuHtml_Min(4)", "-2", "", "", "Insert a font size -2", fragmento},
    {2, "mnuHtml_Min(5)", "-1", "", "", "Insert a font size -1", fragmento},
    {2, "mnuHtml_Min(6)", "+1", "", "", "Insert a font size +1", fragmento},
    {2, "mnuHtml_Min(7)", "+2", "", "", "Insert a font size +2", fragmento},
    {2, "mnuHtml_Min(8)", "+3", "", "", "Insert a font size +3", fragmento},
    {2, "mnuHtml_Min(9)", "+4", "", "", "Insert a font size +4", fragmento},
    {2, "mnuHtml_Min(10)", "+5", "", "", "Insert a font size +5", fragmento},
    {2, "mnuHtml_Min(11)", "+6", "", "", "Insert a font size +6", fragmento},
    separador(),
    {1, "mnuHtmlForm", "For&ms", "", "FORM", "Insert a web form", nullptr},
    {2, "mnuHtml_Form_Action(1)", "Form", "", "", "Insert a Form", formulario},
    {2, "mnuHtml_Form_Action(2)", "CheckBox", "", "CHECKBOX", "Insert a CheckBox", formulario},
    {2, "mnuHtml_Form_Action(3)", "RadioButton", "", "RADIO", "Insert a RadioButton", formulario},
    {2, "mnuHtml_Form_Action(4)", "ListBox", "", "LISTBOX", "Insert a ListBox", formulario},
    {2, "mnuHtml_Form_Action(5)", "ComboBox", "", "COMBOBOX", "Insert a ComboBox", formulario},
    {2, "mnuHtml_Form_Action(6)", "Text", "", "TEXTBOX", "Insert a Text", formulario},
    {2, "mnuHtml_Form_Action(7)", "Password", "", "PASSWORD", "Insert a Password", formulario},
    {2, "mnuHtml_Form_Action(8)", "TextArea", "", "TEXTAREA", "Insert a TextArea", formulario},
    {2, "mnuHtml_Form_Action(9)", "Button", "", "BOTON", "Insert a Button", formulario},
    {2, "mnuHtml_Form_Action(10)", "ResetButton", "", "", "Insert a ResetButton", formulario},
    {2, "mnuHtml_Form_Action(11)", "Submit Button", "", "", "Insert a Submit Button", formulario},
    {2, "mnuHtml_Form_Action(12)", "Hidden Entry", "", "HIDDEN", "Insert a Hidden Entry", formulario},
    {2, "mnuHtml_Form_Action(13)", "File Attach", "", "ATTACH", "Insert a File Attach", formulario},
    separador(),
    {1, "mnuHtml_Tabla", "&Table", "", "TABLE", "Insert a table/rows/columns", nullptr},
    {2, "mnuHtml_Tabla_Accion(0)", "Insert a &table", "", "", "Insert a table", tabla},
    {2, "mnuHtml_Tabla_Accion(1)", "Insert a row", "", "", "Insert a row", fragmento},
    {2, "mnuHtml_Tabla_Accion(2)", "Insert a &cell", "", "", "Insert a cell", fragmento},
    separador(),
    {1, "mnuHtml_Listas", "&List", "", "LISTA", "Insert a list", nullptr},
    {2, "mnuHtml_ListaOrdenada", "Ordered List", "", "OL", "Insert a ordered list", fragmento},
    {2, "mnuHtml_ListaDesordenada", "Unordered List", "", "UL", "Insert a unordered list", fragmento},
    {2, "mnuHtml_ListaDefinicion", "Definition List", "", "", "Insert a definition list", fragmento},
    separador(),
    {1, "mnuHtml_QuiebrePagina", "&Page Break", "", "BREAK", "Insert a page break", fragmento},
    {1, "mnuHtml_Parrafo", "&Parraf", "", "PARRAFO", "Insert a parraf", fragmento},
    {1, "mnuHtml_regla", "Ruler", "", "HRULER", "Insert a ruler", fragmento},
    separador(),
    {1, "mnuHtml_Preformateado", "Preformated Text", "", "", "Insert a preformated text", fragmento},
    separador(),
    {1, "mnuHtml_Alineamiento", "Alignment", "", "", "", nullptr},
    {2, "mnuHtml_AlinearIzq", "Align Left", "", "LEFT", "Align text to left", fragmento},
    {2, "mnuHtml_Centrar", "&Center Text", "", "CENTER", "Center text", fragmento},
    {2, "mnuHtml_AlinearDerecha", "Align Right", "", "RIGHT", "Align text to right", fragmento},
    {1, "mnuHtml_simbolos_especiales_html", "Special html symbols", "", "", "", mapaCaracteres<1>},

    menu("mnuProyecto", "&Project"),
    {1, "mnuArchivo_AbrirProyecto", "&Open Project", "Ctrl+Shift+T", "OPENPRO", "Open a project", enProyecto<&Proyecto::Abrir>},
    {1, "mnuProyecto_Cerrar", "&Close Project", "", "CLOSEPRO", "Close Current Project", enProyecto<&Proyecto::Cerrar>},
    {1, "mnuProyecto_Guardar", "&Save Project", "Ctrl+Shift+U", "SAVEPRO", "Save project to disk", enProyecto<&Proyecto::Guardar>},
    separador(),
    {1, "mnuProyecto_AgregarArchivo", "&Add file ...", "Ctrl+Shift+A", "NEWPRO", "Add file to project", enProyecto<&Proyecto::AgregarArchivo>},
    {1, "mnuProyecto_quitar", "&Quit File ...", "Ctrl+Shift+Q", "DELPRO", "Quit file from project", enProyecto<&Proyecto::QuitarArchivo>},

    menu("mnuUtilidades", "&Utilities"),
    {1, "mnuValidar_Html", "Validate &HTML, XHTML", "Alt+Shift+F1", "", "Validate html/xhtml content", PaginaWeb},
    {1, "mnuValidar_JavaScript", "&JavaScript Error Browser", "Alt+Shift+F2", "", "Search the javascript error codes", erroresJavascript},
    {1, "mnuUtilidades_ValidarCSS", "Validate &CSS", "Alt+Shift+F3", "", "Validate css content", PaginaWeb},
    {1, "mnuValidar_Url", "Validate H&yperlinks", "Alt+Shift+F4", "", "Validate Hyperlinks", PaginaWeb},
    {1, "mnuValidar_XML", "Validate &XML", "Alt+Shift+F5", "", "Validate xml content", PaginaWeb},
    separador(),
    {1, "mnuUtilidades_ImageBrowser", "&Image Browser", "Shift+F5", "ADVBMP", "Show the Image Browser", exploradorImagenes},
    {1, "mnuUtilidades_ExploradorColores", "&Color Browser", "Shift+F6", "ADVCOL", "Show the advanced color browser", insertarColor<2>},

    menu("mnuShell", "&Shell"),
    {1, "mnuShell_Copiar", "File C&opy", "", "COPY", "Copies file to destiny", enArchivosAbiertos<CopiarArchivo>},
    {1, "mnuShell_Borrar", "&Delete file", "", "DELFUN", "Delete file from disk", enArchivosAbiertos<BorrarArchivo>},
    {1, "mnuShell_Renombrar", "&Rename file", "", "RENAME", "Change name file", enArchivosAbiertos<RenombrarArchivo>},
    {1, "mnuShell_Propiedades", "File &Properties", "", "PROPERTY", "Show the file properties", propiedadesArchivo},
    {1, "mnuShell_ActArchivos", "R&efresh file list", "", "UPDFUN", "Refresh the file list", enArchivos<ActualizarArchivos>},
    separador(),
    {1, "mnuShell_CrearDir", "C&reate directory", "", "", "Create a new directory", enArchivos<CrearCarpeta>},
    {1, "mnuShell_CambiarAdir", "&Change Directory", "", "", "Change current directory", enArchivos<CambiarCarpeta>},
    {1, "mnuShell_BorrarDir", "Re&move directory", "", "", "Remove current directory", enArchivos<BorrarCarpeta>},
    {1, "mnuShell_ActDirectorios", "&Update directory list", "", "", "Update current directory list", enArchivos<ActualizarCarpetas>},
    separador(),
    {1, "mnuShell_Buscar", "File &Find ...", "", "FILEFIND", "Search for files", buscarArchivos},
    {1, "mnuShell_Explorador", "File &Explorer ...", "", "EXPLORER2", "Run the file explorer", enArchivos<AbrirAdministradorArchivos>},
    {1, "mnuShell_Registro", "Re&gistry editor ...", "", "", "Run the registry editor", nullptr},
    {1, "mnuShell_Run", "Ru&n Command ...", "", "RUNCOMMAND", "Run a command", ejecutarLinea},

    menu("mnuOpciones", "&Settings"),
    {1, "mnuOpciones_ConfEditor", "Configure &Editor", "", "CONFIG", "Velora! settings", configurarEditor},

    menu("mnuAyuda", "&Help"),
    {1, "mnuAyuda_Indice", "&Index", "F1", "HELP", "Index help", Indice},
    {1, "mnuAyuda_Buscar", "&Search ...", "", "HELPSEARCH", "Search for help on web", Buscar},
    separador(),
    {1, "mnuAyuda_Html", "Search for &HTML Help", "", "", "Search for HTML Help on web", PaginaWeb},
    {1, "mnuAyuda_Xml", "Search for &XML Help", "", "", "Search for XML Help on web", PaginaWeb},
    {1, "mnuAyuda_CSS", "Search for &CSS Help", "", "", "Search for CSS Help on web", PaginaWeb},
    {1, "mnuAyuda_Javascript", "Search for &Javascript Help", "", "", "Search for Javascript Help", PaginaWeb},
    separador(),
    {1, "mnuAyuda_tip", "&Tip of Day", "", "TIPOFDAY", "Useful tips", Sugerencias},
    {1, "mnuAyuda_email", "Send &Email", "", "EMAIL", "Send email to altamar", Correo},
    {1, "mnuAyuda_Reportar_Error", "&Bug Report", "", "BUGREPORT", "Report a Velora bug", ReportarError},
    {1, "mnuAyuda_web", "Vel&ora! Home", "", "HIPERLINK", "Velora! on web", PaginaWeb},
    separador(),
    {1, "mnuAyuda_acerca", "Ab&out ...", "", "", "Show legal notice and copyrights", AcercaDe},
};

} // namespace

// The span covers the whole static array, so it stays valid for the life of the program; its size
// is the number of commands, and index i holds command i + 1.
std::span<const Comando> tablaComandos()
{
    return kTabla;
}

// No range check here: n must be from 1 to the table's size, so callers test it first, as
// EjecutarComando does.
const Comando &comando(int n)
{
    return kTabla[n - 1];
}

// Finds a command number by key, ignoring letter case: "MNUARCHIVO_NUEVO" is lowered to
// "mnuarchivo_nuevo", which maps to index 1 and so to number 2.
int numeroComando(const QString &key)
{
    // The map is built once, on the first call, and kept; as a function-local static its start-up
    // runs only once even if first calls come from several threads.
    static const QHash<QString, int> numbers = [] {
        QHash<QString, int> map;
        // Separators are skipped, and when two rows share a key compared in lower case, the
        // earlier row in menu-tree order keeps the number.
        for (int i = 0; i < int(std::size(kTabla)); ++i)
            if (!kTabla[i].isSeparator() && !map.contains(QString::fromUtf8(kTabla[i].key).toLower()))
                map.insert(QString::fromUtf8(kTabla[i].key).toLower(), i + 1);
        return map;
    }();
    // value gives 0 for a key not in the map, which callers read as no such item.
    return numbers.value(key.toLower());
}

// Reads the integer inside a key's final brackets, e.g. 13 for "mnuHtml_Form_Action(13)", and -1
// when there is none.
int indiceDeClave(const QString &key)
{
    // The key must end with ")"; "mnuArchivo_Nuevo" returns -1 here.
    if (!key.endsWith(QLatin1Char(')')))
        return -1;
    // The last "(" is taken, so only the final bracket pair counts.
    const qsizetype open = key.lastIndexOf(QLatin1Char('('));
    bool ok = false;
    // Trace for "x(13)": size 5, open 1, so the middle starts at 2 and runs 5 - 1 - 2 = 2
    // characters, "13". "x()" gives an empty middle, which toInt rejects.
    const int index = open < 0 ? -1 : key.mid(open + 1, key.size() - open - 2).toInt(&ok);
    // ok stays false for an empty or non-numeric middle and for a key with ")" but no "(", so each
    // of these yields -1.
    return ok ? index : -1;
}

// A handler for commands with nothing to run yet: it only puts a notice through the services'
// estado.
void noDisponible(Contexto &c)
{
    c.servicios.estado(QStringLiteral("Not available yet"));
}

// A copy of every row, separators and headers included, with its texts as QString and in table
// order, so row i describes command i + 1.
QList<FilaMenu> filasMenu()
{
    QList<FilaMenu> rows;
    // Reserved to the table's size, so the appends never reallocate.
    rows.reserve(qsizetype(std::size(kTabla)));
    for (const Comando &c : kTabla)
        rows.append({c.level, QString::fromUtf8(c.key), QString::fromUtf8(c.caption), QString::fromUtf8(c.accelerator),
                     QString::fromUtf8(c.image), QString::fromUtf8(c.help)});
    return rows;
}

// Runs command numero with the given services; a number outside 1 to the table's size is ignored
// quietly.
void EjecutarComando(Servicios &servicios, int numero)
{
    if (numero < 1 || numero > int(std::size(kTabla)))
        return;
    const Comando &row = comando(numero);
    // Top-level menus and sub-menu headers have no handler, so running one of them ends here with
    // no effect.
    if (!row.run)
        return;
    // The handler learns its own number from the context, which lets shared handlers such as
    // fragmento, PaginaWeb and abrirReciente look up their row's key or stored text.
    Contexto context{servicios, numero};
    row.run(context);
}
