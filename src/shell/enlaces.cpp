/*
 * Maps the reference and validator menu keys to fixed web pages and opens them through the system
 * shell; the mail command is passed on as well.
 */
#include "shell/enlaces.h"

#include "support/shellopen.h"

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
    // Linear scan where the first matching key wins; letter case is ignored, so keys written with
    // other casing still find their page.
    for (const auto &[key, url] : paginas) {
        if (menuKey.compare(QLatin1String(key), Qt::CaseInsensitive) == 0)
            return QLatin1String(url);
    }
    return {};
}

void AbrirReferenciaWeb(const QString &menuKey)
{
    const QString url = DireccionReferencia(menuKey);
    // An unknown key gives an empty text and opens nothing.
    if (!url.isEmpty())
        AbrirConShell(url);
}

void EnviarCorreo()
{
    IniciarCorreo();
}
