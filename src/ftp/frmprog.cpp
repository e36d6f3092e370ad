#include "ftp/frmprog.h"

#include "ftp/ftpworker.h"
#include "support/dialogs.h"
#include "support/ventanas.h"

#include <QElapsedTimer>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <climits>
#include <cmath>

namespace {

const char *const kDivisor = "divisor";

// A bar counts in int; byte counts beyond that are shown in proportion.
void fijarMaximo(QProgressBar *bar, qint64 maximo)
{
    const qint64 divisor = maximo / INT_MAX + 1;
    bar->setProperty(kDivisor, divisor);
    bar->setRange(0, int(maximo / divisor));
    bar->setValue(0);
}

void fijarValor(QProgressBar *bar, qint64 valor)
{
    const qint64 divisor = qMax<qint64>(1, bar->property(kDivisor).toLongLong());
    // A bar ignores a value outside its range; a file that grew since it was listed fills it.
    bar->setValue(int(qBound(qint64(0), valor / divisor, qint64(bar->maximum()))));
}

} // namespace

frmProg::frmProg(Enlaces enlaces, FtpTransferRun::Direction direction, QWidget *parent)
    : QDialog(parent), m_enlaces(std::move(enlaces)), m_direction(direction)
{
    setObjectName(QStringLiteral("frmProg"));
    setWindowTitle(QStringLiteral("Transfering "));

    auto etiqueta = [this](const char *name) {
        auto *label = new QLabel(this);
        label->setObjectName(QLatin1String(name));
        return label;
    };
    lbCelkem = etiqueta("lbCelkem");
    lbBytes = new QLabel(QStringLiteral("Bytes env:"), this);
    lbFar = etiqueta("lbFar");
    lbLeft = etiqueta("lbLeft");
    lbLeft->hide();
    lbTime = etiqueta("lbTime");
    lbTimeLeft = etiqueta("lbTimeLeft");
    lbSpeed = etiqueta("lbSpeed");
    Label1 = etiqueta("Label1");
    Label2 = etiqueta("Label2");
    // The count sits in the blanks of Label2's text, between its word and the "/" of the total.
    lbCount = new QLabel(Label2);
    lbCount->setObjectName(QStringLiteral("lbCount"));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar2 = new QProgressBar(this);
    for (QProgressBar *bar : {ProgressBar1, ProgressBar2}) {
        bar->setTextVisible(false);
        fijarMaximo(bar, 1);
    }
    Command3 = new QPushButton(this);
    Command1 = new QPushButton(QStringLiteral("&Exit"), this);
    Command1->setEnabled(false);
    for (QPushButton *b : {Command3, Command1})
        b->setAutoDefault(false);
    List1 = new QListWidget(this);
    List2 = new QListWidget(this);
    List1->hide();
    List2->hide();

    auto *cifras = new QGridLayout;
    const std::pair<QLabel *, QLabel *> filas[] = {
        {new QLabel(QStringLiteral("Kb to transfer:"), this), lbCelkem},
        {lbBytes, lbFar},
        {new QLabel(QStringLiteral("Bytes a env:"), this), lbLeft},
        {new QLabel(QStringLiteral("Time:"), this), lbTime},
        {new QLabel(QStringLiteral("Time Left:"), this), lbTimeLeft},
        {new QLabel(QStringLiteral("Vel:"), this), lbSpeed}};
    int fila = 0;
    for (const auto &[caption, value] : filas) {
        cifras->addWidget(caption, fila, 0);
        cifras->addWidget(value, fila++, 1);
    }
    cifras->setColumnStretch(1, 1);
    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(Command3);
    botones->addWidget(Command1);
    auto *todo = new QVBoxLayout(this);
    todo->addLayout(cifras);
    todo->addWidget(Label1);
    todo->addWidget(ProgressBar1);
    todo->addWidget(Label2);
    todo->addWidget(ProgressBar2);
    todo->addLayout(botones);
    setMinimumWidth(420);

    connect(Command3, &QPushButton::clicked, this, &frmProg::empezar);
    connect(Command1, &QPushButton::clicked, this, &frmProg::reject);
    connect(&m_watcher, &QFutureWatcher<FtpTransferRun::Outcome>::finished, this, &frmProg::terminar);
}

frmProg::~frmProg()
{
    if (m_enMarcha) {
        m_enlaces.worker->cancel();
        m_watcher.waitForFinished();
    }
}

void frmProg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    const QString palabra = Label2->text().section(QLatin1Char('/'), 0, 0).trimmed();
    lbCount->move(Label2->fontMetrics().horizontalAdvance(palabra + QStringLiteral("  ")), 0);
    CenterForm(this);
}

void frmProg::reject()
{
    // Exit, Escape and the window's close box all cancel a running batch first; the window closes once
    // the worker has stopped and the user has been told.
    if (m_enMarcha)
        cancelar();
    else
        QDialog::reject();
}

