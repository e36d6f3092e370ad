/*
 * Tests the single-instance guard at two levels: SingleInstance, which takes a lock file in a
 * folder and, once asked, listens on a local socket, and CUtilFncs, which adds the messages a
 * refused start shows and the hand-over of a command line to the running copy. Each test works in
 * its own QTemporaryDir, so no lock is shared between tests; a first object acquires and a second
 * one in the same folder is turned away. ScriptedDialogs answers every dialog and keeps its text,
 * icon and title for comparison. The last test speaks the socket protocol through a raw client to
 * check framing, replies, permissions and removal of the socket file.
 */
#include "shell/cutilfncs.h"
#include "support/scripteddialogs.h"

#include <QElapsedTimer>
#include <QFile>
#include <cstring>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

class tst_SingleInstance : public QObject {
    Q_OBJECT
private slots:
    void secondStartIsRefused();
    void refusalMessages_data();
    void refusalMessages();
    void handOverReachesTheFirstInstance_data();
    void handOverReachesTheFirstInstance();
    void unansweredHandOverIsReported_data();
    void unansweredHandOverIsReported();
    void lockOfADeadProcessIsTakenOver();
    void unusableFolderRunsUnguarded();
    void releasedLockCanBeTakenAgain();
    void requestsAreWholeLinesOfTheOwnProtocol();
};

