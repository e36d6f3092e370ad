// The FTP client against real servers on the loopback interface.
#include "ftp/ftpclient.h"
#include "ftp/ftpworker.h"
#include "ftpservers.h"

#include <QDir>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

namespace {

// Sorted, so comparisons do not depend on the order the server lists entries.
QStringList names(const FtpListing &listing)
{
    QStringList out;
    for (const FtpEntry &e : listing.entries)
        out << e.name;
    out.sort();
    return out;
}

// Fixed credentials that every server in these tests accepts. Passive mode is the default.
FtpLogin login(int port, bool passive = true)
{
    return FtpLogin{QStringLiteral("127.0.0.1"), QStringLiteral("ana"), QStringLiteral("secret"), port, passive};
}

} // namespace

class tst_FtpClient : public QObject {
    Q_OBJECT
private slots:
    void init();
    void loginFolderIsTheRoot();
    void refusedLogins_data();
    void refusedLogins();
    void listings_data();
    void listings();
    void transferModes_data();
    void transferModes();
    void serverCommandsWithAwkwardNames();
    void renameOntoAnExistingName();
    void hostileNames();
    void byteExactTransfers_data();
    void byteExactTransfers();
    void failedDownloadsLeaveTheLocalFile_data();
    void failedDownloadsLeaveTheLocalFile();
    void uploadOfAVanishedFile();
    void cancelFromAnotherThread();
    void tlsCertificates_data();
    void tlsCertificates();

private:
    // The server's file system: its top is the server's "/", and the user logs in to /home/ana.
    std::unique_ptr<QTemporaryDir> m_server;
    std::unique_ptr<QTemporaryDir> m_local;
    // The on-disk folder that the server presents as /home/ana.
    QString home() const { return m_server->filePath(QStringLiteral("home/ana")); }
    // Starts a real server with /home/ana as the login folder plus any extra options, then logs
    // in. Returns false if either step fails.
    bool connectTo(FtpClient &client, TestFtpServer &server, const QStringList &options = {})
    {
        if (!server.startReal(m_server->path(), QStringList{"--login-folder", "/home/ana"} + options))
            return false;
        return client.connectTo(login(server.port())).ok();
    }
};

void tst_FtpClient::init()
{
    m_server = std::make_unique<QTemporaryDir>();
    m_local = std::make_unique<QTemporaryDir>();
    // Each test gets fresh folders. top.txt sits at the server's top, outside the login folder.
    QDir(m_server->path()).mkpath(QStringLiteral("home/ana/docs"));
    writeFile(m_server->filePath(QStringLiteral("top.txt")), "top");
}

void tst_FtpClient::loginFolderIsTheRoot()
{
    writeFile(home() + QStringLiteral("/mine.txt"), "mine");
    TestFtpServer server;
    FtpClient client;
    QVERIFY(connectTo(client, server));
    QVERIFY(client.isConnected());
    QCOMPARE(client.root(), QStringLiteral("/home/ana/"));
    FtpListing listing;
    QVERIFY(client.list(client.root(), &listing).ok());
    QCOMPARE(names(listing), (QStringList{"docs", "mine.txt"}));
    // A listing of "/" is the server's top, not the login folder: paths are absolute.
    QVERIFY(client.list(QStringLiteral("/"), &listing).ok());
    QCOMPARE(names(listing), (QStringList{"home", "top.txt"}));

    // Connecting again ends the first session before the second login.
    QVERIFY(client.connectTo(login(server.port())).ok());
    const QStringList commands = server.commands();
    const qsizetype quit = commands.indexOf(QStringLiteral("QUIT"));
    // QUIT must be recorded after at least one other command. On failure the message prints the
    // whole command list.
    QVERIFY2(quit > 0, qPrintable(commands.join(QLatin1Char('|'))));
    // A USER command recorded after that QUIT shows that the second login happened.
    QCOMPARE(commands.lastIndexOf(QStringLiteral("USER ana")) > quit, true);
    // No recorded command line holds the password text.
    QVERIFY(!commands.join(QLatin1Char('\n')).contains(QStringLiteral("secret")));
}

