#pragma once

#include <QByteArray>
#include <QLockFile>
#include <QObject>

#include <map>
#include <memory>

class QSocketNotifier;

// One running instance per user: a lock file plays the named mutex (a lock left by a process that died
// is taken over), and a local socket beside it lets a second start bring the first instance forward or
// hand it a path to open. The socket is a plain Unix one: the program needs nothing else of a network
// library, and loading one cost every start a few milliseconds.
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
    // In a later start: ask the owner to come forward and open path ("" = just come forward). True when
    // the owner answered within timeoutMs, all of the exchange counted.
    bool notifyRunning(const QString &path, int timeoutMs);
    void release();

    QString lockPath() const;
    QString socketPath() const;

signals:
    void activationRequested(const QString &path);

private:
    struct Caller {
        QSocketNotifier *notifier;
        QByteArray received;
    };

    void acceptRequests();
    void readRequest(int fd);
    void hangUp(int fd);

    QString m_folder;
    std::unique_ptr<QLockFile> m_lock;
    int m_listener = -1;
    QSocketNotifier *m_notifier = nullptr;
    std::map<int, Caller> m_callers;   // by socket
};
