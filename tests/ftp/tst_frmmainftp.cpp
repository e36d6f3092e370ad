// The FTP manager against a real server on 127.0.0.1: its menus and tool bar, listing the login folder,
// the server and local commands, the log and the connection's life.
#include "ftp/frmconnect.h"
#include "ftp/frmmainftp.h"
#include "ftp/frmprog.h"
#include "ftp/ftpworker.h"
#include "ftp/gestorftp.h"
#include "ftp/passwordstore.h"
#include "ftpservers.h"
#include "support/arbolcarpetas.h"
#include "support/cmenus.h"
#include "support/programfolder.h"
#include "support/scripteddialogs.h"
#include "support/shellopen.h"
#include "support/testsupport.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

namespace {

// A password store that keeps nothing: save fails and load finds nothing. connectTo always types
// the password, so none is ever needed.
class NoStore : public PasswordStore {
public:
    bool save(const QString &, const QString &, QString *) override { return false; }
    std::optional<QString> load(const QString &) override { return std::nullopt; }
    void remove(const QString &) override {}
};

// Column text of each top-level row in the view's current order. Column 3 is hidden and holds the
// raw byte count (see windowAtOpen).
QStringList texts(QTreeWidget *view, int column = 0)
{
    QStringList all;
    for (int i = 0; i < view->topLevelItemCount(); ++i)
        all << view->topLevelItem(i)->text(column);
    return all;
}

// The names a list shows, whatever order the server or the file system gave them in.
QStringList names(QTreeWidget *view)
{
    QStringList all = texts(view);
    // Case-insensitive, so "a #1 50%.txt" still sorts before "big.bin".
    all.sort(Qt::CaseInsensitive);
    return all;
}

// File names only, with folders left out, sorted by name ignoring case; "Notes 2.txt" therefore
// sorts between "corvet.ini" and "other.txt".
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
}

// A direct child with that exact text; null if node is null or no child matches.
QTreeWidgetItem *child(QTreeWidgetItem *node, const QString &text)
{
    for (int i = 0; node && i < node->childCount(); ++i)
        if (node->child(i)->text(0) == text)
            return node->child(i);
    return nullptr;
}

// Searches top-level rows only, without MatchRecursive, and returns the first exact match or null.
QTreeWidgetItem *row(QTreeWidget *view, const QString &name)
{
    const QList<QTreeWidgetItem *> found = view->findItems(name, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

// The texts of a tree node's children, with their keys: "docs=/home/ana/docs/".
QStringList childNodes(QTreeWidgetItem *node)
{
    QStringList all;
    for (int i = 0; node && i < node->childCount(); ++i)
        all << node->child(i)->text(0) + QLatin1Char('=') + node->child(i)->data(0, Qt::UserRole).toString();
    // Nodes come in the server's listing order.
    all.sort();
    return all;
}

// The first visible frmProg among top-level widgets; null when none is shown.
frmProg *shownTransferWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *prog = qobject_cast<frmProg *>(w); prog && prog->isVisible())
            return prog;
    }
    return nullptr;
}

// Presses Start in the transfer window once it shows, from inside its modal loop; a window that never
// finishes is closed so the test does not wait on it.
void startWhenShown()
{
    // A zero-delay timer fires from inside the modal loop that command() enters, because command()
    // does not return until the transfer window closes.
    QTimer::singleShot(0, [] {
        // On failure QTRY_VERIFY returns from this lambda only; the test is marked failed, and the
        // rescue below does not run.
        QTRY_VERIFY(shownTransferWindow());
        frmProg *window = shownTransferWindow();
        QTest::mouseClick(window->Command3, Qt::LeftButton);
        // Waits up to 20 seconds for the window to close, and stops early once the test has
        // already failed.
        QTRY_VERIFY_WITH_TIMEOUT(!window->isVisible() || QTest::currentTestFailed(), 20000);
        // Rejecting ends the window's modal loop, so command() returns and the test can report.
        if (window->isVisible())
            window->done(QDialog::Rejected);
    });
}

