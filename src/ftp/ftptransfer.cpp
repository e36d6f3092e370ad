/*
 * Moves a batch of files one at a time through the client and reports in the FTP log's own form.
 * For each file, run joins the file's name to both folders, calls the starting callback, and
 * writes a timed line and an untimed "from/to" line. It then passes the client a progress callback
 * that carries the file's index. A cancel ends the batch at once, and a refusal stops it with a
 * warning. Any other failure is logged and the next file is tried, and the names of failed files
 * make up the final message.
 */
#include "ftp/ftptransfer.h"

#include "ftp/ftplisting.h"

QString FtpLogLine(const QTime &time, const QString &text)
{
    // The time is followed directly by the text, so each text begins with its own " > ": 12:05:09
    // and " > OK" give "12:05:09 > OK\r\n".
    return time.toString(QStringLiteral("HH:mm:ss")) + text + QStringLiteral("\r\n");
}

FtpTransferRun::FtpTransferRun(Direction direction, QString remoteFolder, QString localFolder, QList<File> files)
    : m_direction(direction), m_remoteFolder(std::move(remoteFolder)), m_localFolder(std::move(localFolder)),
      m_files(std::move(files))
{
}

QString FtpTransferRun::line(const QString &text) const
{
    return FtpLogLine(m_clock(), text);
}

FtpTransferRun::Outcome FtpTransferRun::run(FtpClient &client)
{
    const bool download = m_direction == Direction::Download;
    Outcome outcome;
    for (int i = 0; i < m_files.size(); ++i) {
        const File &file = m_files.at(i);
        const QString remote = FtpNames::join(m_remoteFolder, file.name);
        const QString local = FtpNames::join(m_localFolder, file.name);
        m_starting(i);
        m_log(line(QStringLiteral(" > Begining transfer ...")));
        // This line is a continuation without a time, so it carries its own CR LF instead of going
        // through line().
        m_log(download ? QStringLiteral(" > Downloading from : ") + remote + QStringLiteral(", to: ") + local
                             + QStringLiteral("\r\n")
                       : QStringLiteral(" > Uploading from : ") + local + QStringLiteral(", to: ") + remote
                             + QStringLiteral("\r\n"));
        // The client reports only bytes, so this lambda adds index i, which lets the window update
        // the bar of the right file.
        const FtpClient::Progress progress = [this, i](qint64 done, qint64 total) { m_progress(i, done, total); };
        const FtpResult result = download ? client.download(m_remoteFolder, file.name, m_localFolder, progress)
                                          : client.upload(m_localFolder, file.name, m_remoteFolder, progress);
        if (result.ok()) {
            m_log(line(QStringLiteral(" > OK")));
            continue;
        }
        // The name is recorded before the status is examined, so canceled and refused files also
        // appear in failed, but the files after them never do.
        outcome.failed << file.name;
        if (result.status == FtpStatus::Canceled) {
            outcome.canceled = true;
            outcome.message = QStringLiteral("Action canceled by user.");
            m_log(line(QStringLiteral(" > Action canceled by user.")));
            return outcome;
        }
        if (result.status == FtpStatus::Refused) {
            // Nothing was moved and the server will likely refuse the rest the same way: stop here.
            outcome.stopped = true;
            outcome.warning = true;
            outcome.message = download ? QStringLiteral("Error at try to open file on path!")
                                       : QStringLiteral("I can't create file on server");
            m_log(line(download ? QStringLiteral(" > Error at try to open file on path!")
                                : QStringLiteral(" > I can't create file on server!")));
            return outcome;
        }
        // Any other failure is logged with the client's detail, and the loop goes on to the next
        // file.
        m_log(line((download ? QStringLiteral(" > Download failed: ") : QStringLiteral(" > Upload failed: "))
                   + result.detail));
    }
    // An empty failed list also covers an empty batch: with no files the loop never runs and the
    // result is "All Ok.".
    if (outcome.failed.isEmpty()) {
        outcome.message = QStringLiteral("All Ok.");
        return outcome;
    }
    outcome.warning = true;
    outcome.message = QStringLiteral("These files were not transferred:\r\n") + outcome.failed.join(QStringLiteral("\r\n"));
    if (!download)
        outcome.message += QStringLiteral("\r\n\r\nA partial copy of each may remain on the server.");
    return outcome;
}
