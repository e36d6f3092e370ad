// Saved FTP passwords through the desktop's secret service: a real gnome-keyring-daemon on a private
// session bus that the test starts, and no service at all.
#include "ftp/passwordstore.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The slots run in the order declared, so the test without a bus runs before any bus is started;
// cleanupTestCase stops the bus and keyring the second test starts.
class tst_PasswordStore : public QObject {
    Q_OBJECT
private slots:
    void withoutASecretServiceNothingIsKept();
    void roundTripThroughTheKeyring();
    void cleanupTestCase();

private:
    bool startKeyring();
    QProcess m_bus;
    QProcess m_keyring;
};

// Starts a session bus that prints its address on standard output and exports that address so
// later D-Bus clients use it. It then starts the keyring and polls until the secrets name has an
// owner, 100 tries 100 ms apart, before giving up.
bool tst_PasswordStore::startKeyring()
{
    m_bus.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--print-address=1"});
    if (!m_bus.waitForStarted() || !m_bus.waitForReadyRead(10000))
        return false;
    const QByteArray address = m_bus.readLine().trimmed();
    // Set before the keyring starts, so the daemon inherits it and registers on this bus.
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    // The keyring lives under the test's own XDG_DATA_HOME; the password on stdin creates and unlocks it,
    // so that nothing asks for one on a screen.
    m_keyring.start(QStringLiteral("gnome-keyring-daemon"), {"--foreground", "--components=secrets", "--unlock"});
    if (!m_keyring.waitForStarted())
        return false;
    m_keyring.write("unlock");
    // Closing standard input marks the end of the password.
    m_keyring.closeWriteChannel();
    for (int tries = 0; tries < 100; ++tries) {
        QProcess ask;
        ask.start(QStringLiteral("dbus-send"), {"--session", "--print-reply", "--dest=org.freedesktop.DBus", "/",
                                                "org.freedesktop.DBus.NameHasOwner", "string:org.freedesktop.secrets"});
        ask.waitForFinished();
        if (ask.readAllStandardOutput().contains("boolean true"))
            return true;
        QTest::qWait(100);
    }
    return false;
}

void tst_PasswordStore::withoutASecretServiceNothingIsKept()
{
    QTemporaryDir nowhere;
    // A socket path inside an empty temporary folder, so no bus answers: save must fail with a
    // reason and load must find nothing.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + nowhere.filePath(QStringLiteral("no-bus")).toUtf8());
    KeychainPasswordStore store;
    QString why;
    QVERIFY(!store.save(QStringLiteral("site"), QStringLiteral("pw"), &why));
    QVERIFY(!why.isEmpty());
    QCOMPARE(store.load(QStringLiteral("site")), std::nullopt);
}

void tst_PasswordStore::roundTripThroughTheKeyring()
{
    QVERIFY(startKeyring());
    KeychainPasswordStore store;
    QString why;
    // The password mixes a non-ASCII letter, a space, ';' and '=' to show it comes back unchanged.
    QVERIFY2(store.save(QStringLiteral("my site"), QStringLiteral("p\u00e4ss word;="), &why), qPrintable(why));
    QCOMPARE(store.load(QStringLiteral("my site")), std::optional<QString>(QStringLiteral("p\u00e4ss word;=")));
    QCOMPARE(store.load(QStringLiteral("other site")), std::nullopt);
    // Saving under a name already in use replaces its password.
    QVERIFY(store.save(QStringLiteral("my site"), QStringLiteral("second"), &why));
    QCOMPARE(store.load(QStringLiteral("my site")), std::optional<QString>(QStringLiteral("second")));
    store.remove(QStringLiteral("my site"));
    QCOMPARE(store.load(QStringLiteral("my site")), std::nullopt);
}

void tst_PasswordStore::cleanupTestCase()
{
    for (QProcess *p : {&m_keyring, &m_bus}) {
        if (p->state() != QProcess::NotRunning) {
            p->terminate();
            if (!p->waitForFinished(3000))
                p->kill();
        }
    }
}

QTEST_GUILESS_MAIN(tst_PasswordStore)
#include "tst_passwordstore.moc"
