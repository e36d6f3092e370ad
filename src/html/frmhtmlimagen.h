#pragma once

#include <QDialog>

#include <functional>

class Documentos;
class QComboBox;
class QLineEdit;

// "Image Wizard": an image tag for a typed or chosen picture, inserted into the active document.
class frmhtmlImagen : public QDialog {
    Q_OBJECT
public:
    // Asks for a picture over the given window; the full path, or "" when none was chosen.
    using ElegirImagen = std::function<QString(QWidget *)>;

    frmhtmlImagen(Documentos &documentos, ElegirImagen elegir, QWidget *parent = nullptr);

    // The picture last chosen through "...", which the dimensions are measured from.
    QString archivo_img() const { return m_archivoImg; }

private:
    void examinar();
    void InsertarArchivo();

    Documentos &m_documentos;
    ElegirImagen m_elegir;
    QString m_archivoImg;
    QLineEdit *m_archivo = nullptr;
    QLineEdit *m_alternativo = nullptr;
    QComboBox *m_alineacion = nullptr;
    QLineEdit *m_borde = nullptr;
    QLineEdit *m_alto = nullptr;
    QLineEdit *m_ancho = nullptr;
    QLineEdit *m_espHor = nullptr;
    QLineEdit *m_espVert = nullptr;
};

// Opens the image dialog modally, centred, and discards it when it closes.
void AbrirImagen(Documentos &documentos, frmhtmlImagen::ElegirImagen elegir, QWidget *parent);