void tst_FtpClient::refusedLogins_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("portOffset");
    QTest::addColumn<int>("status");
    QTest::newRow("wrong password") << "ana" << "wrong" << 0 << int(FtpStatus::Failed);
    QTest::newRow("unknown user") << "bob" << "secret" << 0 << int(FtpStatus::Failed);
    QTest::newRow("nobody listening") << "ana" << "secret" << 1 << int(FtpStatus::Failed);
    // The embedded line break and DELE must be refused as a bad name. The later check that top.txt
    // still exists shows the DELE never ran.
    QTest::newRow("line break in the password") << "ana" << "x\r\nDELE top.txt" << 0 << int(FtpStatus::BadName);
}

void tst_FtpClient::refusedLogins()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(int, portOffset);
    QFETCH(int, status);
    TestFtpServer server;
    QVERIFY(server.startReal(m_server->path()));
    FtpClient client;
    client.setStallTimeout(5);
    // The port after the server's is assumed free: nothing else here listens on ephemeral ports it chose.
    const FtpResult result = client.connectTo(FtpLogin{QStringLiteral("127.0.0.1"), user, password,
                                                       server.port() + portOffset, true});
    QCOMPARE(int(result.status), status);
    QVERIFY(!client.isConnected());
    // The failure detail never echoes the password.
    QVERIFY(!result.detail.contains(password));
    QVERIFY(QFile::exists(m_server->filePath(QStringLiteral("top.txt"))));
}

void tst_FtpClient::listings_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("fileDate");
    // The file's time is 09:05:12 UTC. MLSD keeps the minute, and the format drops the seconds.
    QTest::newRow("MLSD") << QStringList{} << "MLSD" << "2004-03-03 09:05";
    // pyftpdlib's LIST gives the year instead of the time for old files.
    QTest::newRow("LIST when MLSD is missing") << QStringList{"--no-mlsd"} << "LIST" << "2004-03-03 00:00";
}

void tst_FtpClient::listings()
{
    QFETCH(QStringList, options);
    QFETCH(QString, command);
    QFETCH(QString, fileDate);
    const QString path = home() + QStringLiteral("/a #1 50%.txt");
    writeFile(path, QByteArray(3000, 'x'));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // The time is set in UTC, so the expected strings do not depend on the machine's time
        // zone.
        QVERIFY(f.setFileTime(QDateTime(QDate(2004, 3, 3), QTime(9, 5, 12), Qt::UTC),
                              QFileDevice::FileModificationTime));
    }
    TestFtpServer server;
    FtpClient client;
    QVERIFY(connectTo(client, server, options));
    FtpListing listing;
    const FtpResult result = client.list(client.root(), &listing);
    QVERIFY2(result.ok(), qPrintable(result.detail));
    // The --no-mlsd option hides MLSD, so the client must fall back to LIST.
    QCOMPARE(client.lastListCommand(), command);
    QCOMPARE(names(listing), (QStringList{"a #1 50%.txt", "docs"}));
    for (const FtpEntry &e : std::as_const(listing.entries)) {
        QCOMPARE(e.folder, e.name == QLatin1String("docs"));
        if (!e.folder) {
            QCOMPARE(e.size, 3000);
            QCOMPARE(e.modified.toString(QStringLiteral("yyyy-MM-dd HH:mm")), fileDate);
        }
    }
}

void tst_FtpClient::transferModes_data()
{
    QTest::addColumn<bool>("passive");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("unexpected");
    // Passive mode must use EPSV or PASV and never EPRT or PORT; active mode the reverse.
    QTest::newRow("passive") << true << QStringList{"EPSV", "PASV"} << QStringList{"EPRT", "PORT"};
    QTest::newRow("active") << false << QStringList{"EPRT", "PORT"} << QStringList{"EPSV", "PASV"};
}

