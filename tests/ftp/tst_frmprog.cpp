// Downloads and uploads through the transfer window, against a real server on 127.0.0.1: the checks before
// the window, the log, the window's labels and bars, cancelling, and a run the server stops.
#include "ftp/frmprog.h"
#include "ftp/ftpworker.h"
#include "ftp/transferencias.h"
#include "ftpservers.h"
#include "support/scripteddialogs.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

using Direction = FtpTransferRun::Direction;
using File = FtpTransferRun::File;

// Log lines with their time replaced by "T", so that they can be compared whole.
QStringList untimed(const QStringList &lines)
{
    // Only a leading HH:MM:SS is replaced. For example, "12:34:56 > OK\r\n" becomes "T > OK\r\n",
    // while a line that starts with a space is left as it is.
    static const QRegularExpression time(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d"));
    QStringList out;
    // The loop variable is a copy, so replace changes only the output and not the caller's list.
    for (QString line : lines)
        out << line.replace(time, QStringLiteral("T"));
    return out;
}

// Returns the first visible frmProg among the top-level widgets, or null. After a run, a null
// result shows the window has closed.
frmProg *shownWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *prog = qobject_cast<frmProg *>(w); prog && prog->isVisible())
            return prog;
    }
    return nullptr;
}

// Runs what the test does with the transfer window once it shows, from inside its modal loop. A failed step
// closes the window so that the test does not wait on it.
void whenShown(std::function<void(frmProg *)> steps)
{
    // A zero-time single shot runs on the next event-loop pass, which here is inside the modal
    // loop that Descargar or Subir enters.
    QTimer::singleShot(0, [steps] {
        // If the window never shows, QTRY_VERIFY fails and returns from the lambda before the
        // steps run.
        QTRY_VERIFY(shownWindow());
        frmProg *window = shownWindow();
        steps(window);
        // Ending the dialog lets the blocked Descargar or Subir call return, so a failed check
        // cannot hang the test.
        if (QTest::currentTestFailed() && window->isVisible())
            window->done(QDialog::Rejected);
    });
}

QByteArray awkwardBytes(int size, quint32 seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // A fixed seed gives the same bytes on every run, so a failure can be repeated.
    QRandomGenerator generator(seed);
    for (char &c : bytes)
        c = char(generator.bounded(256));
    // The first five bytes are overwritten with line-end and NUL bytes. The explicit length keeps
    // the embedded NUL, so any line-end conversion or truncation at a NUL would change the file.
    return bytes.replace(0, 5, QByteArray("\r\n\0\n\r", 5));
}

// What the window showed when it told the user how the run ended.
struct AtTheEnd {
    QString caption, button, bytesCaption, label1, label2, count, total, moved;
    int bar1Max = -1, bar1 = -1, bar2Max = -1, bar2 = -1;
    bool visible = false;
};

} // namespace

class tst_FrmProg : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void refusedBeforeTheWindow_data();
    void refusedBeforeTheWindow();
    void everyFileArrivesByteExact_data();
    void everyFileArrivesByteExact();
    void sizesBeyond32Bits();
    void cancelWhileRunning_data();
    void cancelWhileRunning();
    void aFileTheServerWontTakeStopsTheRun_data();
    void aFileTheServerWontTakeStopsTheRun();

