// The connection dialog: its profile tree, Save / Delete / New, the boxes' effects, and Connect against
// real servers on 127.0.0.1.
#include "ftp/frmconnect.h"
#include "ftp/ftpprofile.h"
#include "ftp/ftpworker.h"
#include "ftp/passwordstore.h"
#include "ftpservers.h"
#include "support/programfolder.h"
#include "support/scripteddialogs.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

namespace {

// An in-memory PasswordStore keyed by site name, so tests can seed a kept password or check that
// one went away without any secret service; save always reports success and never fills in the
// error text.
class MemoryStore : public PasswordStore {
public:
    // Site name to password. init clears it before every test function, and tests insert into it
    // directly to play a password that was already kept.
    QHash<QString, QString> kept;
    bool save(const QString &site, const QString &password, QString *) override
    {
        kept.insert(site, password);
        return true;
    }
    std::optional<QString> load(const QString &site) override
    {
        // An unknown site gives nullopt, so "nothing kept" stays distinct from a kept empty
        // string.
        return kept.contains(site) ? std::optional<QString>(kept.value(site)) : std::nullopt;
    }
    // Removing a site that was never kept leaves the hash as it was.
    void remove(const QString &site) override { kept.remove(site); }
};

// SHA-256 of the public key of tests/data/ftp/test_server.pem.
const QString kFixtureKey = QStringLiteral(
    "D3:B2:B9:35:B5:CA:07:E3:C1:1B:BE:7F:91:C6:AA:1D:6E:BA:B5:8A:5F:E8:E8:A2:B9:D3:4B:06:A0:1C:9A:40");

// Returns the column-0 texts of the first top-level item's children, in tree order. With no
// top-level item, root is null, the loop never runs and the list is empty.
QStringList childTexts(QTreeWidget *tree)
{
    QStringList texts;
    QTreeWidgetItem *root = tree->topLevelItem(0);
    for (int i = 0; root && i < root->childCount(); ++i)
        texts << root->child(i)->text(0);
    return texts;
}

QTreeWidgetItem *node(QTreeWidget *tree, const QString &text)
{
    // MatchRecursive searches profile nodes under the root as well as the root itself; the first
    // exact match wins.
    const QList<QTreeWidgetItem *> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

// Clicks the item's centre in the viewport as a user would, so the dialog's own click handling
// runs rather than a direct setCurrentItem.
void clickNode(QTreeWidget *tree, QTreeWidgetItem *item)
{
    // QVERIFY returns from this helper on a null item, so the rect below is never asked of a null
    // pointer; the calling test is already marked failed.
    QVERIFY(item);
    // Scrolling first brings the item into view; its visual rect can then be clicked inside the
    // viewport.
    tree->scrollToItem(item);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
}

// Concatenates the bytes of every file under folder, hidden files and subfolders included, so one
// contains() call can tell whether a password reached any file on disk.
QByteArray everythingUnder(const QString &folder)
{
    QByteArray all;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        all += readAll(it.next());
    return all;
}

} // namespace

// Drives FrmConnect through its widgets. ScriptedDialogs records every message box and supplies
// the answers, profiles live in a temporary program folder, and the FtpWorker outlives the dialog
// so a test can use the session the dialog opened.
class tst_FrmConnect : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void profileTreeAndLoading_data();
    void profileTreeAndLoading();
    void saveChecksAndSave();
    void savePwdWithoutASecretService();
    void deleteAsksFirst();
    void boxEffects_data();
    void boxEffects();
    void connectRefusals_data();
    void connectRefusals();
    void connectToAServer_data();
    void connectToAServer();
    void failedConnectKeepsTheFields();
    void untrustedCertificate_data();
    void untrustedCertificate();

private:
    // Everything the dialog's callbacks reported during one test.
    struct Seen {
        QStringList events;  // "vaciar", then the log texts, then "conectado"
        FtpConnection connection;
    };
    // Builds and shows a dialog whose callbacks append to seen. The lambdas capture seen by
    // reference, so it must outlive the dialog.
    std::unique_ptr<FrmConnect> dialog(Seen &seen);

