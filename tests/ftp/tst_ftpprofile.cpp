// Saved FTP connections: the profile files in the program folder and where their passwords go.
#include "ftp/ftpprofile.h"
#include "ftp/passwordstore.h"
#include "support/programfolder.h"
#include "support/testsupport.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QTest>

namespace {

// Keeps passwords in memory, or refuses them all as a desktop without a secret service does.
class MemoryStore : public PasswordStore {
public:
    // While set, every save fails and writes its reason through why. Loads and removals still
    // work.
    bool refuse = false;
    QHash<QString, QString> kept;
    // why is written only on refusal, and the pointer is used without a null check.
    bool save(const QString &site, const QString &password, QString *why) override
    {
        if (refuse) {
            *why = QStringLiteral("no service");
            return false;
        }
        kept.insert(site, password);
        return true;
    }
    std::optional<QString> load(const QString &site) override
    {
        // An unknown site gives nullopt, which differs from a stored empty password.
        return kept.contains(site) ? std::optional<QString>(kept.value(site)) : std::nullopt;
    }
    void remove(const QString &site) override { kept.remove(site); }
};

// The default site makes the file "My Site.ftp". The password "s3cr3t!" is what the tests search
// the disk for.
FtpProfile sample(const QString &site = QStringLiteral("My Site"))
{
    return FtpProfile{site, QStringLiteral("ftp.example.org"), QStringLiteral("ana"), QStringLiteral("s3cr3t!"),
                      QStringLiteral("2121")};
}

// Owner, group and others as "ls -l" shows them; Qt adds the current user's rights besides.
QFile::Permissions mode(const QString &path)
{
    return QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
}

// Every byte under the folder, to prove a password is nowhere on disk.
QByteArray everythingUnder(const QString &folder)
{
    QByteArray all;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        all += readAll(it.next());
    return all;
}

} // namespace

class tst_FtpProfile : public QObject {
    Q_OBJECT
private slots:
    void init();
    void savedKeysAndModes();
    void passwordGoesToTheStoreOnly_data();
    void passwordGoesToTheStoreOnly();
    void refusedSiteNames_data();
    void refusedSiteNames();
    void listLoadAndRemove();
    void tlsChoiceAndAcceptedKey();

private:
    // Recreated by init before every test, so each test starts with a folder of its own.
    std::unique_ptr<ProgramFolderFixture> m_folder;
};

void tst_FtpProfile::init()
{
    m_folder = std::make_unique<ProgramFolderFixture>(false);
    // Points ProgramFolder at the temporary folder, so FtpProfiles reads and writes its files
    // there.
    ProgramFolder::setPath(m_folder->path());
}

