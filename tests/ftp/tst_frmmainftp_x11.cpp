/*
 * Checks the FTP manager window's key handling on a real X server. Each row of keysOfEachList
 * focuses one named child widget, sends a single key to the window's X id through the test X
 * server, and expects exactly one dialog with a given text while the window stays open. f4Closes
 * expects F4 to hide the window without asking anything. init writes one file into a fresh program
 * folder, points ProgramFolder at it, creates the scripted dialogs before the window and waits
 * until the window is active. cleanup destroys the window, then the dialogs, then the folder.
 */
#include "ftp/frmmainftp.h"
#include "ftp/passwordstore.h"
#include "support/arbolcarpetas.h"
#include "support/programfolder.h"
#include "support/scripteddialogs.h"
#include "support/testsupport.h"
#include "support/xdisplay.h"

#include <QApplication>
#include <QTest>
#include <QTreeWidget>

#include <memory>

namespace {

// A password store that keeps nothing: save reports failure, load always finds nothing and remove
// does nothing.
class NoStore : public PasswordStore {
public:
    bool save(const QString &, const QString &, QString *) override { return false; }
    std::optional<QString> load(const QString &) override { return std::nullopt; }
    void remove(const QString &) override {}
};

// Key values handed to the test X server's sendKey. Each row of keysOfEachList_data carries one of
// them as a uint.
const uint32_t kDelete = 0xffff, kReturn = 0xff0d, kF4 = 0xffc1;
} // namespace

// The FTP manager on a real X server with no window manager: keys typed on the desktop reach the list
// that holds the keyboard, and the menus' accelerators work in the manager's own window.
class tst_FrmMainFtpX11 : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void keysOfEachList_data();
    void keysOfEachList();
    void f4Closes();

private:
    std::unique_ptr<ProgramFolderFixture> m_folder;
    std::unique_ptr<ScriptedDialogs> m_answers;
    std::unique_ptr<frmMainFtp> m_w;
    NoStore m_store;
};

void tst_FrmMainFtpX11::init()
{
    m_folder = std::make_unique<ProgramFolderFixture>(false);
    m_folder->write(QStringLiteral("notes.txt"), "12345");
    ProgramFolder::setPath(m_folder->path());
    m_answers = std::make_unique<ScriptedDialogs>();
    m_w = std::make_unique<frmMainFtp>(m_store);
    m_w->setWindowModality(Qt::ApplicationModal);
    m_w->show();
    m_w->activateWindow();
    // Keys are sent to the window's X id, so the test waits until the window is active before any
    // key is sent.
    QVERIFY(QTest::qWaitForWindowActive(m_w.get()));
}

void tst_FrmMainFtpX11::cleanup()
{
    m_w.reset();
    m_answers.reset();
    m_folder.reset();
}

void tst_FrmMainFtpX11::keysOfEachList_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<uint>("key");
    QTest::addColumn<QString>("message");
    // Columns: the object name of the widget to focus, the key to send, and the only dialog text
    // expected.
    QTest::newRow("Delete, local files") << "ListView1" << uint(kDelete) << "Must select to any file to remove.";
    QTest::newRow("Enter, local files") << "ListView1" << uint(kReturn) << "Nothing to open!";
    QTest::newRow("Delete, local folders") << "Dir1" << uint(kDelete) << "This folder can't be deleted";
    QTest::newRow("Delete, server folders") << "TView1" << uint(kDelete) << "No connected to server!";
    QTest::newRow("Delete, server files") << "ListView2" << uint(kDelete) << "No connected to server!";
}

void tst_FrmMainFtpX11::keysOfEachList()
{
    QFETCH(QString, widget);
    QFETCH(uint, key);
    QFETCH(QString, message);
    QWidget *target = m_w->findChild<QWidget *>(widget);
    QVERIFY(target);
    target->setFocus();
    // Focus is polled until the target holds it, so the key is not sent to another list.
    QTRY_COMPARE(QApplication::focusWidget(), target);
    // The key goes to the top-level window, not to the target, so Qt's own focus handling decides
    // which list receives it.
    testXServer()->sendKey(XDisplay::Window(m_w->winId()), key);
    QTRY_COMPARE(m_answers->texts(), QStringList{message});
    // The key raised a message but did not close the manager.
    QVERIFY(m_w->isVisible());
}

void tst_FrmMainFtpX11::f4Closes()
{
    m_w->ListView1->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), m_w->ListView1);
    testXServer()->sendKey(XDisplay::Window(m_w->winId()), kF4);
    QTRY_VERIFY(!m_w->isVisible());
    // Closing with F4 raises no dialog at all.
    QVERIFY(m_answers->asked.isEmpty());
}

X11_TEST_MAIN(tst_FrmMainFtpX11)

#include "tst_frmmainftp_x11.moc"
