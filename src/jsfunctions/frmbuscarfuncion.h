#pragma once

class Documentos;
class QDialog;
class QWidget;

// The Search Wizard: every line of the open documents (all, or the one chosen) that holds a text, letter
// case counting; a result row leads to its line. It stays open until "&Exit".
QDialog *NuevoFrmBuscarFuncion(Documentos &documentos, QWidget *parent);
// Opens the wizard modally, centred, and discards it when it closes.
void AbrirFrmBuscarFuncion(Documentos &documentos, QWidget *parent);
