/*
 * Keeps one instance per user. acquire takes a lock file in the runtime folder, and the owner then
 * listens on a Unix socket beside it. A later start that finds the lock held calls notifyRunning
 * to send one request line and wait for "OK". In the owner, the listener's notifier runs
 * acceptRequests, which gives each same-user connection its own notifier. readRequest gathers that
 * caller's bytes in m_callers until a newline, answers, hangs up and emits activationRequested.
 * release undoes all of it and also runs from the destructor.
 */
#include "shell/singleinstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// One line: "ACTIVATE\t" + the path's UTF-8 bytes (maybe none) + "\n", answered "OK\n". Only the same
// user's own later start may ask: the folder is the user's alone, and the peer's user is checked too.
constexpr char kRequest[] = "ACTIVATE\t";
// A caller whose bytes pass this without a newline is hung up on, so no buffer grows without
// bound.
constexpr qsizetype kLongestRequest = 64 * 1024;

bool addressOf(const QString &path, sockaddr_un *address)
{
    const QByteArray name = QFile::encodeName(path);
    std::memset(address, 0, sizeof(*address));
    address->sun_family = AF_UNIX;
    // The name must leave room for its terminating zero, so a name as long as sun_path is refused.
    if (name.size() >= qsizetype(sizeof(address->sun_path)))
        return false;
    std::memcpy(address->sun_path, name.constData(), size_t(name.size()));
    return true;
}

// Waits for fd to become readable or writable; false on timeout or error.
bool waitFor(int fd, short events, int timeoutMs)
{
    pollfd p{fd, events, 0};
    int r;
    do
        r = ::poll(&p, 1, timeoutMs);
    while (r < 0 && errno == EINTR);
    // Error or hang-up events alone give false.
    return r > 0 && (p.revents & events);
}

bool writeAll(int fd, const QByteArray &bytes, int timeoutMs)
{
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        if (!waitFor(fd, POLLOUT, timeoutMs))
            return false;
        // MSG_NOSIGNAL keeps a closed peer from raising SIGPIPE; send then fails and the loop
        // returns false.
        const ssize_t n = ::send(fd, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
        // EINTR and EAGAIN go back to waiting, and each wait gets the whole timeout again.
        if (n < 0 && errno != EINTR && errno != EAGAIN)
            return false;
        if (n > 0)
            sent += n;
    }
    return true;
}

} // namespace

// The runtime location can itself be empty; acquire then reports Unguarded.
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

QString SingleInstance::socketPath() const
{
    return QDir(m_folder).filePath(QStringLiteral("velora.socket"));
}

SingleInstance::Outcome SingleInstance::acquire()
{
    if (m_folder.isEmpty() || !QDir().mkpath(m_folder))
        return Outcome::Unguarded;
    m_lock = std::make_unique<QLockFile>(lockPath());
    // Only a lock whose process is gone is stale; a live owner is never timed out.
    m_lock->setStaleLockTime(0);
    // Zero: a held lock is reported at once, never waited for.
    if (m_lock->tryLock(0))
        return Outcome::Owner;
    const QLockFile::LockError error = m_lock->error();
    m_lock.reset();
    // Only a lock held by another process means AlreadyRunning; any other lock error lets the
    // program run without a guard.
    return error == QLockFile::LockFailedError ? Outcome::AlreadyRunning : Outcome::Unguarded;
}

bool SingleInstance::listen()
{
    if (m_listener >= 0)
        return true;
    sockaddr_un address;
    if (!addressOf(socketPath(), &address))
        return false;
    // Nonblocking, so the accept loop ends on EAGAIN instead of blocking the event loop.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    // We hold the lock, so a leftover socket can only belong to an owner that died.
    ::unlink(address.sun_path);
    // The socket file is made with owner-only permissions; the process-wide mask is restored
    // straight after bind.
    const mode_t mask = ::umask(077);
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0;
    ::umask(mask);
    if (!bound || ::listen(fd, 8) != 0) {
        ::close(fd);
        return false;
    }
    m_listener = fd;
    m_notifier = new QSocketNotifier(qintptr(fd), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SingleInstance::acceptRequests);
    return true;
}

