#pragma once

#include "ftp/ftplisting.h"

#include <QString>

#include <atomic>
#include <functional>

typedef void CURL;

struct FtpLogin {
    QString server;
    QString user;
    QString password;
    int port = 21;
    bool passive = true;
    // Explicit TLS (AUTH TLS) on the control and data connections.
    bool tls = false;
    // The server key fingerprint the user accepted for a certificate the system does not trust (as
    // FtpResult::fingerprint gives it); empty to require a certificate the system trusts.
    QString acceptedFingerprint;
};

enum class FtpStatus {
    Ok,
    NotConnected,
    Refused,     // the server would not open the file (missing, no rights): nothing was moved
    Failed,      // the server or the network failed the request; detail says why
    Canceled,
    NameExists,  // a rename would have replaced a file the listing shows
    BadName,     // a name that can't be sent safely (line breaks, "/", "..")
    LocalError,  // the local file could not be read or written
    Untrusted,   // TLS: the server's certificate is not trusted (nor accepted); nothing was sent to it
};

struct FtpResult {
    FtpStatus status = FtpStatus::Ok;
    QString detail;  // curl's or the file system's words, for the log; never holds the password
    long reply = 0;  // the server's last reply code, 0 when none came
    // Untrusted: SHA-256 of the server's public key, as "AB:CD:..", for the user to accept or refuse.
    QString fingerprint;
    bool ok() const { return status == FtpStatus::Ok; }
};

// One FTP session over one curl handle, reused for every request so that the server sees one login.
// Every call blocks until the server has answered; FtpWorker runs them off the user-interface thread.
// Folders are absolute and end in "/"; names are single path components.
class FtpClient {
public:
    using Progress = std::function<void(qint64 done, qint64 total)>;

    FtpClient();
    ~FtpClient();
    FtpClient(const FtpClient &) = delete;
    FtpClient &operator=(const FtpClient &) = delete;

    // Logs in and reads the login folder. A session already open is closed first.
    FtpResult connectTo(const FtpLogin &login);
    void disconnect();
    bool isConnected() const { return m_connected; }
    // The folder the server put us in at login (its PWD reply), ending in "/": the top of the remote tree.
    QString root() const { return m_root; }

    // MLSD when the server has it, LIST otherwise; names unfit for a path are left out and reported.
    FtpResult list(const QString &folder, FtpListing *listing);
    // "MLSD" or "LIST": what the last successful listing used.
    QString lastListCommand() const { return m_lastListCommand; }

    FtpResult makeFolder(const QString &folder, const QString &name);
    // path is the folder to remove, with or without its final "/".
    FtpResult removeFolder(const QString &path);
    FtpResult removeFile(const QString &folder, const QString &name);
    // Refused with NameExists when the folder already lists the new name: servers would overwrite it.
    FtpResult rename(const QString &folder, const QString &from, const QString &to);

    // Lands as localFolder/name only when every byte arrived; until then the bytes go to a temporary file
    // beside it, so a failed or cancelled download leaves any older file of that name untouched.
    FtpResult download(const QString &folder, const QString &name, const QString &localFolder,
                       const Progress &progress = {});
    // A failed upload may leave a partial file on the server.
    FtpResult upload(const QString &localFolder, const QString &name, const QString &folder,
                     const Progress &progress = {});

    // Polled while a request runs (at least once a second); true cancels it.
    void setStopCheck(std::function<bool()> stop) { m_stop = std::move(stop); }
    // Seconds a transfer or a reply may stall before the request fails; also the connect timeout.
    void setStallTimeout(int seconds) { m_stallSeconds = seconds; }
    // Transfers are binary unless the user asked for ASCII.
    void setAscii(bool ascii) { m_ascii = ascii; }

private:
    struct Request;
    void prepare(const QByteArray &url);
    FtpResult perform(Request &request);
    QByteArray folderUrl(const QString &folder) const;
    FtpResult quote(const QStringList &commands);
    FtpResult checkedFolder(const QString &folder) const;
    QString serverKeyFingerprint();

    CURL *m_curl = nullptr;
    FtpLogin m_login;
    QByteArray m_base;  // "ftp://host:port/"
    QString m_root;
    QString m_lastListCommand;
    int m_lastCode = 0;  // curl's code of the last request
    bool m_connected = false;
    bool m_ascii = false;
    int m_stallSeconds = 60;
    std::function<bool()> m_stop;
};
