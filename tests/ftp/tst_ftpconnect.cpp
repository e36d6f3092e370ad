// Connecting from the connection dialog's fields: the refusals, and the log of a connection.
#include "ftp/ftpconnect.h"
#include "ftpservers.h"

#include <QDir>
#include <QTest>

namespace {

// Only the server, user, password, port and anonymous tick vary per row; the site name "Home site"
// and the last field are the same in every form built here.
FtpConnectForm form(const QString &server, const QString &user, const QString &password, const QString &port,
                    bool anonymous = false)
{
    return FtpConnectForm{QStringLiteral("Home site"), server, user, password, port, anonymous, true};
}

// A clock that never moves, so the time stamp on every log line is known and the lines below can
// be compared character for character.
QDateTime fixedClock()
{
    return QDateTime(QDate(2026, 3, 4), QTime(9, 5, 7));
}

} // namespace

class tst_FtpConnect : public QObject {
    Q_OBJECT
private slots:
    void refusals_data();
    void refusals();
    void logOfAConnection_data();
    void logOfAConnection();
};

void tst_FtpConnect::refusals_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("port");
    QTest::addColumn<bool>("anonymous");
    QTest::addColumn<QString>("message");  // "" when every check passes
    // Holds the expected Field as an int, with 0 in rows that pass; it is compared only when a
    // refusal comes back.
    QTest::addColumn<int>("field");
    const int server = int(FtpConnect::Field::Server), user = int(FtpConnect::Field::User),
              password = int(FtpConnect::Field::Password), port = int(FtpConnect::Field::Port);
    // Six characters are refused and seven are accepted, so the server check's length limit falls
    // between these two rows.
    QTest::newRow("server of 6") << "ftp.ab" << "ana" << "pw" << "21" << false << "FTP Address it's not valid" << server;
    QTest::newRow("server of 7") << "ftp.abc" << "ana" << "pw" << "21" << false << "" << 0;
    QTest::newRow("no user") << "ftp.abc" << "" << "pw" << "21" << false << "The username." << user;
    // With the anonymous tick set, an empty user passes. The next row shows that the password is
    // still checked in that case.
    QTest::newRow("anonymous needs no user") << "ftp.abc" << "" << "pw" << "21" << true << "" << 0;
    QTest::newRow("anonymous still needs a password") << "ftp.abc" << "anonimo" << "" << "21" << true
                                                      << "The password." << password;
    QTest::newRow("no port") << "ftp.abc" << "ana" << "pw" << "" << false << "Port to connect." << port;
    // The port is refused when it is empty, 0, above 65535, longer than five characters (as
    // "000021" is, although it reads as 21) or not all digits.
    QTest::newRow("port 0") << "ftp.abc" << "ana" << "pw" << "0" << false << "Port to connect." << port;
    QTest::newRow("port 65536") << "ftp.abc" << "ana" << "pw" << "65536" << false << "Port to connect." << port;
    QTest::newRow("six digits") << "ftp.abc" << "ana" << "pw" << "000021" << false << "Port to connect." << port;
    QTest::newRow("not digits") << "ftp.abc" << "ana" << "pw" << "2a" << false << "Port to connect." << port;
    QTest::newRow("five-digit port") << "ftp.abc" << "ana" << "pw" << "65535" << false << "" << 0;
    // Every field is wrong in this row, yet only the server refusal comes back, so the checks stop
    // at the first failure and the server is checked first.
    QTest::newRow("first failing check wins") << "short" << "" << "" << "" << false << "FTP Address it's not valid"
                                              << server;
}

void tst_FtpConnect::refusals()
{
    QFETCH(QString, server);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, port);
    QFETCH(bool, anonymous);
    QFETCH(QString, message);
    QFETCH(int, field);
    const std::optional<FtpConnect::Refusal> refusal = FtpConnect::check(form(server, user, password, port, anonymous));
    // A refusal comes back exactly when the row expects a message; its text and field are compared
    // only then.
    QCOMPARE(refusal.has_value(), !message.isEmpty());
    if (refusal) {
        QCOMPARE(refusal->message, message);
        QCOMPARE(int(refusal->field), field);
    }
}

void tst_FtpConnect::logOfAConnection_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QStringList>("tail");  // the lines after the two that open every attempt
    QTest::newRow("logged in") << "secret"
                               << QStringList{"09:05:07 > Service connected. Looking for host ...\r\n",
                                              "09:05:07 > Connected to server.\r\n"};
    QTest::newRow("login refused") << "wrong"
                                   << QStringList{"09:05:07 > An error at try to connect the server.\r\n"};
}

void tst_FtpConnect::logOfAConnection()
{
    QFETCH(QString, password);
    QFETCH(QStringList, tail);
    // The temporary root holds home/ana so the real server has a login folder to start in.
    QTemporaryDir root;
    QDir(root.path()).mkpath(QStringLiteral("home/ana"));
    TestFtpServer server;
    QVERIFY(server.startReal(root.path(), {"--login-folder", "/home/ana"}));
    const QString address = QStringLiteral("127.0.0.1");
    QStringList log;
    FtpClient client;
    // Each line the connection logs is appended to the list in order; fixedClock supplies the
    // stamps.
    const FtpResult result = FtpConnect::connect(
        client, form(address, "ana", password, QString::number(server.port())),
        [&](const QString &text) { log << text; }, fixedClock);
    // Only the password "secret" logs in; "wrong" is refused by the server.
    QCOMPARE(result.ok(), password == QLatin1String("secret"));
    // Both rows open with the same two lines: a banner with the date, time and site name in
    // capitals, then the address being dialled.
    QCOMPARE(log.mid(0, 2), (QStringList{"04/03/2026, 09:05:07 *** HOME SITE ***\r\n",
                                         "09:05:07 > Conectando a: 127.0.0.1...\r\n"}));
    // Only as many lines as the row lists are compared after the opening two, so any lines that
    // follow are not checked.
    QCOMPARE(log.mid(2, tail.size()), tail);
    // The password must not appear in any log line, whether the login succeeds or fails.
    QVERIFY(!log.join(QString()).contains(password));
    // A successful login sets the root to the login folder with a trailing slash; a failed one
    // leaves it empty.
    QCOMPARE(client.root(), result.ok() ? QStringLiteral("/home/ana/") : QString());
}

QTEST_GUILESS_MAIN(tst_FtpConnect)
#include "tst_ftpconnect.moc"
