#include "shell/ayuda.h"

#include "shell/frmacerca.h"
#include "shell/frmayuda.h"
#include "shell/frmbugreport.h"
#include "shell/frmtip.h"
#include "support/dialogs.h"
#include "support/programfolder.h"
#include "support/shellopen.h"

#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace {

QPointer<frmAyuda> g_ayuda;

// One help window at a time, like the system help of old: asking again brings it forward.
frmAyuda *ventanaAyuda(QWidget *owner)
{
    if (g_ayuda)
        return g_ayuda;
    const QString name = QStringLiteral("corvet.HLP");
    auto *window = new frmAyuda(owner);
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

QString DireccionReferencia(const QString &menuKey)
{
    static const std::pair<const char *, const char *> paginas[] = {
        {"mnuAyuda_Html", "https://www.w3.org/MarkUp/"},
        {"mnuAyuda_Xml", "https://www.w3.org/TR/xhtml1/"},
        {"mnuAyuda_CSS", "https://www.w3.org/TR/CSS1/"},
        {"mnuAyuda_Javascript", "https://developer.mozilla.org/en-US/docs/Web/JavaScript/Reference"},
        {"mnuAyuda_web", kSitioWeb},
        {"mnuValidar_Html", "https://validator.w3.org/"},
        {"mnuUtilidades_ValidarCSS", "https://jigsaw.w3.org/css-validator/"},
        {"mnuValidar_Url", "https://validator.w3.org/checklink"},
        {"mnuValidar_XML", "https://www.w3.org/2001/03/webdata/xsv"},
    };
    for (const auto &[key, url] : paginas) {
        if (menuKey.compare(QLatin1String(key), Qt::CaseInsensitive) == 0)
            return QLatin1String(url);
    }
    return {};
}

void AbrirReferenciaWeb(const QString &menuKey)
{
    const QString url = DireccionReferencia(menuKey);
    if (!url.isEmpty())
        AbrirConShell(url);
}

void MostrarSugerencias(QWidget *owner)
{
    frmTip tip(owner);
    tip.exec();
}

void EnviarCorreo()
{
    IniciarCorreo();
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
