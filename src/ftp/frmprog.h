#pragma once

#include "ftp/ftptransfer.h"
#include "ftp/progreso.h"

#include <QDialog>
#include <QFutureWatcher>

#include <functional>
#include <optional>

class FtpWorker;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

// "Transfering ": moves the files of List1 (sizes in List2) one after another when Start is pressed. The
// batch runs on the worker that owns the session; its log lines and progress come back queued to this
// window, which stays responsive and can cancel the batch.
class frmProg : public QDialog {
    Q_OBJECT
public:
    // The session and folders the batch uses, and where its reports go in the window that opened this one.
    struct Enlaces {
        FtpWorker *worker = nullptr;
        QString carpetaRemota;  // ending in "/"
        QString carpetaLocal;   // ending in "/"
        // Text for the log, already in the log's form.
        std::function<void(const QString &)> log;
        // Status bar, panel 2.
        std::function<void(const QString &)> estado;
    };

    frmProg(Enlaces enlaces, FtpTransferRun::Direction direction, QWidget *parent = nullptr);
    // A batch still running is cancelled and waited for: its reports are addressed to this window.
    ~frmProg() override;

    // Widgets by the names the rest of the program and the tests know them.
    QLabel *lbCelkem = nullptr;
    QLabel *lbBytes = nullptr;  // the caption of lbFar: "Bytes received:" or "Bytes send:"
    QLabel *lbFar = nullptr;
    QLabel *lbLeft = nullptr;
    QLabel *lbTime = nullptr;
    QLabel *lbTimeLeft = nullptr;
    QLabel *lbSpeed = nullptr;
    QLabel *Label1 = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *lbCount = nullptr;
    QProgressBar *ProgressBar2 = nullptr;
    QPushButton *Command3 = nullptr;
    QPushButton *Command1 = nullptr;
    QListWidget *List1 = nullptr;
    QListWidget *List2 = nullptr;

    // From Start until the batch's outcome has been shown.
    bool enMarcha() const { return m_enMarcha; }

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void empezar();
    void cancelar();
    void archivoEmpieza(int indice, qint64 segundosAnterior);
    void bloque(qint64 bytes, qint64 milisegundos);
    void terminar();
    qint64 maximo(qint64 bytes) const;

    Enlaces m_enlaces;
    FtpTransferRun::Direction m_direction;
    QList<FtpTransferRun::File> m_files;
    std::optional<MedidorTransferencia> m_medidor;
    bool m_enMarcha = false;
    QFutureWatcher<FtpTransferRun::Outcome> m_watcher;
};