    // A fresh temporary program folder for each test function; ProgramFolder is pointed at it in
    // init.
    std::unique_ptr<ProgramFolderFixture> m_folder;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    // The worker that the dialog connects through; connectToAServer runs a listing on it after the
    // dialog has closed.
    std::unique_ptr<FtpWorker> m_worker;
    MemoryStore m_store;
    // One temporary folder for the whole test object, which the real servers use as their file
    // system; init only makes sure home/ana exists in it.
    QTemporaryDir m_serverRoot;
};

// Runs before each test function. It builds a new program folder, new scripted dialogs and a new
// worker, and empties the password store, so no profile, answer or password carries over between
// tests.
void tst_FrmConnect::init()
{
    m_folder = std::make_unique<ProgramFolderFixture>(false);
    ProgramFolder::setPath(m_folder->path());
    m_dialogs = std::make_unique<ScriptedDialogs>();
    m_worker = std::make_unique<FtpWorker>();
    m_store.kept.clear();
    // mkpath also succeeds when the path already exists, so running init again for the next test
    // function does no harm.
    QDir(m_serverRoot.path()).mkpath(QStringLiteral("home/ana"));
}

// Destroys the worker, the scripted dialogs and then the folder, the reverse of the order in which
// init made them.
void tst_FrmConnect::cleanup()
{
    m_worker.reset();
    m_dialogs.reset();
    m_folder.reset();
}

std::unique_ptr<FrmConnect> tst_FrmConnect::dialog(Seen &seen)
{
    // Enlaces carries the three callbacks that the dialog calls on a connection: clearing, logging
    // and connected.
    FrmConnect::Enlaces enlaces;
    enlaces.vaciar = [&seen] { seen.events << QStringLiteral("vaciar"); };
    enlaces.log = [&seen](const QString &text) { seen.events << text; };
    enlaces.conectado = [&seen](const FtpConnection &c) {
        seen.events << QStringLiteral("conectado");
        seen.connection = c;
    };
    auto d = std::make_unique<FrmConnect>(*m_worker, m_store, enlaces);
    // Shown so that clicks reach a visible viewport and the focusWidget checks see real focus.
    d->show();
    return d;
}

// Each row is the text of Work.ftp and what the boxes and options should show after its node is
// clicked. The rows cover CRLF line ends, a user "anonimo" that ticks Anonymous, and a lower-case
// section with upper-case keys, where missing keys leave boxes empty and TLS=1 picks FTPS.
void tst_FrmConnect::profileTreeAndLoading_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("keptPassword");  // in the secret service, "" for none
    QTest::addColumn<QStringList>("boxes");     // site, server, user, password, port
    QTest::addColumn<bool>("anonymous");
    QTest::addColumn<bool>("savePwd");
    QTest::addColumn<bool>("ftps");
    // The file's pass= is empty, yet the password box shows "pw1" from the store and Save Pwd
    // comes out ticked.
    QTest::newRow("named user, password kept")
        << QByteArray("[PROFIL]\r\nsname=Work\r\nadresa=ftp.work.example\r\nID=ana\r\npass=\r\nport=2121\r\n")
        << "pw1" << QStringList{"Work", "ftp.work.example", "ana", "pw1", "2121"} << false << true << false;
    QTest::newRow("anonimo, nothing kept")
        << QByteArray("[PROFIL]\nsname=Work\nadresa=ftp.work.example\nID=anonimo\npass=\nport=21\n") << ""
        << QStringList{"Work", "ftp.work.example", "anonimo", "", "21"} << true << false << false;
    QTest::newRow("missing keys give empty boxes, tls chooses FTPS")
        << QByteArray("[profil]\nSNAME=Work\nTLS=1\n") << ""
        << QStringList{"Work", "", "", "", ""} << false << false << true;
}

