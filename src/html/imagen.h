#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

// The image tag the image dialog writes, from the texts its fields hold.
namespace Imagen {

// The align list's entries, by position.
QStringList EntradasAlineacion();
// The attribute position writes (" align=\"middle\""); nothing for "Bottom" and for no choice (-1).
QString AtributoAlineacion(int posicion);

// The picture's size in pixels from its header alone, so a huge or damaged file is never decoded; an
// empty size when it is no picture Qt can read, whatever its name's extension says.
QSize MedirImagen(const QString &ruta);

struct Datos {
    QString archivo;
    QString alternativo;
    int alineacion = -1;
    QString borde;
    QString alto;
    QString ancho;
    QString espHor;
    QString espVert;
};

struct Resultado {
    QString texto;    // the tag; empty when a check failed
    // The fields as the dialog shows them afterwards: Border and the dimensions are filled in even when
    // the tag is refused.
    QString borde;
    QString alto;
    QString ancho;
    QString error;    // the message to show, with the critical icon
    QString campo;    // the control that takes the focus when a check fails

    bool ok() const { return campo.isEmpty(); }
};

// archivoImg is the picture last chosen through "...": when a dimension is empty both are measured
// from it, not from the File field.
Resultado ComponerImagen(const Datos &d, const QString &archivoImg);

} // namespace Imagen
