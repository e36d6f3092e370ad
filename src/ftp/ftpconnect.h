#pragma once

#include "ftp/ftpclient.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

// What the connection dialog holds when Connect is pressed.
struct FtpConnectForm {
    QString siteName;
    QString server;
    QString user;
    QString password;
    QString port;
    bool anonymous = true;
    bool passive = true;
    bool tls = false;
    QString acceptedFingerprint;
};

namespace FtpConnect {

enum class Field { Server, User, Password, Port };

struct Refusal {
    QString message;  // shown with the critical icon
    Field field;      // gets the focus
};

// The checks made before anything goes on the network; the first that fails is returned.
std::optional<Refusal> check(const FtpConnectForm &form);

// Logs in as the form says (an open session is closed first) and writes the connection's log lines. The
// form must have passed check(). On failure the message to show is "An error at try to connect the server".
FtpResult connect(FtpClient &client, const FtpConnectForm &form, const std::function<void(const QString &)> &log,
                  const std::function<QDateTime()> &clock = [] { return QDateTime::currentDateTime(); });

} // namespace FtpConnect