private:
    // Starts the shared server on m_serverRoot and logs in on the worker's thread. result() blocks
    // until the login finishes. Returns false if the server fails to start or the login fails.
    bool connectServer(const QStringList &options = {})
    {
        if (!m_server.startReal(m_serverRoot->path(), options))
            return false;
        const FtpLogin login{"127.0.0.1", "ana", "secret", m_server.port(), true};
        return m_worker->run([login](FtpClient &client) { return client.connectTo(login); }).result().ok();
    }
    // Builds a transfer request whose log and status callbacks append to m_log and m_estado, with
    // m_manager as the window's parent.
    PedidoTransferencia pedido(const QList<File> &seleccion, const QString &remote = QStringLiteral("/"))
    {
        PedidoTransferencia p;
        p.worker = m_worker.get();
        p.conectado = true;
        p.carpetaRemota = remote;
        // The trailing slash is part of the local folder, so the expected log lines can simply
        // append the file name.
        p.carpetaLocal = m_local->path() + QLatin1Char('/');
        p.seleccion = seleccion;
        p.log = [this](const QString &text) { m_log << text; };
        p.estado = [this](const QString &text) { m_estado << text; };
        p.ventana = &m_manager;
        return p;
    }
    // Records the window as it stands when the dialog with this text is asked.
    void recordAt(const QString &text)
    {
        // Runs for every dialog asked. A snapshot is taken only for the matching text and only
        // while a transfer window is found.
        m_dialogs->whileAsking = [this, text](const ScriptedDialogs::Asked &asked) {
            frmProg *w = shownWindow();
            if (asked.text != text || !w)
                return;
            // Positional initialisation: the values must follow AtTheEnd's field order, which is
            // eight strings, then the four bar values, then visibility.
            m_end = AtTheEnd{w->windowTitle(),     w->Command3->text(), w->lbBytes->text(), w->Label1->text(),
                             w->Label2->text(),    w->lbCount->text(),  w->lbCelkem->text(), w->lbFar->text(),
                             w->ProgressBar1->maximum(), w->ProgressBar1->value(), w->ProgressBar2->maximum(),
                             w->ProgressBar2->value(), w->isVisible()};
        };
    }

    std::unique_ptr<QTemporaryDir> m_serverRoot;
    std::unique_ptr<QTemporaryDir> m_local;
    std::unique_ptr<FtpWorker> m_worker;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    TestFtpServer m_server;
    QWidget m_manager;
    QStringList m_log;
    QStringList m_estado;
    AtTheEnd m_end;
};

void tst_FrmProg::init()
{
    // m_server is one member shared by every test, so a server left running by the previous test
    // is stopped before the new folders exist.
    m_server.stop();
    m_serverRoot = std::make_unique<QTemporaryDir>();
    m_local = std::make_unique<QTemporaryDir>();
    m_worker = std::make_unique<FtpWorker>();
    m_dialogs = std::make_unique<ScriptedDialogs>();
    m_log.clear();
    m_estado.clear();
    m_end = {};
}

void tst_FrmProg::cleanup()
{
    // The temporary folders stay until the next init replaces them.
    m_dialogs.reset();
    m_worker.reset();
}

void tst_FrmProg::refusedBeforeTheWindow_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QString>("message");
    QTest::addColumn<MsgIcon>("icon");
    QTest::newRow("download, not connected") << int(Direction::Download) << false << "No connected to server"
                                             << MsgIcon::Information;
    QTest::newRow("upload, not connected") << int(Direction::Upload) << false << "No conected to any server."
                                           << MsgIcon::Information;
    QTest::newRow("download, nothing selected") << int(Direction::Download) << true << "Must select a file"
                                                << MsgIcon::Critical;
    QTest::newRow("upload, nothing selected") << int(Direction::Upload) << true << "You must select to file."
                                              << MsgIcon::Critical;
}

void tst_FrmProg::refusedBeforeTheWindow()
{
    QFETCH(int, direction);
    QFETCH(bool, connected);
    QFETCH(QString, message);
    QFETCH(MsgIcon, icon);
    // When connected, an empty selection leaves only the selection check to refuse. When not
    // connected, a one-file selection leaves only the connection check.
    PedidoTransferencia p = pedido(connected ? QList<File>{} : QList<File>{{"a.txt", 1}});
    p.conectado = connected;
    // Descargar and Subir return whether the transfer window was shown.
    const bool shown = Direction(direction) == Direction::Download ? Descargar(p) : Subir(p);
    QVERIFY(!shown);
    QCOMPARE(m_dialogs->texts(), QStringList{message});
    QCOMPARE(m_dialogs->asked.first().icon, icon);
    // A refusal before the window writes nothing to the log.
    QCOMPARE(m_log, QStringList{});
}

