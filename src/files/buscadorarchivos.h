#pragma once

#include <QDirIterator>
#include <QString>
#include <QStringList>

#include <memory>

// Finds the files below a folder whose names match a pattern list, a little at a time so that a window
// can show progress and offer Cancel between steps. Links to folders are not followed, so a link back up
// the tree cannot make the search go round for ever; folders that cannot be read are passed over.
class BuscadorArchivos {
public:
    BuscadorArchivos(const QString &folder, const QString &patterns);

    // Looks at up to count more entries; false once the search is over.
    bool paso(int count = 500);
    bool terminado() const { return !m_it; }
    void cancelar() { m_it.reset(); }

    // Full paths of the files found so far, in the order found.
    const QStringList &encontrados() const { return m_encontrados; }
    // The folder the search was last in, for the progress display.
    QString carpeta() const { return m_carpeta; }
    int vistos() const { return m_vistos; }

private:
    std::unique_ptr<QDirIterator> m_it;
    QString m_patterns;
    QStringList m_encontrados;
    QString m_carpeta;
    int m_vistos = 0;
};
