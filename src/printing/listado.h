#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

class qcPrinter;

// The print document of a source file as the print preview shows it: a header with the title and the date
// over a rule, one 10 point Courier New block per source line, and a centred "Page n of N" footer.
namespace Listado {

// Characters per line: 86 in portrait, 126 in landscape.
int lineWidth(int orientation);
// The title (the file's path, or "Sin Titulo" when it has none) and the date on one line of width
// characters, at least one blank between them; a title too long for that loses its beginning but keeps its
// file name.
QString titleLine(const QString &title, const QString &date, int width);
QString headerText(const QString &title, const QString &date, int width);
QString footerText(int width);
// Tabs, line feeds, vertical tabs and NULs print as one blank each.
QString printableLine(QString line);
QString dateText(const QDateTime &when);

// Resets the engine's document and fills it from lineCount lines read through lineAt.
void build(qcPrinter &engine, const QString &filePath, const QDateTime &when, int lineCount,
           const std::function<QString(int)> &lineAt);

} // namespace Listado
