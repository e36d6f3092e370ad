#pragma once

#include <QFont>
#include <QString>

#include <functional>
#include <optional>
#include <span>

class Documentos;

// The tag commands of the Html and Insert menus and of the Html tool bar. Most of them put a constant
// snippet into the active document; they are rows of one table, found by the menu item's key or by the
// tool bar button's key, so a new tag is a new row rather than a new handler.
namespace Etiquetas {

enum class Insercion {
    Html,     // InsertarHtml: the caret goes after the snippet's first ">"
    Bloque,   // InsertarBloque: after the snippet, or at its start when it holds a line break
};

struct Fragmento {
    const char *menu;    // "mnuHtml_Negrita", "mnuHtml_Min(3)"; null for a tool bar button of its own
    const char *boton;   // "cmdHBold"; null when no button runs it
    const char *texto;
    Insercion como;
};

std::span<const Fragmento> tablaFragmentos();
// The row whose menu key or button key is key (letter case ignored); null when none is.
const Fragmento *fragmentoDe(const QString &key);

// Inserts key's snippet into the active document. False when key names no snippet.
bool InsertarFragmento(Documentos &documentos, const QString &key);

// Asks for an address and inserts a link to it; an empty answer or Cancel inserts nothing.
void InsertarHipervinculo(Documentos &documentos);

// The font element of a chosen font: its bold, italic and underline tags around "<font face=...>".
// Size, strike-out and colour are not part of it, and the face name goes in as it is.
QString TextoFuente(const QFont &font);
// Asks for a font and inserts its element; Cancel inserts nothing.
void InsertarFuente(Documentos &documentos);

// What asks for the font: nullopt when cancelled. Tests install their own; an empty one restores the
// system's font dialog. Returns the one it replaces.
using SelectorFuente = std::function<std::optional<QFont>()>;
SelectorFuente setSelectorFuente(SelectorFuente selector);

// The character map lists the entries of the settings file's [mapahtml] section; without a numeric
// "num" there it cannot open, and this says so. True when the map may open.
bool ComprobarMapaHtml();

} // namespace Etiquetas
