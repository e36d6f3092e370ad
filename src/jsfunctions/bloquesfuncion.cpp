#include "jsfunctions/bloquesfuncion.h"

#include "jsfunctions/scanner.h"

#include <algorithm>

namespace {

const QString kFunction = QStringLiteral("function");

// What normalising turns into a blank and then trims: blank, tab, line feed, vertical tab and NUL.
bool esBlanco(QChar c)
{
    const char16_t u = c.unicode();
    return u == u' ' || u == u'\t' || u == u'\n' || u == u'\v' || u == 0;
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

IndiceBloques::IndiceBloques(const QStringList &lines) : m_total(int(lines.size()))
{
    m_minusculas.resize(lines.size());
    for (int i = 0; i < m_total; ++i) {
        // Most lines are neither a lone brace nor a "function" line: look at their first characters
        // before making a normalised copy of any.
        const QString &line = lines.at(i);
        qsizetype start = 0;
        while (start < line.size() && esBlanco(line.at(start)))
            ++start;
        if (start == line.size())
            continue;
        const QChar first = line.at(start);
        if (first == QLatin1Char('}')) {
            qsizetype rest = start + 1;
            while (rest < line.size() && esBlanco(line.at(rest)))
                ++rest;
            if (rest == line.size())
                m_llaves.append(i);
            continue;
        }
        if (first != QLatin1Char('f') && first != QLatin1Char('F'))
            continue;
        if (!QStringView(line).mid(start, 8).startsWith(kFunction, Qt::CaseInsensitive))
            continue;
        const QString minuscula = normalizeLine(line).toLower();
        m_lineasFunction.append(i);
        m_minusculas[i] = minuscula;
        if (!minuscula.startsWith(QLatin1String("function ")))
            continue;
        // Every name this line is a header of: up to each blank before the first "(", and up to the "(".
        for (qsizetype p = 9; p <= minuscula.size(); ++p) {
            const bool end = p == minuscula.size();
            const QChar c = end ? QChar() : minuscula.at(p);
            if (!end && c != QLatin1Char(' ') && c != QLatin1Char('('))
                continue;
            const QString key = minuscula.left(p);
            if (!m_primera.contains(key))
                m_primera.insert(key, i);
            if (end || c == QLatin1Char('('))
                break;
        }
    }
}

int IndiceBloques::primeraCabecera(const QString &objetivo) const
{
    return m_primera.value(objetivo, -1);
}

QPair<int, int> IndiceBloques::bloque(const QString &name) const
{
    const QString objetivo = ObjetivoDe(name);
    const int start = primeraCabecera(objetivo);
    if (start < 0)
        return {-1, -1};
    int stop = m_total;
    auto it = std::upper_bound(m_lineasFunction.cbegin(), m_lineasFunction.cend(), start);
    for (; it != m_lineasFunction.cend(); ++it) {
        if (!EsCabeceraDe(m_minusculas.at(*it), objetivo)) {
            stop = *it;
            break;
        }
    }
    auto brace = std::lower_bound(m_llaves.cbegin(), m_llaves.cend(), stop);
    if (brace != m_llaves.cbegin() && *(brace - 1) > start)
        return {start, *(brace - 1)};
    return {start, stop - 1};
}
