#pragma once

#include "ftp/ftptransfer.h"

#include <QList>
#include <QString>

#include <functional>

class FtpWorker;
class QWidget;

// What the FTP manager hands to a download or an upload: its session, its two folders and the rows the user
// selected, in list order.
struct PedidoTransferencia {
    FtpWorker *worker = nullptr;
    bool conectado = false;
    QString carpetaRemota;  // the current server folder, ending in "/"
    QString carpetaLocal;   // the local folder, ending in "/"
    QList<FtpTransferRun::File> seleccion;
    // Text for the manager's log, already in the log's form (timed lines end in CR LF).
    std::function<void(const QString &)> log;
    // The manager's status bar, panel 2.
    std::function<void(const QString &)> estado;
    QWidget *ventana = nullptr;  // parent of the transfer window
};

// The checks, the log lines and the modal transfer window for the selected server files. True when the window
// was shown; the manager then fills its local pane again.
bool Descargar(const PedidoTransferencia &pedido);
// The same for the selected local files; the manager then updates its server list.
bool Subir(const PedidoTransferencia &pedido);
