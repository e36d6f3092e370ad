#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The page that tests one function in the web browser: a body whose load handler calls the function with
// the typed arguments, and a script holding the function and the related ones the user ticked.

// name + "(" + arguments + ")"; name + "()" without arguments.
QString LlamadaPrueba(const QString &name, const QString &arguments);

// The page text, lines ending in CR LF, or the message that explains why there is none: a related function
// that is the function itself, a function whose header or closing lone "}" is not in lines.
struct PaginaPrueba {
    QString texto;
    QString error;
    bool ok() const { return error.isEmpty(); }
};
PaginaPrueba ComponerPaginaPrueba(const QStringList &lines, const QString &name, const QString &arguments,
                                  const QStringList &related);

// Windows-1252 when every character fits; else UTF-8 with a BOM, the one mark a browser reads without a
// charset declaration.
QByteArray BytesPaginaPrueba(const QString &texto);

// The user's own folder for test pages (mode 0700), made when missing; "" when it cannot be made ours.
// Pages live outside the program folder, where anybody who shares the folder could plant a link by a
// page's name before it is written.
QString CarpetaPaginasPrueba();

// Writes the page into a new file of that folder, made exclusively: "corvet", a unique part and ".htm".
// False with *errorNumber and *errorText on failure. The page stays: the browser may still be reading it.
bool EscribirPaginaPrueba(const QString &texto, QString *path, int *errorNumber, QString *errorText);

// Removes the pages that have been there for more than maxAgeSeconds (a day by default); run at start.
void LimpiarPaginasPrueba(qint64 maxAgeSeconds = 24 * 60 * 60);
