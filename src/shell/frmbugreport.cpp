/*
 * Dialog that writes the current error to the program folder's error log, then gathers a system
 * report and shows it read-only in a fixed-width box. The wait cursor set on construction is
 * restored by llenar, which runs from a zero-delay timer after the wait text can paint. If the
 * dialog is destroyed before llenar runs, the destructor restores it instead. informeListo and
 * listo() tell callers when texto() holds the report rather than the wait text.
 */
#include "shell/frmbugreport.h"

#include "support/informesistema.h"
#include "support/programfolder.h"
#include "support/shellopen.h"
#include "support/ventanas.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

frmBugReport::frmBugReport(QWidget *parent) : QDialog(parent)
{
    // Reading /proc for every process takes a moment on a busy machine.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setObjectName(QStringLiteral("frmBugReport"));
    setWindowTitle(QStringLiteral("Bug Report"));

    auto *info = new QLabel(QStringLiteral("Please send the information below to ") + QLatin1String(kCorreoContacto)
                                + QStringLiteral(" so that we can find and fix the problem."),
                            this);
    info->setObjectName(QStringLiteral("lblInfo"));
    info->setWordWrap(true);
    info->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_texto = new QPlainTextEdit(this);
    m_texto->setObjectName(QStringLiteral("txtInfo"));
    m_texto->setReadOnly(true);
    m_texto->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_texto->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_texto->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto *ok = new QPushButton(QStringLiteral("&Ok"), this);
    ok->setObjectName(QStringLiteral("cmdOk"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(info);
    layout->addWidget(m_texto, 1);
    layout->addWidget(ok, 0, Qt::AlignRight);
    resize(600, 460);

    // The error is logged before any report data is gathered.
    InformeSistema::EscribirErrorLog(ProgramFolder::path(), InformeSistema::ErrorActual());
    m_texto->setPlainText(QStringLiteral("Populating Debug Info, Pls. Wait............."));
    // The wait text gets painted before the report is gathered.
    QTimer::singleShot(0, this, &frmBugReport::llenar);
}

frmBugReport::~frmBugReport()
{
    // Undoes the constructor's override cursor only if llenar has not already done so; restoring
    // twice would pop a cursor pushed elsewhere.
    if (!m_listo)
        QApplication::restoreOverrideCursor();
}

void frmBugReport::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    CentrarEnPantalla(this);
}

void frmBugReport::llenar()
{
    InformeSistema::Pantalla pantalla;
    // Uses the dialog's own screen, else the primary one. With neither, the report keeps the
    // default screen values.
    if (const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen()) {
        pantalla.ancho = s->geometry().width();
        pantalla.alto = s->geometry().height();
        pantalla.profundidad = s->depth();
        pantalla.controlador = QGuiApplication::platformName() + QLatin1Char(' ') + s->name();
    }
    const InformeSistema::DatosSistema datos =
        InformeSistema::Leer(pantalla, int(QApplication::allWidgets().size()));
    // The report keeps CR LF for the mail; the text box shows plain lines.
    QString text = InformeSistema::Texto(datos);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_texto->setPlainText(text);
    // Set before the cursor is restored, so the destructor will not restore it a second time.
    m_listo = true;
    QApplication::restoreOverrideCursor();
    emit informeListo();
}

QString frmBugReport::texto() const
{
    return m_texto->toPlainText();
}
