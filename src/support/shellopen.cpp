/*
 * Hands files and addresses to the outside world through one replaceable opener. Both
 * AbrirConShell and IniciarCorreo call that opener, and setAbridorShell can swap it. AbrirConShell
 * first turns its target into a URL with UrlDeDestino. When the opener returns a non-empty error,
 * it logs the error and asks the user, and on Yes it passes the same report text to IniciarCorreo
 * as the mail body.
 */
#include "support/shellopen.h"

#include "support/dialogs.h"
#include "support/informesistema.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrlQuery>

#include <cerrno>
#include <cstring>

namespace {

QString abrirEnEscritorio(const QUrl &url)
{
    // openUrl gives no reason; a missing file is the one failure we can name ourselves.
    if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile()))
        return QString::fromLocal8Bit(std::strerror(ENOENT));
    return QDesktopServices::openUrl(url) ? QString() : QStringLiteral("No program is set to open it");
}

AbridorShell &abridor()
{
    // This is a function-local static, so the opener is built on first use and every caller shares
    // the same one.
    static AbridorShell opener = abrirEnEscritorio;
    return opener;
}

} // namespace

AbridorShell setAbridorShell(AbridorShell opener)
{
    AbridorShell old = abridor();
    // Calling an empty std::function throws, so an empty argument puts the desktop opener back
    // instead.
    abridor() = opener ? std::move(opener) : AbridorShell(abrirEnEscritorio);
    return old;
}

QUrl UrlDeDestino(const QString &target)
{
    // A scheme is two or more letters before ':' ("C:" style drive letters never reach us on Linux, and
    // a one-letter scheme would be one).
    const QUrl url(target, QUrl::StrictMode);
    if (url.isValid() && url.scheme().size() > 1)
        return url;
    return QUrl::fromLocalFile(target);
}

bool AbrirConShell(const QString &target)
{
    const QString error = abridor()(UrlDeDestino(target));
    if (error.isEmpty())
        return true;
    const QString report = QStringLiteral("Report this bug : \n\nFail at execute '") + target
                           + QStringLiteral("' error .\n\n[") + error + QLatin1Char(']');
    InformeSistema::RegistrarError(QStringLiteral("Fail at execute '") + target + QStringLiteral("' error . [")
                                   + error + QLatin1Char(']'));
    if (dialogs().askYesNo(report) == MsgAnswer::Yes)
        IniciarCorreo(Dialogs::applicationTitle() + QStringLiteral(" bug report"), report);
    return false;
}

void IniciarCorreo(const QString &asunto, const QString &cuerpo)
{
    QUrl mail(QStringLiteral("mailto:") + QLatin1String(kCorreoContacto));
    QUrlQuery query;
    if (!asunto.isEmpty())
        query.addQueryItem(QStringLiteral("subject"), asunto);
    if (!cuerpo.isEmpty())
        query.addQueryItem(QStringLiteral("body"), cuerpo);
    if (!query.isEmpty())
        mail.setQuery(query);
    // The opener's error string is dropped here.
    abridor()(mail);
}