qint64 frmProg::maximo(qint64 bytes) const
{
    // Download bars end a little short of full; an empty file still gets a range, as an empty range would
    // turn the bar into a busy indicator.
    const qint64 maximo =
        m_direction == FtpTransferRun::Direction::Download ? std::llround(double(bytes) * 1.024) : bytes;
    return qMax<qint64>(1, maximo);
}

void frmProg::empezar()
{
    if (m_enMarcha || !m_enlaces.worker)
        return;
    m_files.clear();
    qint64 total = 0;
    for (int i = 0; i < List1->count(); ++i) {
        const qint64 size = i < List2->count() ? List2->item(i)->text().toLongLong() : 0;
        m_files.append({List1->item(i)->text(), size});
        total += size;
    }
    m_enMarcha = true;
    Command3->setEnabled(false);
    fijarMaximo(ProgressBar2, maximo(total));
    lbLeft->setText(QString::number(double(total) / 1024, 'g', 15));
    lbLeft->show();
    lbCelkem->setText(FormatoNumero(double(total), QStringLiteral("### ### ###.##")) + QStringLiteral(" Kb"));
    Command1->setEnabled(true);
    m_medidor.emplace(total);

    // The run and its clock live on the worker thread; everything they report is posted back here, in order,
    // ahead of the end of the run.
    FtpTransferRun run(m_direction, m_enlaces.carpetaRemota, m_enlaces.carpetaLocal, m_files);
    auto reloj = std::make_shared<QElapsedTimer>();
    run.setLog([this](const QString &text) {
        QMetaObject::invokeMethod(this, [this, text] {
            if (m_enlaces.log)
                m_enlaces.log(text);
        }, Qt::QueuedConnection);
    });
    run.setStarting([this, reloj](int indice) {
        const qint64 anterior = reloj->isValid() ? reloj->elapsed() / 1000 : 0;
        reloj->start();
        QMetaObject::invokeMethod(this, [this, indice, anterior] { archivoEmpieza(indice, anterior); },
                                  Qt::QueuedConnection);
    });
    run.setProgress([this, reloj](int, qint64 bytes, qint64) {
        const qint64 ms = reloj->elapsed();
        QMetaObject::invokeMethod(this, [this, bytes, ms] { bloque(bytes, ms); }, Qt::QueuedConnection);
    });
    m_watcher.setFuture(m_enlaces.worker->run([run](FtpClient &client) mutable { return run.run(client); }));
}

void frmProg::cancelar()
{
    // One request is enough; the outcome says "Action canceled by user." when the worker has stopped.
    Command1->setEnabled(false);
    m_enlaces.worker->cancel();
}

void frmProg::archivoEmpieza(int indice, qint64 segundosAnterior)
{
    const bool descarga = m_direction == FtpTransferRun::Direction::Download;
    const FtpTransferRun::File &file = m_files.at(indice);
    m_medidor->empezarArchivo(segundosAnterior);
    fijarMaximo(ProgressBar1, maximo(file.size));
    Label1->setText((descarga ? QStringLiteral("Downloading file: ") : QStringLiteral("Uploading file: ")) + file.name
                    + QStringLiteral(" / ") + QString::number(file.size) + QStringLiteral(" bytes."));
    lbCount->setText(QString::number(indice + 1));
    lbCount->adjustSize();
    if (m_enlaces.estado)
        m_enlaces.estado(descarga ? QStringLiteral("Transfering info..., please wait.")
                                 : QStringLiteral("Uploading selected files..., please wait."));
}

void frmProg::bloque(qint64 bytes, qint64 milisegundos)
{
    m_medidor->bloque(bytes, milisegundos);
    lbFar->setText(m_medidor->textoMovidos());
    lbLeft->setText(m_medidor->textoFaltan());
    if (m_medidor->medido()) {
        lbTime->setText(m_medidor->textoTiempo());
        lbSpeed->setText(m_medidor->textoVelocidad());
        lbTimeLeft->setText(m_medidor->textoTiempoRestante());
    }
    fijarValor(ProgressBar1, bytes);
    fijarValor(ProgressBar2, m_medidor->movidos());
}

void frmProg::terminar()
{
    const FtpTransferRun::Outcome outcome = m_watcher.result();
    m_enMarcha = false;
    if (outcome.stopped) {
        // The rest of the batch was not tried: the window stays for another Start or Exit.
        dialogs().message(outcome.message, MsgIcon::Exclamation);
        Command3->setEnabled(true);
        Command1->setEnabled(true);
        return;
    }
    dialogs().message(outcome.message, outcome.warning ? MsgIcon::Exclamation : MsgIcon::Information);
    if (outcome.canceled)
        QDialog::reject();
    else
        accept();
}
