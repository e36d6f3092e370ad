#pragma once

#include <QDialog>
#include <QString>

class ArbolCarpetas;
class BarraProgreso;
class ListadoMiniaturas;
class ModeloMiniaturas;
class QLabel;
class QListView;
class QModelIndex;

// The image browser: the folders on the left, the pictures of the chosen one as a grid of thumbnails on
// the right. In browse mode (tipo_ins 0) a double click opens the picture with the desktop's program for
// it; in insert mode (1) it picks the picture and closes.
class frmThumbs : public QDialog {
    Q_OBJECT
public:
    explicit frmThumbs(QWidget *parent = nullptr);
    ~frmThumbs() override;

    int tipo_ins = 0;
    // The full path of the picture last selected.
    QString imagen;
    // In insert mode, the picture double-clicked; empty when none was.
    QString archivo_img;

    // What choosing a node of the folder tree does: "Desktop" ("Escritorio") stands for the desktop folder,
    // "My PC" ("Mi PC") for no folder at all, and any other node for its path.
    void ElegirNodo(const QString &titulo, const QString &ruta);
    // The folder shown, with a trailing "/".
    QString carpeta() const;
    ListadoMiniaturas &listado() const { return *m_listado; }

    void done(int r) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void ElegirCarpeta(const QString &ruta);
    void Listar(const QString &carpeta);
    void seleccionar(const QModelIndex &index);
    void abrir(const QModelIndex &index);
    void recibir(int hechos, int total, const QString &ultimo);
    void terminar();

    ArbolCarpetas *m_arbol = nullptr;
    QListView *m_vista = nullptr;
    ModeloMiniaturas *m_modelo = nullptr;
    ListadoMiniaturas *m_listado = nullptr;
    QLabel *m_panel1 = nullptr;
    QLabel *m_panel2 = nullptr;
    BarraProgreso *m_progreso = nullptr;
    QString m_carpeta;    // the file list's folder, without a trailing "/"
    bool m_activado = false;
    bool m_sincronizando = false;
};

// Opens the browser modally in browse mode.
void MostrarExploradorImagenes(QWidget *parent);
// Opens the browser modally in insert mode; the full path of the picture double-clicked, or "" when the
// window was closed without one.
QString ElegirImagen(QWidget *parent);
