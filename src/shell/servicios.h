#pragma once

#include <QString>

#include <functional>

class Documentos;
class JsExplorer;
class Proyecto;
class QWidget;
class cMenus;

// The four side panels, in the order of the View menu.
enum class Panel { ExploradorArchivos, Javascript, Ayuda, Favoritos };

// The objects the command table's adapters hand to the handlers. The main window fills it in start-up
// order; a handler receives only what it needs from it, never the window itself.
struct Servicios {
    QWidget *ventana = nullptr;       // the parent of the dialogs and windows a command opens
    Documentos *documentos = nullptr;
    JsExplorer *explorador = nullptr;
    cMenus *menus = nullptr;
    Proyecto *proyecto = nullptr;   // the open project and its file list
    std::function<void(const QString &)> estado;   // the status bar's first panel
    std::function<void(Panel)> mostrarPanel;
};

// What a command's adapter works with: the program's services and the item that was chosen.
struct Contexto {
    Servicios &servicios;
    int numero;   // the command number of the item; 0 for a tool bar button that runs no menu item
};
