#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class Documentos;

// The open project: the project file's path and the list of files it names, kept in memory between the
// Project menu's commands. The list may grow without a file: the next Save asks for one.
class Proyecto : public QObject {
    Q_OBJECT
public:
    explicit Proyecto(Documentos &documentos, QObject *parent = nullptr);

    QString archivo() const { return m_archivo; }
    QStringList lista() const { return m_lista; }

    // Opens the project at path: every entry is checked before any is opened. The road of the recent
    // items, of opening a ".jsm" file, of the command line and of another start's hand-over.
    bool AbrirProyecto(const QString &path);
    void AbrirReciente(const QString &path);
    void Vaciar();

    // The Project menu.
    void Abrir();
    void Guardar();
    void Cerrar();
    void AgregarArchivo();
    void QuitarArchivo();

signals:
    // The recent-projects list in the settings file changed: its menu items are out of date.
    void recentProjectsChanged();

private:
    bool pertenece(int n, const QString &entrada) const;
    int documentoDe(const QString &entrada) const;
    // Saves (and when cerrar, closes) the first open document of every entry; stops at a failed save.
    bool guardarDocumentos(bool cerrar);
    bool escribir(const QString &routine);

    Documentos &m_docs;
    QString m_archivo;
    QStringList m_lista;
    bool m_abriendo = false;
};