void tst_FtpClient::transferModes()
{
    QFETCH(bool, passive);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, unexpected);
    TestFtpServer server;
    QVERIFY(server.startReal(m_server->path()));
    FtpClient client;
    QVERIFY(client.connectTo(login(server.port(), passive)).ok());
    FtpListing listing;
    QVERIFY(client.list(QStringLiteral("/"), &listing).ok());
    // Compares only each recorded line's first word, so "PASV" matches the line "PASV" and "EPSV"
    // the line "EPSV".
    const auto sent = [&](const QStringList &verbs) {
        for (const QString &line : server.commands()) {
            if (verbs.contains(line.section(QLatin1Char(' '), 0, 0)))
                return true;
        }
        return false;
    };
    QVERIFY(sent(expected));
    QVERIFY(!sent(unexpected));
}

void tst_FtpClient::serverCommandsWithAwkwardNames()
{
    writeFile(home() + QStringLiteral("/docs/a #1 50%.txt"), "data");
    TestFtpServer server;
    FtpClient client;
    QVERIFY(connectTo(client, server));
    const QString docs = client.root() + QStringLiteral("docs/");
    const QString onDisk = home() + QStringLiteral("/docs/");

    QVERIFY(client.makeFolder(docs, QStringLiteral(" new #2 100%")).ok());
    QVERIFY(QFileInfo(onDisk + QStringLiteral(" new #2 100%")).isDir());
    // Making the same folder a second time fails.
    QVERIFY(!client.makeFolder(docs, QStringLiteral(" new #2 100%")).ok());

    // The ';' and "%20" stay literal: the file on disk is named "b ;2 %20.txt", not a decoded
    // form.
    QVERIFY(client.rename(docs, QStringLiteral("a #1 50%.txt"), QStringLiteral("b ;2 %20.txt")).ok());
    QCOMPARE(fileBytes(onDisk + QStringLiteral("b ;2 %20.txt")), QByteArray("data"));
    QVERIFY(!QFile::exists(onDisk + QStringLiteral("a #1 50%.txt")));

    QVERIFY(client.removeFile(docs, QStringLiteral("b ;2 %20.txt")).ok());
    QVERIFY(!QFile::exists(onDisk + QStringLiteral("b ;2 %20.txt")));
    const FtpResult gone = client.removeFile(docs, QStringLiteral("b ;2 %20.txt"));
    QCOMPARE(gone.status, FtpStatus::Failed);  // DELE is a quote command: its 550 is a plain failure
    QCOMPARE(gone.reply, 550);

    // Folders are removed by full path with a trailing slash.
    QVERIFY(client.removeFolder(docs + QStringLiteral(" new #2 100%/")).ok());
    QVERIFY(!QFileInfo::exists(onDisk + QStringLiteral(" new #2 100%")));
}

void tst_FtpClient::renameOntoAnExistingName()
{
    writeFile(home() + QStringLiteral("/one.txt"), "one");
    writeFile(home() + QStringLiteral("/two.txt"), "two");
    TestFtpServer server;
    FtpClient client;
    QVERIFY(connectTo(client, server));
    const FtpResult result = client.rename(client.root(), QStringLiteral("one.txt"), QStringLiteral("two.txt"));
    QCOMPARE(result.status, FtpStatus::NameExists);
    QCOMPARE(fileBytes(home() + QStringLiteral("/one.txt")), QByteArray("one"));
    QCOMPARE(fileBytes(home() + QStringLiteral("/two.txt")), QByteArray("two"));
    // The client refuses before sending RNFR, so neither file is touched.
    QVERIFY(!server.commands().join(QLatin1Char('\n')).contains(QStringLiteral("RNFR")));
}

