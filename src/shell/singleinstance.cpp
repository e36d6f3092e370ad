#include "shell/singleinstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

namespace {
// One line: "ACTIVATE\t" + the path's UTF-8 bytes (maybe none) + "\n". The socket is user-only, so the
// only peer is the same user's own later start.
constexpr char kRequest[] = "ACTIVATE\t";
} // namespace

SingleInstance::SingleInstance(const QString &runtimeFolder, QObject *parent)
    : QObject(parent),
      m_folder(runtimeFolder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)
                                       : runtimeFolder)
{
}

SingleInstance::~SingleInstance()
{
    release();
}

QString SingleInstance::lockPath() const
{
    return QDir(m_folder).filePath(QStringLiteral("velora.lock"));
}

QString SingleInstance::serverName() const
{
    // Tied to the lock's folder so that separate folders (tests, other users) never meet.
    const QByteArray id = QCryptographicHash::hash(lockPath().toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return QStringLiteral("velora-") + QString::fromLatin1(id);
}

SingleInstance::Outcome SingleInstance::acquire()
{
    if (m_folder.isEmpty() || !QDir().mkpath(m_folder))
        return Outcome::Unguarded;
    m_lock = std::make_unique<QLockFile>(lockPath());
    // Only a lock whose process is gone is stale; a live owner is never timed out.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0))
        return Outcome::Owner;
    const QLockFile::LockError error = m_lock->error();
    m_lock.reset();
    return error == QLockFile::LockFailedError ? Outcome::AlreadyRunning : Outcome::Unguarded;
}

bool SingleInstance::listen()
{
    if (m_server)
        return true;
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // We hold the lock, so a leftover socket can only belong to an owner that died.
    QLocalServer::removeServer(serverName());
    if (!m_server->listen(serverName())) {
        delete m_server;
        m_server = nullptr;
        return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::readRequest);
    return true;
}

void SingleInstance::readRequest()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        auto answer = [this, socket] {
            // The request is one line; wait until all of it is here.
            if (socket->property("answered").toBool() || !socket->canReadLine())
                return;
            socket->setProperty("answered", true);
            QByteArray line = socket->readLine();
            if (!line.startsWith(kRequest))
                return;
            line.chop(1);
            socket->write("OK\n");
            socket->flush();
            emit activationRequested(QString::fromUtf8(line.mid(sizeof(kRequest) - 1)));
        };
        connect(socket, &QLocalSocket::readyRead, this, answer);
        answer();
    }
}

bool SingleInstance::notifyRunning(const QString &path, int timeoutMs)
{
    // The owner takes the lock a moment before its socket listens: keep trying for a while.
    QLocalSocket socket;
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        socket.connectToServer(serverName());
        if (socket.waitForConnected(timeoutMs))
            break;
        if (clock.elapsed() >= timeoutMs)
            return false;
        QThread::msleep(50);
    }
    QString clean = path;
    clean.replace(QLatin1Char('\n'), QLatin1Char(' '));
    socket.write(QByteArray(kRequest) + clean.toUtf8() + '\n');
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    const bool answered = socket.waitForReadyRead(timeoutMs) && socket.readAll().startsWith("OK");
    socket.disconnectFromServer();
    return answered;
}

void SingleInstance::release()
{
    if (m_server) {
        m_server->close();
        delete m_server;
        m_server = nullptr;
    }
    if (m_lock) {
        m_lock->unlock();
        m_lock.reset();
    }
}
