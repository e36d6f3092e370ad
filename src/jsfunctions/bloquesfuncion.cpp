#include "jsfunctions/bloquesfuncion.h"

#include "jsfunctions/scanner.h"

#include <algorithm>
#include <cstring>

namespace {

// What normalising turns into a blank and then trims, of the bytes a line can hold: blank, tab, vertical
// tab and NUL.
bool esBlancoByte(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\0';
}

bool esLlaveSola(const QString &normalizada)
{
    return normalizada.size() == 1 && normalizada.at(0) == QLatin1Char('}');
}

} // namespace

bool EsCabeceraDe(QStringView lineaMinuscula, QStringView objetivo)
{
    if (!lineaMinuscula.startsWith(objetivo))
        return false;
    if (lineaMinuscula.size() == objetivo.size())
        return true;
    const QChar next = lineaMinuscula.at(objetivo.size());
    // A name read with its trailing blank ("function f (x)" lists "f ") is followed by the "(" itself.
    return next == QLatin1Char(' ') || next == QLatin1Char('(');
}

QString ObjetivoDe(const QString &name)
{
    return QStringLiteral("function ") + name.toLower();
}

QStringList PartirLineas(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines.append(text.mid(start, i - start));
        if (c == QLatin1Char('\r') && i + 1 < size && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < size)
        lines.append(text.mid(start));
    return lines;
}

LineasFuncion BuscarLineasFuncion(const QStringList &lines, const QString &name)
{
    LineasFuncion found;
    const QString objetivo = ObjetivoDe(name);
    const int count = int(lines.size());
    int line = 0;
    for (; line < count; ++line) {
        if (EsCabeceraDe(normalizeLine(lines.at(line)).toLower(), objetivo)) {
            found.cabecera = line;
            break;
        }
    }
    if (found.cabecera < 0)
        return found;
    for (++line; line < count; ++line) {
        const QString normalizada = normalizeLine(lines.at(line));
        if (esLlaveSola(normalizada))
            found.fin = line;
        else if (normalizada.toLower().startsWith(QLatin1String("function ")))
            break;
    }
    return found;
}

IndiceBloques::IndiceBloques(const QStringList &lines) : IndiceBloques(lines.join(u'\n').toUtf8())
{
}

IndiceBloques::IndiceBloques(QByteArray utf8) : m_texto(std::move(utf8))
{
    const char *data = m_texto.constData();
    const qsizetype size = m_texto.size();
    // The next LF and the next CR are each searched for once and kept for the lines before them, so a text
    // that uses only one of the two is not searched to its end for the other at every line.
    qsizetype lf = -1;
    qsizetype cr = -1;
    const auto proximo = [data, size](qsizetype from, char c) {
        const void *found = from < size ? std::memchr(data + from, c, size_t(size - from)) : nullptr;
        return found ? static_cast<const char *>(found) - data : size;
    };
    qsizetype inicio = 0;
    for (int numero = 0;; ++numero) {
        m_inicios.append(inicio);
        if (lf < inicio)
            lf = proximo(inicio, '\n');
        if (cr < inicio)
            cr = proximo(inicio, '\r');
        const qsizetype fin = std::min(lf, cr);
        examinar(numero, QByteArrayView(data + inicio, fin - inicio));
        if (fin == size)
            break;
        inicio = fin + 1;
        if (data[fin] == '\r' && inicio < size && data[inicio] == '\n')
            ++inicio;
    }
}

void IndiceBloques::examinar(int numero, QByteArrayView line)
{
    // Most lines are neither a lone brace nor a "function" line: their first bytes say so before any
    // of them is decoded. Only ASCII letters make "function" here, as they do for the lines compared.
    qsizetype start = 0;
    while (start < line.size() && esBlancoByte(line.at(start)))
        ++start;
    if (start == line.size())
        return;
    if (line.at(start) == '}') {
        qsizetype rest = start + 1;
        while (rest < line.size() && esBlancoByte(line.at(rest)))
            ++rest;
        if (rest == line.size())
            m_llaves.append(numero);
        return;
    }
    static constexpr char kPalabra[] = "function";
    if (line.size() - start < 8)
        return;
    for (int i = 0; i < 8; ++i)
        if ((line.at(start + i) | 0x20) != kPalabra[i])
            return;
    const QString minuscula = normalizeLine(QString::fromUtf8(line)).toLower();
    m_lineasFunction.append(numero);
    m_minusculas.append(minuscula);
    if (!minuscula.startsWith(QLatin1String("function ")))
        return;
    // Every name this line is a header of: up to each blank before the first "(", and up to the "(".
    for (qsizetype p = 9; p <= minuscula.size(); ++p) {
        const bool end = p == minuscula.size();
        const QChar c = end ? QChar() : minuscula.at(p);
        if (!end && c != QLatin1Char(' ') && c != QLatin1Char('('))
            continue;
        const QString key = minuscula.left(p);
        if (!m_primera.contains(key))
            m_primera.insert(key, numero);
        if (end || c == QLatin1Char('('))
            break;
    }
}

QByteArrayView IndiceBloques::linea(int n) const
{
    const qsizetype start = m_inicios.at(n);
    if (n + 1 == m_inicios.size())
        return QByteArrayView(m_texto).sliced(start);
    qsizetype end = m_inicios.at(n + 1) - 1;
    // A line holds no CR: one just before the LF that ends it is half of a CR LF.
    if (m_texto.at(end) == '\n' && end > start && m_texto.at(end - 1) == '\r')
        --end;
    return QByteArrayView(m_texto).sliced(start, end - start);
}

QPair<int, int> IndiceBloques::bloque(const QString &name) const
{
    const QString objetivo = ObjetivoDe(name);
    const int start = m_primera.value(objetivo, -1);
    if (start < 0)
        return {-1, -1};
    int stop = lineas();
    auto it = std::upper_bound(m_lineasFunction.cbegin(), m_lineasFunction.cend(), start);
    for (; it != m_lineasFunction.cend(); ++it) {
        if (!EsCabeceraDe(m_minusculas.at(it - m_lineasFunction.cbegin()), objetivo)) {
            stop = *it;
            break;
        }
    }
    auto brace = std::lower_bound(m_llaves.cbegin(), m_llaves.cend(), stop);
    if (brace != m_llaves.cbegin() && *(brace - 1) > start)
        return {start, *(brace - 1)};
    return {start, stop - 1};
}
