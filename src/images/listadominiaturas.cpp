#include "images/listadominiaturas.h"

#include "images/miniatura.h"

#include <QMetaObject>
#include <QPointer>

#include <atomic>
#include <mutex>

struct ListadoMiniaturas::Estado {
    std::atomic<bool> cancelado{false};
    std::atomic<bool> acabado{false};
    std::mutex mutex;
    std::vector<Resultado> pendientes;   // guarded by mutex
    bool fin = false;                    // guarded by mutex: the last file is among the pendientes
    int total = 0;
};

ListadoMiniaturas::ListadoMiniaturas(QObject *parent) : QObject(parent) {}

ListadoMiniaturas::~ListadoMiniaturas()
{
    cancelar();
    for (Hilo &h : m_hilos)
        h.hilo.join();
}

void ListadoMiniaturas::setLector(Lector lector)
{
    m_lector = std::move(lector);
}

void ListadoMiniaturas::cancelar()
{
    if (m_actual)
        m_actual->cancelado = true;
    m_actual.reset();
}

// Joins the threads of listings that have finished, so that cancelled ones do not pile up.
void ListadoMiniaturas::retirar()
{
    for (auto it = m_hilos.begin(); it != m_hilos.end();) {
        if (it->estado->acabado) {
            it->hilo.join();
            it = m_hilos.erase(it);
        } else {
            ++it;
        }
    }
}

void ListadoMiniaturas::listar(const QString &carpeta, const QStringList &nombres)
{
    cancelar();
    retirar();
    auto estado = std::make_shared<Estado>();
    estado->total = int(nombres.size());
    m_actual = estado;
    if (nombres.isEmpty()) {
        QMetaObject::invokeMethod(this, [this, estado] {
            if (m_actual == estado) {
                m_actual.reset();
                emit terminado();
            }
        }, Qt::QueuedConnection);
        return;
    }
    Lector lector = m_lector;
    if (!lector)
        lector = [](const QString &path) { return Miniatura::Comprimir(Miniatura::Leer(path)); };
    // The thread only posts to this object while the object lives: the destructor joins it first.
    m_hilos.push_back({estado, std::thread([this, estado, carpeta, nombres, lector] {
        for (int i = 0; i < nombres.size() && !estado->cancelado; ++i) {
            QByteArray imagen = lector(carpeta + nombres.at(i));
            if (estado->cancelado)
                break;
            bool avisar;
            {
                std::lock_guard<std::mutex> guard(estado->mutex);
                avisar = estado->pendientes.empty();
                estado->pendientes.push_back({i, nombres.at(i), std::move(imagen)});
                estado->fin = i + 1 == nombres.size();
            }
            // One posted call per batch: the owner takes everything that piled up meanwhile.
            if (avisar)
                QMetaObject::invokeMethod(this, [this, estado] { recoger(estado); }, Qt::QueuedConnection);
        }
        estado->acabado = true;
    })});
}

void ListadoMiniaturas::recoger(const std::shared_ptr<Estado> &estado)
{
    if (m_actual != estado)
        return;
    std::vector<Resultado> lote;
    bool fin;
    {
        std::lock_guard<std::mutex> guard(estado->mutex);
        lote.swap(estado->pendientes);
        fin = estado->fin;
    }
    if (!lote.empty())
        emit leidos(lote, estado->total);
    // A slot may have started another listing or cancelled this one.
    if (fin && m_actual == estado) {
        m_actual.reset();
        emit terminado();
    }
}