void tst_FrmProg::everyFileArrivesByteExact_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("bytesCaption");
    QTest::addColumn<QString>("label2");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("bar1Max");  // the last file has 1024 bytes; the batch 3000 + 0 + 1024
    QTest::addColumn<int>("bar2Max");
    QTest::newRow("download") << int(Direction::Download) << " > Getting info from files :" << "Download"
                              << "Bytes received:" << "File:             /3" << "Transfering info..., please wait."
                              << 1049 << 4121;
    QTest::newRow("upload") << int(Direction::Upload) << " > Getting information from files:" << "Upload"
                            << "Bytes send:" << "Sending:       /3" << "Uploading selected files..., please wait."
                            << 1024 << 4024;
}

void tst_FrmProg::everyFileArrivesByteExact()
{
    QFETCH(int, direction);
    QFETCH(QString, header);
    const bool download = Direction(direction) == Direction::Download;
    // Covers a name with a space, '#' and '%', an empty file, and a file of exactly 1024 bytes.
    const QList<std::pair<QString, QByteArray>> files{
        {"a #1 50%.bin", awkwardBytes(3000, 5)}, {"empty.txt", {}}, {"k.bin", awkwardBytes(1024, 7)}};
    QDir(m_serverRoot->path()).mkdir(QStringLiteral("up"));
    // The source and destination folders swap with the direction. The server side is always "up",
    // which the client sees as "/up/".
    const QString from = download ? m_serverRoot->filePath(QStringLiteral("up")) : m_local->path();
    const QString to = download ? m_local->path() : m_serverRoot->filePath(QStringLiteral("up"));
    QList<File> selection;
    for (const auto &[name, bytes] : files) {
        writeFile(from + QLatin1Char('/') + name, bytes);
        selection.append({name, bytes.size()});
    }
    // Longer files of the same names are replaced whole.
    writeFile(to + QStringLiteral("/k.bin"), QByteArray(5000, 'L'));
    writeFile(to + QStringLiteral("/empty.txt"), "not empty");
    QVERIFY(connectServer());
    recordAt(QStringLiteral("All Ok."));

    // Set inside the shown-window steps and checked after the run, once the modal call has
    // returned.
    bool startDisabledWhileRunning = false;
    whenShown([&](frmProg *w) {
        QCOMPARE(w->parentWidget(), &m_manager);
        QVERIFY(w->isModal());
        // Before Start, the exit button is disabled and the remaining-time label is hidden.
        QVERIFY(!w->Command1->isEnabled());
        QVERIFY(w->lbLeft->isHidden());
        // The total is 3000 + 0 + 1024 = 4024.
        QCOMPARE(w->lbCelkem->text(), QStringLiteral("4024"));
        QCOMPARE(w->List1->count(), 3);
        QCOMPARE(w->List2->item(0)->text(), QStringLiteral("3000"));
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        // Read straight after the click, so the Start button, exit button and label must change
        // during the click's own handling.
        startDisabledWhileRunning = !w->Command3->isEnabled() && w->Command1->isEnabled() && !w->lbLeft->isHidden();
    });
    const QString remote = QStringLiteral("/up/");
    QVERIFY(download ? Descargar(pedido(selection, remote)) : Subir(pedido(selection, remote)));
    QVERIFY(startDisabledWhileRunning);
    // After "All Ok." the window has closed by itself.
    QVERIFY(!shownWindow());

    for (const auto &[name, bytes] : files)
        QCOMPARE(fileBytes(to + QLatin1Char('/') + name), bytes);
    // Hidden files are counted too: the folder holds only the three transferred files and nothing
    // temporary is left.
    QCOMPARE(QDir(to).entryList(QDir::Files | QDir::Hidden).size(), files.size());

    QCOMPARE(m_dialogs->texts(), QStringList{"All Ok."});
    QCOMPARE(m_dialogs->asked.first().icon, MsgIcon::Information);
    const QString local = m_local->path() + QLatin1Char('/');
    // The header and each "Begining transfer" and "OK" line start with a time, now "T". The
    // numbered list and each from/to line carry no time. Only downloads prefix the list entries
    // with the remote folder.
    QStringList expected{"T" + header + "\r\n"};
    for (int i = 0; i < files.size(); ++i)
        expected << QString::number(i + 1) + ".) " + (download ? remote : QString()) + files.at(i).first + "\r\n";
    for (const auto &[name, bytes] : files) {
        expected << "T > Begining transfer ...\r\n"
                 << (download ? " > Downloading from : " + remote + name + ", to: " + local + name
                              : " > Uploading from : " + local + name + ", to: " + remote + name)
                        + "\r\n"
                 << "T > OK\r\n";
    }
    QCOMPARE(untimed(m_log), expected);
    QFETCH(QString, status);
    // One status message per file gives three identical entries.
    QCOMPARE(m_estado, QStringList(3, status));

    QVERIFY(m_end.visible);
    QCOMPARE(m_end.caption, QStringLiteral("Transfering "));
    QTEST(m_end.button, "button");
    QTEST(m_end.bytesCaption, "bytesCaption");
    QTEST(m_end.label2, "label2");
    QCOMPARE(m_end.count, QStringLiteral("3"));
    QCOMPARE(m_end.label1, (download ? QStringLiteral("Downloading file: ") : QStringLiteral("Uploading file: "))
                               + QStringLiteral("k.bin / 1024 bytes."));
    QCOMPARE(m_end.total, QStringLiteral(" 4 024. Kb"));
    // 4024 / 1024 = 3.9297, shown as 3.93.
    QCOMPARE(m_end.moved, QStringLiteral("  3.93 Kb"));
    QTEST(m_end.bar1Max, "bar1Max");
    QTEST(m_end.bar2Max, "bar2Max");
    // At the end, bar 1 stands at the last file's 1024 bytes and bar 2 at the whole 4024.
    QCOMPARE(m_end.bar1, 1024);
    QCOMPARE(m_end.bar2, 4024);
}