// Writes b.ftp and notes.txt beside Work.ftp. The tree must list only the two .ftp files, in the
// order FtpProfiles::list gives them.
void tst_FrmConnect::profileTreeAndLoading()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, keptPassword);
    QFETCH(QStringList, boxes);
    QFETCH(bool, anonymous);
    QFETCH(bool, savePwd);
    QFETCH(bool, ftps);
    m_folder->write(QStringLiteral("b.ftp"), "[PROFIL]\nsname=b\n");
    m_folder->write(QStringLiteral("Work.ftp"), file);
    m_folder->write(QStringLiteral("notes.txt"), "not a profile");
    if (!keptPassword.isEmpty())
        m_store.kept.insert(QStringLiteral("Work"), keptPassword);
    Seen seen;
    auto d = dialog(seen);
    QCOMPARE(d->windowTitle(), QStringLiteral("Conectar"));
    QTreeWidgetItem *root = d->TView1->topLevelItem(0);
    QCOMPARE(d->TView1->topLevelItemCount(), 1);
    QCOMPARE(root->text(0), QStringLiteral("Profiles"));
    // The root node carries "r" in its UserRole data.
    QCOMPARE(root->data(0, Qt::UserRole).toString(), QStringLiteral("r"));
    QVERIFY(root->isExpanded());
    QCOMPARE(childTexts(d->TView1), FtpProfiles::list());
    QCOMPARE(childTexts(d->TView1).size(), 2);
    // Delete stays disabled until a profile node is selected.
    QVERIFY(!d->cmdDelete->isEnabled());

    clickNode(d->TView1, node(d->TView1, QStringLiteral("Work.ftp")));
    const QStringList shown{d->txtSiteName->text(), d->txtServer->text(), d->txtUser->text(), d->txtPass->text(),
                            d->txtPort->text()};
    QCOMPARE(shown, boxes);
    QCOMPARE(d->chkAnonymous->isChecked(), anonymous);
    QCOMPARE(d->chkSavePwd->isChecked(), savePwd);
    QCOMPARE(d->optFtps->isChecked(), ftps);
    QVERIFY(d->cmdDelete->isEnabled());

    // Clicking the root again disables Delete but leaves the boxes as the profile filled them; the
    // server box still shows boxes[1].
    clickNode(d->TView1, root);
    QVERIFY(!d->cmdDelete->isEnabled());
    QCOMPARE(d->txtServer->text(), boxes.at(1));
}

// Save checks the site name first and the server second. Each refusal shows a critical message and
// moves focus to the empty box.
void tst_FrmConnect::saveChecksAndSave()
{
    Seen seen;
    auto d = dialog(seen);
    d->cmdSave->click();
    QCOMPARE(m_dialogs->texts(), QStringList{"Must be input the name site."});
    QCOMPARE(m_dialogs->asked.last().icon, MsgIcon::Critical);
    QCOMPARE(d->focusWidget(), d->txtSiteName);

    d->txtSiteName->setText(QStringLiteral("First"));
    d->cmdSave->click();
    QCOMPARE(m_dialogs->texts().last(), QStringLiteral("Must be input the server to connect"));
    QCOMPARE(d->focusWidget(), d->txtServer);

    // A site name holding "../" is refused with a critical message. No profile gets listed, and no
    // outside.ftp appears in the program folder's parent.
    d->txtSiteName->setText(QStringLiteral("../outside"));
    d->txtServer->setText(QStringLiteral("ftp.example.org"));
    d->cmdSave->click();
    QCOMPARE(m_dialogs->asked.last().icon, MsgIcon::Critical);
    QVERIFY(FtpProfiles::list().isEmpty());
    QVERIFY(!QFileInfo::exists(QDir(m_folder->path()).filePath(QStringLiteral("../outside.ftp"))));

    // Saving under a second name makes a second file; a saved profile reads back with what was typed.
    for (const QString &site : {QStringLiteral("First"), QStringLiteral("Second")}) {
        d->txtSiteName->setText(site);
        d->txtServer->setText(QStringLiteral("ftp.example.org"));
        d->txtUser->setText(QStringLiteral("ana"));
        d->txtPass->setText(QStringLiteral("Pw-7731"));
        d->txtPort->setText(QStringLiteral("2121"));
        // Only "Second" ticks Save Pwd, so "First" should read back with no password.
        d->chkSavePwd->setChecked(site == QLatin1String("Second"));
        // Cleared so that texts() holds only this save's message.
        m_dialogs->clear();
        d->cmdSave->click();
        QCOMPARE(m_dialogs->texts(), QStringList{"Profile saved Ok!"});
        QCOMPARE(m_dialogs->asked.last().icon, MsgIcon::Information);
        // After each save Delete is disabled, since no profile node is selected any more.
        QVERIFY(!d->cmdDelete->isEnabled());
    }
    QCOMPARE(childTexts(d->TView1), (QStringList{"First.ftp", "Second.ftp"}));
    const FtpProfile first = FtpProfiles::load(QStringLiteral("First.ftp"), m_store);
    // Without Save Pwd, the password is not kept anywhere.
    QCOMPARE(first.password, QString());
    QCOMPARE(first.port, QStringLiteral("2121"));
    // Second's password comes back through m_store on load.
    QCOMPARE(FtpProfiles::load(QStringLiteral("Second.ftp"), m_store).password, QStringLiteral("Pw-7731"));
    // The password text is in no file under the program folder, so Save Pwd put it in the store
    // only.
    QVERIFY(!everythingUnder(m_folder->path()).contains("Pw-7731"));
    // Masks the group and other read and write bits; the result must be empty, so only the owner
    // can read the profile.
    QCOMPARE(QFile::permissions(m_folder->file(QStringLiteral("Second.ftp")))
                 & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
             QFile::Permissions());
}

