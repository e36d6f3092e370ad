#pragma once

#include "html/mapahtml.h"

#include <QDialog>
#include <QWidget>

class Documentos;
class QLabel;

// The cells of the character map, painted rather than made of one widget each so that a long
// [mapahtml] section stays cheap: one white square per entry, 21 to a row, the hovered one framed.
class RejillaMapa : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPorFila = 21;

    explicit RejillaMapa(QWidget *parent = nullptr);

    void setEntradas(QList<MapaHtml::Entrada> entradas);
    const QList<MapaHtml::Entrada> &entradas() const { return m_entradas; }

    // Where cell n lies in the grid's own coordinates; the cell at p, or -1 between and beyond cells.
    QRect rectCelda(int n) const;
    int celdaEn(const QPoint &p) const;
    // The framed cell, -1 before the mouse has been on one.
    int marcada() const { return m_marcada; }

    QSize sizeHint() const override;

signals:
    void celdaSenalada(int n);
    void dobleClic();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QList<MapaHtml::Entrada> m_entradas;
    int m_marcada = -1;
};

// "Special html codes": double-clicking a cell inserts its character (mode 0) or its code (mode 1)
// into the active document, and the map stays open for more.
class frmMapa : public QDialog {
    Q_OBJECT
public:
    frmMapa(Documentos &documentos, int tipo_insercion, QWidget *parent = nullptr);

    RejillaMapa *rejilla() const { return m_rejilla; }

private:
    void senalar(int n);
    void insertar();

    Documentos &m_documentos;
    int m_tipo;
    RejillaMapa *m_rejilla = nullptr;
    QLabel *m_caracter = nullptr;
    QLabel *m_descripcion = nullptr;
    QLabel *m_codigo = nullptr;
};

// Opens the map modally, centred, over the settings file's entries, and discards it when it closes.
void AbrirMapa(Documentos &documentos, int tipo_insercion, QWidget *parent);