void tst_FrmProg::sizesBeyond32Bits()
{
    // The bars count in int: a listed size of 3 GiB must still give them a range that fills from 0.
    writeFile(m_serverRoot->filePath(QStringLiteral("huge.bin")), "0123456789");
    QVERIFY(connectServer());
    recordAt(QStringLiteral("All Ok."));
    whenShown([](frmProg *w) { QTest::mouseClick(w->Command3, Qt::LeftButton); });
    // 3 << 30 = 3221225472, which is above the int maximum of 2147483647. The real file has only
    // ten bytes, so only the listed size drives the labels and bars.
    const qint64 listed = qint64(3) << 30;
    QVERIFY(Descargar(pedido({{"huge.bin", listed}})));
    QCOMPARE(fileBytes(m_local->filePath(QStringLiteral("huge.bin"))), QByteArray("0123456789"));
    QCOMPARE(m_end.total, QStringLiteral("3221 225 472. Kb"));
    QCOMPARE(m_end.label1, QStringLiteral("Downloading file: huge.bin / 3221225472 bytes."));
    // Only a large positive maximum is required here, not an exact value.
    QVERIFY(m_end.bar1Max > 1000000000);
    QVERIFY(m_end.bar2Max > 1000000000);
}

void tst_FrmProg::cancelWhileRunning_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("exit button") << "exit";
    QTest::newRow("close box") << "close";
    QTest::newRow("escape") << "escape";
}

