#pragma once

#include <QString>

// The table skeleton the table dialog writes, from the texts its fields hold. Empty Width and CellPadding
// leave their attributes out; an empty Border writes a border of 1.
struct DatosTabla {
    QString filas;
    QString columnas;
    QString ancho;
    QString borde;
    QString espacio;   // the CellPadding field, written as cellspacing
};

struct TextoTabla {
    QString texto;
    QString error;          // the message to show; empty when the check only moves the focus
    bool critico = false;   // the message has the critical icon
    QString campo;          // the control that takes the focus when a check fails; empty on success

    bool ok() const { return campo.isEmpty(); }
};

inline constexpr int kMaxFilasTabla = 100;
inline constexpr int kMaxColumnasTabla = 50;

TextoTabla ComponerTabla(const DatosTabla &d);
