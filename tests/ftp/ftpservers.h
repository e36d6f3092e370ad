#pragma once

// FTP servers on 127.0.0.1 that the FTP tests start and stop themselves: pyftpdlib, and a scripted one
// for replies a real server won't give.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

// Files of a server's tree or of a local folder, written and read back whole.
inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    f.write(bytes);
}

inline QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

class TestFtpServer {
public:
    ~TestFtpServer() { stop(); }

    // pyftpdlib serving root for user "ana", password "secret".
    bool startReal(const QString &root, const QStringList &options = {})
    {
        return start(QStringLiteral("ftpserver.py"),
                     QStringList{"--root", root, "--log", logFile()} + options);
    }
    bool startScripted(const QStringList &options) { return start(QStringLiteral("scriptedftp.py"), options); }

    void stop()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    int port() const { return m_port; }
    // Every command the real server received, one per line, passwords masked.
    QStringList commands() const
    {
        QFile f(logFile());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    QString logFile() const { return m_scratch.filePath(QStringLiteral("commands.log")); }

    bool start(const QString &script, const QStringList &arguments)
    {
        const QString folder = QStringLiteral(VELORA_TEST_DATA "/ftp");
        // The distribution's interpreter: that is where the packaged pyftpdlib lives.
        m_process.setProgram(QStringLiteral("/usr/bin/python3"));
        m_process.setArguments(QStringList{folder + QLatin1Char('/') + script} + arguments);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        if (!m_process.waitForStarted(5000))
            return false;
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(10000))
                return false;
        }
        m_port = m_process.readLine().trimmed().toInt();
        return m_port > 0;
    }

    QProcess m_process;
    QTemporaryDir m_scratch;
    int m_port = 0;
};
