#pragma once

#include "documents/copiarecuperacion.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class QLockFile;

// A recovery copy left by a run that did not end normally, as the next start finds it.
struct CopiaHallada {
    QString archivo;            // the copy file
    LecturaCopia lectura;
};

// What the user chose for the copies a start found: Recover puts every sound copy back into a tab,
// Discard removes them all, Later keeps them all for the next start.
enum class EleccionRecuperacion { Recuperar, Descartar, Despues };

// Keeps a recovery copy of every document with unsaved changes in a per-user folder (mode 0700, files
// 0600), and removes it once the document is saved or closed, or the program ends normally. Edits only
// restart a timer; when typing has paused, each changed document's text is taken once and written by a
// worker thread, so a large document never stalls the keys. Each running program owns its copies through a
// lock file, so that a second one never offers copies that are still live.
class AlmacenRecuperacion : public QObject {
    Q_OBJECT
public:
    // Asked on this thread when the pause ends: document n's text as it is now, or nothing when n has no
    // unsaved changes (its copy is then removed).
    using Fuente = std::function<std::optional<CopiaRecuperacion>(int n)>;

    AlmacenRecuperacion(const QString &carpeta, Fuente fuente, QObject *parent = nullptr);
    // Waits for the writes under way, then removes this program's copies: ending normally means every
    // change was saved or the user chose to drop it.
    ~AlmacenRecuperacion() override;

    // AppLocalDataLocation + "/recovery".
    static QString carpetaPorDefecto();
    // VELORA_RECOVERY_DELAY_MS when set, otherwise a few seconds.
    static int pausaPorDefecto();

    // False when the folder or the lock file could not be made: nothing is kept then.
    bool activo() const { return m_lock != nullptr; }
    QString carpeta() const { return m_carpeta; }
    void setPausa(int ms) { m_pausa.setInterval(ms); }
    QString archivoDe(int n) const;

    // The keystroke path: cheap whatever the document's size.
    void cambiado(int n);
    // Document n was saved, reverted or closed.
    void quitar(int n);
    // Takes the text of every changed document now instead of at the end of the pause.
    void escribirPendientes();
    // Blocks until the worker has written and removed everything asked of it so far.
    void esperar();

    // Copies of programs that are no longer running. Their locks are held from here until soltarHalladas,
    // so that two starts never offer the same copy.
    QList<CopiaHallada> buscarHalladas();
    void descartar(const CopiaHallada &hallada);
    void soltarHalladas();

signals:
    // A copy could not be written (a full disk, say); the user's files are not concerned.
    void falloEscritura(const QString &error);

private:
    class Escritor;

    Fuente m_fuente;
    QString m_carpeta;
    QString m_instancia;
    std::unique_ptr<QLockFile> m_lock;
    std::vector<std::unique_ptr<QLockFile>> m_ajenos;
    std::unique_ptr<Escritor> m_escritor;
    QSet<int> m_pendientes;
    QSet<int> m_escritos;
    QTimer m_pausa;
};
