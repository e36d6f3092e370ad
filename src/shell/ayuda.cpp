/*
 * Opens the help window and the Help menu's dialogs. A single guarded pointer holds the help
 * window, so the index and search commands share one window, made on first use from "corvet.HLP"
 * in the program folder. The tips, bug-report and about dialogs are modal and made anew on each
 * call.
 */
#include "shell/ayuda.h"

#include "shell/frmacerca.h"
#include "shell/frmayuda.h"
#include "shell/frmbugreport.h"
#include "shell/frmtip.h"
#include "support/dialogs.h"
#include "support/programfolder.h"

#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace {

// Once the window object is destroyed the pointer reads null, and the next request makes a new
// window.
QPointer<frmAyuda> g_ayuda;

// One help window at a time, like the system help of old: asking again brings it forward.
frmAyuda *ventanaAyuda(QWidget *owner)
{
    if (g_ayuda)
        return g_ayuda;
    const QString name = QStringLiteral("corvet.HLP");
    auto *window = new frmAyuda(owner);
    // A window whose file fails to load is deleted at once and never stored, so each later request
    // tries the file again and shows the error again.
    if (!window->Cargar(ProgramFolder::StripPath() + name)) {
        delete window;
        dialogs().error(QStringLiteral("File not found : ") + name + QStringLiteral(" on application path."));
        return nullptr;
    }
    g_ayuda = window;
    return window;
}

void mostrar(QWidget *window)
{
    // Raising and activating as well as showing brings an already open window to the front.
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

void MostrarIndiceAyuda(QWidget *owner)
{
    if (frmAyuda *window = ventanaAyuda(owner)) {
        window->MostrarIndice();
        mostrar(window);
    }
}

void BuscarEnAyuda(QWidget *owner)
{
    if (frmAyuda *window = ventanaAyuda(owner)) {
        window->MostrarBusqueda();
        mostrar(window);
    }
}

void CerrarAyuda()
{
    if (g_ayuda)
        g_ayuda->close();
}

void MostrarSugerencias(QWidget *owner)
{
    frmTip tip(owner);
    tip.exec();
}

void MostrarBugReport(QWidget *owner)
{
    frmBugReport report(owner);
    report.exec();
}

void MostrarAcercaDe(QWidget *owner)
{
    frmAcerca about(owner);
    about.exec();
}
