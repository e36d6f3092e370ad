#pragma once

#include <QString>

class Documentos;
class JsExplorer;
class QDialog;
class QWidget;

// "Import/Export javascript functions": functions offered on the left, the chosen ones on the right.
// Mode 1 offers the functions found in the file at path and appends the chosen ones to document n;
// mode 2 offers document n's functions and writes the chosen ones to a file.
QDialog *NuevoFrmExpImp(Documentos &documentos, JsExplorer &explorador, int n, int modo, const QString &path,
                        QWidget *parent);

// The Functions menu's Import: asks for the file, then opens the dialog over the active document.
void ImportarDesdeArchivo(Documentos &documentos, JsExplorer &explorador, QWidget *parent);
// The Functions menu's Export: opens the dialog over the active document.
void ExportarAArchivo(Documentos &documentos, JsExplorer &explorador, QWidget *parent);
