/*
 * Steps the directory walk in batches, counting every entry, noting the folder last met and
 * collecting the files whose names match the patterns.
 */
#include "files/buscadorarchivos.h"

#include "support/patrones.h"

BuscadorArchivos::BuscadorArchivos(const QString &folder, const QString &patterns)
    : m_it(std::make_unique<QDirIterator>(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                                          QDirIterator::Subdirectories)),
      m_patterns(patterns), m_carpeta(folder)
{
}

bool BuscadorArchivos::paso(int count)
{
    while (m_it && count-- > 0) {
        if (!m_it->hasNext()) {
            // Dropping the iterator marks the search finished, so later calls do nothing and
            // return false.
            m_it.reset();
            return false;
        }
        const QFileInfo info = m_it->nextFileInfo();
        ++m_vistos;
        if (info.isDir())
            m_carpeta = info.filePath();
        else if (CoincidePatron(info.fileName(), m_patterns))
            m_encontrados << info.filePath();
    }
    return m_it != nullptr;
}
