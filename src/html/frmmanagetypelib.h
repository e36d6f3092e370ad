#pragma once

#include "html/ctypelibinfo.h"

#include <QDialog>

#include <functional>

class Documentos;
class Registro;
class QTreeWidget;

// "Object Browser": the registered type libraries; "&Insert" or a double click puts an OBJECT tag for the
// chosen one into the active document, and the browser stays open for more.
class frmManageTypeLib : public QDialog {
    Q_OBJECT
public:
    // registro may be null: with nothing to read the list is simply empty.
    frmManageTypeLib(Documentos &documentos, const Registro *registro,
                     const std::function<bool(const QString &)> &existe, QWidget *parent = nullptr);

    QTreeWidget *lista() const { return m_lista; }

private:
    void llenar(const Registro *registro, const std::function<bool(const QString &)> &existe);
    void ordenar(int columna);
    void insertar();

    Documentos &m_documentos;
    QTreeWidget *m_lista = nullptr;
    bool m_descendente = true;   // so that the first click sorts ascending
};

// Opens the browser modally, centred, over the Wine prefix's registry, and discards it when it closes.
void AbrirExploradorObjetos(Documentos &documentos, QWidget *parent);
