#pragma once

class Documentos;
class QDialog;
class QWidget;

// The table dialog: its "&Ok" writes a table skeleton at the start of the active document's selection,
// leaving the caret and the focus where they were, and closes.
QDialog *NuevoFrmTabla(Documentos &documentos, QWidget *parent);
// Opens the table dialog modally, centred, and discards it when it closes.
void AbrirTabla(Documentos &documentos, QWidget *parent);