// Points the session bus at a socket path inside an empty temporary folder, so
// KeychainPasswordStore cannot reach a secret service. The profile is still saved, a warning
// follows, Save Pwd is unticked, and the password lands in no file.
void tst_FrmConnect::savePwdWithoutASecretService()
{
    QTemporaryDir nowhere;
    // The old bus address is kept so it can be put back for the rest of the process.
    const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + nowhere.filePath(QStringLiteral("no-bus")).toUtf8());
    KeychainPasswordStore keychain;
    // No callbacks are set, since this dialog only saves and never connects.
    FrmConnect d(*m_worker, keychain, {});
    d.txtSiteName->setText(QStringLiteral("Site"));
    d.txtServer->setText(QStringLiteral("ftp.example.org"));
    d.txtPass->setText(QStringLiteral("Xy9-secret"));
    d.chkSavePwd->setChecked(true);
    d.cmdSave->click();
    // Restored right after the click, before any comparison can return early and leave the bus
    // address broken for later tests.
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
    // Two messages: the save's success, then the warning about the password.
    QCOMPARE(m_dialogs->texts().size(), 2);
    QCOMPARE(m_dialogs->texts().first(), QStringLiteral("Profile saved Ok!"));
    QVERIFY(m_dialogs->texts().last().startsWith(QStringLiteral("The password was not saved")));
    QCOMPARE(m_dialogs->asked.last().icon, MsgIcon::Exclamation);
    QVERIFY(!d.chkSavePwd->isChecked());
    QCOMPARE(FtpProfiles::list(), QStringList{"Site.ftp"});
    QVERIFY(!everythingUnder(m_folder->path()).contains("Xy9-secret"));
}

