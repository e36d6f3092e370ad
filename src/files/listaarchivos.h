#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// One file of a listed folder, with what the file list shows of it read once.
struct EntradaArchivo {
    QString nombre;
    qint64 tamano = 0;
    QDateTime fecha;
};

// filMain: the names of the files of one folder that match a pattern, by name ignoring case, and the index
// of the selected one (-1 for none). It is never shown; the visible list copies it.
class ListaArchivos {
public:
    QString path() const { return m_path; }
    void setPath(const QString &folder) { m_path = folder; }
    QString pattern() const { return m_pattern; }
    void setPattern(const QString &pattern) { m_pattern = pattern; }

    // Reads the folder again. pausa runs every few thousand files so that a window can paint while a big
    // folder lists; when it returns false the reading stops and the list is left empty. A folder that
    // cannot be read lists nothing. False when stopped.
    bool leer(const std::function<bool()> &pausa = {});

    const QList<EntradaArchivo> &entradas() const { return m_entradas; }
    QStringList nombres() const;
    int count() const { return int(m_entradas.size()); }

    int indice() const { return m_indice; }
    void setIndice(int i) { m_indice = i >= 0 && i < count() ? i : -1; }
    // The name at the selected index; "" for none.
    QString seleccionado() const { return m_indice >= 0 ? m_entradas.at(m_indice).nombre : QString(); }

    // Every this many files leer lets the caller pause.
    static constexpr int kPaso = 2000;

private:
    QString m_path;
    QString m_pattern = QStringLiteral("*.*");
    QList<EntradaArchivo> m_entradas;
    int m_indice = -1;
};