namespace {

// A raw local client, as a later start or any other program of the user's would be.
int connectTo(const QString &path)
{
    // Zero-filled so that the copied path stays NUL-terminated; the path has to fit in sun_path
    // for that to hold.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // Gives -1 both when socket() fails and when connect() is refused, closing the descriptor
    // first; on success the caller owns the descriptor and must close it.
    if (fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

// The first object is still in scope while the second acquires, so its lock is still held when the
// second one tries.
void tst_SingleInstance::secondStartIsRefused()
{
    QTemporaryDir dir;
    SingleInstance first(dir.path());
    QCOMPARE(first.acquire(), SingleInstance::Outcome::Owner);
    SingleInstance second(dir.path());
    QCOMPARE(second.acquire(), SingleInstance::Outcome::AlreadyRunning);
}

void tst_SingleInstance::refusalMessages_data()
{
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QStringList>("messages");
    const QStringList refused{"Only one instance the Velora! is valid."};
    QTest::newRow("no path") << QString() << refused;
    QTest::newRow("file handed over quietly") << QStringLiteral("/tmp/x.js") << QStringList();
    QTest::newRow("project handed over quietly") << QStringLiteral("/tmp/x.jsm") << QStringList();
    QTest::newRow("unknown kind refused") << QStringLiteral("/tmp/x.html") << refused;
}

void tst_SingleInstance::refusalMessages()
{
    QFETCH(QString, commandLine);
    QFETCH(QStringList, messages);
    QTemporaryDir dir;
    CUtilFncs first(dir.path());
    QVERIFY(first.CheckAndCreateMutex());
    // Created before the second start so that the dialog shown by its CheckAndCreateMutex is
    // recorded.
    ScriptedDialogs answers;
    CUtilFncs second(dir.path());
    QVERIFY(!second.CheckAndCreateMutex(commandLine));
    QCOMPARE(answers.texts(), messages);
    // Checked only when a message is expected, because asked is empty otherwise and first() needs
    // an element.
    if (!messages.isEmpty())
        QCOMPARE(answers.asked.first().icon, MsgIcon::Critical);
}

void tst_SingleInstance::handOverReachesTheFirstInstance_data()
{
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QString>("received");
    QTest::newRow("path") << QStringLiteral("/home/u/my site/a.js") << QStringLiteral("/home/u/my site/a.js");
    QTest::newRow("non-ascii path") << QStringLiteral("/tmp/año/ü.js") << QStringLiteral("/tmp/año/ü.js");
    QTest::newRow("nothing to open: just come forward") << QString() << QString();
    QTest::newRow("unknown kind: just come forward") << QStringLiteral("/tmp/a.txt") << QString();
}

void tst_SingleInstance::handOverReachesTheFirstInstance()
{
    QFETCH(QString, commandLine);
    QFETCH(QString, received);
    QTemporaryDir dir;
    CUtilFncs first(dir.path());
    QVERIFY(first.CheckAndCreateMutex());
    // The signal carries the path the first instance should open, or an empty string when it
    // should only come forward.
    QSignalSpy spy(&first.instance(), &SingleInstance::activationRequested);

    // The second start blocks on its socket as a separate process would, so it runs on a thread of its own.
    ScriptedDialogs answers;
    CUtilFncs second(dir.path());
    QVERIFY(!second.CheckAndCreateMutex(commandLine));
    // ActivarApp blocks until the first instance answers, and that answer comes from this thread's
    // event loop, which runs only inside spy.wait; on one thread the two would wait for each
    // other. The lambda holds second by reference, so the thread is joined before second goes out
    // of scope.
    std::unique_ptr<QThread> later(QThread::create([&] { second.ActivarApp(commandLine); }));
    later->start();
    QVERIFY(spy.wait(5000));
    // An unknown kind such as /tmp/a.txt arrives as an empty string, the same as no path at all.
    QCOMPARE(spy.first().first().toString(), received);
    QVERIFY(later->wait(5000));
    // An answered hand-over needs no word.
    QCOMPARE(answers.texts(), commandLine.isEmpty() || received.isEmpty()
                                  ? QStringList{"Only one instance the Velora! is valid."}
                                  : QStringList());
}

void tst_SingleInstance::unansweredHandOverIsReported_data()
{
    QTest::addColumn<QString>("commandLine");
    // false means the lock is held but no socket is listening, so the hand-over fails on
    // connecting instead of waiting for a reply.
    QTest::addColumn<bool>("listening");
    QTest::addColumn<QStringList>("reported");
    const QString notOpened = QStringLiteral("Velora! is running but did not answer in time, so this file was not opened:\n\n");
    QTest::newRow("first copy stuck") << QStringLiteral("/home/u/a b.js") << true
                                      << QStringList{notOpened + "/home/u/a b.js"};
    QTest::newRow("first copy's socket gone") << QStringLiteral("/home/u/site.jsm") << false
                                              << QStringList{notOpened + "/home/u/site.jsm"};
    // Without a file the start was already refused in words; nothing was lost.
    QTest::newRow("nothing handed over") << QString() << true << QStringList();
}

void tst_SingleInstance::unansweredHandOverIsReported()
{
    QFETCH(QString, commandLine);
    QFETCH(bool, listening);
    QFETCH(QStringList, reported);
    QTemporaryDir dir;
    // The first copy holds the lock but never runs its event loop while the second start waits: stuck.
    SingleInstance first(dir.path());
    QCOMPARE(first.acquire(), SingleInstance::Outcome::Owner);
    if (listening)
        QVERIFY(first.listen());
    ScriptedDialogs answers;
    CUtilFncs second(dir.path());
    QVERIFY(!second.CheckAndCreateMutex(commandLine));
    // Messages from CheckAndCreateMutex are counted here and cut off below, so only what
    // ActivarApp reports is compared.
    const qsizetype before = answers.asked.size();
    QElapsedTimer clock;
    clock.start();
    // 200 is the time limit given to the hand-over; the first instance never reads its socket
    // here, so the limit has to run out.
    QVERIFY(!second.ActivarApp(commandLine, 200));
    // The bound is far above 200, so only a hand-over that waits well past its own limit fails
    // this check.
    QVERIFY2(clock.elapsed() < 5000, "the hand-over's time limit was not kept");
    QCOMPARE(answers.texts().mid(before), reported);
    for (qsizetype i = before; i < answers.asked.size(); ++i)
        QCOMPARE(answers.asked.at(i).icon, MsgIcon::Critical);
}

void tst_SingleInstance::lockOfADeadProcessIsTakenOver()
{
    QTemporaryDir dir;
    QProcess dead;
    // The process is waited for until it has finished, so the pid written below names a process
    // that has exited.
    dead.start(QStringLiteral("true"));
    QVERIFY(dead.waitForStarted());
    const qint64 pid = dead.processId();
    QVERIFY(dead.waitForFinished());
    // Used only to learn the lock file's path; it never acquires.
    SingleInstance probe(dir.path());
    QFile lock(probe.lockPath());
    QVERIFY(lock.open(QIODevice::WriteOnly));
    // The lock file a crashed owner leaves behind: its pid, program name and host.
    lock.write(QByteArray::number(pid) + "\nvelora\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();

    CUtilFncs next(dir.path());
    ScriptedDialogs answers;
    // The stale lock is taken over without any dialog.
    QVERIFY(next.CheckAndCreateMutex());
    QVERIFY(answers.asked.isEmpty());
}

void tst_SingleInstance::unusableFolderRunsUnguarded()
{
    QTemporaryDir dir;
    // A path under a regular file can never become a folder, so the guard cannot set itself up.
    const QString notAFolder = dir.filePath(QStringLiteral("file"));
    QFile f(notAFolder);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    ScriptedDialogs answers;
    CUtilFncs util(notAFolder + QStringLiteral("/sub"));
    // The start still goes ahead, returning true, and says once that the guard failed.
    QVERIFY(util.CheckAndCreateMutex());
    QCOMPARE(answers.texts(),
             QStringList{"The mechanism to ensure only one instance of this app has failed for unknown reasons."});
    QCOMPARE(answers.asked.first().title, QStringLiteral("Error"));
}

void tst_SingleInstance::releasedLockCanBeTakenAgain()
{
    QTemporaryDir dir;
    CUtilFncs first(dir.path());
    QVERIFY(first.CheckAndCreateMutex());
    // Releasing the lock lets a later start in the same folder become owner with no message.
    first.MutexCleanUp();
    CUtilFncs second(dir.path());
    ScriptedDialogs answers;
    QVERIFY(second.CheckAndCreateMutex());
    QVERIFY(answers.asked.isEmpty());
}

void tst_SingleInstance::requestsAreWholeLinesOfTheOwnProtocol()
{
    QTemporaryDir dir;
    SingleInstance owner(dir.path());
    QCOMPARE(owner.acquire(), SingleInstance::Outcome::Owner);
    QVERIFY(owner.listen());
    struct stat st;
    // The socket file exists once listen() succeeds; 077 selects the group and other permission
    // bits.
    QCOMPARE(::stat(QFile::encodeName(owner.socketPath()).constData(), &st), 0);
    QCOMPARE(st.st_mode & 077, 0u);   // the user's alone
    QSignalSpy spy(&owner, &SingleInstance::activationRequested);

    // A line that arrives in pieces is answered once it is whole.
    const int split = connectTo(owner.socketPath());
    QVERIFY(split >= 0);
    // The first 5 bytes of the request; the 50 ms pause lets the owner read them and show that a
    // partial line triggers nothing.
    QCOMPARE(::send(split, "ACTIV", 5, 0), 5);
    QTest::qWait(50);
    QCOMPARE(spy.count(), 0);
    // 16 bytes: "ATE" (3) + tab (1) + "/tmp/x y.js" (11) + newline (1). The path after the tab
    // keeps its space.
    QCOMPARE(::send(split, "ATE\t/tmp/x y.js\n", 16, 0), 16);
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.first().first().toString(), QStringLiteral("/tmp/x y.js"));
    char reply[4] = {};
    // MSG_WAITALL waits for all 3 reply bytes; reply has 4 bytes, so its last zero ends the string
    // compared.
    QCOMPARE(::recv(split, reply, 3, MSG_WAITALL), 3);
    QCOMPARE(QByteArray(reply), QByteArray("OK\n"));
    ::close(split);

    // A caller that stops writing right after its line is still heard.
    const int brief = connectTo(owner.socketPath());
    QVERIFY(brief >= 0);
    // 10 bytes: "ACTIVATE" (8), tab, newline; the empty path comes out as an empty string in the
    // signal.
    QCOMPARE(::send(brief, "ACTIVATE\t\n", 10, 0), 10);
    ::shutdown(brief, SHUT_WR);
    QTRY_COMPARE(spy.count(), 2);
    QCOMPARE(spy.last().first().toString(), QString());
    ::close(brief);

    // Anything else is hung up on and asks for nothing.
    const int stranger = connectTo(owner.socketPath());
    QVERIFY(stranger >= 0);
    // 17 bytes: "OPEN" (4), space, "/etc/passwd" (11), newline.
    QCOMPARE(::send(stranger, "OPEN /etc/passwd\n", 17, 0), 17);
    // Checked without blocking: the owner answers from this thread's event loop.
    QTRY_COMPARE(::recv(stranger, reply, 3, MSG_DONTWAIT), 0);
    ::close(stranger);
    // The count is still 2: the unknown line emitted nothing.
    QCOMPARE(spy.count(), 2);

    owner.release();
    // Releasing removes the socket file as well as giving up the lock.
    QVERIFY(!QFile::exists(owner.socketPath()));
}

// A core application is enough: only sockets, timers and signals are used here.
QTEST_GUILESS_MAIN(tst_SingleInstance)
#include "tst_singleinstance.moc"