void tst_FtpClient::hostileNames()
{
    // Names the server's own file system allows but that can't be a path component here.
    writeFile(home() + QStringLiteral("/a\\b"), "x");
    writeFile(home() + QStringLiteral("/car\rriage"), "x");
    writeFile(home() + QStringLiteral("/fine"), "x");
    writeFile(home() + QStringLiteral("/victim"), "keep");
    TestFtpServer real;
    FtpClient client;
    QVERIFY(connectTo(client, real));
    FtpListing listing;
    QVERIFY(client.list(client.root(), &listing).ok());
    // A backslash name goes to the refused list. The name with a carriage return is only required
    // not to appear among the accepted names.
    QVERIFY(listing.refused.contains(QStringLiteral("a\\b")));
    for (const char *expected : {"docs", "fine", "victim"})
        QVERIFY(names(listing).contains(QLatin1String(expected)));
    for (const QString &name : names(listing))
        QVERIFY2(!name.contains(QLatin1Char('\r')) && !name.contains(QLatin1Char('\n')), qPrintable(name));

    // Nothing a name holds may become a second command or leave the folder it names.
    const QString injected = QStringLiteral("x\r\nDELE victim");
    // Each call is refused as a bad name: a line break that would add a command, or a path that
    // climbs out of its folder.
    QCOMPARE(client.makeFolder(client.root(), injected).status, FtpStatus::BadName);
    QCOMPARE(client.removeFile(client.root(), injected).status, FtpStatus::BadName);
    QCOMPARE(client.rename(client.root(), QStringLiteral("fine"), injected).status, FtpStatus::BadName);
    QCOMPARE(client.removeFolder(client.root() + QStringLiteral("../../")).status, FtpStatus::BadName);
    QCOMPARE(client.download(client.root(), QStringLiteral("../victim"), m_local->path()).status,
             FtpStatus::BadName);
    // None of those calls reached the server's file.
    QCOMPARE(fileBytes(home() + QStringLiteral("/victim")), QByteArray("keep"));

    // A server may send any name at all.
    const QString canned = m_local->filePath(QStringLiteral("listing"));
    // MLSD-style lines naming "..", ".", a path that climbs upward, an empty name and one plain
    // "ok".
    writeFile(canned, "type=dir;modify=20200101000000; ..\r\ntype=dir;modify=20200101000000; .\r\n"
                      "type=file;size=1;modify=20200101000000; ../../.bashrc\r\n"
                      "type=file;size=1;modify=20200101000000; \r\n"
                      "type=file;size=1;modify=20200101000000; ok\r\n");
    TestFtpServer scripted;
    QVERIFY(scripted.startScripted({"--listing", canned}));
    FtpClient other;
    QVERIFY(other.connectTo(login(scripted.port())).ok());
    QVERIFY(other.list(QStringLiteral("/"), &listing).ok());
    QCOMPARE(names(listing), QStringList{"ok"});
    // The refused names come back in the order they were listed.
    QCOMPARE(listing.refused, (QStringList{"..", ".", "../../.bashrc", ""}));
}

void tst_FtpClient::byteExactTransfers_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // 300 × 1024 + 7 = 307207 bytes, which leaves a final partial block of 7 bytes.
    QByteArray random(300 * 1024 + 7, Qt::Uninitialized);
    QRandomGenerator generator(17);
    for (char &c : random)
        c = char(generator.bounded(256));
    QTest::newRow("empty") << QByteArray();
    // The explicit length of 13 keeps every byte after the NUL.
    QTest::newRow("line ends and NUL") << QByteArray("a\r\nb\nc\rd\0e\r\n\x1a\xff", 13);
    // 4096 is exactly four blocks of 1024.
    QTest::newRow("exact multiple of 1024") << QByteArray(4096, '\n');
    QTest::newRow("random") << random;
}

void tst_FtpClient::byteExactTransfers()
{
    QFETCH(QByteArray, bytes);
    const QString name = QStringLiteral("a #1 50%.bin");
    writeFile(home() + QLatin1Char('/') + name, bytes);
    // A longer file of the same name is replaced whole, not overwritten in place.
    writeFile(m_local->filePath(name), QByteArray(500 * 1024, 'L'));
    TestFtpServer server;
    FtpClient client;
    QVERIFY(connectTo(client, server));
    QList<qint64> reported;
    FtpResult result = client.download(client.root(), name, m_local->path(),
                                       [&](qint64 done, qint64) { reported << done; });
    QVERIFY2(result.ok(), qPrintable(result.detail));
    QCOMPARE(fileBytes(m_local->filePath(name)), bytes);
    // The folder holds only the downloaded file: no temporary copy is left beside it.
    QCOMPARE(QDir(m_local->path()).entryList(QDir::Files), QStringList{name});
    // The last report of a finished transfer holds every byte, so a window's bars end where the file did.
    QVERIFY(!reported.isEmpty());
    QCOMPARE(reported.last(), bytes.size());

    const QString back = QStringLiteral("back #2.bin");
    // Renamed so the upload writes a new name into docs, not back over the source.
    QVERIFY(QFile::rename(m_local->filePath(name), m_local->filePath(back)));
    reported.clear();
    result = client.upload(m_local->path(), back, client.root() + QStringLiteral("docs/"),
                           [&](qint64 done, qint64) { reported << done; });
    QVERIFY2(result.ok(), qPrintable(result.detail));
    QCOMPARE(fileBytes(home() + QStringLiteral("/docs/") + back), bytes);
    QVERIFY(!reported.isEmpty());
    QCOMPARE(reported.last(), bytes.size());
}

