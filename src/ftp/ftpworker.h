#pragma once

#include "ftp/ftpclient.h"

#include <QFuture>
#include <QObject>
#include <QPromise>
#include <QThread>

#include <atomic>
#include <memory>
#include <type_traits>

// The thread that owns the FTP session. Requests run on it one after another, in the order they were
// given, so the window stays responsive while a listing or a transfer waits on the network.
class FtpWorker : public QObject {
    Q_OBJECT
public:
    explicit FtpWorker(QObject *parent = nullptr);
    // Cancels what is still running and closes the session.
    ~FtpWorker() override;

    // Queues job(client) on the worker thread; the future holds what it returns.
    template <typename Job>
    auto run(Job job) -> QFuture<std::invoke_result_t<Job, FtpClient &>>
    {
        using Result = std::invoke_result_t<Job, FtpClient &>;
        auto promise = std::make_shared<QPromise<Result>>();
        QFuture<Result> future = promise->future();
        promise->start();
        const quint64 ticket = ++m_posted;
        QMetaObject::invokeMethod(m_inThread, [this, promise, ticket, job = std::move(job)]() mutable {
            m_running = ticket;
            promise->addResult(job(*m_client));
            promise->finish();
        }, Qt::QueuedConnection);
        return future;
    }

    // Stops the running request and every one queued so far; later ones run normally.
    void cancel() { m_canceledUpTo = m_posted.load(); }

    // For jobs to pass to the client's transfers: reports through the progress signal.
    FtpClient::Progress reporter();

signals:
    // Sent from the worker thread; receivers in other threads get it queued.
    void progress(qint64 done, qint64 total);

private:
    QThread m_thread;
    QObject *m_inThread = nullptr;
    std::unique_ptr<FtpClient> m_client;
    std::atomic<quint64> m_posted{0};
    std::atomic<quint64> m_running{0};
    std::atomic<quint64> m_canceledUpTo{0};
};
