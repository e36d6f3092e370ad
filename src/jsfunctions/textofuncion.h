#pragma once

#include <QString>
#include <QStringList>

// What the Function Wizard gathered, already trimmed: the text it appends to a document is made from it.
struct FuncionNueva {
    QString nombre;
    QString parametros;       // the parameter names joined by "," without blanks
    QString infoParametros;   // see InformacionParametros
    QString autor;
    QString descripcion;      // its line breaks as CR LF
    QString retorno;          // the expression after "return", without a semicolon
};

// Each comment followed by CR LF, with the very last LF dropped: the text ends in a lone CR. Empty when
// there are no comments.
QString InformacionParametros(const QStringList &comentarios);

// The new function's text, CR LF line breaks between its fixed lines. The parameter comments and the
// description are cut at each CR LF with only the CR consumed, so the LF of each break (and the lone CR
// that ends the comments) stays inside the text and is what breaks those blocks into lines.
QString GenerarFuncion(const FuncionNueva &f);
