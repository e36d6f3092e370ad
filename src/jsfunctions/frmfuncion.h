#pragma once

#include <QString>

class Documentos;
class JsExplorer;
class QDialog;
class QWidget;

// The Function Wizard: a new function's name, parameters, author, description and return expression.
// Its "&Add" appends the function to the end of document n as one edit (modified, one undo takes it
// away), rescans the document and goes to the new header. clave is the key of the node selected in the
// Javascript Explorer when it opened: a document node's key makes it refuse a name the document lists.
QDialog *NuevoFrmFuncion(Documentos &documentos, JsExplorer &explorador, int n, const QString &clave,
                         QWidget *parent);
// Opens the wizard modally, centred, and discards it when it closes.
void AbrirFrmFuncion(Documentos &documentos, JsExplorer &explorador, int n, const QString &clave,
                     QWidget *parent);