void tst_FrmConnect::deleteAsksFirst()
{
    m_folder->write(QStringLiteral("One.ftp"), "[PROFIL]\nsname=One\n");
    m_folder->write(QStringLiteral("Two.ftp"), "[PROFIL]\nsname=Two\n");
    // A password kept for site "Two"; deleting Two.ftp must also remove it from the store, keyed
    // by site name rather than file name.
    m_store.kept.insert(QStringLiteral("Two"), QStringLiteral("pw"));
    Seen seen;
    auto d = dialog(seen);

    // The Delete key in the tree with the root selected asks about "Profiles" and removes nothing.
    clickNode(d->TView1, d->TView1->topLevelItem(0));
    // The answer is set before the key press, because the question is asked during it.
    m_dialogs->answer(MsgAnswer::Yes);
    QTest::keyClick(d->TView1, Qt::Key_Delete);
    // With the root selected, the question names "Profiles", and even a Yes deletes nothing.
    QCOMPARE(m_dialogs->texts(), QStringList{"Are you sure to delete this profile : Profiles?"});
    const ScriptedDialogs::Asked asked = m_dialogs->asked.last();
    QCOMPARE(asked.icon, MsgIcon::Question);
    QCOMPARE(asked.buttons, MsgButtons::YesNo);
    // No is the default, so Enter alone keeps the profile.
    QCOMPARE(asked.defaultAnswer, MsgAnswer::No);
    QCOMPARE(FtpProfiles::list().size(), 2);

    clickNode(d->TView1, node(d->TView1, QStringLiteral("Two.ftp")));
    // The Delete button asks the same question; No keeps both files.
    m_dialogs->answer(MsgAnswer::No);
    d->cmdDelete->click();
    QCOMPARE(FtpProfiles::list().size(), 2);

    // Yes through the Delete key removes the file, its tree node and its kept password.
    m_dialogs->answer(MsgAnswer::Yes);
    QTest::keyClick(d->TView1, Qt::Key_Delete);
    QCOMPARE(m_dialogs->texts().last(), QStringLiteral("Are you sure to delete this profile : Two.ftp?"));
    QCOMPARE(FtpProfiles::list(), QStringList{"One.ftp"});
    QCOMPARE(childTexts(d->TView1), QStringList{"One.ftp"});
    QVERIFY(!m_store.kept.contains(QStringLiteral("Two")));

    // With nothing selected, nothing is asked.
    d->TView1->setCurrentItem(nullptr);
    m_dialogs->clear();
    d->cmdDelete->setEnabled(true);
    d->cmdDelete->click();
    QVERIFY(m_dialogs->asked.isEmpty());
}

// action is the button clicked after Work.ftp has been loaded. boxes holds site, server, user and
// port afterwards, and deleteEnabled says whether Delete stays enabled.
void tst_FrmConnect::boxEffects_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("boxes");  // site, server, user, port afterwards
    QTest::addColumn<bool>("deleteEnabled");
    const QString site = "Work", server = "ftp.work.example", user = "ana", port = "2121";
    // New empties site and server, puts 21 in the port, keeps the user and disables Delete.
    QTest::newRow("New") << "New" << QStringList{"", "", user, "21"} << false;
    // The protocol options only rewrite the port, 80 for HTTP and 21 for FTP and FTPS, and leave
    // Delete enabled.
    QTest::newRow("HTTP") << "HTTP" << QStringList{site, server, user, "80"} << true;
    QTest::newRow("FTP") << "FTP" << QStringList{site, server, user, "21"} << true;
    QTest::newRow("FTPS") << "FTPS" << QStringList{site, server, user, "21"} << true;
    // Anonymous puts "anonimo" in the user box and keeps port 2121. It and the rest of the actions
    // disable Delete.
    QTest::newRow("Anonymous ticked") << "Anonymous" << QStringList{site, server, "anonimo", port} << false;
    QTest::newRow("Save Pwd") << "Save Pwd" << QStringList{site, server, user, port} << false;
    QTest::newRow("ASCII") << "ASCII" << QStringList{site, server, user, port} << false;
    QTest::newRow("Binary") << "Binary" << QStringList{site, server, user, port} << false;
}

void tst_FrmConnect::boxEffects()
{
    QFETCH(QString, action);
    QFETCH(QStringList, boxes);
    QFETCH(bool, deleteEnabled);
    m_folder->write(QStringLiteral("Work.ftp"),
                    "[PROFIL]\nsname=Work\nadresa=ftp.work.example\nID=ana\npass=\nport=2121\n");
    Seen seen;
    auto d = dialog(seen);
    clickNode(d->TView1, node(d->TView1, QStringLiteral("Work.ftp")));
    QVERIFY(d->cmdDelete->isEnabled());
    // Maps each row's action text to its button; every action in the data rows is a key, so
    // value() never returns null here.
    const QHash<QString, QAbstractButton *> buttons{
        {"New", d->cmdNew},          {"HTTP", d->optHttp},        {"FTP", d->optFtp},
        {"FTPS", d->optFtps},        {"Anonymous", d->chkAnonymous}, {"Save Pwd", d->chkSavePwd},
        {"ASCII", d->optAscii},      {"Binary", d->optBinary}};
    // FTP is already chosen: leave it first so that choosing it is a change.
    if (action == QLatin1String("FTP"))
        d->optHttp->click();
    buttons.value(action)->click();
    QCOMPARE((QStringList{d->txtSiteName->text(), d->txtServer->text(), d->txtUser->text(), d->txtPort->text()}),
             boxes);
    QCOMPARE(d->cmdDelete->isEnabled(), deleteEnabled);
}

