#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;

// Find files: names matching a pattern below a folder, listed as they are found; a double click asks to
// open one. Cancel stops a search under way, and closes the window when none is.
class frmBuscarArchivos : public QDialog {
    Q_OBJECT
public:
    explicit frmBuscarArchivos(const QString &folder, QWidget *parent = nullptr);

    // Runs one whole search with the pattern typed (the window stays responsive meanwhile).
    void buscar();

signals:
    void abrir(const QString &path);

protected:
    void reject() override;

private:
    QString m_folder;
    QLineEdit *m_nombre;
    QPushButton *m_buscar;
    QPushButton *m_cancelar;
    QLabel *m_progreso;
    QProgressBar *m_barra;
    QListWidget *m_resultados;
    bool m_buscando = false;
    bool m_cancelado = false;
};
