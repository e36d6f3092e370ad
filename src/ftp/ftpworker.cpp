#include "ftp/ftpworker.h"

FtpWorker::FtpWorker(QObject *parent)
    : QObject(parent), m_client(std::make_unique<FtpClient>())
{
    m_inThread = new QObject;
    m_inThread->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_inThread, &QObject::deleteLater);
    m_client->setStopCheck([this] { return m_running.load() <= m_canceledUpTo.load(); });
    m_thread.setObjectName(QStringLiteral("ftp"));
    m_thread.start();
}

FtpWorker::~FtpWorker()
{
    cancel();
    // The session is closed on the thread that used it, after the requests already queued have ended.
    QMetaObject::invokeMethod(m_inThread, [this] {
        m_client.reset();
        m_thread.quit();
    }, Qt::QueuedConnection);
    m_thread.wait();
}

FtpClient::Progress FtpWorker::reporter()
{
    return [this](qint64 done, qint64 total) { emit progress(done, total); };
}
