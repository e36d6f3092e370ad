#pragma once

class Documentos;
class QDialog;
class QWidget;

// The "Insert Template" dialog: the templates of the settings file; "&Ok" or a double click inserts the
// chosen one at the caret of the active document and the dialog stays; "&Add" opens the Template Wizard.
QDialog *NuevoFrmPlantillas(Documentos &documentos, QWidget *parent);
// The Templates command: opens it modally, centred, and discards it when it closes.
void AbrirPlantillas(Documentos &documentos, QWidget *parent);
