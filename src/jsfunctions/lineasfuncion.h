#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

// Lookups over a document's whole text as the editing control holds it (UTF-8, lines ending at CR LF, LF
// or CR, numbered from 0). They walk the bytes once instead of asking the control for each line, and
// decode only the few lines whose bytes leave the answer open.

// The lines a function occupies, both -1 when there are none.
struct BloqueFuncion {
    int cabecera = -1;
    int fin = -1;
    bool operator==(const BloqueFuncion &) const = default;
};

// The function whose tree label is label: its header is the first line that reads, normalised and in
// lower case, "function " + label, the label's name ending there (a blank or "(" follows, or nothing), so
// "castArray" never finds "castArrayLikeObject". Its end is the last line that is only "}" before the next
// line beginning with "function " (or the end of the text). fin stays -1 when the header has no such end.
BloqueFuncion BuscarBloque(QByteArrayView texto, const QString &label);

struct LineaEncontrada {
    int linea = 0;
    QString texto;   // tabs, line feeds, vertical tabs and NULs as blanks
    bool operator==(const LineaEncontrada &) const = default;
};

// Every line that holds buscado, letter case counting, in order.
QList<LineaEncontrada> BuscarTexto(QByteArrayView texto, const QString &buscado);