void tst_FtpClient::failedDownloadsLeaveTheLocalFile_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<FtpStatus>("status");
    // A missing file on the real server is Refused. The scripted server's 426 after half the
    // bytes, and its stall, are plain failures.
    QTest::newRow("gone from the server") << "gone" << FtpStatus::Refused;
    QTest::newRow("426 after half the bytes") << "truncate" << FtpStatus::Failed;
    QTest::newRow("server stalls") << "stall" << FtpStatus::Failed;
}

void tst_FtpClient::failedDownloadsLeaveTheLocalFile()
{
    QFETCH(QString, how);
    QFETCH(FtpStatus, status);
    const QString name = QStringLiteral("file.bin");
    writeFile(m_local->filePath(name), "older");
    TestFtpServer server;
    FtpClient client;
    // A stall timeout of 2 keeps the stall row short.
    client.setStallTimeout(2);
    if (how == QLatin1String("gone"))
        QVERIFY(connectTo(client, server));
    else
        QVERIFY(server.startScripted({"--retr", how}) && client.connectTo(login(server.port())).ok());
    // The missing-file row uses the real server's login folder; the scripted rows use "/".
    const FtpResult result = client.download(how == QLatin1String("gone") ? client.root() : QStringLiteral("/"),
                                             name, m_local->path());
    QCOMPARE(result.status, status);
    QVERIFY(!result.detail.isEmpty());
    QCOMPARE(fileBytes(m_local->filePath(name)), QByteArray("older"));
    // Hidden files are counted too: no partial download is left behind.
    QCOMPARE(QDir(m_local->path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
}

void tst_FtpClient::uploadOfAVanishedFile()
{
    TestFtpServer server;
    FtpClient client;
    QVERIFY(connectTo(client, server));
    // never.txt does not exist locally, so the upload fails as a local error and nothing is
    // created on the server.
    const FtpResult result = client.upload(m_local->path(), QStringLiteral("never.txt"), client.root());
    QCOMPARE(result.status, FtpStatus::LocalError);
    QVERIFY(!QFile::exists(home() + QStringLiteral("/never.txt")));
}

void tst_FtpClient::cancelFromAnotherThread()
{
    // 2 MiB at 65536 bytes per second takes about 32 seconds, leaving time to cancel mid-transfer.
    const QByteArray bytes(2 * 1024 * 1024, 'b');
    writeFile(home() + QStringLiteral("/slow.bin"), bytes);
    writeFile(m_local->filePath(QStringLiteral("slow.bin")), "older");
    TestFtpServer server;
    QVERIFY(server.startReal(m_server->path(), {"--login-folder", "/home/ana", "--bytes-per-second", "65536"}));
    FtpWorker worker;
    const FtpLogin where = login(server.port());
    // The login runs on the worker's thread. result() blocks until it finishes.
    QVERIFY(worker.run([where](FtpClient &c) { return c.connectTo(where); }).result().ok());

    QSignalSpy progress(&worker, &FtpWorker::progress);
    const QString local = m_local->path();
    auto reporter = worker.reporter();
    // The test relies on the reporter handed to download leading to the worker's progress signal,
    // which the spy counts.
    QFuture<FtpResult> download = worker.run([local, reporter](FtpClient &c) {
        return c.download(c.root(), QStringLiteral("slow.bin"), local, reporter);
    });
    // Waits for a report with more than zero bytes, so the cancel falls inside the transfer and
    // not before it.
    QTRY_VERIFY(progress.count() > 0 && progress.last().at(0).toLongLong() > 0);
    // Cancel is called from the test thread while the download runs on the worker's thread.
    worker.cancel();
    // result() waits for the job to end with Canceled.
    QCOMPARE(download.result().status, FtpStatus::Canceled);
    QCOMPARE(fileBytes(m_local->filePath(QStringLiteral("slow.bin"))), QByteArray("older"));

    // The session goes on after a cancel.
    FtpListing listing;
    // A new job on the same worker lists successfully, so the session survived the cancel.
    QVERIFY(worker.run([&listing](FtpClient &c) { return c.list(c.root(), &listing); }).result().ok());
    QVERIFY(names(listing).contains(QStringLiteral("slow.bin")));
}

void tst_FtpClient::tlsCertificates_data()
{
    // SHA-256 of the public key of tests/data/ftp/test_server.pem, a self-signed certificate no system trusts
    // ("openssl x509 -pubkey | openssl pkey -pubin -outform der | openssl dgst -sha256").
    const QString fixtureKey = QStringLiteral(
        "D3:B2:B9:35:B5:CA:07:E3:C1:1B:BE:7F:91:C6:AA:1D:6E:BA:B5:8A:5F:E8:E8:A2:B9:D3:4B:06:A0:1C:9A:40");
    QTest::addColumn<QString>("accepted");
    QTest::addColumn<bool>("connects");
    QTest::addColumn<QString>("fingerprint");
    // With nothing accepted the connection is refused as Untrusted and reports the server key's
    // fingerprint. With the fixture key accepted it connects. With a different key accepted it is
    // refused again.
    QTest::newRow("untrusted, not accepted yet") << QString() << false << fixtureKey;
    QTest::newRow("accepted before") << fixtureKey << true << QString();
    QTest::newRow("another key was accepted")
        << QStringLiteral("00:11:22:33:44:55:66:77:88:99:AA:BB:CC:DD:EE:FF:00:11:22:33:44:55:66:77:88:99:AA:BB:CC:DD:EE:FF")
        << false << fixtureKey;
}

void tst_FtpClient::tlsCertificates()
{
    QFETCH(QString, accepted);
    QFETCH(bool, connects);
    QFETCH(QString, fingerprint);
    TestFtpServer server;
    QVERIFY(server.startReal(m_server->path(), {"--login-folder", "/home/ana", "--tls-certificate",
                                                 QStringLiteral(VELORA_TEST_DATA "/ftp/test_server.pem")}));
    FtpLogin where = login(server.port());
    where.tls = true;
    where.acceptedFingerprint = accepted;
    FtpClient client;
    const FtpResult result = client.connectTo(where);
    if (!connects) {
        QCOMPARE(result.status, FtpStatus::Untrusted);
        // The refused result carries the fingerprint of the key the server presented.
        QCOMPARE(result.fingerprint, fingerprint);
        QVERIFY(!client.isConnected());
        // The handshake stopped before the login: the server never saw the user, let alone the password.
        QVERIFY(!server.commands().join(QLatin1Char('\n')).contains(QStringLiteral("USER")));
        return;
    }
    QVERIFY2(result.ok(), qPrintable(result.detail));
    QCOMPARE(client.root(), QStringLiteral("/home/ana/"));
    // Transfers are not tried here: pyftpdlib drops a protected data connection that opens before its
    // transfer command, which is the order curl uses.
    const QStringList commands = server.commands();
    // The recorded commands show the control connection switched to TLS and data protection was
    // requested.
    QVERIFY(commands.contains(QStringLiteral("AUTH TLS")));
    QVERIFY(commands.contains(QStringLiteral("PROT P")));
}

// No GUI is needed, so a GUI-less application object is used.
QTEST_GUILESS_MAIN(tst_FtpClient)
#include "tst_ftpclient.moc"
