#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The markup the form wizards compose, apart from their windows: each takes what the dialog's fields hold
// and gives either the text to insert or the message to show and the field (its object name) that gets
// the focus. Field texts go into the markup exactly as typed; nothing is escaped.

struct TextoFormulario {
    QString texto;
    QString error;   // empty on success
    QString campo;   // the control that takes the focus after the error

    bool ok() const { return error.isEmpty(); }
};

enum class Protocolo { Ninguno, Http, Ftp, Email, News };

struct DatosFormulario {
    QString nombre;
    QString accion;
    Protocolo protocolo = Protocolo::Http;
    bool get = false;
};
TextoFormulario TextoInsForm(const DatosFormulario &d);
// The action written when the Action field is left empty.
QString AccionDeEjemplo(Protocolo protocolo);

struct DatosBoton {
    QString nombre;
    int tipo = 0;   // 0 button, 1 reset, 2 submit; -1 when nothing is chosen
};
TextoFormulario TextoBoton(const DatosBoton &d);

struct LineaChk {
    QString texto;   // name "|" value, as the preview list shows it
    bool marcada = false;
};
struct DatosChk {
    QString tipo;    // "checkbox" or "radio"
    QList<LineaChk> lineas;
    bool filas = true;
};
TextoFormulario TextoChk(const DatosChk &d);

struct DatosListbox {
    QString nombre;
    QString items;
    bool multiple = false;
    QStringList valores;
};
TextoFormulario TextoListbox(const DatosListbox &d);

struct DatosCombo {
    QString nombre;
    QStringList valores;
};
TextoFormulario TextoCombo(const DatosCombo &d);

struct DatosTexto {
    QString tipo;     // "text" or "password"
    QString nombre;
    QString tam;      // empty becomes "40"
    QString maximo;   // empty becomes "255"
    QString valor;
};
// Fills the empty Length and Maximum of d with their defaults once the name is there, as the dialog's
// fields show them afterwards.
TextoFormulario TextoTexto(DatosTexto &d);

struct DatosTextArea {
    QString nombre;
    QString columnas;
    QString filas;
};
TextoFormulario TextoTextArea(const DatosTextArea &d);

struct DatosNombreValor {
    QString nombre;
    QString valor;
};
TextoFormulario TextoHidden(const DatosNombreValor &d);
TextoFormulario TextoArchivo(const DatosNombreValor &d);