void tst_FrmProg::cancelWhileRunning()
{
    QFETCH(QString, how);
    // 2 MiB at 65536 bytes per second takes about 32 seconds, so the cancel lands mid-transfer.
    writeFile(m_serverRoot->filePath(QStringLiteral("big.bin")), QByteArray(2 * 1024 * 1024, 'b'));
    // The older local copy must survive the cancel unchanged.
    writeFile(m_local->filePath(QStringLiteral("big.bin")), "older");
    QVERIFY(connectServer({"--bytes-per-second", "65536"}));
    QString movedWhileRunning;
    whenShown([&](frmProg *w) {
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        // The window goes on handling events while the worker waits on the slow server.
        QTRY_VERIFY(w->ProgressBar1->value() > 0);
        movedWhileRunning = w->lbFar->text();
        // The placeholder ". Kbps" is rejected; the label must hold a real speed.
        QTRY_VERIFY(w->lbSpeed->text().endsWith(QLatin1String(" Kbps")) && w->lbSpeed->text() != ". Kbps");
        QVERIFY(w->lbTime->text().endsWith(QLatin1String(" s")));
        QVERIFY(w->lbTimeLeft->text().endsWith(QLatin1String(" s")));
        QVERIFY(w->enMarcha());
        QTest::mouseClick(w->Command3, Qt::LeftButton);  // a second Start does nothing
        // The three rows cancel through the exit button, the close box and Escape.
        if (how == QLatin1String("exit"))
            QTest::mouseClick(w->Command1, Qt::LeftButton);
        else if (how == QLatin1String("close"))
            w->close();
        else
            QTest::keyClick(w, Qt::Key_Escape);
    });
    QVERIFY(Descargar(pedido({{"big.bin", 2 * 1024 * 1024}})));
    QVERIFY(!movedWhileRunning.isEmpty());
    QCOMPARE(m_dialogs->texts(), QStringList{"Action canceled by user."});
    QCOMPARE(m_dialogs->asked.first().icon, MsgIcon::Information);
    QCOMPARE(fileBytes(m_local->filePath(QStringLiteral("big.bin"))), QByteArray("older"));
    // No partial or hidden file is left beside the untouched local copy.
    QCOMPARE(QDir(m_local->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"big.bin"});
    // Exactly one transfer began and none reached "OK".
    QCOMPARE(m_log.filter(QStringLiteral("Begining transfer")).size(), 1);
    QVERIFY(!m_log.join(QString()).contains(QStringLiteral(" > OK")));
    // The session is still usable after the cancel.
    QVERIFY(m_worker->run([](FtpClient &client) { return client.isConnected(); }).result());
}

void tst_FrmProg::aFileTheServerWontTakeStopsTheRun_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("remote");
    QTest::addColumn<QString>("message");
    QTest::newRow("download of a file gone from the server")
        << int(Direction::Download) << "/" << "Error at try to open file on path!";
    QTest::newRow("upload into a folder gone from the server")
        << int(Direction::Upload) << "/gone/" << "I can't create file on server";
}

void tst_FrmProg::aFileTheServerWontTakeStopsTheRun()
{
    QFETCH(int, direction);
    QFETCH(QString, remote);
    QFETCH(QString, message);
    const bool download = Direction(direction) == Direction::Download;
    writeFile(m_serverRoot->filePath(QStringLiteral("there.txt")), "there");
    writeFile(m_local->filePath(QStringLiteral("gone.txt")), "gone");
    // there.txt differs on each side, so a transfer of it would show in either file.
    writeFile(m_local->filePath(QStringLiteral("there.txt")), "local");
    QVERIFY(connectServer());
    recordAt(message);
    bool openAfterwards = false;
    whenShown([&](frmProg *w) {
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        // Waits inside the modal loop until the error dialog has been asked.
        QTRY_COMPARE(m_dialogs->texts(), QStringList{message});
        // Gives the window a short pass of its event loop after the error before its state is
        // read.
        QTest::qWait(50);
        // After a failed file the window stays open with both buttons enabled. Command1 then
        // closes it so the call can return.
        openAfterwards = w->isVisible() && w->Command1->isEnabled() && w->Command3->isEnabled();
        QTest::mouseClick(w->Command1, Qt::LeftButton);
    });
    QVERIFY(download ? Descargar(pedido({{"gone.txt", 4}, {"there.txt", 5}}, remote))
                     : Subir(pedido({{"gone.txt", 4}, {"there.txt", 5}}, remote)));
    QVERIFY(m_end.visible);
    QVERIFY(openAfterwards);
    QCOMPARE(m_dialogs->asked.first().icon, MsgIcon::Exclamation);
    QCOMPARE(m_log.filter(QStringLiteral("Begining transfer")).size(), 1);
    // The upload's last log line adds a "!" after the message; the download's does not.
    QVERIFY(m_log.last().endsWith(QLatin1String(" > ") + message + (download ? "\r\n" : "!\r\n")));
    // The second file was never tried.
    QCOMPARE(fileBytes(m_local->filePath(QStringLiteral("there.txt"))), QByteArray("local"));
    QCOMPARE(fileBytes(m_serverRoot->filePath(QStringLiteral("there.txt"))), QByteArray("there"));
}

QTEST_MAIN(tst_FrmProg)
#include "tst_frmprog.moc"
