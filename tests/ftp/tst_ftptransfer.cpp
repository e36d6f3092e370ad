// Batches of downloads and uploads: what arrives, what the log says and what the user is told at the end.
#include "ftp/ftptransfer.h"
#include "ftpservers.h"

#include <QDir>
#include <QTest>

namespace {

using File = FtpTransferRun::File;
using Direction = FtpTransferRun::Direction;

} // namespace

class tst_FtpTransfer : public QObject {
    Q_OBJECT
private slots:
    void init();
    void everyFileArrives();
    void brokenTransfersAreListed_data();
    void brokenTransfersAreListed();
    void aFileTheServerWontOpenStopsTheRun();

private:
    // Each run logs through m_log with a clock fixed at 12:00:05, and its local side is always
    // m_local.
    FtpTransferRun::Outcome runOn(FtpClient &client, Direction direction, const QString &remote,
                                  const QList<File> &files)
    {
        FtpTransferRun run(direction, remote, m_local->path(), files);
        run.setClock([] { return QTime(12, 0, 5); });
        run.setLog([this](const QString &text) { m_log << text; });
        return run.run(client);
    }
    // Starts the real server on m_serverRoot, then logs in as ana; either failure makes this
    // false.
    bool connectReal(FtpClient &client)
    {
        return m_server.startReal(m_serverRoot->path())
               && client.connectTo(FtpLogin{"127.0.0.1", "ana", "secret", m_server.port(), true}).ok();
    }

    // Held by unique_ptr so that init can replace both folders with fresh ones for every test.
    std::unique_ptr<QTemporaryDir> m_serverRoot;
    std::unique_ptr<QTemporaryDir> m_local;
    TestFtpServer m_server;
    QStringList m_log;
};

void tst_FtpTransfer::init()
{
    // The server from the previous test is stopped before a test starts another.
    m_server.stop();
    m_serverRoot = std::make_unique<QTemporaryDir>();
    m_local = std::make_unique<QTemporaryDir>();
    m_log.clear();
}

void tst_FtpTransfer::everyFileArrives()
{
    writeFile(m_serverRoot->filePath(QStringLiteral("one.txt")), "1\r\n");
    // A NUL and a CRLF in the content show whether bytes come through unchanged, with no
    // line-ending translation.
    writeFile(m_serverRoot->filePath(QStringLiteral("a #2.bin")), QByteArray("\0\r\n", 3));
    FtpClient client;
    QVERIFY(connectReal(client));
    const QString local = m_local->path();
    FtpTransferRun::Outcome outcome =
        runOn(client, Direction::Download, QStringLiteral("/"), {{"one.txt", 3}, {"a #2.bin", 3}});
    QCOMPARE(outcome.message, QStringLiteral("All Ok."));
    QVERIFY(outcome.failed.isEmpty());
    // Each file logs three lines: a stamped start line, an unstamped line naming both paths, and a
    // stamped OK.
    QCOMPARE(m_log, (QStringList{"12:00:05 > Begining transfer ...\r\n",
                                 " > Downloading from : /one.txt, to: " + local + "/one.txt\r\n",
                                 "12:00:05 > OK\r\n",
                                 "12:00:05 > Begining transfer ...\r\n",
                                 " > Downloading from : /a #2.bin, to: " + local + "/a #2.bin\r\n",
                                 "12:00:05 > OK\r\n"}));
    QCOMPARE(fileBytes(m_local->filePath(QStringLiteral("a #2.bin"))), QByteArray("\0\r\n", 3));

    m_log.clear();
    QDir(m_serverRoot->path()).mkdir(QStringLiteral("up"));
    // The remote folder ends in a slash, and the logged path still joins as /up/one.txt with no
    // doubled slash.
    outcome = runOn(client, Direction::Upload, QStringLiteral("/up/"), {{"one.txt", 3}});
    QCOMPARE(outcome.message, QStringLiteral("All Ok."));
    QCOMPARE(m_log, (QStringList{"12:00:05 > Begining transfer ...\r\n",
                                 " > Uploading from : " + local + "/one.txt, to: /up/one.txt\r\n",
                                 "12:00:05 > OK\r\n"}));
    QCOMPARE(fileBytes(m_serverRoot->filePath(QStringLiteral("up/one.txt"))), QByteArray("1\r\n"));
}

