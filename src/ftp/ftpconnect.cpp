/*
 * Checks the connection dialog's fields before anything touches the network, then logs in through
 * FtpClient and writes the session's log lines around the attempt. connect() relies on check()
 * having passed, for example when it turns the port text into a number.
 */
#include "ftp/ftpconnect.h"

#include "ftp/ftptransfer.h"

namespace FtpConnect {

std::optional<Refusal> check(const FtpConnectForm &form)
{
    if (form.server.size() <= 6)
        return Refusal{QStringLiteral("FTP Address it's not valid"), Field::Server};
    // An anonymous login may leave the user empty, but the password is required either way.
    if (!form.anonymous && form.user.isEmpty())
        return Refusal{QStringLiteral("The username."), Field::User};
    if (form.password.isEmpty())
        return Refusal{QStringLiteral("The password."), Field::Password};
    // The port must be one to five ASCII digits within 1..65535. For example, "021" gives 21,
    // while "+21" and "70000" are refused.
    bool digits = !form.port.isEmpty() && form.port.size() <= 5;
    for (const QChar c : form.port)
        digits = digits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    const int port = digits ? form.port.toInt() : 0;
    if (port < 1 || port > 65535)
        return Refusal{QStringLiteral("Port to connect."), Field::Port};
    return std::nullopt;
}

FtpResult connect(FtpClient &client, const FtpConnectForm &form, const std::function<void(const QString &)> &log,
                  const std::function<QDateTime()> &clock)
{
    // One clock reading dates both opening lines. Each later line reads the clock again, so it
    // shows the time after connectTo returned.
    const QDateTime now = clock();
    log(now.toString(QStringLiteral("dd/MM/yyyy, HH:mm:ss")) + QStringLiteral(" *** ") + form.siteName.toUpper()
        + QStringLiteral(" ***\r\n"));
    log(FtpLogLine(now.time(), QStringLiteral(" > Conectando a: ") + form.server + QStringLiteral("...")));
    const FtpResult result = client.connectTo(FtpLogin{form.server, form.user, form.password, form.port.toInt(),
                                                       form.passive, form.tls, form.acceptedFingerprint});
    if (!result.ok()) {
        log(FtpLogLine(clock().time(), QStringLiteral(" > An error at try to connect the server.")));
        // curl's reason, so the log says whether the address, the login or the network failed.
        log(FtpLogLine(clock().time(), QStringLiteral(" > ") + result.detail));
        return result;
    }
    log(FtpLogLine(clock().time(), QStringLiteral(" > Service connected. Looking for host ...")));
    log(FtpLogLine(clock().time(), QStringLiteral(" > Connected to server.")));
    return result;
}

} // namespace FtpConnect
