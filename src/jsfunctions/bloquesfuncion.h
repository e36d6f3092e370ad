#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QStringView>

// Finding a function's source lines by its name. A header line is found by "function " + the name at the
// start of the normalised, lower-cased line, and the name must end there: a blank, "(" or the end of the
// line follows it, so that "cast" never finds "function castAll(x)".
bool EsCabeceraDe(QStringView lineaMinuscula, QStringView objetivo);
// "function " + name, lower-cased: what EsCabeceraDe looks for.
QString ObjetivoDe(const QString &name);

// Lines read from a text: CR LF, LF and CR each end a line; a final line break opens no further line.
QStringList PartirLineas(const QString &text);

// What the runner takes of a function (lines numbered from 0): the header line and the last lone "}"
// after it, up to the next line that starts another function. -1 when missing.
struct LineasFuncion {
    int cabecera = -1;
    int fin = -1;
};
LineasFuncion BuscarLineasFuncion(const QStringList &lines, const QString &name);

// The source blocks of the exchange files, found over one text indexed once, so that exporting thousands
// of functions from a large file looks each one up without walking the whole text again. The index keeps
// the text (UTF-8) and where each of its lines starts: the blocks' lines are read straight from its bytes.
//
// A block starts at the first header of the name; the walk on stops at the first line that starts with
// "function" and is no header of that name (other overloads do not stop it); the last lone "}" before
// that ends the block, else it runs to the line before the stop, or to the last line.
class IndiceBloques {
public:
    // CR LF, LF and CR each end a line, and a final line break opens an empty last line, as the editing
    // control counts a document's lines.
    explicit IndiceBloques(QByteArray utf8);
    // Lines that hold no line break, one after the other.
    explicit IndiceBloques(const QStringList &lines);

    // First and last line (0-based) of the block; {-1, -1} when the name has no header.
    QPair<int, int> bloque(const QString &name) const;
    int lineas() const { return int(m_inicios.size()); }
    // Line n's bytes without its line break.
    QByteArrayView linea(int n) const;

private:
    void examinar(int numero, QByteArrayView line);

    QByteArray m_texto;
    QList<qsizetype> m_inicios;        // where each line starts in m_texto
    QList<int> m_lineasFunction;       // lines starting with "function", ascending
    QStringList m_minusculas;          // those lines normalised and lower-cased, in the same order
    QList<int> m_llaves;               // lines that are a lone "}", ascending
    QHash<QString, int> m_primera;     // "function " + name → its first header line
};
