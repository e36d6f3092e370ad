#include "files/listaarchivos.h"

#include "support/patrones.h"

#include <QDirIterator>

#include <algorithm>
#include <vector>

bool ListaArchivos::leer(const std::function<bool()> &pausa)
{
    m_entradas.clear();
    m_indice = -1;
    if (m_path.isEmpty())
        return true;
    // Hidden files are read so that the pattern decides about them; links to files count as files, links
    // to folders and broken links do not.
    QDirIterator it(m_path, QDir::Files | QDir::Hidden);
    int hastaPausa = kPaso;
    while (it.hasNext()) {
        const QFileInfo info = it.nextFileInfo();
        const QString name = info.fileName();
        if (CoincidePatron(name, m_pattern))
            m_entradas.append({name, info.size(), info.lastModified()});
        if (--hastaPausa == 0) {
            hastaPausa = kPaso;
            if (pausa && !pausa()) {
                m_entradas.clear();
                return false;
            }
        }
    }
    // Each name is folded once: comparing ignoring case inside the sort folds both names at every one of
    // its million comparisons, and the window would not paint meanwhile.
    struct Clave {
        QString plegado;
        qsizetype i;
    };
    std::vector<Clave> claves;
    claves.reserve(size_t(m_entradas.size()));
    for (qsizetype i = 0; i < m_entradas.size(); ++i)
        claves.push_back({m_entradas.at(i).nombre.toCaseFolded(), i});
    const auto menor = [this](const Clave &a, const Clave &b) {
        const int c = a.plegado.compare(b.plegado);
        return c != 0 ? c < 0 : m_entradas.at(a.i).nombre < m_entradas.at(b.i).nombre;
    };
    // A big folder sorts in runs of one step each, merged two by two, with a pause after each piece.
    const auto n = claves.size();
    const auto b = claves.begin();
    const auto parar = [&] {
        if (n <= size_t(kPaso) || !pausa || pausa())
            return false;
        m_entradas.clear();
        return true;
    };
    for (size_t i = 0; i < n; i += kPaso) {
        std::sort(b + i, b + std::min(n, i + kPaso), menor);
        if (parar())
            return false;
    }
    for (size_t ancho = kPaso; ancho < n; ancho *= 2)
        for (size_t i = 0; i + ancho < n; i += 2 * ancho) {
            std::inplace_merge(b + i, b + i + ancho, b + std::min(n, i + 2 * ancho), menor);
            if (parar())
                return false;
        }
    QList<EntradaArchivo> ordenadas;
    ordenadas.reserve(m_entradas.size());
    for (const Clave &k : claves)
        ordenadas.append(std::move(m_entradas[k.i]));
    m_entradas = std::move(ordenadas);
    return true;
}

QStringList ListaArchivos::nombres() const
{
    QStringList names;
    names.reserve(m_entradas.size());
    for (const EntradaArchivo &e : m_entradas)
        names << e.nombre;
    return names;
}
