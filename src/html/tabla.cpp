/*
 * Checks the table dialog's five field texts in field order and, when all pass, writes the table
 * skeleton with CRLF line ends. The first failing check returns the field to focus. Only the row
 * and column limits come with a message.
 */
#include "html/tabla.h"

namespace {

const QString kSalto = QStringLiteral("\r\n");

// Spaces around the number are allowed, since toLongLong on the trimmed text decides.
bool numerico(const QString &s)
{
    bool ok = false;
    s.trimmed().toLongLong(&ok);
    return ok;
}

TextoTabla falla(const char *campo, const QString &error = QString(), bool critico = false)
{
    TextoTabla r;
    r.campo = QString::fromUtf8(campo);
    r.error = error;
    r.critico = critico;
    return r;
}

} // namespace

TextoTabla ComponerTabla(const DatosTabla &d)
{
    if (d.filas.isEmpty())
        return falla("txtFilas");
    if (!numerico(d.filas))
        return falla("txtFilas");
    const long long filas = d.filas.trimmed().toLongLong();
    // Only the row limit's message has the critical icon; the column limit's message has none.
    if (filas > kMaxFilasTabla)
        return falla("txtFilas", QStringLiteral("Only 100 rows maximum."), true);
    if (d.columnas.isEmpty() || !numerico(d.columnas))
        return falla("txtColumnas");
    const long long columnas = d.columnas.trimmed().toLongLong();
    if (columnas > kMaxColumnasTabla)
        return falla("txtColumnas", QStringLiteral("Only 50 columns by row"));
    // Empty is allowed for these three: the attribute is left out, or the border defaults.
    if (!d.ancho.isEmpty() && !numerico(d.ancho))
        return falla("txtAncho");
    if (!d.borde.isEmpty() && !numerico(d.borde))
        return falla("txtBorde");
    if (!d.espacio.isEmpty() && !numerico(d.espacio))
        return falla("txtEspCel");

    // Example: Rows "2", Columns "3", and empty Border and Width give <table border="1">, then two
    // <tr> blocks of three "<td> </td>" lines each, then </table>.
    QString t = QStringLiteral("<table border=\"%1\"").arg(d.borde.isEmpty() ? QStringLiteral("1") : d.borde);
    if (!d.ancho.isEmpty())
        t += QStringLiteral(" width = \"%1\"").arg(d.ancho);
    if (!d.espacio.isEmpty())
        t += QStringLiteral(" cellspacing = \"%1\"").arg(d.espacio);
    t += QLatin1Char('>') + kSalto;
    const QString celda = QStringLiteral("      <td> </td>") + kSalto;
    // Zero rows pass the checks and give a table with no rows; zero columns give rows with no
    // cells.
    for (long long f = 0; f < filas; ++f) {
        t += QStringLiteral("   <tr>") + kSalto;
        for (long long c = 0; c < columnas; ++c)
            t += celda;
        t += QStringLiteral("   </tr>") + kSalto;
    }
    t += QStringLiteral("</table>") + kSalto;
    TextoTabla r;
    r.texto = t;
    return r;
}
