#pragma once

class QDialog;
class QWidget;

// The "Template Wizard": a name and the code, in an editing control with JavaScript colouring. "&Ok"
// stores them as a new template of the program folder and closes; a refusal keeps it open.
QDialog *NuevoFrmNuevaPlantilla(QWidget *parent);
