#pragma once

#include "support/cmenus.h"

#include <QList>
#include <QString>

#include <span>

struct Contexto;
struct Servicios;

// One row per menu item; menus, tool bars and the accelerator filter are built from this list. The rows
// are the menu tree read from top to bottom, so a row's command number is its 1-based position.
struct Comando {
    int level;               // 0 a top-level menu, 1 an item of it, 2 an item of the sub-menu header above
    const char *key;         // "mnuArchivo_Nuevo"; "mnuHtml_Min(3)" for an item of an item array; "-"
    const char *caption;     // "&New ..."
    const char *accelerator; // "Ctrl+N"; several key names are separated by "|"
    const char *image;       // "NEW"
    const char *help;        // "Create a new file"
    void (*run)(Contexto &); // null for menus and sub-menu headers, which only open

    bool isSeparator() const { return key[0] == '-' && key[1] == '\0'; }
};

std::span<const Comando> tablaComandos();
// The rows as the menu manager builds them.
QList<FilaMenu> filasMenu();
// The row of command number n (1-based).
const Comando &comando(int n);
// The number of the first row whose key matches, letter case ignored; 0 when none does.
int numeroComando(const QString &key);
// The index in parentheses of an item-array key ("mnuHtml_Min(3)" gives 3); -1 for any other key.
int indiceDeClave(const QString &key);
// Runs command n's handler; menus and sub-menu headers run nothing.
void EjecutarComando(Servicios &servicios, int numero);
// Shows "Not available yet" in the status bar: the command of a part that is not built yet.
void noDisponible(Contexto &c);
