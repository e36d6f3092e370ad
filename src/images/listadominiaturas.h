#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <thread>
#include <vector>

// Lists one folder's pictures at a time. The files are read on a thread of the listing's own while the
// window keeps painting; what they give arrives on the owner's thread in file order, in batches. Starting
// another listing or cancelling stops the running one after the file it is reading, and whatever it still
// delivers is dropped, so a listing never nests inside another and never fills a list that has gone.
class ListadoMiniaturas : public QObject {
    Q_OBJECT
public:
    // Reads one file into its thumbnail; empty when it cannot be read.
    using Lector = std::function<QByteArray(const QString &path)>;

    explicit ListadoMiniaturas(QObject *parent = nullptr);
    // Waits for the file being read, if any.
    ~ListadoMiniaturas() override;

    // Replaces the reader (the default is Miniatura::Leer, compressed); for the next listing on.
    void setLector(Lector lector);

    // Cancels the running listing and starts one over nombres, the files of carpeta (which ends in "/").
    void listar(const QString &carpeta, const QStringList &nombres);
    void cancelar();
    bool listando() const { return m_actual != nullptr; }

    struct Resultado {
        int indice;        // in the listing's names
        QString nombre;
        QByteArray imagen;   // Miniatura::Comprimir's; empty when the file could not be read
    };

signals:
    // Every file, read or not, in order; several at a time.
    void leidos(const std::vector<ListadoMiniaturas::Resultado> &resultados, int total);
    void terminado();

private:
    struct Estado;
    void recoger(const std::shared_ptr<Estado> &estado);
    void retirar();

    Lector m_lector;
    std::shared_ptr<Estado> m_actual;
    struct Hilo {
        std::shared_ptr<Estado> estado;
        std::thread hilo;
    };
    std::vector<Hilo> m_hilos;
};
