/*
 * Lays numbers out in digit patterns and keeps the running figures of a transfer batch.
 * MedidorTransferencia is fed per file: empezarArchivo must come before each file's blocks,
 * because it adds the previous file's last byte count to the finished total. Each texto method
 * formats one figure through FormatoNumero with a fixed pattern.
 */
#include "ftp/progreso.h"

#include <cmath>

namespace {

const QString kKb = QStringLiteral("### ### ###.##");
const QString kSegundos = QStringLiteral("### ###");
const QString kVelocidad = QStringLiteral("#.##");

} // namespace

QString FormatoNumero(double value, const QString &pattern)
{
    const qsizetype punto = pattern.indexOf(QLatin1Char('.'));
    const QString entera = punto < 0 ? pattern : pattern.left(punto);
    const QString fraccion = punto < 0 ? QString() : pattern.mid(punto + 1);
    // Only the "#" after the point count as places: "#.##" gives 2 and "### ###" gives 0.
    const int lugares = int(fraccion.count(QLatin1Char('#')));
    // Halves round away from zero, as people round by hand; printf would round them to even.
    const double escala = std::pow(10.0, lugares);
    // The sign is dropped here and restored at the end. For example, 1.125 at two places gives
    // round(112.5) = 113, then "1.13".
    const QString cifras = QString::number(std::round(std::abs(value) * escala) / escala, 'f', lugares);
    const qsizetype corte = cifras.indexOf(QLatin1Char('.'));
    QString enteros = corte < 0 ? cifras : cifras.left(corte);
    QString decimales = corte < 0 ? QString() : cifras.mid(corte + 1);
    // A "#" never shows a zero that carries no value.
    if (enteros == QLatin1String("0"))
        enteros.clear();
    while (decimales.endsWith(QLatin1Char('0')))
        decimales.chop(1);

    QString texto;
    qsizetype quedan = enteros.size();
    const qsizetype primero = entera.indexOf(QLatin1Char('#'));
    // Walking from the right, each "#" takes one digit and blanks are copied. The first "#" takes
    // whatever is left. With "### ###" and 1234, the right three take 4, 3 and 2, the blank stays,
    // and the next "#" takes 1, giving "1 234".
    for (qsizetype i = entera.size() - 1; i >= 0; --i) {
        if (entera.at(i) != QLatin1Char('#'))
            texto.prepend(entera.at(i));
        else if (i == primero) {
            texto.prepend(enteros.left(quedan));
            quedan = 0;
        } else if (quedan > 0) {
            texto.prepend(enteros.at(--quedan));
        }
    }
    if (punto >= 0)
        texto += QLatin1Char('.');
    qsizetype usados = 0;
    for (const QChar c : fraccion) {
        if (c != QLatin1Char('#'))
            texto += c;
        else if (usados < decimales.size())
            texto += decimales.at(usados++);
    }
    // The minus sign appears only when some digit is shown, so -0.001 with "#.##" prints "."
    // rather than "-.".
    const bool negativo = value < 0 && !(enteros.isEmpty() && decimales.isEmpty());
    return negativo ? QLatin1Char('-') + texto : texto;
}

void MedidorTransferencia::empezarArchivo(qint64 segundosAnterior)
{
    // The last count reported for the file that just ended is added to the finished total, and the
    // new file starts from zero.
    m_anteriores += m_archivo;
    m_archivo = 0;
    m_ms = 0;
    m_segundosAnterior = segundosAnterior;
}

void MedidorTransferencia::bloque(qint64 bytes, qint64 milisegundos)
{
    m_archivo = bytes;
    m_ms = milisegundos;
    if (m_ms > 0)
        m_velocidad = (m_velocidad + (double(bytes) / 1000) / (double(m_ms) / 1000)) / 2;
}

double MedidorTransferencia::faltanKb() const
{
    // Thousands of the total against 1024s of what moved: the figure never quite reaches 0.
    return double(m_total) / 1000 - double(movidos()) / 1024;
}

QString MedidorTransferencia::textoMovidos() const
{
    return FormatoNumero(double(movidos()) / 1024, kKb) + QStringLiteral(" Kb");
}

QString MedidorTransferencia::textoFaltan() const
{
    return FormatoNumero(faltanKb(), kKb) + QStringLiteral(" Kb");
}

QString MedidorTransferencia::textoTiempo() const
{
    // The previous file's whole seconds plus the time elapsed in the current file.
    return FormatoNumero(double(m_segundosAnterior) + double(m_ms) / 1000, kSegundos) + QStringLiteral(" s");
}

QString MedidorTransferencia::textoVelocidad() const
{
    return FormatoNumero(m_velocidad, kVelocidad) + QStringLiteral(" Kbps");
}

QString MedidorTransferencia::textoTiempoRestante() const
{
    // The negated comparison also returns empty when the speed is NaN, not only when it is 0.
    if (!(m_velocidad > 0))
        return QString();
    return FormatoNumero(faltanKb() / m_velocidad, kSegundos) + QStringLiteral(" s");
}