void tst_FtpTransfer::brokenTransfersAreListed_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("partialNote");
    // Downloads fail because the scripted server cuts every RETR short. Uploads fail for a.bin and
    // b.bin because they do not exist locally.
    QTest::newRow("downloads cut short by a 426") << int(Direction::Download) << "";
    QTest::newRow("uploads of vanished local files") << int(Direction::Upload) << "partial copy";
}

void tst_FtpTransfer::brokenTransfersAreListed()
{
    QFETCH(int, direction);
    QFETCH(QString, partialNote);
    FtpClient client;
    if (Direction(direction) == Direction::Download) {
        QVERIFY(m_server.startScripted({"--retr", "truncate"}));
        QVERIFY(client.connectTo(FtpLogin{"127.0.0.1", "ana", "secret", m_server.port(), true}).ok());
        // An older local b.bin must survive its failed download unchanged.
        writeFile(m_local->filePath(QStringLiteral("b.bin")), "older b");
    } else {
        QVERIFY(connectReal(client));
        writeFile(m_local->filePath(QStringLiteral("c.bin")), "c");
    }
    const FtpTransferRun::Outcome outcome =
        runOn(client, Direction(direction), QStringLiteral("/"), {{"a.bin", 10}, {"b.bin", 10}, {"c.bin", 1}});
    // Every download fails; on upload c.bin exists and succeeds.
    const QStringList failed = Direction(direction) == Direction::Download ? QStringList{"a.bin", "b.bin", "c.bin"}
                                                                           : QStringList{"a.bin", "b.bin"};
    QCOMPARE(outcome.failed, failed);
    // Failed files do not stop the run, but they raise the warning flag and are listed first in
    // the message.
    QVERIFY(!outcome.stopped);
    QVERIFY(outcome.warning);
    QVERIFY(outcome.message.startsWith(QStringLiteral("These files were not transferred:\r\na.bin\r\nb.bin")));
    // The partial-copy note appears only in the upload row's message.
    QCOMPARE(outcome.message.contains(QStringLiteral("partial copy")), !partialNote.isEmpty());
    QVERIFY(!m_log.join(QString()).contains(QStringLiteral("All Ok.")));
    // One " failed: " log line is written per failed file.
    QCOMPARE(m_log.filter(QStringLiteral(" failed: ")).size(), failed.size());
    if (Direction(direction) == Direction::Download) {
        QCOMPARE(fileBytes(m_local->filePath(QStringLiteral("b.bin"))), QByteArray("older b"));
        // A failed download also leaves no file behind for a.bin, which had no local copy.
        QVERIFY(!QFile::exists(m_local->filePath(QStringLiteral("a.bin"))));
    } else {
        QCOMPARE(fileBytes(m_serverRoot->filePath(QStringLiteral("c.bin"))), QByteArray("c"));
    }
}

void tst_FtpTransfer::aFileTheServerWontOpenStopsTheRun()
{
    writeFile(m_serverRoot->filePath(QStringLiteral("there.txt")), "x");
    FtpClient client;
    QVERIFY(connectReal(client));
    // gone.txt is absent on the server, so the run stops there and there.txt is never fetched; the
    // local folder stays empty.
    const FtpTransferRun::Outcome outcome =
        runOn(client, Direction::Download, QStringLiteral("/"), {{"gone.txt", 1}, {"there.txt", 1}});
    QVERIFY(outcome.stopped);
    QCOMPARE(outcome.message, QStringLiteral("Error at try to open file on path!"));
    // The last log line carries the same error text as the outcome, with a time stamp.
    QCOMPARE(m_log.last(), QStringLiteral("12:00:05 > Error at try to open file on path!\r\n"));
    QCOMPARE(QDir(m_local->path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
}

QTEST_GUILESS_MAIN(tst_FtpTransfer)
#include "tst_ftptransfer.moc"