// Each row breaks one rule that Connect checks, giving the message and the objectName of the
// widget that must take focus. A 6-character server is refused while "ftp.abc" (7) passes.
// Anonymous with no password is refused. Ports 0 and 65536, just outside 1 to 65535, are both
// refused.
void tst_FrmConnect::connectRefusals_data()
{
    QTest::addColumn<QStringList>("boxes");  // server, user, password, port
    QTest::addColumn<bool>("anonymous");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::newRow("server of 6") << QStringList{"ftp.ab", "ana", "pw", "21"} << false << "FTP Address it's not valid"
                                 << "txtServer";
    QTest::newRow("no user") << QStringList{"ftp.abc", "", "pw", "21"} << false << "The username." << "txtUser";
    QTest::newRow("anonymous without password") << QStringList{"ftp.abc", "anonimo", "", "21"} << true
                                                << "The password." << "txtPass";
    QTest::newRow("port 0") << QStringList{"ftp.abc", "ana", "pw", "0"} << false << "Port to connect." << "txtPort";
    QTest::newRow("port 65536") << QStringList{"ftp.abc", "ana", "pw", "65536"} << false << "Port to connect."
                                << "txtPort";
}

// A refusal shows one critical message, keeps the dialog open and fires no callback, so nothing
// reaches the log.
void tst_FrmConnect::connectRefusals()
{
    QFETCH(QStringList, boxes);
    QFETCH(bool, anonymous);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    Seen seen;
    auto d = dialog(seen);
    d->txtServer->setText(boxes.at(0));
    d->txtUser->setText(boxes.at(1));
    d->txtPass->setText(boxes.at(2));
    d->txtPort->setText(boxes.at(3));
    // Ticked after user and password are typed, so the boxes keep the row's values.
    d->chkAnonymous->setChecked(anonymous);
    d->cmdConnect->click();
    QCOMPARE(m_dialogs->texts(), QStringList{message});
    QCOMPARE(m_dialogs->asked.last().icon, MsgIcon::Critical);
    QCOMPARE(d->focusWidget()->objectName(), focus);
    QVERIFY(d->isVisible());
    QVERIFY(seen.events.isEmpty());
}

// dataCommand is the command the server must receive before the listing: EPSV when passive, EPRT
// when active.
void tst_FrmConnect::connectToAServer_data()
{
    QTest::addColumn<bool>("passive");
    QTest::addColumn<bool>("ascii");
    QTest::addColumn<QString>("dataCommand");  // what the server sees before a listing
    QTest::addColumn<bool>("http");
    QTest::newRow("passive, binary") << true << false << "EPSV" << false;
    QTest::newRow("active, ascii") << false << true << "EPRT" << false;
    // HTTP only proposes another port; the connection is FTP on the port in the box.
    QTest::newRow("HTTP still speaks FTP") << true << false << "EPSV" << true;
}

