#include "jsfunctions/lineasfuncion.h"

#include "jsfunctions/scanner.h"
#include "support/texto.h"

#include <QByteArrayMatcher>

#include <algorithm>
#include <cstring>

namespace {

// The bytes that normalising turns into blanks and then trims away.
bool esBlanco(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\0';
}

// Walks the lines of a text one at a time: [inicio, fin) is the current line without its break.
class Lineas {
public:
    explicit Lineas(QByteArrayView texto) : m_texto(texto) { buscarFin(); }

    bool hay() const { return m_inicio <= m_texto.size() && !m_acabado; }
    int numero() const { return m_numero; }
    qsizetype inicio() const { return m_inicio; }
    qsizetype fin() const { return m_fin; }
    QByteArrayView linea() const { return m_texto.sliced(m_inicio, m_fin - m_inicio); }

    void siguiente()
    {
        if (m_fin == m_texto.size()) {
            m_acabado = true;
            return;
        }
        m_inicio = m_fin + 1;
        if (m_texto.at(m_fin) == '\r' && m_inicio < m_texto.size() && m_texto.at(m_inicio) == '\n')
            ++m_inicio;
        ++m_numero;
        buscarFin();
    }

private:
    void buscarFin() { m_fin = std::min(proximo('\n', m_lf), proximo('\r', m_cr)); }

    // The next LF and the next CR are each found once and kept for the lines before them, so a text that
    // uses only one of the two is not searched to its end for the other at every line.
    qsizetype proximo(char c, qsizetype &guardado)
    {
        if (guardado < m_inicio) {
            const qsizetype resto = m_texto.size() - m_inicio;
            const void *hallado = resto > 0 ? memchr(m_texto.data() + m_inicio, c, size_t(resto)) : nullptr;
            guardado = hallado ? static_cast<const char *>(hallado) - m_texto.data() : m_texto.size();
        }
        return guardado;
    }

    QByteArrayView m_texto;
    qsizetype m_inicio = 0;
    qsizetype m_fin = 0;
    qsizetype m_lf = -1;
    qsizetype m_cr = -1;
    int m_numero = 0;
    bool m_acabado = false;
};

QByteArrayView sinBlancosDelante(QByteArrayView linea)
{
    qsizetype i = 0;
    while (i < linea.size() && esBlanco(linea.at(i)))
        ++i;
    return linea.sliced(i);
}

// Whether the normalised line may begin with "function ": settled on ASCII bytes, left open (true) when
// one of the first bytes is not ASCII, as lower-casing such a character may give an ASCII letter.
bool puedeSerCabecera(QByteArrayView linea)
{
    static constexpr char kPalabra[] = "function";
    const QByteArrayView s = sinBlancosDelante(linea);
    const qsizetype n = std::min<qsizetype>(s.size(), 9);
    for (qsizetype i = 0; i < n; ++i)
        if (static_cast<unsigned char>(s.at(i)) >= 0x80)
            return true;
    if (s.size() < 9)
        return false;
    for (int i = 0; i < 8; ++i)
        if ((s.at(i) | 0x20) != kPalabra[i])
            return false;
    return esBlanco(s.at(8));
}

// Whether the line is a header of destino (ASCII, lower case, no blank at its end), settled on the line's
// bytes when those it is compared with are ASCII: 1 yes, 0 no, -1 left open. Blanks read as " " and ASCII
// capitals as small letters, as normalising and lower-casing make them.
int esCabeceraAscii(QByteArrayView linea, QByteArrayView destino, bool nombreCerrado)
{
    const QByteArrayView s = sinBlancosDelante(linea);
    for (qsizetype i = 0; i < destino.size(); ++i) {
        if (i == s.size())
            return 0;
        char c = s.at(i);
        if (static_cast<unsigned char>(c) >= 0x80)
            return -1;
        if (esBlanco(c))
            c = ' ';
        else if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
        if (c != destino.at(i))
            return 0;
    }
    if (nombreCerrado || s.size() == destino.size())
        return 1;
    // A blank after the name is one in the normalised line, or the line's end once trimmed.
    const char next = s.at(destino.size());
    return esBlanco(next) || next == '(' ? 1 : 0;
}

QString normalizada(QByteArrayView linea)
{
    return normalizeLine(QString::fromUtf8(linea)).toLower();
}

bool esFinDeBloque(QByteArrayView linea)
{
    const QByteArrayView s = sinBlancosDelante(linea);
    if (s.isEmpty() || s.at(0) != '}')
        return false;
    for (qsizetype i = 1; i < s.size(); ++i)
        if (!esBlanco(s.at(i)))
            return false;
    return true;
}

} // namespace

BloqueFuncion BuscarBloque(QByteArrayView texto, const QString &label)
{
    const QString destino = QStringLiteral("function ") + label.toLower();
    // A label with its parameters already ends the name; a bare name must not be the start of a longer one.
    const bool nombreCerrado = label.contains(QLatin1Char('('));
    // Most headers are settled on their bytes, without decoding each "function" line before the one wanted.
    const bool ascii = std::all_of(destino.cbegin(), destino.cend(), [](QChar c) { return c.unicode() < 0x80; })
                       && !destino.endsWith(QLatin1Char(' '));
    const QByteArray destinoAscii = ascii ? destino.toLatin1() : QByteArray();
    BloqueFuncion bloque;
    Lineas lineas(texto);
    for (; lineas.hay(); lineas.siguiente()) {
        if (!puedeSerCabecera(lineas.linea()))
            continue;
        if (ascii) {
            const int settled = esCabeceraAscii(lineas.linea(), destinoAscii, nombreCerrado);
            if (settled == 0)
                continue;
            if (settled == 1) {
                bloque.cabecera = lineas.numero();
                break;
            }
        }
        const QString s = normalizada(lineas.linea());
        if (!s.startsWith(destino))
            continue;
        if (nombreCerrado || s.size() == destino.size() || s.at(destino.size()) == u' '
            || s.at(destino.size()) == u'(') {
            bloque.cabecera = lineas.numero();
            break;
        }
    }
    if (bloque.cabecera < 0)
        return bloque;
    for (lineas.siguiente(); lineas.hay(); lineas.siguiente()) {
        const QByteArrayView linea = lineas.linea();
        if (esFinDeBloque(linea))
            bloque.fin = lineas.numero();
        else if (puedeSerCabecera(linea) && normalizada(linea).startsWith(QLatin1String("function ")))
            break;
    }
    return bloque;
}

QList<LineaEncontrada> BuscarTexto(QByteArrayView texto, const QString &buscado)
{
    QList<LineaEncontrada> encontradas;
    const QByteArray patron = buscado.toUtf8();
    // No line holds a line break.
    if (patron.isEmpty() || patron.contains('\n') || patron.contains('\r'))
        return encontradas;
    const QByteArrayMatcher matcher(patron);
    Lineas lineas(texto);
    qsizetype desde = 0;
    for (;;) {
        const qsizetype hallado = matcher.indexIn(texto, desde);
        if (hallado < 0)
            break;
        while (lineas.fin() < hallado)
            lineas.siguiente();
        encontradas.append({lineas.numero(), SacarBasura(QString::fromUtf8(lineas.linea()))});
        desde = lineas.fin();
    }
    return encontradas;
}