// Log lines with their time replaced by "T".
QStringList untimed(const QString &text)
{
    // Static, so it is compiled once. It replaces a leading hh:mm:ss with "T", turning "12:00:01 >
    // OK" into "T > OK"; lines with no time, such as " > Downloading from : ...", stay as they
    // are.
    static const QRegularExpression time(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d"));
    QStringList out;
    // SkipEmptyParts drops the empty piece after the log's final newline.
    for (QString line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        out << line.replace(time, QStringLiteral("T"));
    return out;
}

// Creates or truncates path and writes bytes; QVERIFY returns early when the file cannot be
// opened.
void touch(const QString &path, const QByteArray &bytes = "x")
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

// Runs the FTP manager window against real and scripted servers on 127.0.0.1. ScriptedDialogs
// answers and records every message box, and a temporary program folder stands in for the local
// side.
class tst_FrmMainFtp : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void windowAtOpen();
    void menuItems_data();
    void menuItems();
    void notConnected_data();
    void notConnected();
    void nothingSelected_data();
    void nothingSelected();
    void transferThroughTheWindow_data();
    void transferThroughTheWindow();
    void listsTheLoginFolder();
    void hostileServerNames_data();
    void hostileServerNames();
    void selectingFoldersNeverDuplicatesNodes();
    void serverFilter();
    void serverFolders();
    void deleteServerFiles();
    void renameServerFile_data();
    void renameServerFile();
    void localRename_data();
    void localRename();
    void localFolders();
    void localFilterAndSelection();
    void transferModeMarks();
    void columnClicksAndRightButton();
    void saveLog_data();
    void saveLog();
    void sessionLife();

private:
    void connectTo(TestFtpServer &server);
    // Looks up the menu item's number by key and clicks it through cMenus.
    void click(const char *key) { m_w->menus().Click(m_w->menus().numero(QLatin1String(key))); }
    // A tool bar key ("DownLoad") or a menu key ("mnuServidorBajar").
    void command(const QString &key)
    {
        // A key that names a tool bar action triggers it; any other key is taken as a menu key.
        if (QAction *button = m_w->boton(key))
            button->trigger();
        else
            click(qPrintable(key));
    }
    void renameTo(QTreeWidget *view, const QString &from, const QString &to);
    QString log() const { return m_w->txtInfo->toPlainText(); }
    // A path inside ana's login folder in the server's file system. With no name it is the folder
    // itself, ending in "/", ready to prefix names.
    QString home(const QString &name = QString()) const
    {
        return m_serverRoot.path() + QStringLiteral("/home/ana/") + name;
    }

    std::unique_ptr<ProgramFolderFixture> m_folder;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<frmMainFtp> m_w;
    NoStore m_store;
    // Shared by every test function; init wipes it and builds the same tree again each time.
    QTemporaryDir m_serverRoot;
};

// The program folder gets corvet.ini ("[paths]\r\n", 9 bytes) and notes.txt (5 bytes). The server
// tree gets home/ana/docs/img, outside.txt above the login folder, "a #1 50%.txt" holding "hello",
// and docs/inside.txt. The window is built last, so its local list shows both files.
void tst_FrmMainFtp::init()
{
    m_folder = std::make_unique<ProgramFolderFixture>(false);
    ProgramFolder::setPath(m_folder->path());
    m_folder->write(QStringLiteral("corvet.ini"), "[paths]\r\n");
    m_folder->write(QStringLiteral("notes.txt"), "12345");
    QVERIFY(m_serverRoot.isValid());
    // This also removes the temporary folder itself; the mkpath below builds it again along with
    // home/ana/docs/img.
    QDir(m_serverRoot.path()).removeRecursively();
    QVERIFY(QDir().mkpath(home(QStringLiteral("docs/img"))));
    touch(m_serverRoot.path() + QStringLiteral("/outside.txt"));
    touch(home(QStringLiteral("a #1 50%.txt")), "hello");
    touch(home(QStringLiteral("docs/inside.txt")));
    m_dialogs = std::make_unique<ScriptedDialogs>();
    m_w = std::make_unique<frmMainFtp>(m_store);
    m_w->show();
}

void tst_FrmMainFtp::cleanup()
{
    m_w.reset();
    m_dialogs.reset();
    m_folder.reset();
}

// Starts the real server on first use, when port 0 means it has not started, then connects as
// ana/secret through a real FrmConnect. The dialog uses the window's worker and callbacks and is
// parented to the window. If the window is not connected afterwards, the dialogs' texts become the
// failure message.
void tst_FrmMainFtp::connectTo(TestFtpServer &server)
{
    // A server already started, as in sessionLife's second connection, is reused.
    if (server.port() == 0)
        QVERIFY(server.startReal(m_serverRoot.path(), {"--login-folder", "/home/ana"}));
    FrmConnect d(m_w->worker(), m_store, m_w->enlaces(), m_w.get());
    d.chkAnonymous->setChecked(false);
    d.txtServer->setText(QStringLiteral("127.0.0.1"));
    d.txtUser->setText(QStringLiteral("ana"));
    d.txtPass->setText(QStringLiteral("secret"));
    d.txtPort->setText(QString::number(server.port()));
    d.cmdConnect->click();
    QVERIFY2(m_w->conectado(), qPrintable(m_dialogs->texts().join('|')));
}

// The in-place editor the Rename commands open, given a new text and Enter.
void tst_FrmMainFtp::renameTo(QTreeWidget *view, const QString &from, const QString &to)
{
    QTreeWidgetItem *item = row(view, from);
    QVERIFY(item);
    // Makes the row both the only selected one and the current one before Rename is clicked.
    view->clearSelection();
    item->setSelected(true);
    view->setCurrentItem(item);
    // The view decides which rename command runs: ListView1 is the local list, any other view the
    // server's.
    click(view == m_w->ListView1 ? "mnuLocalRenombrar" : "mnuServidorRenombrar");
    // The in-place editor is a QLineEdit child of the view; without one the rename never opened.
    QLineEdit *editor = view->findChild<QLineEdit *>();
    QVERIFY(editor);
    editor->setText(to);
    QTest::keyClick(editor, Qt::Key_Return);
    // The editor hands its text over once it has closed; the rename runs after that.
    QTRY_VERIFY(!view->findChild<QLineEdit *>());
    // One more pass of the event loop, so whatever the closed editor posted is handled before the
    // test checks the result.
    QCoreApplication::processEvents();
}

// At open the local side shows the program folder: column 1 reads "9 Bytes" for corvet.ini, and
// the hidden column 3 holds the plain "9". The connection status (estado 3) stays empty until a
// session opens.
void tst_FrmMainFtp::windowAtOpen()
{
    QCOMPARE(m_w->windowTitle(), QStringLiteral("Ftp Manager"));
    QCOMPARE(m_w->carpetaLocal(), ProgramFolder::StripPath());
    QCOMPARE(QDir::cleanPath(m_w->Dir1->path()), QDir::cleanPath(m_folder->path()));
    QCOMPARE(m_w->Label1->text(), GestorFtp::EtiquetaCarpeta(m_folder->path()));
    QCOMPARE(texts(m_w->ListView1), (QStringList{"corvet.ini", "notes.txt"}));
    QCOMPARE(texts(m_w->ListView1, 1), (QStringList{"9 Bytes", "5 Bytes"}));
    QCOMPARE(texts(m_w->ListView1, 3), (QStringList{"9", "5"}));
    QCOMPARE(m_w->estado(2), QStringLiteral("Local: 2 files on directory: ") + ProgramFolder::StripPath());
    QCOMPARE(m_w->estado(3), QString());
    // Both lists share the same headers, the hidden column 3 and extended selection.
    for (QTreeWidget *view : {m_w->ListView1, m_w->ListView2}) {
        const QTreeWidgetItem *header = view->headerItem();
        QCOMPARE((QStringList{header->text(0), header->text(1), header->text(2)}),
                 (QStringList{"Name", "FileSize", "FileDate"}));
        QVERIFY(view->isColumnHidden(3));
        QCOMPARE(view->selectionMode(), QAbstractItemView::ExtendedSelection);
    }
    // Tool bar keys, separators skipped. The unsuffixed ones act on the local side, and those
    // ending in "2", plus DownLoad, act on the server side.
    QStringList keys;
    for (QAction *a : m_w->Toolbar1->actions())
        if (!a->isSeparator())
            keys << a->objectName();
    QCOMPARE(keys, (QStringList{"Connect", "Disconnect", "Reload", "Upload", "NewFolder", "DelFolder", "DelFile",
                                "Rename", "Reload2", "DownLoad", "NewFolder2", "DelFolder2", "DelFile2", "Rename2"}));
    QVERIFY(m_w->Drive1->count() > 0);
    // The drive box offers "/" among its entries.
    QVERIFY(m_w->Drive1->findText(QStringLiteral("/")) >= 0);
}

void tst_FrmMainFtp::menuItems_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("accelerator");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("enabled");
    // Adds one row named by its key, unchecked and enabled unless the last two arguments say
    // otherwise.
    const auto item = [](const char *key, const char *caption, const char *accel, bool checked = false,
                         bool enabled = true) {
        QTest::newRow(key) << QString::fromUtf8(key) << QString::fromUtf8(caption) << QString::fromUtf8(accel)
                           << checked << enabled;
    };
    item("mnuFtpAbrirLog", "&Open Log", "Ctrl+O");
    item("mnuFtpGuardarLog", "&Save Log", "Ctrl+S");
    item("mnuFtpConectar", "&Connect to server", "Ctrl+E");
    item("mnuFtpDesconectar", "&Disconnect from server", "Ctrl+Q");
    item("mnuFtpColgar", "&Disconnect", "", false, false);
    item("mnuFtpSalir", "&Exit", "F4");
    item("mnuLocalActualizar", "&Update", "");
    item("mnuLocalAbrir", "&Open File", "");
    item("mnuLocalSubir", "&Upload", "Ctrl+U");
    item("mnuLocalNuevaCarpeta", "&New Directory", "");
    item("mnuLocalBorrarCarpeta", "&Remove Directory", "");
    item("mnuLocalBorrar", "&Delete File", "");
    item("mnuLocalRenombrar", "R&ename File", "");
    item("mnuLocalTodos", "All Files (*.*)", "", true);
    item("mnuLocalUsuario", "User defined (*.?)", "");
    item("mnuLocalBuscarArchivo", "Search File", "Ctrl+F");
    item("mnuLocalPropiedades", "&Properties", "", false, false);
    item("mnuServidorActualizar", "&Update", "");
    item("mnuServidorBajar", "&Download", "Ctrl+D");
    item("mnuServidorNuevaCarpeta", "&New Directory", "");
    item("mnuServidorBorrarCarpeta", "Remove Directory", "");
    item("mnuServidorBorrar", "Delete File", "");
    item("mnuServidorRenombrar", "Rename File", "");
    item("mnuServidorTodos", "All Files  (*.*)", "", true);
    item("mnuServidorUsuario", "User Define  (*.?)", "");
    item("mnuModoBinario", "&Binary", "", true);
    item("mnuModoAscii", "&Ascii", "");
    item("mnuHerramientasPasivo", "&Passive Mode", "");
}