// Logs into a real server whose login folder is /home/ana, checks the callback order and the
// connection handed over, then lists through the worker to prove the same session carries on.
void tst_FrmConnect::connectToAServer()
{
    QFETCH(bool, passive);
    QFETCH(bool, ascii);
    QFETCH(QString, dataCommand);
    QFETCH(bool, http);
    TestFtpServer server;
    QVERIFY(server.startReal(m_serverRoot.path(), {"--login-folder", "/home/ana"}));
    Seen seen;
    auto d = dialog(seen);
    d->txtSiteName->setText(QStringLiteral("Home site"));
    d->txtServer->setText(QStringLiteral("127.0.0.1"));
    // Clicked before user and password are typed, so whatever the toggle writes into those boxes
    // is overwritten next.
    d->chkAnonymous->click();
    d->txtUser->setText(QStringLiteral("ana"));
    d->txtPass->setText(QStringLiteral("secret"));
    if (http)
        d->optHttp->click();
    // The port goes in after HTTP is chosen, because HTTP rewrites the port box to 80 (see
    // boxEffects).
    d->txtPort->setText(QString::number(server.port()));
    (passive ? d->optPassive : d->optActive)->click();
    (ascii ? d->optAscii : d->optBinary)->click();
    d->cmdConnect->click();

    // No message box at all; on failure the asked texts are joined into the report.
    QVERIFY2(m_dialogs->asked.isEmpty(), qPrintable(m_dialogs->texts().join('|')));
    QVERIFY(!d->isVisible());
    QCOMPARE(d->result(), int(QDialog::Accepted));
    // Six events: vaciar, four log lines, conectado.
    QCOMPARE(seen.events.size(), 6);
    QCOMPARE(seen.events.first(), QStringLiteral("vaciar"));
    // The first log line heads the attempt with the site name upper-cased between asterisks,
    // ending in CRLF.
    QVERIFY(seen.events.at(1).endsWith(QStringLiteral(" *** HOME SITE ***\r\n")));
    QVERIFY(seen.events.at(2).endsWith(QStringLiteral(" > Conectando a: 127.0.0.1...\r\n")));
    QVERIFY(seen.events.at(3).endsWith(QStringLiteral(" > Service connected. Looking for host ...\r\n")));
    QVERIFY(seen.events.at(4).endsWith(QStringLiteral(" > Connected to server.\r\n")));
    QCOMPARE(seen.events.last(), QStringLiteral("conectado"));
    // The root keeps a trailing slash, and the search pattern is root plus "*.*".
    QCOMPARE(seen.connection.root, QStringLiteral("/home/ana/"));
    QCOMPARE(seen.connection.searchPattern, QStringLiteral("/home/ana/*.*"));
    QCOMPARE(seen.connection.ascii, ascii);
    QCOMPARE(seen.connection.form.port.toInt(), server.port());

    // The session the dialog opened is the worker's: the next request uses it, in the mode chosen.
    FtpListing listing;
    // Lists the root over the worker's open session and requires a successful result.
    QVERIFY(m_worker->run([&listing](FtpClient &c) { return c.list(c.root(), &listing); }).result().ok());
    const QStringList commands = server.commands();
    // Anchored as "^EPSV\b" or "^EPRT\b", so only the data command named by the row matches.
    QVERIFY2(!commands.filter(QRegularExpression(QStringLiteral("^") + dataCommand + QStringLiteral("\\b"))).isEmpty(),
             qPrintable(commands.join('|')));
    // Only one USER: the listing reused the dialog's login rather than logging in again.
    QCOMPARE(server.commands().filter(QStringLiteral("USER")).size(), 1);
}

// A wrong password gives one exclamation message and no conectado, and the dialog hides. Every box
// keeps what was typed, so a second try from the same dialog succeeds.
void tst_FrmConnect::failedConnectKeepsTheFields()
{
    TestFtpServer server;
    QVERIFY(server.startReal(m_serverRoot.path()));
    Seen seen;
    auto d = dialog(seen);
    d->txtServer->setText(QStringLiteral("127.0.0.1"));
    d->chkAnonymous->click();
    d->txtUser->setText(QStringLiteral("ana"));
    d->txtPass->setText(QStringLiteral("wrong"));
    d->txtPort->setText(QString::number(server.port()));
    d->cmdConnect->click();

    QCOMPARE(m_dialogs->texts(), QStringList{"An error at try to connect the server"});
    QCOMPARE(m_dialogs->asked.last().icon, MsgIcon::Exclamation);
    QVERIFY(!d->isVisible());
    QVERIFY(!seen.events.contains(QStringLiteral("conectado")));
    // With no site name the log heads the attempt with the program's title.
    QVERIFY(seen.events.at(1).endsWith(QStringLiteral(" *** ") + Dialogs::applicationTitle().toUpper()
                                       + QStringLiteral(" ***\r\n")));
    QVERIFY(seen.events.at(3).endsWith(QStringLiteral(" > An error at try to connect the server.\r\n")));
    // The password typed never appears in any logged text.
    QVERIFY(!seen.events.join(QString()).contains(QStringLiteral("wrong")));
    QCOMPARE((QStringList{d->txtSiteName->text(), d->txtServer->text(), d->txtUser->text(), d->txtPass->text(),
                          d->txtPort->text()}),
             (QStringList{"", "127.0.0.1", "ana", "wrong", QString::number(server.port())}));

    // The next attempt from the same dialog goes through.
    d->txtPass->setText(QStringLiteral("secret"));
    // Shown again because the failed attempt hid the dialog.
    d->show();
    d->cmdConnect->click();
    QCOMPARE(seen.events.last(), QStringLiteral("conectado"));
}

