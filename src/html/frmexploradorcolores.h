#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// The palette browser: the shipped palettes of a program folder, the swatches of the one picked, and the
// colour chosen by OK or a double-click. A palette that is missing or malformed says why in lblMensaje
// and the others stay usable.
class frmExploradorColores : public QDialog {
    Q_OBJECT
public:
    explicit frmExploradorColores(const QString &carpeta, QWidget *parent = nullptr);

    // "#RRGGBB" once accepted, "" otherwise.
    QString color() const { return m_color; }

    QListWidget *lstPaletas() const { return m_paletas; }
    QListWidget *lstColores() const { return m_colores; }
    QLabel *lblMensaje() const { return m_mensaje; }

private:
    void mostrarPaleta(int row);
    void aceptar(QListWidgetItem *item);

    QString m_carpeta;
    QString m_color;
    QListWidget *m_paletas = nullptr;
    QListWidget *m_colores = nullptr;
    QLabel *m_mensaje = nullptr;
    QPushButton *m_ok = nullptr;
};
