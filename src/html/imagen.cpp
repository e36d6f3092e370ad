/*
 * Builds the text of an img tag from the image dialog's field texts. ComponerImagen fills in
 * defaults and missing dimensions, checks the file name, then appends the attributes in a fixed
 * order. It takes the align attribute from a position in the same table whose entries fill the
 * dialog's list. MedirImagen supplies the dimensions from the picture's header.
 */
#include "html/imagen.h"

#include <QImageReader>

#include <array>

namespace Imagen {

namespace {

struct Alineacion {
    const char *entrada;
    const char *atributo;
};

// Position in this table is the list position: index 1 writes an align of middle, and index 0
// writes nothing.
constexpr std::array<Alineacion, 9> kAlineaciones{{
    {"Bottom", ""},
    {"Middle", " align=\"middle\""},
    {"Up", " align=\"top\""},
    {"Left", " align=\"left\""},
    {"Right", " align=\"right\""},
    {"Text Above", " align=\"texttop\""},
    {"Absolute Middle", " align=\"absmiddle\""},
    {"Absolute Bottom", " align=\"absbottom\""},
    {"Follow line", " align=\"baseline\""},
}};

// Gives name="value" with a leading space, ready to append; the value goes in as it is.
QString atributo(const char *nombre, const QString &valor)
{
    return QLatin1Char(' ') + QLatin1String(nombre) + QStringLiteral("=\"") + valor + QLatin1Char('"');
}

} // namespace

QStringList EntradasAlineacion()
{
    QStringList entradas;
    for (const Alineacion &a : kAlineaciones)
        entradas << QString::fromUtf8(a.entrada);
    return entradas;
}

QString AtributoAlineacion(int posicion)
{
    // Any position outside 0 to 8 also gives nothing, not only -1.
    if (posicion < 0 || posicion >= int(kAlineaciones.size()))
        return {};
    return QString::fromUtf8(kAlineaciones[posicion].atributo);
}

QSize MedirImagen(const QString &ruta)
{
    QImageReader lector(ruta);
    // The content decides: a PNG named .jpg is measured as the PNG it is, and text named .gif is refused.
    lector.setDecideFormatFromContent(true);
    if (!lector.canRead())
        return {};
    const QSize tamano = lector.size();
    return tamano.isValid() && !tamano.isEmpty() ? tamano : QSize();
}

Resultado ComponerImagen(const Datos &d, const QString &archivoImg)
{
    Resultado r;
    r.borde = d.borde.isEmpty() ? QStringLiteral("0") : d.borde;
    r.alto = d.alto;
    r.ancho = d.ancho;
    // One empty dimension replaces both. Height "" and Width "50" with a 100 x 80 picture give
    // Width "100" and Height "80"; with no readable picture both become "0".
    if (r.alto.isEmpty() || r.ancho.isEmpty()) {
        const QSize tamano = archivoImg.isEmpty() ? QSize() : MedirImagen(archivoImg);
        r.alto = QString::number(tamano.isValid() ? tamano.height() : 0);
        r.ancho = QString::number(tamano.isValid() ? tamano.width() : 0);
    }
    // The file check comes after the fields are filled, so a refusal still returns Border and the
    // dimensions.
    if (d.archivo.isEmpty()) {
        r.error = QStringLiteral("Select a file to insert.");
        r.campo = QStringLiteral("txtArchivo");
        return r;
    }
    // alt is always written, even when empty. For example, file "a.gif", an empty Border, Width
    // "20", Height "10", alt "x" and position 1 give <img src="a.gif" border="0" width="20"
    // height="10" alt="x" align="middle">.
    r.texto = QStringLiteral("<img src=\"") + d.archivo + QLatin1Char('"') + atributo("border", r.borde)
            + atributo("width", r.ancho) + atributo("height", r.alto) + atributo("alt", d.alternativo)
            + AtributoAlineacion(d.alineacion);
    if (!d.espHor.isEmpty())
        r.texto += atributo("hspace", d.espHor);
    if (!d.espVert.isEmpty())
        r.texto += atributo("vspace", d.espVert);
    r.texto += QLatin1Char('>');
    return r;
}

} // namespace Imagen