void tst_FrmMainFtp::menuItems()
{
    QFETCH(QString, key);
    QFETCH(QString, caption);
    QFETCH(QString, accelerator);
    QFETCH(bool, checked);
    QFETCH(bool, enabled);
    const cMenus &menus = m_w->menus();
    // A number above zero means cMenus knows the key.
    QVERIFY(menus.numero(key) > 0);
    QCOMPARE(menus.caption(key), caption);
    QCOMPARE(menus.accelerator(key), accelerator);
    QCOMPARE(menus.accion(key)->isChecked(), checked);
    QCOMPARE(menus.isEnabled(key), enabled);
}

// An empty key calls List() directly instead of a command. Each server command has its own exact
// wording, and several end with "!" or use "conected".
void tst_FrmMainFtp::notConnected_data()
{
    QTest::addColumn<QString>("key");  // "" runs List
    QTest::addColumn<QString>("message");
    QTest::newRow("update") << "mnuServidorActualizar" << "No connected to server";
    QTest::newRow("new folder") << "mnuServidorNuevaCarpeta" << "No connected to server";
    QTest::newRow("remove folder") << "mnuServidorBorrarCarpeta" << "No connected to server!";
    QTest::newRow("delete") << "mnuServidorBorrar" << "No connected to server!";
    QTest::newRow("rename") << "mnuServidorRenombrar" << "No connected to server";
    QTest::newRow("tool bar update") << "Reload2" << "No connected to server";
    QTest::newRow("list") << "" << "You must connect to server first.";
    QTest::newRow("download") << "mnuServidorBajar" << "No connected to server";
    QTest::newRow("tool bar download") << "DownLoad" << "No connected to server";
    QTest::newRow("upload") << "mnuLocalSubir" << "No conected to any server.";
    QTest::newRow("tool bar upload") << "Upload" << "No conected to any server.";
}

void tst_FrmMainFtp::nothingSelected_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("message");
    QTest::newRow("download") << "mnuServidorBajar" << "Must select a file";
    QTest::newRow("tool bar download") << "DownLoad" << "Must select a file";
    QTest::newRow("upload") << "mnuLocalSubir" << "You must select to file.";
    QTest::newRow("tool bar upload") << "Upload" << "You must select to file.";
}

// Connected, but with nothing selected in either list, so each transfer command stops with a
// critical message. The log is untouched and no transfer window opens.
void tst_FrmMainFtp::nothingSelected()
{
    QFETCH(QString, key);
    QFETCH(QString, message);
    TestFtpServer server;
    connectTo(server);
    m_w->ListView1->clearSelection();
    m_w->ListView2->clearSelection();
    m_dialogs->clear();
    const QString before = log();
    command(key);
    QCOMPARE(m_dialogs->texts(), QStringList{message});
    QCOMPARE(m_dialogs->asked.first().icon, MsgIcon::Critical);
    QCOMPARE(log(), before);
    QVERIFY(!shownTransferWindow());
}

void tst_FrmMainFtp::transferThroughTheWindow_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("download");
    QTest::newRow("download") << "mnuServidorBajar" << true;
    QTest::newRow("tool bar download") << "DownLoad" << true;
    QTest::newRow("upload") << "mnuLocalSubir" << false;
    QTest::newRow("tool bar upload") << "Upload" << false;
}

// Writes three files on the source side, selects them and runs the command. startWhenShown presses
// Start in the transfer window, and afterwards the test checks bytes, the log lines and the target
// list.
void tst_FrmMainFtp::transferThroughTheWindow()
{
    QFETCH(QString, key);
    QFETCH(bool, download);
    const QString local = m_w->carpetaLocal();
    const QString remote = QStringLiteral("/home/ana/");
    // home() and carpetaLocal() both end in "/", so names are appended directly.
    const QString from = download ? home() : local;
    const QString to = download ? local : home();
    // Every byte value a text mode would touch, and a file with none at all.
    const QByteArray binary = QByteArray("\r\n\0\n\r", 5) + QByteArray(3000, '\xff') + QByteArray("\0end\r", 5);
    const QList<QPair<QString, QByteArray>> files{
        {QStringLiteral("a #1 50%.txt"), "hello"}, {QStringLiteral("bin.dat"), binary}, {QStringLiteral("empty.txt"), {}}};
    for (const auto &[name, bytes] : files)
        writeFile(from + name, bytes);
    // A longer file of the same name on the other side is replaced whole.
    writeFile(to + QStringLiteral("a #1 50%.txt"), "a much longer text than hello");
    // Refreshes the local list so files just written to disk show in ListView1, the source of an
    // upload.
    click("mnuLocalActualizar");
    TestFtpServer server;
    connectTo(server);
    QTreeWidget *source = download ? m_w->ListView2 : m_w->ListView1;
    QTreeWidget *target = download ? m_w->ListView1 : m_w->ListView2;
    // bin.dat is not listed on the target side before the transfer.
    QVERIFY(!row(target, QStringLiteral("bin.dat")));
    source->clearSelection();
    for (const auto &file : files)
        row(source, file.first)->setSelected(true);
    QStringList order;  // the rows in the list's order, as the transfer takes them
    for (const QString &name : texts(source))
        if (name == files.at(0).first || name == files.at(1).first || name == files.at(2).first)
            order << name;
    m_dialogs->clear();
    // The count of timed lines before, so only lines added by the transfer are compared.
    const int before = untimed(log()).size();

    // Armed before command(), which blocks inside the transfer window's modal loop until the
    // window closes.
    startWhenShown();
    command(key);
    QVERIFY(!shownTransferWindow());
    // One message, "All Ok.", once all three files are through.
    QCOMPARE(m_dialogs->texts(), QStringList{"All Ok."});
    for (const auto &[name, bytes] : files)
        QCOMPARE(fileBytes(to + name), bytes);

    // The heading's wording differs between download and upload.
    QStringList expected{download ? QStringLiteral("T > Getting info from files :")
                                  : QStringLiteral("T > Getting information from files:")};
    for (int i = 0; i < order.size(); ++i)
        expected << QString::number(i + 1) + QStringLiteral(".) ") + (download ? remote : QString()) + order.at(i);
    for (const QString &name : order) {
        // Three lines per file. The middle one carries no time, so untimed leaves it starting with
        // " > ".
        expected << QStringLiteral("T > Begining transfer ...")
                 << (download ? " > Downloading from : " + remote + name + ", to: " + local + name
                              : " > Uploading from : " + local + name + ", to: " + remote + name)
                 << QStringLiteral("T > OK");
    }
    const QStringList lines = untimed(log()).mid(before);
    // Only the first expected.size() new lines are compared here; what follows depends on the
    // direction.
    QCOMPARE(lines.mid(0, expected.size()), expected);
    // Once the window has closed, the side that received the files lists them: an upload lists the server
    // folder again, a download only reads the local folder.
    if (download)
        QCOMPARE(lines.size(), expected.size());
    else
        QCOMPARE(lines.value(expected.size()), QStringLiteral("T > Sending info ..., wait."));
    for (const auto &file : files)
        QVERIFY2(row(target, file.first), qPrintable(file.first));
}

