#include "documents/almacenrecuperacion.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLockFile>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <sys/resource.h>
#include <unistd.h>

namespace {
constexpr int kPausa = 3000;
const QString kExtension = QStringLiteral(".copy");
} // namespace

// One thread that does every file operation of the store in the order asked, so that a removal is never
// overtaken by an older write of the same copy. A write still waiting is replaced by a newer one of the
// same file: a burst of pauses costs one write, and memory holds at most one waiting text per document.
class AlmacenRecuperacion::Escritor {
public:
    struct Tarea {
        QString archivo;
        std::optional<CopiaRecuperacion> copia;   // nothing: remove the file
    };
    using Fallo = std::function<void(const QString &)>;

    explicit Escritor(Fallo fallo) : m_fallo(std::move(fallo)), m_hilo([this] { correr(); }) {}
    ~Escritor()
    {
        {
            std::lock_guard lock(m_mutex);
            m_fin = true;
        }
        m_cambio.notify_all();
        m_hilo.join();
    }

    void pedir(Tarea tarea)
    {
        {
            std::lock_guard lock(m_mutex);
            std::erase_if(m_cola, [&](const Tarea &t) { return t.archivo == tarea.archivo; });
            m_cola.push_back(std::move(tarea));
        }
        m_cambio.notify_all();
    }

    void esperar()
    {
        std::unique_lock lock(m_mutex);
        m_cambio.wait(lock, [this] { return m_cola.empty() && !m_ocupado; });
    }

private:
    void correr()
    {
        // Checksumming and writing a large text must not take the processor from the keys being typed.
        setpriority(PRIO_PROCESS, id_t(gettid()), 19);
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_cambio.wait(lock, [this] { return m_fin || !m_cola.empty(); });
            if (m_cola.empty())
                return;
            Tarea tarea = std::move(m_cola.front());
            m_cola.pop_front();
            m_ocupado = true;
            lock.unlock();
            QString error;
            if (tarea.copia) {
                if (!escribirCopia(tarea.archivo, *tarea.copia, &error))
                    m_fallo(tarea.archivo + QStringLiteral(": ") + error);
            } else {
                QFile::remove(tarea.archivo);
            }
            tarea = {};   // the text is freed here, not while the next one waits
            lock.lock();
            m_ocupado = false;
            m_cambio.notify_all();
        }
    }

    Fallo m_fallo;
    std::mutex m_mutex;
    std::condition_variable m_cambio;
    std::deque<Tarea> m_cola;
    bool m_ocupado = false;
    bool m_fin = false;
    std::thread m_hilo;
};

AlmacenRecuperacion::AlmacenRecuperacion(const QString &carpeta, Fuente fuente, QObject *parent)
    : QObject(parent), m_fuente(std::move(fuente)), m_carpeta(carpeta)
{
    m_pausa.setSingleShot(true);
    m_pausa.setInterval(pausaPorDefecto());
    connect(&m_pausa, &QTimer::timeout, this, &AlmacenRecuperacion::escribirPendientes);

    if (!QDir().mkpath(m_carpeta)
        || !QFile::setPermissions(m_carpeta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        qWarning("recovery copies are not kept: the folder %s cannot be made", qPrintable(m_carpeta));
        return;
    }
    m_instancia = QString::number(QRandomGenerator::system()->generate64(), 16);
    auto lock = std::make_unique<QLockFile>(m_carpeta + QLatin1Char('/') + m_instancia + QStringLiteral(".lock"));
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) {
        qWarning("recovery copies are not kept: no lock in %s", qPrintable(m_carpeta));
        return;
    }
    m_lock = std::move(lock);
    m_escritor = std::make_unique<Escritor>([this](const QString &error) {
        QMetaObject::invokeMethod(this, [this, error] { emit falloEscritura(error); }, Qt::QueuedConnection);
    });
}

AlmacenRecuperacion::~AlmacenRecuperacion()
{
    if (!m_escritor)
        return;
    m_pausa.stop();
    for (int n : std::as_const(m_escritos))
        m_escritor->pedir({archivoDe(n), std::nullopt});
    // The copies go before the lock: a start that found the copies without the lock would offer them.
    m_escritor.reset();
    soltarHalladas();
    m_lock.reset();
}

QString AlmacenRecuperacion::carpetaPorDefecto()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/recovery");
}

int AlmacenRecuperacion::pausaPorDefecto()
{
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("VELORA_RECOVERY_DELAY_MS", &ok);
    return ok && ms >= 0 ? ms : kPausa;
}

QString AlmacenRecuperacion::archivoDe(int n) const
{
    return m_carpeta + QLatin1Char('/') + m_instancia + QLatin1Char('-') + QString::number(n) + kExtension;
}

void AlmacenRecuperacion::cambiado(int n)
{
    if (!m_escritor)
        return;
    m_pendientes.insert(n);
    m_pausa.start();
}

void AlmacenRecuperacion::quitar(int n)
{
    m_pendientes.remove(n);
    if (m_escritor && m_escritos.remove(n))
        m_escritor->pedir({archivoDe(n), std::nullopt});
}

void AlmacenRecuperacion::escribirPendientes()
{
    m_pausa.stop();
    const QSet<int> pendientes = std::exchange(m_pendientes, {});
    for (int n : pendientes) {
        std::optional<CopiaRecuperacion> copia = m_fuente(n);
        if (!copia) {
            quitar(n);
            continue;
        }
        m_escritos.insert(n);
        m_escritor->pedir({archivoDe(n), std::move(copia)});
    }
}

void AlmacenRecuperacion::esperar()
{
    if (m_escritor)
        m_escritor->esperar();
}

QList<CopiaHallada> AlmacenRecuperacion::buscarHalladas()
{
    QList<CopiaHallada> halladas;
    if (!m_lock)
        return halladas;
    QDir dir(m_carpeta);
    QSet<QString> libres;   // instances whose lock this program holds now
    for (const auto &lock : m_ajenos)
        libres.insert(QFileInfo(lock->fileName()).completeBaseName());
    QSet<QString> ocupadas;
    const QStringList files = dir.entryList({QLatin1Char('*') + kExtension, QLatin1Char('*') + kExtension + QStringLiteral(".part")},
                                            QDir::Files, QDir::Name);
    for (const QString &name : files) {
        const QString instancia = name.left(name.lastIndexOf(QLatin1Char('-')));
        if (instancia.isEmpty() || instancia == m_instancia || ocupadas.contains(instancia))
            continue;
        if (!libres.contains(instancia)) {
            auto lock = std::make_unique<QLockFile>(dir.filePath(instancia + QStringLiteral(".lock")));
            // Age says nothing: a program may run for weeks. Only a lock whose program is gone is taken.
            lock->setStaleLockTime(0);
            if (!lock->tryLock(0)) {
                ocupadas.insert(instancia);
                continue;
            }
            m_ajenos.push_back(std::move(lock));
            libres.insert(instancia);
        }
        // A temporary file is what a write that was cut off left: the copy it was to replace is whole.
        if (name.endsWith(QStringLiteral(".part"))) {
            dir.remove(name);
            continue;
        }
        halladas.append({dir.filePath(name), leerCopia(dir.filePath(name))});
    }
    return halladas;
}

void AlmacenRecuperacion::descartar(const CopiaHallada &hallada)
{
    QFile::remove(hallada.archivo);
}

void AlmacenRecuperacion::soltarHalladas()
{
    m_ajenos.clear();
}
