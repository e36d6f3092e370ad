#pragma once

#include <QString>

#include <optional>

// Where saved FTP passwords live: never in a profile file. The program uses the desktop's secret service;
// tests may use a real one on a private session bus or a double.
class PasswordStore {
public:
    virtual ~PasswordStore() = default;
    // False, with the reason in *why, when the password could not be kept (no secret service answers).
    virtual bool save(const QString &site, const QString &password, QString *why) = 0;
    // nullopt when nothing is kept for the site or the service does not answer.
    virtual std::optional<QString> load(const QString &site) = 0;
    virtual void remove(const QString &site) = 0;
};

// The secret service through QtKeychain. Each call waits for the service's answer.
class KeychainPasswordStore : public PasswordStore {
public:
    bool save(const QString &site, const QString &password, QString *why) override;
    std::optional<QString> load(const QString &site) override;
    void remove(const QString &site) override;
};