// Not connected: each server command shows one information message and writes nothing to the log.
void tst_FrmMainFtp::notConnected()
{
    QFETCH(QString, key);
    QFETCH(QString, message);
    if (key.isEmpty())
        m_w->List();
    else
        command(key);
    QCOMPARE(m_dialogs->texts(), QStringList{message});
    QCOMPARE(m_dialogs->asked.first().icon, MsgIcon::Information);
    QVERIFY(log().isEmpty());
}

void tst_FrmMainFtp::listsTheLoginFolder()
{
    // Files over 4 GiB keep every bit of their size; a sparse file costs no disk.
    QFile big(home(QStringLiteral("big.bin")));
    QVERIFY(big.open(QIODevice::WriteOnly));
    // 5LL << 30 is 5,368,709,120 bytes, more than 32 bits can hold.
    QVERIFY(big.resize(5LL << 30));
    big.close();
    QFile dated(home(QStringLiteral("a #1 50%.txt")));
    QVERIFY(dated.open(QIODevice::ReadWrite));
    // Sets the modification time to 3 March 2004, 09:05:41 UTC; the list shows "3/3/2004 9:05",
    // without seconds or leading zeros.
    QVERIFY(dated.setFileTime(QDateTime(QDate(2004, 3, 3), QTime(9, 5, 41), Qt::UTC),
                              QFileDevice::FileModificationTime));
    dated.close();
    TestFtpServer server;
    connectTo(server);

    QCOMPARE(m_w->estado(3), QStringLiteral("OnLine"));
    QCOMPARE(m_w->rutaRemota(), QStringLiteral("/home/ana/"));
    QCOMPARE(m_w->Label3->text(), QStringLiteral("/home/ana/*.*"));
    // outside.txt, above the login folder, is not listed, and the docs folder appears in the tree
    // rather than the file list.
    QCOMPARE(names(m_w->ListView2), (QStringList{"a #1 50%.txt", "big.bin"}));
    const QTreeWidgetItem *small = row(m_w->ListView2, QStringLiteral("a #1 50%.txt"));
    const QTreeWidgetItem *large = row(m_w->ListView2, QStringLiteral("big.bin"));
    QCOMPARE((QStringList{small->text(1), small->text(2), small->text(3)}),
             (QStringList{"5 Bytes", "3/3/2004 9:05", "5"}));
    // 5,368,709,120 / 1024 = 5,242,880, shown with thousands separators and "Kb". The hidden
    // column keeps the whole 64-bit count.
    QCOMPARE((QStringList{large->text(1), large->text(3)}), (QStringList{"5,242,880 Kb", "5368709120"}));
    QCOMPARE(m_w->TView1->topLevelItemCount(), 1);
    QTreeWidgetItem *root = m_w->TView1->topLevelItem(0);
    // The tree's single root is "..", carrying the login path in its UserRole data.
    QCOMPARE(root->text(0), QStringLiteral(".."));
    QCOMPARE(root->data(0, Qt::UserRole).toString(), QStringLiteral("/home/ana/"));
    QVERIFY(root->isExpanded());
    QCOMPARE(childNodes(root), QStringList{"docs=/home/ana/docs/"});
    // The status counts files only: 2, with docs left out.
    QCOMPARE(m_w->estado(2), QStringLiteral("Server: 2 files on directory: /home/ana/*.*"));

    // The connection's lines come first, then the listing's, each "time > text".
    const QStringList lines = log().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // At least the connection's lines plus the three listing lines checked below.
    QVERIFY(lines.size() >= 7);
    const QStringList last = lines.mid(lines.size() - 3);
    const QRegularExpression timed(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d > "));
    for (const QString &line : last)
        QVERIFY2(timed.match(line).hasMatch(), qPrintable(line));
    // mid(8) drops the eight characters of "hh:mm:ss".
    QCOMPARE(last.at(0).mid(8), QStringLiteral(" > Sending info ..., wait."));
    QCOMPARE(last.at(1).mid(8), QStringLiteral(" > Opening directory: \"/home/ana/*.*\""));
    QCOMPARE(last.at(2).mid(8), QStringLiteral(" > Transfering Ok."));

    // Selecting rows sums their bytes, 64 bits wide.
    m_w->ListView2->selectAll();
    // (5,368,709,120 + 5) / 1000 = 5,368,709.125. The status divides by 1000, while the size
    // column divides by 1024.
    QCOMPARE(m_w->estado(2), QStringLiteral("Server: 2 Files selected, 5368709.125 kb"));
}

// Names a scripted server lists beside fine.txt. Each must be skipped and logged, with the log
// showing it as the second column gives.
void tst_FrmMainFtp::hostileServerNames_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("shown");  // as the log shows it
    QTest::newRow("parent path") << QByteArray("../x") << "../x";
    QTest::newRow("backslash") << QByteArray("a\\b") << "a\\b";
    QTest::newRow("dot dot") << QByteArray("..") << "..";
    QTest::newRow("absolute") << QByteArray("/etc/passwd") << "/etc/passwd";
}

void tst_FrmMainFtp::hostileServerNames()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, shown);
    QTemporaryDir scratch;
    const QString canned = scratch.filePath(QStringLiteral("listing"));
    // Two MLSD-style fact lines, "facts; name" with CRLF ends: one ordinary file and the row's
    // name.
    writeFile(canned, "type=file;size=3;modify=20200101000000; fine.txt\r\n"
                      "type=file;size=1;modify=20200101000000; " + name + "\r\n");
    TestFtpServer server;
    // A scripted server replies with the canned listing instead of a real folder.
    QVERIFY(server.startScripted({"--listing", canned}));
    connectTo(server);
    QCOMPARE(names(m_w->ListView2), QStringList{"fine.txt"});
    // A skipped name adds no tree node either.
    QCOMPARE(m_w->TView1->topLevelItem(0)->childCount(), 0);
    QVERIFY2(untimed(log()).contains(QStringLiteral("T > Name skipped: \"") + shown + QLatin1Char('"')), qPrintable(log()));
}