// Whether the certificate question is answered Yes or No.
void tst_FrmConnect::untrustedCertificate_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("accepted") << true;
    QTest::newRow("refused") << false;
}

// The server offers a TLS certificate that no profile has accepted. The dialog asks one Yes/No
// question, defaulting to No, that shows kFixtureKey.
void tst_FrmConnect::untrustedCertificate()
{
    QFETCH(bool, accept);
    TestFtpServer server;
    QVERIFY(server.startReal(m_serverRoot.path(), {"--login-folder", "/home/ana", "--tls-certificate",
                                                    QStringLiteral(VELORA_TEST_DATA "/ftp/test_server.pem")}));
    // The profile file has no TLS key; FTPS is ticked in the dialog after the profile loads.
    m_folder->write(QStringLiteral("Secure.ftp"), "[PROFIL]\nsname=Secure\nadresa=127.0.0.1\nID=ana\npass=\nport="
                                                      + QByteArray::number(server.port()) + "\n");
    Seen seen;
    auto d = dialog(seen);
    clickNode(d->TView1, node(d->TView1, QStringLiteral("Secure.ftp")));
    d->txtPass->setText(QStringLiteral("secret"));
    d->optFtps->setChecked(true);
    m_dialogs->answer(accept ? MsgAnswer::Yes : MsgAnswer::No);
    d->cmdConnect->click();

    // The certificate question is the first one asked.
    const ScriptedDialogs::Asked question = m_dialogs->asked.first();
    QVERIFY(question.text.contains(kFixtureKey));
    QCOMPARE(question.buttons, MsgButtons::YesNo);
    QCOMPARE(question.defaultAnswer, MsgAnswer::No);
    const FtpProfile saved = FtpProfiles::load(QStringLiteral("Secure.ftp"), m_store);
    // Refused: a connection error, no conectado, no USER sent because login never began, and no
    // fingerprint stored in the profile.
    if (!accept) {
        QCOMPARE(m_dialogs->texts().last(), QStringLiteral("An error at try to connect the server"));
        QVERIFY(!seen.events.contains(QStringLiteral("conectado")));
        QVERIFY(!server.commands().join('\n').contains(QStringLiteral("USER")));
        QCOMPARE(saved.acceptedFingerprint, QString());
        return;
    }
    // Accepted: only the one question. Connecting has also written TLS and the accepted
    // fingerprint into Secure.ftp.
    QCOMPARE(m_dialogs->asked.size(), 1);
    QCOMPARE(seen.events.last(), QStringLiteral("conectado"));
    QVERIFY(seen.connection.form.tls);
    QCOMPARE(seen.connection.root, QStringLiteral("/home/ana/"));
    QVERIFY(saved.tls);
    QCOMPARE(saved.acceptedFingerprint, kFixtureKey);

    // The profile remembers the key: connecting from it again asks nothing.
    m_dialogs->clear();
    seen.events.clear();
    // A fresh dialog reloads Secure.ftp. FTPS comes back ticked from the file, and with the
    // fingerprint remembered, nothing is asked.
    Seen again;
    auto next = dialog(again);
    clickNode(next->TView1, node(next->TView1, QStringLiteral("Secure.ftp")));
    QVERIFY(next->optFtps->isChecked());
    next->txtPass->setText(QStringLiteral("secret"));
    next->cmdConnect->click();
    QVERIFY2(m_dialogs->asked.isEmpty(), qPrintable(m_dialogs->texts().join('|')));
    QCOMPARE(again.events.last(), QStringLiteral("conectado"));
}

QTEST_MAIN(tst_FrmConnect)
#include "tst_frmconnect.moc"