void SingleInstance::acceptRequests()
{
    for (;;) {
        // Accepts until none is pending, so one signal takes every waiting caller; any other
        // failure also ends the loop.
        const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0)
            return;
        ucred peer{};
        socklen_t length = sizeof(peer);
        if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0 || peer.uid != ::getuid()) {
            ::close(fd);
            continue;
        }
        auto *notifier = new QSocketNotifier(qintptr(fd), QSocketNotifier::Read, this);
        m_callers[fd] = Caller{notifier, QByteArray()};
        // The lambda keeps only fd, and readRequest looks it up, so a signal left over after
        // hang-up finds nothing.
        connect(notifier, &QSocketNotifier::activated, this, [this, fd] { readRequest(fd); });
    }
}

void SingleInstance::readRequest(int fd)
{
    const auto found = m_callers.find(fd);
    if (found == m_callers.end())
        return;
    QByteArray &received = found->second.received;
    bool closed = false;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::recv(fd, buffer, sizeof(buffer), 0);
        if (n > 0) {
            received.append(buffer, n);
            if (received.size() > kLongestRequest)
                return hangUp(fd);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        // Zero means the caller closed; an error other than EAGAIN counts the same.
        closed = n == 0 || errno != EAGAIN;
        break;
    }
    // The request is one line; wait until all of it is here, unless the caller gave up before.
    const qsizetype end = received.indexOf('\n');
    if (end < 0) {
        if (closed)
            hangUp(fd);
        return;
    }
    const QByteArray line = received.left(end);
    // "ACTIVATE\t/tmp/a.js\n" gives "/tmp/a.js", and "ACTIVATE\t\n" gives an empty path; any other
    // line is closed unanswered, and bytes after the newline are dropped.
    const bool valid = line.startsWith(kRequest);
    if (valid)
        ::send(fd, "OK\n", 3, MSG_NOSIGNAL);
    hangUp(fd);
    // Emitted only after the caller's entry and socket are gone.
    if (valid)
        emit activationRequested(QString::fromUtf8(line.mid(sizeof(kRequest) - 1)));
}

void SingleInstance::hangUp(int fd)
{
    const auto it = m_callers.find(fd);
    if (it == m_callers.end())
        return;
    // Disabled first so it fires no more for an fd that is about to be closed and may be reused.
    it->second.notifier->setEnabled(false);
    it->second.notifier->deleteLater();
    m_callers.erase(it);
    ::close(fd);
}

bool SingleInstance::notifyRunning(const QString &path, int timeoutMs)
{
    sockaddr_un address;
    if (!addressOf(socketPath(), &address))
        return false;
    // One deadline for the whole exchange: the caller tells the user when it passes.
    const QDeadlineTimer deadline(timeoutMs);
    const auto remaining = [&deadline] { return int(qMax<qint64>(0, deadline.remainingTime())); };
    // The owner takes the lock a moment before its socket listens: keep trying for a while.
    int fd = -1;
    for (;;) {
        fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return false;
        if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0)
            break;
        ::close(fd);
        if (deadline.hasExpired())
            return false;
        // Waits at most 50 ms between tries; with 30 ms left, it waits 30.
        QThread::msleep(qMin(50, remaining()));
    }
    QString clean = path;
    // A newline inside the path would end the one-line request early.
    clean.replace(QLatin1Char('\n'), QLatin1Char(' '));
    bool answered = writeAll(fd, QByteArray(kRequest) + clean.toUtf8() + '\n', remaining());
    if (answered) {
        char reply[3];
        // MSG_WAITALL gathers all three bytes, which must be exactly "OK\n".
        answered = waitFor(fd, POLLIN, remaining()) && ::recv(fd, reply, sizeof(reply), MSG_WAITALL) == 3
                   && std::memcmp(reply, "OK\n", 3) == 0;
    }
    ::close(fd);
    return answered;
}

void SingleInstance::release()
{
    // hangUp erases the entry, so the loop ends.
    while (!m_callers.empty())
        hangUp(m_callers.begin()->first);
    if (m_listener >= 0) {
        delete m_notifier;
        m_notifier = nullptr;
        ::close(m_listener);
        m_listener = -1;
        ::unlink(QFile::encodeName(socketPath()).constData());
    }
    if (m_lock) {
        m_lock->unlock();
        m_lock.reset();
    }
}