// Reloading twice and clicking docs twice must leave each node with a single child rather than a
// second copy.
void tst_FrmMainFtp::selectingFoldersNeverDuplicatesNodes()
{
    TestFtpServer server;
    connectTo(server);
    QTreeWidgetItem *root = m_w->TView1->topLevelItem(0);
    for (int i = 0; i < 2; ++i) {
        m_w->boton(QStringLiteral("Reload2"))->trigger();
        QCOMPARE(childNodes(root), QStringList{"docs=/home/ana/docs/"});
    }
    QTreeWidgetItem *docs = root->child(0);
    for (int i = 0; i < 2; ++i) {
        m_w->TView1->scrollToItem(docs);
        QTest::mouseClick(m_w->TView1->viewport(), Qt::LeftButton, {}, m_w->TView1->visualItemRect(docs).center());
        // Clicking docs lists it and adds its img subfolder exactly once.
        QCOMPARE(childNodes(docs), QStringList{"img=/home/ana/docs/img/"});
    }
    // The remote path, the file list and the mask label all follow the clicked folder.
    QCOMPARE(m_w->rutaRemota(), QStringLiteral("/home/ana/docs/"));
    QCOMPARE(texts(m_w->ListView2), QStringList{"inside.txt"});
    QCOMPARE(m_w->Label3->text(), QStringLiteral("/home/ana/docs/*.*"));
    QVERIFY(m_dialogs->asked.isEmpty());
}

void tst_FrmMainFtp::serverFilter()
{
    touch(home(QStringLiteral("page.html")));
    TestFtpServer server;
    connectTo(server);
    // An empty answer changes nothing: All Files stays checked.
    m_dialogs->answerInput(QStringLiteral(""));
    click("mnuServidorUsuario");
    QVERIFY(m_w->menus().accion(QStringLiteral("mnuServidorTodos"))->isChecked());

    // "*.HTML" matches page.html, so the mask ignores case. The user item becomes checked and All
    // Files unchecked.
    m_dialogs->answerInput(QStringLiteral("*.HTML"));
    click("mnuServidorUsuario");
    const ScriptedDialogs::Asked asked = m_dialogs->asked.last();
    QCOMPARE((QStringList{asked.kind, asked.text, asked.title}), (QStringList{"input", "Search (*.?):", "Search"}));
    QCOMPARE(texts(m_w->ListView2), QStringList{"page.html"});
    QCOMPARE(m_w->Label3->text(), QStringLiteral("/home/ana/*.HTML"));
    QVERIFY(m_w->menus().accion(QStringLiteral("mnuServidorUsuario"))->isChecked());
    QVERIFY(!m_w->menus().accion(QStringLiteral("mnuServidorTodos"))->isChecked());
    // Folders still show in the tree, whatever the mask.
    QCOMPARE(m_w->TView1->topLevelItem(0)->childCount(), 1);

    // All Files brings back "*.*" and both files.
    click("mnuServidorTodos");
    QCOMPARE(texts(m_w->ListView2).size(), 2);
    QCOMPARE(m_w->patronRemoto(), QStringLiteral("/home/ana/*.*"));
}

// Creates a folder whose name holds a space, "#" and "%", fails to create it twice, refuses to
// remove the root, and removes only an empty folder. After a removal the parent is listed and
// selected.
void tst_FrmMainFtp::serverFolders()
{
    TestFtpServer server;
    connectTo(server);
    QTreeWidgetItem *root = m_w->TView1->topLevelItem(0);

    m_dialogs->answerInput(QStringLiteral("new #2 50%"));
    click("mnuServidorNuevaCarpeta");
    QCOMPARE(m_dialogs->asked.last().text, QStringLiteral("New folder:"));
    QCOMPARE(m_dialogs->asked.last().title, QStringLiteral("New Folder"));
    // The name reaches the server unchanged, and the new tree node's key is its path plus "/".
    QVERIFY(QFileInfo(home(QStringLiteral("new #2 50%"))).isDir());
    QVERIFY(log().contains(QStringLiteral(" > Sending request to create a new folder: \"/home/ana/new #2 50%\"\n")));
    QVERIFY(log().contains(QStringLiteral(" > Folder created.\n")));
    QCOMPARE(childNodes(root), (QStringList{"docs=/home/ana/docs/", "new #2 50%=/home/ana/new #2 50%/"}));

    // Making it again fails on the server.
    m_dialogs->clear();
    m_dialogs->answerInput(QStringLiteral("new #2 50%"));
    click("mnuServidorNuevaCarpeta");
    // The message box ends with "!", while the log line has none.
    QCOMPARE(m_dialogs->texts().last(), QStringLiteral("An error at try to create a folder!"));
    QCOMPARE(m_dialogs->asked.last().icon, MsgIcon::Exclamation);
    QVERIFY(log().endsWith(QStringLiteral(" > An error at try to create a folder\n")));

    // The root is never removed.
    m_dialogs->clear();
    m_w->TView1->setCurrentItem(root);
    click("mnuServidorBorrarCarpeta");
    QCOMPARE(m_dialogs->texts(), QStringList{"The root folder can't be deleted!"});

    // A folder with files in it is refused by the server; an empty one goes, and its parent is listed.
    m_dialogs->clear();
    m_w->TView1->setCurrentItem(child(root, QStringLiteral("docs")));
    m_dialogs->answer(MsgAnswer::Yes);
    click("mnuServidorBorrarCarpeta");
    // The question ends in CRLF; the server's refusal follows as the second message.
    QCOMPARE(m_dialogs->texts(), (QStringList{"Are you sure to remove this folder : \"docs\"?\r\n",
                                              "An error at try to remove this folder. Verify this not contains "
                                              "files or folders inside first"}));
    QCOMPARE(m_dialogs->asked.first().buttons, MsgButtons::YesNo);
    // The removal request names the folder in the log as "../docs".
    QVERIFY(log().contains(QStringLiteral(" > Sending request to remove this folder: \"../docs\"\n")));
    // docs still holds img and inside.txt, so it stays.
    QVERIFY(QFileInfo(home(QStringLiteral("docs"))).isDir());

    m_dialogs->clear();
    m_w->TView1->setCurrentItem(child(root, QStringLiteral("new #2 50%")));
    // No keeps the folder; Yes through the Delete key then removes it.
    m_dialogs->answer(MsgAnswer::No);
    click("mnuServidorBorrarCarpeta");
    QVERIFY(QFileInfo(home(QStringLiteral("new #2 50%"))).isDir());
    m_dialogs->answer(MsgAnswer::Yes);
    QTest::keyClick(m_w->TView1, Qt::Key_Delete);
    QVERIFY(!QFileInfo::exists(home(QStringLiteral("new #2 50%"))));
    const QStringList lines = log().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QStringList tail;
    // The last four lines with their times cut off: the request's OK, then the parent folder's
    // listing.
    for (const QString &line : lines.mid(lines.size() - 4))
        tail << line.mid(8);
    QCOMPARE(tail, (QStringList{" > Request Ok.", " > Sending info ..., wait.", " > Opening directory: \"/home/ana/*.*\"",
                                " > Transfering Ok."}));
    // The current item moves back to the root, and the remote path back to the login folder.
    QCOMPARE(m_w->TView1->currentItem(), root);
    QCOMPARE(childNodes(root), QStringList{"docs=/home/ana/docs/"});
    QCOMPARE(m_w->rutaRemota(), QStringLiteral("/home/ana/"));
}

