#pragma once

#include <QLockFile>
#include <QObject>

#include <memory>

class QLocalServer;

// One running instance per user: a lock file plays the named mutex (a lock left by a process that died
// is taken over), and a local socket lets a second start bring the first instance forward or hand it a
// path to open.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Outcome { Owner, Unguarded, AlreadyRunning };

    // runtimeFolder: where the lock lives ("" = the user's runtime folder).
    explicit SingleInstance(const QString &runtimeFolder = QString(), QObject *parent = nullptr);
    ~SingleInstance() override;

    Outcome acquire();
    // In the owner: start answering later starts. Returns false when the socket cannot listen.
    bool listen();
    // In a later start: ask the owner to come forward and open path ("" = just come forward).
    bool notifyRunning(const QString &path, int timeoutMs = 3000);
    void release();

    QString lockPath() const;
    QString serverName() const;

signals:
    void activationRequested(const QString &path);

private:
    void readRequest();

    QString m_folder;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
};
