#pragma once

#include "documents/almacenrecuperacion.h"

#include <QDialog>

class QTreeWidget;

// Lists the recovery copies a start found (title, path, time, size, and what is wrong with a damaged one)
// and offers Recover, Discard and Later. Closing the window any other way means Later.
class frmRecuperar : public QDialog {
    Q_OBJECT
public:
    frmRecuperar(const QList<CopiaHallada> &halladas, QWidget *parent = nullptr);

    EleccionRecuperacion eleccion() const;
    QTreeWidget *lista() const { return m_lista; }

    static EleccionRecuperacion preguntar(const QList<CopiaHallada> &halladas, QWidget *parent);

private:
    QTreeWidget *m_lista;
};