void tst_FrmMainFtp::deleteServerFiles()
{
    // A second file, so that one question covers a selection of two.
    touch(home(QStringLiteral("b.txt")));
    TestFtpServer server;
    connectTo(server);
    click("mnuServidorBorrar");
    // With nothing selected: an information message and no question.
    QCOMPARE(m_dialogs->texts(), QStringList{"Must select a file to remove"});
    QCOMPARE(m_dialogs->asked.last().icon, MsgIcon::Information);

    m_dialogs->clear();
    row(m_w->ListView2, QStringLiteral("a #1 50%.txt"))->setSelected(true);
    row(m_w->ListView2, QStringLiteral("b.txt"))->setSelected(true);
    m_dialogs->answer(MsgAnswer::No);
    m_w->boton(QStringLiteral("DelFile2"))->trigger();
    // One question for both files; No keeps them.
    QCOMPARE(m_dialogs->texts(), QStringList{"Are you sure to remove a file?"});
    QVERIFY(QFile::exists(home(QStringLiteral("b.txt"))));

    m_dialogs->answer(MsgAnswer::Yes);
    QTest::keyClick(m_w->ListView2, Qt::Key_Delete);
    QVERIFY(!QFile::exists(home(QStringLiteral("a #1 50%.txt"))));
    QVERIFY(!QFile::exists(home(QStringLiteral("b.txt"))));
    QVERIFY(log().contains(QStringLiteral(" > Sending request.\n")));
    QVERIFY(log().contains(QStringLiteral(" > Deleting: \"/home/ana/a #1 50%.txt\"\n")));
    // One " > OK" line per deleted file.
    QCOMPARE(log().count(QStringLiteral(" > OK\n")), 2);
    QVERIFY(texts(m_w->ListView2).isEmpty());
    // outside.txt, above the login folder, is never touched.
    QCOMPARE(QFileInfo(m_serverRoot.path() + QStringLiteral("/outside.txt")).exists(), true);
}

// to is the new name, answers the replies to any questions asked, messages every text shown,
// logged the log's last line, and files what the login folder holds afterwards.
void tst_FrmMainFtp::renameServerFile_data()
{
    QTest::addColumn<QString>("to");
    QTest::addColumn<QList<MsgAnswer>>("answers");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("logged");        // the last line of the log
    QTest::addColumn<QStringList>("files");     // in the login folder afterwards
    const QStringList before{"a #1 50%.txt", "b 2%.txt"};
    // A new name with the same extension asks nothing; the listing that follows ends the log.
    QTest::newRow("same extension asks nothing")
        << "c #3.txt" << QList<MsgAnswer>{} << QStringList{} << " > Transfering Ok."
        << QStringList{"b 2%.txt", "c #3.txt"};
    QTest::newRow("new extension, confirmed")
        << "a #1 50%.html" << QList<MsgAnswer>{MsgAnswer::Yes}
        << QStringList{"Are you sure to change the extension file : \"txt\" to: \"html\""} << " > Transfering Ok."
        << QStringList{"a #1 50%.html", "b 2%.txt"};
    // Refusing the extension change keeps both original names, though a listing still ends the
    // log.
    QTest::newRow("new extension, refused") << "a #1 50%.html" << QList<MsgAnswer>{MsgAnswer::No}
                                            << QStringList{"Are you sure to change the extension file : \"txt\" to: \"html\""}
                                            << " > Transfering Ok." << before;
    // Renaming onto an existing name is refused with "Filename error!" in the log, and both files
    // keep their names.
    QTest::newRow("onto an existing name")
        << "b 2%.txt" << QList<MsgAnswer>{} << QStringList{"Error: There are files with that filename!"}
        << " > Filename error!" << before;
}

void tst_FrmMainFtp::renameServerFile()
{
    QFETCH(QString, to);
    QFETCH(QList<MsgAnswer>, answers);
    QFETCH(QStringList, messages);
    QFETCH(QString, logged);
    QFETCH(QStringList, files);
    // b 2%.txt holds "keep me", which must survive every row.
    touch(home(QStringLiteral("b 2%.txt")), "keep me");
    TestFtpServer server;
    connectTo(server);
    for (MsgAnswer a : answers)
        m_dialogs->answer(a);
    renameTo(m_w->ListView2, QStringLiteral("a #1 50%.txt"), to);
    QCOMPARE(m_dialogs->texts(), messages);
    QCOMPARE(filesIn(home()), files);
    // The log ends with "\n", so section -1 is empty and -2 is the last line; mid(8) drops its
    // time.
    QCOMPARE(log().section(QLatin1Char('\n'), -2, -2).mid(8), logged);
    QCOMPARE(readAll(home(QStringLiteral("b 2%.txt"))), QByteArray("keep me"));
    // The server list matches the folder on disk.
    QCOMPARE(names(m_w->ListView2), files);
}

// Renames notes.txt in the program folder. files is the folder afterwards, sorted as filesIn sorts
// it.
void tst_FrmMainFtp::localRename_data()
{
    QTest::addColumn<QString>("to");
    QTest::addColumn<QList<MsgAnswer>>("answers");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("files");
    const QStringList before{"corvet.ini", "notes.txt", "other.txt"};
    QTest::newRow("only the name") << "Notes 2.txt" << QList<MsgAnswer>{} << QStringList{}
                                   << QStringList{"corvet.ini", "Notes 2.txt", "other.txt"};
    QTest::newRow("extension, confirmed")
        << "notes.md" << QList<MsgAnswer>{MsgAnswer::Yes}
        << QStringList{"Are you sure to change the extension at file : \"txt\" to: \"md\""}
        << QStringList{"corvet.ini", "notes.md", "other.txt"};
    QTest::newRow("extension, refused") << "notes.md" << QList<MsgAnswer>{MsgAnswer::No}
                                        << QStringList{"Are you sure to change the extension at file : \"txt\" to: \"md\""}
                                        << before;
    // "#" is refused in a local file name, although local folder names accept it (see
    // localFolders).
    QTest::newRow("refused character #") << "notes#.txt" << QList<MsgAnswer>{} << QStringList{"Filename it's not valid."}
                                         << before;
    QTest::newRow("refused character /") << "../notes.txt" << QList<MsgAnswer>{}
                                         << QStringList{"Filename it's not valid."} << before;
    // A name already taken is refused, and other.txt keeps its bytes.
    QTest::newRow("existing name") << "other.txt" << QList<MsgAnswer>{}
                                   << QStringList{"Verify there is not exists any file with the same name."} << before;
}

void tst_FrmMainFtp::localRename()
{
    QFETCH(QString, to);
    QFETCH(QList<MsgAnswer>, answers);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, files);
    m_folder->write(QStringLiteral("other.txt"), "other");
    // Refreshes the list so other.txt shows before the rename.
    click("mnuLocalActualizar");
    for (MsgAnswer a : answers)
        m_dialogs->answer(a);
    renameTo(m_w->ListView1, QStringLiteral("notes.txt"), to);
    QCOMPARE(m_dialogs->texts(), messages);
    QCOMPARE(filesIn(m_folder->path()), files);
    QCOMPARE(texts(m_w->ListView1), files);
    QCOMPARE(readAll(m_folder->file(QStringLiteral("other.txt"))), QByteArray("other"));
}

