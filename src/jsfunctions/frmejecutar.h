#pragma once

class Documentos;
class JsExplorer;
class QDialog;
class QWidget;

// The "Test Function ..." dialog over document n: the function to run, its arguments and the related
// functions the page needs too. "&Ok" writes the test page and opens it in the browser; the dialog stays.
QDialog *NuevoFrmEjecutar(Documentos &documentos, JsExplorer &explorador, int n, QWidget *parent);
// Opens it modally, centred, and discards it when it closes.
void AbrirEjecutar(Documentos &documentos, JsExplorer &explorador, int n, QWidget *parent);

// The open document whose node, or one of whose function nodes, is selected in the Javascript Explorer;
// 0 when the root or nothing is selected.
int DocumentoDelNodoSeleccionado(Documentos &documentos, JsExplorer &explorador);