void tst_FtpProfile::savedKeysAndModes()
{
    MemoryStore store;
    // The second argument asks for the password to be saved.
    const FtpProfiles::SaveOutcome outcome = FtpProfiles::save(sample(), true, store);
    QVERIFY(outcome.written);
    QVERIFY(outcome.message.isEmpty());
    const QString path = m_folder->file(QStringLiteral("My Site.ftp"));
    // The profile file is readable and writable by its owner only.
    QCOMPARE(mode(path), QFile::ReadOwner | QFile::WriteOwner);
    // Lines end in CRLF under [PROFIL]. The pass key is written but left empty, and no TLS keys
    // appear while tls is off.
    QCOMPARE(readAll(path), QByteArray("[PROFIL]\r\nsname=My Site\r\nadresa=ftp.example.org\r\nID=ana\r\npass=\r\n"
                                       "port=2121\r\n"));

    // A file from before, readable by everyone and holding its password in clear, loses both on save.
    const QString old = m_folder->file(QStringLiteral("Old.ftp"));
    m_folder->write(QStringLiteral("Old.ftp"), "[PROFIL]\r\nsname=Old\r\nadresa=old.example.org\r\nID=bob\r\n"
                                               "pass=clear\r\nport=21\r\nextra=kept\r\n");
    // The old file is made readable by group and others, so the save below has to narrow it.
    QFile::setPermissions(old, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    FtpProfile loaded = FtpProfiles::load(QStringLiteral("Old.ftp"), store);
    // The store holds nothing for "Old", so the password is read from the file's pass value.
    QCOMPARE(loaded.password, QStringLiteral("clear"));
    // The save narrows the mode to owner-only and empties pass in the file. The store now holds
    // the password, so the reload after it still gets "clear". Keys the program does not know,
    // like extra, are kept.
    QVERIFY(FtpProfiles::save(loaded, true, store).written);
    QCOMPARE(mode(old), QFile::ReadOwner | QFile::WriteOwner);
    QVERIFY(!readAll(old).contains("clear"));
    QVERIFY(readAll(old).contains("extra=kept"));
    QCOMPARE(FtpProfiles::load(QStringLiteral("Old.ftp"), store).password, QStringLiteral("clear"));
}

void tst_FtpProfile::passwordGoesToTheStoreOnly_data()
{
    QTest::addColumn<bool>("savePassword");
    QTest::addColumn<bool>("storeRefuses");
    QTest::addColumn<QString>("readBack");
    QTest::addColumn<bool>("told");
    // Rows: kept and read back; not asked, so the earlier stored password is removed; refused by
    // the store, so the file is still written but the user gets a message.
    QTest::newRow("kept") << true << false << "s3cr3t!" << false;
    QTest::newRow("not asked to keep it") << false << false << "" << false;
    QTest::newRow("no secret service") << true << true << "" << true;
}

void tst_FtpProfile::passwordGoesToTheStoreOnly()
{
    QFETCH(bool, savePassword);
    QFETCH(bool, storeRefuses);
    QFETCH(QString, readBack);
    QFETCH(bool, told);
    MemoryStore store;
    // Kept from an earlier save: unticking "Save Pwd" must forget it.
    store.kept.insert(QStringLiteral("My Site"), QStringLiteral("earlier"));
    store.refuse = storeRefuses;
    const FtpProfiles::SaveOutcome outcome = FtpProfiles::save(sample(), savePassword, store);
    QVERIFY(outcome.written);
    // A message appears only when the store refused the password.
    QCOMPARE(!outcome.message.isEmpty(), told);
    // Refusal is switched off before the load. Clearing the store in the refused row drops the
    // "earlier" entry, so the read-back shows only what the file itself holds, and that is
    // nothing.
    store.refuse = false;
    if (storeRefuses)
        store.kept.clear();
    const FtpProfile loaded = FtpProfiles::load(QStringLiteral("My Site.ftp"), store);
    QCOMPARE(loaded.password, readBack);
    QCOMPARE(loaded.server, QStringLiteral("ftp.example.org"));
    // In every row the password bytes appear in no file under the program folder, hidden ones
    // included.
    QVERIFY(!everythingUnder(m_folder->path()).contains("s3cr3t!"));
}

void tst_FtpProfile::refusedSiteNames_data()
{
    QTest::addColumn<QString>("site");
    // Refused names: any with a slash or backslash, "..", two dots anywhere inside, empty, or
    // blanks only.
    QTest::newRow("slash") << "../x";
    QTest::newRow("backslash") << "a\\b";
    QTest::newRow("parent") << "..";
    QTest::newRow("dots inside") << "a..b";
    QTest::newRow("empty") << "";
    QTest::newRow("blank") << "  ";
}

void tst_FtpProfile::refusedSiteNames()
{
    QFETCH(QString, site);
    MemoryStore store;
    const FtpProfiles::SaveOutcome outcome = FtpProfiles::save(sample(site), true, store);
    // A refused name writes no file, creates no store entry and leaves the folder without any
    // file, hidden ones included.
    QVERIFY(!outcome.written);
    QVERIFY(!outcome.message.isEmpty());
    QVERIFY(store.kept.isEmpty());
    QVERIFY(!QFileInfo::exists(FtpProfiles::fileName(site)));
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
}

void tst_FtpProfile::listLoadAndRemove()
{
    MemoryStore store;
    FtpProfile first = sample(QStringLiteral("b site"));
    QVERIFY(FtpProfiles::save(first, true, store).written);
    // Saving under a new site name makes a second file; the first stays.
    first.siteName = QStringLiteral("a site");
    // Passing false stores no password for "a site".
    QVERIFY(FtpProfiles::save(first, false, store).written);
    m_folder->write(QStringLiteral("notes.txt"), "not a profile");
    // list returns only .ftp files, sorted by name; notes.txt is left out.
    QCOMPARE(FtpProfiles::list(), (QStringList{"a site.ftp", "b site.ftp"}));

    // Values come back cut as the old fixed buffers cut them.
    m_folder->write(QStringLiteral("long.ftp"), "[PROFIL]\r\nsname=" + QByteArray(60, 's') + "\r\nadresa="
                                                    + QByteArray(80, 'h') + "\r\nport=21\r\n");
    const FtpProfile cut = FtpProfiles::load(QStringLiteral("long.ftp"), store);
    // The site name is cut to 49 characters and the address to 74. The file has no ID key, so the
    // user is empty.
    QCOMPARE(cut.siteName.size(), 49);
    QCOMPARE(cut.server.size(), 74);
    QCOMPARE(cut.user, QString());
    // A cut that lands among blanks leaves none at the end: the name must name the same file once saved.
    m_folder->write(QStringLiteral("blanks.ftp"), "[PROFIL]\r\nsname=" + QByteArray(45, 's') + QByteArray(10, ' ')
                                                      + "tail\r\n");
    const FtpProfile blanks = FtpProfiles::load(QStringLiteral("blanks.ftp"), store);
    // The cut at 49 leaves 45 s's and 4 blanks; the trailing blanks are then removed, leaving 45
    // s's.
    QCOMPARE(blanks.siteName, QString(45, u's'));
    // The save makes a new file named after the trimmed name, and loading that file gives back the
    // same name.
    QVERIFY(FtpProfiles::save(blanks, false, store).written);
    QCOMPARE(FtpProfiles::load(QFileInfo(FtpProfiles::fileName(blanks.siteName)).fileName(), store).siteName,
             blanks.siteName);

    // remove deletes the file and the store entry for its site, and reports true.
    QVERIFY(FtpProfiles::remove(QStringLiteral("b site.ftp"), store));
    // The list now holds the file made from the trimmed name, besides the two written by hand.
    QCOMPARE(FtpProfiles::list(), (QStringList{"a site.ftp", "blanks.ftp", "long.ftp", QString(45, u's') + ".ftp"}));
    QVERIFY(!store.kept.contains(QStringLiteral("b site")));
    // A name reaching outside the folder is refused, and remove reports false.
    QVERIFY(!FtpProfiles::remove(QStringLiteral("../a site.ftp"), store));
}

void tst_FtpProfile::tlsChoiceAndAcceptedKey()
{
    MemoryStore store;
    FtpProfile profile = sample();
    profile.tls = true;
    profile.acceptedFingerprint = QStringLiteral("D3:B2:B9:35");
    // With tls on, the choice and the accepted fingerprint are written to the file and come back
    // on load.
    QVERIFY(FtpProfiles::save(profile, false, store).written);
    FtpProfile loaded = FtpProfiles::load(QStringLiteral("My Site.ftp"), store);
    QVERIFY(loaded.tls);
    QCOMPARE(loaded.acceptedFingerprint, QStringLiteral("D3:B2:B9:35"));

    // Back to plain FTP: the file is the five keys again.
    loaded.tls = false;
    // With tls off, the TLS keys are dropped from the file and its bytes match the plain five-key
    // form.
    QVERIFY(FtpProfiles::save(loaded, false, store).written);
    QCOMPARE(readAll(m_folder->file(QStringLiteral("My Site.ftp"))),
             QByteArray("[PROFIL]\r\nsname=My Site\r\nadresa=ftp.example.org\r\nID=ana\r\npass=\r\nport=2121\r\n"));
    QVERIFY(!FtpProfiles::load(QStringLiteral("My Site.ftp"), store).tls);
}

QTEST_GUILESS_MAIN(tst_FtpProfile)
#include "tst_ftpprofile.moc"