// The program folder, its Logon folder and "/" all refuse removal. A new folder can be made once,
// and removing it asks first and then shows its parent.
void tst_FrmMainFtp::localFolders()
{
    // The program folder and its log folder stay; so does the file system's root.
    click("mnuLocalBorrarCarpeta");
    QCOMPARE(m_dialogs->texts(), QStringList{"This folder can't be deleted"});
    QCOMPARE(m_dialogs->asked.last().icon, MsgIcon::Exclamation);
    click("mnuFtpAbrirLog");
    // Open Log switches the local side to Logon/ inside the program folder.
    QCOMPARE(m_w->carpetaLocal(), ProgramFolder::StripPath() + QStringLiteral("Logon/"));
    m_dialogs->clear();
    // The Delete key on the folder tree asks the same as the menu command.
    QTest::keyClick(m_w->Dir1, Qt::Key_Delete);
    QCOMPARE(m_dialogs->texts(), QStringList{"This folder can't be deleted"});
    // setPath reports success, so a refused path fails the test here.
    QVERIFY(m_w->Dir1->setPath(QStringLiteral("/")));
    QCOMPARE(m_w->carpetaLocal(), QStringLiteral("/"));
    m_dialogs->clear();
    click("mnuLocalBorrarCarpeta");
    QCOMPARE(m_dialogs->texts(), QStringList{"The root folder can't be deleted!"});

    // A new folder inside the program folder; making it twice is refused.
    QVERIFY(m_w->Dir1->setPath(m_folder->path()));
    m_dialogs->clear();
    // The folder name holds a space and "#"; the tool bar's NewFolder asks for it.
    m_dialogs->answerInput(QStringLiteral("site #1"));
    m_w->boton(QStringLiteral("NewFolder"))->trigger();
    QCOMPARE(m_dialogs->asked.last().text, QStringLiteral("Create directory"));
    QCOMPARE(m_dialogs->asked.last().title, QStringLiteral("New Directory"));
    QVERIFY(QFileInfo(m_folder->file(QStringLiteral("site #1"))).isDir());
    m_dialogs->answerInput(QStringLiteral("site #1"));
    click("mnuLocalNuevaCarpeta");
    // Making the same folder again fails with its own message.
    QCOMPARE(m_dialogs->texts(), QStringList{"An error at try to create a directory"});

    // Removing it asks first, then shows its parent.
    QVERIFY(m_w->Dir1->setPath(m_folder->file(QStringLiteral("site #1"))));
    // carpetaLocal ends with "/", even for a folder picked by path.
    QCOMPARE(m_w->carpetaLocal(), m_folder->file(QStringLiteral("site #1/")));
    m_dialogs->clear();
    m_dialogs->answer(MsgAnswer::No);
    click("mnuLocalBorrarCarpeta");
    QCOMPARE(m_dialogs->texts(), QStringList{"Are you sure to remove this folder : \"site #1\"? (Verify this not "
                                             "contains any files or folders inside!"});
    QVERIFY(QFileInfo::exists(m_folder->file(QStringLiteral("site #1"))));
    m_dialogs->answer(MsgAnswer::Yes);
    m_w->boton(QStringLiteral("DelFolder"))->trigger();
    QVERIFY(!QFileInfo::exists(m_folder->file(QStringLiteral("site #1"))));
    // After removal the local side goes back to the parent, the program folder, and lists its two
    // files again.
    QCOMPARE(m_w->carpetaLocal(), ProgramFolder::StripPath());
    QCOMPARE(texts(m_w->ListView1), (QStringList{"corvet.ini", "notes.txt"}));
}

void tst_FrmMainFtp::localFilterAndSelection()
{
    // "*.TXT" matches notes.txt only, so the local mask also ignores case.
    m_dialogs->answerInput(QStringLiteral("*.TXT"));
    click("mnuLocalUsuario");
    const ScriptedDialogs::Asked asked = m_dialogs->asked.last();
    QCOMPARE((QStringList{asked.text, asked.title}), (QStringList{"Search (*.?):", "Search"}));
    QCOMPARE(texts(m_w->ListView1), QStringList{"notes.txt"});
    QVERIFY(m_w->menus().accion(QStringLiteral("mnuLocalUsuario"))->isChecked());
    QVERIFY(!m_w->menus().accion(QStringLiteral("mnuLocalTodos"))->isChecked());

    click("mnuLocalTodos");
    QCOMPARE(texts(m_w->ListView1).size(), 2);
    QVERIFY(!m_w->menus().isEnabled(QStringLiteral("mnuLocalPropiedades")));
    m_w->ListView1->selectAll();
    // 9 + 5 = 14 bytes; 14 / 1000 = 0.014. The local status writes "Kb", while the server's writes
    // "kb".
    QCOMPARE(m_w->estado(2), QStringLiteral("Local: 2 Files selected, 0.014 Kb"));
    // Properties is enabled once files are selected.
    QVERIFY(m_w->menus().isEnabled(QStringLiteral("mnuLocalPropiedades")));

    // Enter opens the selected file with the desktop's program for it; Delete removes the selection.
    QStringList opened;
    // setAbridorShell returns the previous opener, which is put back right after the key press,
    // before any comparison can return early.
    const AbridorShell before = setAbridorShell([&opened](const QUrl &url) {
        opened << url.toLocalFile();
        return QString();
    });
    m_w->ListView1->clearSelection();
    row(m_w->ListView1, QStringLiteral("notes.txt"))->setSelected(true);
    QTest::keyClick(m_w->ListView1, Qt::Key_Return);
    setAbridorShell(before);
    QCOMPARE(opened, QStringList{m_folder->file(QStringLiteral("notes.txt"))});
    m_dialogs->clear();
    m_dialogs->answer(MsgAnswer::Yes);
    // Delete on the list asks one question for the whole selection; Yes removes the file and its
    // row.
    QTest::keyClick(m_w->ListView1, Qt::Key_Delete);
    QCOMPARE(m_dialogs->texts(), QStringList{"Are you sure to try to remove all selected files?"});
    QVERIFY(!QFile::exists(m_folder->file(QStringLiteral("notes.txt"))));
    QCOMPARE(texts(m_w->ListView1), QStringList{"corvet.ini"});

    m_dialogs->clear();
    // notes.txt has gone and nothing is selected, so each command shows its own message.
    for (const char *key : {"mnuLocalBorrar", "mnuLocalAbrir", "mnuLocalRenombrar"})
        click(key);
    QCOMPARE(m_dialogs->texts(),
             (QStringList{"Must select to any file to remove.", "Nothing to open!", "Must select a file"}));
}

