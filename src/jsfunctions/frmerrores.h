#pragma once

class QDialog;
class QWidget;

// The "Javascript Error Browser": the run-time or syntax errors of the program folder's error list, chosen
// in a drop-down list, with their numbers and descriptions.
QDialog *NuevoFrmErrores(QWidget *parent);
// Opens it modally, centred, and discards it when it closes.
void AbrirErrores(QWidget *parent);
