/*
 * Watches the files of open documents, turns bursts of watcher events into one posibleCambio per
 * document after a short pause, and answers with stat stamps. comprobar compares the file with the
 * stamp last shown to the user, which atendido moves forward, and cambiadoDesdeLectura compares it
 * with the stamp of the last read or write.
 */
#include "documents/cambiosendisco.h"

#include <QFile>
#include <QFileSystemWatcher>
#include <QTimer>

#include <sys/stat.h>

#include <algorithm>
#include <utility>

namespace {

// Long enough to gather a burst of writes into one look, short enough to feel immediate.
constexpr int kCalmaMs = 250;

} // namespace

// An empty path, a failed stat or anything but a regular file gives the default stamp with existe
// false, so a missing file and a folder in its place compare equal.
SelloArchivo SelloArchivo::de(const QString &path)
{
    SelloArchivo sello;
    struct stat st {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return sello;
    sello.existe = true;
    sello.tamano = qint64(st.st_size);
    // Both parts at zero is taken as a file system without times, which leaves modificado at -1.
    if (st.st_mtim.tv_sec != 0 || st.st_mtim.tv_nsec != 0)
        sello.modificado = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    sello.dispositivo = quint64(st.st_dev);
    sello.nodo = quint64(st.st_ino);
    return sello;
}

CambiosEnDisco::CambiosEnDisco(QObject *parent)
    : QObject(parent), m_vigilante(new QFileSystemWatcher(this)), m_calma(new QTimer(this))
{
    m_calma->setSingleShot(true);
    m_calma->setInterval(kCalmaMs);
    connect(m_calma, &QTimer::timeout, this, &CambiosEnDisco::avisarPendientes);
    connect(m_vigilante, &QFileSystemWatcher::fileChanged, this, [this](const QString &path) {
        // Started only when idle, the timer runs from a burst's first event: a file written every
        // 10 ms yields one signal each 250 ms, not one after the writes stop.
        m_pendientes.insert(path);
        if (!m_calma->isActive())
            m_calma->start();
    });
}

void CambiosEnDisco::recordar(int n, const QString &path)
{
    const QString antes = m_registros.value(n).path;
    const SelloArchivo sello = SelloArchivo::de(path);
    // Reading or writing the file resets both stamps, so nothing earlier is reported any more.
    m_registros.insert(n, Registro{path, sello, sello});
    if (!antes.isEmpty() && antes != path) {
        bool otro = false;
        for (const Registro &r : std::as_const(m_registros))
            otro = otro || r.path == antes;
        if (!otro)
            m_vigilante->removePath(antes);
    }
    vigilar(path);
}

void CambiosEnDisco::olvidar(int n)
{
    const QString path = m_registros.take(n).path;
    for (const Registro &r : std::as_const(m_registros))
        if (r.path == path)
            return;
    if (!path.isEmpty())
        m_vigilante->removePath(path);
}

CambioEnDisco CambiosEnDisco::comprobar(int n) const
{
    const auto it = m_registros.constFind(n);
    if (it == m_registros.constEnd())
        return CambioEnDisco::Ninguno;
    const SelloArchivo ahora = SelloArchivo::de(it->path);
    // Compared with visto, not leido: a change the user was already told of returns Ninguno until
    // the file changes again.
    if (ahora == it->visto)
        return CambioEnDisco::Ninguno;
    return ahora.existe ? CambioEnDisco::Cambiado : CambioEnDisco::Borrado;
}

void CambiosEnDisco::atendido(int n)
{
    const auto it = m_registros.find(n);
    if (it == m_registros.end())
        return;
    it->visto = SelloArchivo::de(it->path);
    vigilar(it->path);
}

bool CambiosEnDisco::cambiadoDesdeLectura(int n) const
{
    const auto it = m_registros.constFind(n);
    if (it == m_registros.constEnd())
        return false;
    const SelloArchivo ahora = SelloArchivo::de(it->path);
    return ahora.existe && ahora != it->leido;
}

void CambiosEnDisco::vigilar(const QString &path)
{
    // A file replaced by renaming a new one over it drops out of the watch list; watch the new one.
    if (!path.isEmpty() && !m_vigilante->files().contains(path) && SelloArchivo::de(path).existe)
        m_vigilante->addPath(path);
}

void CambiosEnDisco::avisarPendientes()
{
    // Taking the set before emitting lets events that arrive while a receiver waits on the user
    // start a fresh batch.
    const QSet<QString> pendientes = std::exchange(m_pendientes, {});
    QList<int> tocados;
    for (auto it = m_registros.constBegin(); it != m_registros.constEnd(); ++it) {
        if (pendientes.contains(it->path)) {
            vigilar(it->path);
            tocados << it.key();
        }
    }
    // A receiver may ask the user, and documents may open or close meanwhile.
    std::sort(tocados.begin(), tocados.end());
    for (const int n : tocados)
        emit posibleCambio(n);
}