// Binary and Ascii behave as a pair with exactly one checked, and triggering the checked one keeps
// it checked. Passive flips on each trigger or click, independently of the other two.
void tst_FrmMainFtp::transferModeMarks()
{
    const auto marks = [this] {
        const cMenus &m = m_w->menus();
        return QList<bool>{m.accion(QStringLiteral("mnuModoBinario"))->isChecked(),
                           m.accion(QStringLiteral("mnuModoAscii"))->isChecked(),
                           m.accion(QStringLiteral("mnuHerramientasPasivo"))->isChecked()};
    };
    QCOMPARE(marks(), (QList<bool>{true, false, false}));
    // Chosen from the menu, the item's own toggle must not leave it unchecked.
    m_w->menus().accion(QStringLiteral("mnuModoAscii"))->trigger();
    QCOMPARE(marks(), (QList<bool>{false, true, false}));
    m_w->menus().accion(QStringLiteral("mnuModoAscii"))->trigger();
    QCOMPARE(marks(), (QList<bool>{false, true, false}));
    click("mnuModoBinario");
    QCOMPARE(marks(), (QList<bool>{true, false, false}));
    m_w->menus().accion(QStringLiteral("mnuHerramientasPasivo"))->trigger();
    QCOMPARE(marks(), (QList<bool>{true, false, true}));
    click("mnuHerramientasPasivo");
    QCOMPARE(marks(), (QList<bool>{true, false, false}));
}

void tst_FrmMainFtp::columnClicksAndRightButton()
{
    m_folder->write(QStringLiteral("a.txt"), "1234567");
    click("mnuLocalActualizar");
    QHeaderView *header = m_w->ListView1->header();
    const auto clickColumn = [header](int column) {
        // Clicks 5 pixels into the section, halfway down the header.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
    };
    clickColumn(0);
    // The first click on Name sorts ascending, the second descending.
    QCOMPARE(texts(m_w->ListView1), (QStringList{"a.txt", "corvet.ini", "notes.txt"}));
    clickColumn(0);
    QCOMPARE(texts(m_w->ListView1), (QStringList{"notes.txt", "corvet.ini", "a.txt"}));
    // Sizes sort by their text, as they show.
    clickColumn(1);
    // With single-digit sizes, text order and number order agree.
    QCOMPARE(texts(m_w->ListView1, 1), (QStringList{"5 Bytes", "7 Bytes", "9 Bytes"}));

    for (const auto &[view, menu] : {std::pair{m_w->ListView1, "mnuFtpLocal"}, std::pair{m_w->ListView2, "mnuFtpServidor"}}) {
        // The signal is emitted directly. The popup for each view is looked up by its menu key and
        // must become visible, then it is closed so the next view's popup can show.
        emit view->customContextMenuRequested(QPoint(5, 5));
        QMenu *popup = m_w->menus().menu(QLatin1String(menu));
        QTRY_VERIFY(popup->isVisible());
        popup->close();
    }
}

// Names holding "/", "\" or ".." are refused.
void tst_FrmMainFtp::saveLog_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("saved");
    QTest::newRow("plain") << "session 1" << true;
    QTest::newRow("slash") << "../corvet" << false;
    QTest::newRow("backslash") << "a\\b" << false;
    QTest::newRow("dots") << "..x" << false;
}

// With an empty log, Save asks nothing. After two disconnects, even with no session open, the log
// holds two lines. It is saved as Logon/<name>.txt with each "\n" written as CRLF, and saving
// again replaces the file whole.
void tst_FrmMainFtp::saveLog()
{
    QFETCH(QString, name);
    QFETCH(bool, saved);
    click("mnuFtpGuardarLog");
    QVERIFY(m_dialogs->asked.isEmpty());

    m_w->boton(QStringLiteral("Disconnect"))->trigger();
    click("mnuFtpDesconectar");
    const QString text = log();
    QCOMPARE(text.count(QStringLiteral(" > Server disconnect.\n")), 2);
    m_dialogs->answerInput(name);
    click("mnuFtpGuardarLog");
    QCOMPARE(m_dialogs->asked.first().text, QStringLiteral("Filename :"));
    QCOMPARE(m_dialogs->asked.first().title, QStringLiteral("Log"));
    const QString path = m_folder->file(QStringLiteral("Logon/") + name + QStringLiteral(".txt"));
    if (!saved) {
        QCOMPARE(m_dialogs->texts(), QStringList{"Filename it's not valid."});
        // "../corvet" would have landed as corvet.txt in the program folder. The listing shows no
        // such file, and corvet.ini keeps its bytes.
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files, QDir::Name), (QStringList{"corvet.ini", "notes.txt"}));
        QCOMPARE(readAll(m_folder->file(QStringLiteral("corvet.ini"))), QByteArray("[paths]\r\n"));
        return;
    }
    QCOMPARE(m_dialogs->texts(), QStringList{QStringLiteral("File saved as : \r\n") + path});
    QCOMPARE(m_dialogs->asked.last().icon, MsgIcon::Information);
    QByteArray expected = text.toUtf8();
    expected.replace("\n", "\r\n");
    QCOMPARE(readAll(path), expected);
    // Exactly two timed disconnect lines, each ending in CRLF, and nothing else.
    QVERIFY(QRegularExpression(QStringLiteral("^(\\d\\d:\\d\\d:\\d\\d > Server disconnect\\.\r\n){2}$"))
                .match(QString::fromUtf8(readAll(path)))
                .hasMatch());
    // Saving again replaces the file whole.
    m_w->txtInfo->setPlainText(QStringLiteral("x"));
    m_dialogs->answerInput(name);
    click("mnuFtpGuardarLog");
    QCOMPARE(readAll(path), QByteArray("x"));
}

// Connecting again sends QUIT for the first session before the second USER. Disconnect sends a
// second QUIT and clears the status, and closing the window with a session open sends a third.
void tst_FrmMainFtp::sessionLife()
{
    TestFtpServer server;
    connectTo(server);
    // Connecting again closes the first session before the second logs in.
    FrmConnect d(m_w->worker(), m_store, m_w->enlaces(), m_w.get());
    d.chkAnonymous->setChecked(false);
    d.txtServer->setText(QStringLiteral("127.0.0.1"));
    d.txtUser->setText(QStringLiteral("ana"));
    d.txtPass->setText(QStringLiteral("secret"));
    d.txtPort->setText(QString::number(server.port()));
    d.cmdConnect->click();
    QVERIFY(m_w->conectado());
    // Still one tree root after the second connection.
    QCOMPARE(m_w->TView1->topLevelItemCount(), 1);
    // Polled until the server's recorded commands read USER, QUIT, USER in that order, or until
    // the wait times out.
    QTRY_COMPARE(server.commands().filter(QRegularExpression(QStringLiteral("^(USER|QUIT)"))),
                 (QStringList{"USER ana", "QUIT", "USER ana"}));

    click("mnuFtpDesconectar");
    QVERIFY(!m_w->conectado());
    QCOMPARE(m_w->estado(3), QString());
    QVERIFY(log().endsWith(QStringLiteral(" > Server disconnect.\n")));
    // The disconnect's QUIT is the second one the server sees.
    QTRY_COMPARE(server.commands().filter(QStringLiteral("QUIT")).size(), 2);

    // Closing the window ends a session still open.
    connectTo(server);
    m_w->close();
    // Closing the window quits the session still open, the third QUIT in all.
    QTRY_COMPARE(server.commands().filter(QStringLiteral("QUIT")).size(), 3);
}

QTEST_MAIN(tst_FrmMainFtp)
#include "tst_frmmainftp.moc"
