#pragma once

class Documentos;
class QDialog;
class QWidget;

// The form wizards, by the index k (1 to 13) of the form-element menu items: 1 form, 2 check box,
// 3 radio button, 4 list box, 5 combo box, 6 text, 7 password, 8 text area, 9 button, 10 reset button,
// 11 submit button, 12 hidden entry, 13 file attach. Each composes its markup and inserts it into the
// active document of documentos. Null for any other k.
QDialog *CrearFormulario(int k, Documentos &documentos, QWidget *parent);
// Opens wizard k modally, centred, and discards it when it closes.
void AbrirFormulario(int k, Documentos &documentos, QWidget *parent);
