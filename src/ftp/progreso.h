#pragma once

#include <QString>

// A number laid out by a digit pattern of "#" placeholders, blanks and at most one ".": every blank of the
// pattern is kept, a "#" shows a digit only where the number has one (no leading or trailing zeros), the
// digits that do not fit go to the first "#", the point is always shown, and the fraction is rounded to as
// many places as "#" follow the point. So "### ###" shows 1234 as "1 234" and 5 as " 5"; "#.##" shows 0 as
// "." and 2.5 as "2.5".
QString FormatoNumero(double value, const QString &pattern);

// The transfer window's running figures for one batch of T bytes, fed after each block.
class MedidorTransferencia {
public:
    explicit MedidorTransferencia(qint64 total) : m_total(total) {}

    // The next file begins; the one before it took the given whole seconds (0 for the first file).
    void empezarArchivo(qint64 segundosAnterior);
    // The current file has moved its first `bytes`, `milisegundos` after it began.
    void bloque(qint64 bytes, qint64 milisegundos);

    qint64 movidos() const { return m_anteriores + m_archivo; }  // over the whole batch
    // Time and speed are known only once some time has passed within the current file.
    bool medido() const { return m_ms > 0; }
    double velocidad() const { return m_velocidad; }  // Kb per second, averaged block over block

    QString textoMovidos() const;         // "… Kb"
    QString textoFaltan() const;          // "… Kb"
    QString textoTiempo() const;          // "… s"
    QString textoVelocidad() const;       // "… Kbps"
    // Empty until the speed is above 0: there is nothing to divide by before that.
    QString textoTiempoRestante() const;

private:
    double faltanKb() const;

    qint64 m_total;
    qint64 m_anteriores = 0;  // bytes of the files already done
    qint64 m_archivo = 0;     // bytes of the current file
    qint64 m_ms = 0;
    qint64 m_segundosAnterior = 0;
    double m_velocidad = 0;
};
