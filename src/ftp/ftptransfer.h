#pragma once

#include "ftp/ftpclient.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

#include <functional>

// One batch of downloads or uploads between a local folder and a server folder, file after file, with the
// lines the transfer log shows. Runs on the thread that owns the client (FtpWorker).
class FtpTransferRun {
public:
    enum class Direction { Download, Upload };

    struct File {
        QString name;
        qint64 size = 0;
    };

    struct Outcome {
        QStringList failed;     // names of the files that did not arrive whole
        bool stopped = false;   // the server would not open a file: the rest were not tried
        bool canceled = false;
        // What the window tells the user at the end, and with which icon: "All Ok." only when every file
        // arrived.
        QString message;
        bool warning = false;
    };

    FtpTransferRun(Direction direction, QString remoteFolder, QString localFolder, QList<File> files);

    // Log text, already in the log's form ("time > text" and CR LF, or a continuation without time).
    void setLog(std::function<void(const QString &)> log) { m_log = std::move(log); }
    // A file (0-based index) is about to move; called before its log lines.
    void setStarting(std::function<void(int file)> starting) { m_starting = std::move(starting); }
    // The file about to move (0-based index) and its bytes so far, for the window's bars.
    void setProgress(std::function<void(int file, qint64 done, qint64 total)> progress)
    {
        m_progress = std::move(progress);
    }
    // Where the time of each log line comes from; the wall clock unless a test sets one.
    void setClock(std::function<QTime()> clock) { m_clock = std::move(clock); }

    Outcome run(FtpClient &client);

private:
    QString line(const QString &text) const;

    Direction m_direction;
    QString m_remoteFolder;
    QString m_localFolder;
    QList<File> m_files;
    std::function<void(const QString &)> m_log = [](const QString &) {};
    std::function<void(int)> m_starting = [](int) {};
    std::function<void(int, qint64, qint64)> m_progress = [](int, qint64, qint64) {};
    std::function<QTime()> m_clock = [] { return QTime::currentTime(); };
};

// "12:05:09 > text" and CR LF: the form of every timed line of the FTP log.
QString FtpLogLine(const QTime &time, const QString &text);
