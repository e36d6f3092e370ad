#pragma once

#include "files/listaarchivos.h"

#include <QWidget>

class ArbolCarpetas;
class Documentos;
class ModeloArchivos;
class QComboBox;
class QTreeView;

// The file explorer panel: the folder tree dirMain, the filter box cboFiltro and the file list File1, with
// filMain, the never-shown list File1 copies.
class ExploradorArchivos : public QWidget {
    Q_OBJECT
public:
    ExploradorArchivos(Documentos &documentos, QWidget *parent = nullptr);

    // Start-up: the tree shows folder (the program folder when it cannot), the saved filters are loaded and
    // the first one applied, which lists the files.
    void iniciar(const QString &folder);

    // Lists the files of the tree's folder with the filter, under the wait cursor.
    void LlenarArchivos();
    // The filter box's text was chosen or entered.
    void cambiarFiltro();
    // The selected row of File1 is opened in a new tab.
    void abrirSeleccionado();

    // The tree's folder as text (a display name for the two entries on top).
    QString rutaArbol() const;
    // The tree's folder with a trailing "/" and the selected name of filMain; "" when none is selected.
    QString archivoSeleccionado() const;

    ArbolCarpetas *arbol() const { return m_dirMain; }
    QTreeView *lista() const { return m_File1; }
    QComboBox *filtro() const { return m_cboFiltro; }
    ListaArchivos &filMain() { return m_filMain; }

signals:
    // The right button over the tree or the list: the Shell menu pops up at the global position.
    void menuShellPedido(const QPoint &globalPos);
    // A file was opened from the list.
    void archivoAbierto(const QString &path);
    // A listing finished (also one that found nothing).
    void listado();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void llenar(const QString &folder);
    void filaElegida(const QModelIndex &index);

    Documentos &m_documentos;
    ArbolCarpetas *m_dirMain;
    QComboBox *m_cboFiltro;
    QTreeView *m_File1;
    ModeloArchivos *m_modelo;
    ListaArchivos m_filMain;
    bool m_ascendente = false;   // the next column click sorts the other way round
    int m_llenado = 0;           // the listing under way; a newer one makes it stop
};
