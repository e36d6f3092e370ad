/*
 * Shared steps of a download or an upload. The code checks the session and the selection, logs a
 * header and one numbered line per file, fills the modal transfer window's lists and totals, and
 * then shows it. Descargar and Subir differ only in the Sentido table they pass, which holds every
 * message and caption that differs by direction.
 */
#include "ftp/transferencias.h"

#include "ftp/frmprog.h"
#include "support/dialogs.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTime>

namespace {

// What tells a download from an upload, from the first check to the window's captions.
struct Sentido {
    FtpTransferRun::Direction direction;
    const char *noConectado;
    const char *sinSeleccion;
    const char *encabezado;
    const char *contador;  // Label2, followed by the number of files
    const char *boton;
    const char *bytes;
};

const Sentido kDescarga{FtpTransferRun::Direction::Download, "No connected to server", "Must select a file",
                        " > Getting info from files :", "File:             /", "Download", "Bytes received:"};
const Sentido kSubida{FtpTransferRun::Direction::Upload, "No conected to any server.", "You must select to file.",
                      " > Getting information from files:", "Sending:       /", "Upload", "Bytes send:"};

bool transferir(const PedidoTransferencia &pedido, const Sentido &sentido)
{
    // A missing worker counts as not connected, just like the flag. This is shown as information,
    // while an empty selection is shown as critical.
    if (!pedido.conectado || !pedido.worker) {
        dialogs().message(QString::fromLatin1(sentido.noConectado), MsgIcon::Information);
        return false;
    }
    if (pedido.seleccion.isEmpty()) {
        dialogs().message(QString::fromLatin1(sentido.sinSeleccion), MsgIcon::Critical);
        return false;
    }
    const bool descarga = sentido.direction == FtpTransferRun::Direction::Download;
    // pedido.log may be unset, so each log call goes through this check.
    auto log = [&pedido](const QString &text) {
        if (pedido.log)
            pedido.log(text);
    };
    log(FtpLogLine(QTime::currentTime(), QString::fromLatin1(sentido.encabezado)));

    // The window receives the same log and status callbacks, so the transfer's own lines continue
    // the manager's log after these header lines.
    frmProg ventana({pedido.worker, pedido.carpetaRemota, pedido.carpetaLocal, pedido.log, pedido.estado},
                    sentido.direction, pedido.ventana);
    qint64 total = 0;
    int numero = 0;
    for (const FtpTransferRun::File &file : pedido.seleccion) {
        ++numero;
        // Download lines show the remote folder before the name; upload lines show only the name.
        log(QString::number(numero) + QStringLiteral(".) ") + (descarga ? pedido.carpetaRemota : QString())
            + file.name + QStringLiteral("\r\n"));
        ventana.List1->addItem(file.name);
        ventana.List2->addItem(QString::number(file.size));
        total += file.size;
    }
    ventana.Label2->setText(QString::fromLatin1(sentido.contador) + QString::number(numero));
    ventana.Command3->setText(QString::fromLatin1(sentido.boton));
    ventana.lbBytes->setText(QString::fromLatin1(sentido.bytes));
    ventana.lbCelkem->setText(QString::number(total));
    // exec blocks until the window closes, and true is returned whatever happened to the files.
    ventana.exec();
    return true;
}

} // namespace

bool Descargar(const PedidoTransferencia &pedido)
{
    return transferir(pedido, kDescarga);
}

bool Subir(const PedidoTransferencia &pedido)
{
    return transferir(pedido, kSubida);
}
