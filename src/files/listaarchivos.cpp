#include "files/listaarchivos.h"

#include "support/patrones.h"

#include <QDirIterator>

#include <algorithm>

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
    std::sort(m_entradas.begin(), m_entradas.end(), [](const EntradaArchivo &a, const EntradaArchivo &b) {
        const int c = a.nombre.compare(b.nombre, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a.nombre < b.nombre;
    });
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
