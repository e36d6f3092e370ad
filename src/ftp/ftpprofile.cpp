/*
 * Keeps FTP site profiles as INI files, one "<site>.ftp" per site in section PROFIL, with the
 * password held in a PasswordStore keyed by the site name. save() writes the file with owner-only
 * rights and an empty pass key. load() reads the file and falls back to the store. remove()
 * deletes the file and then the stored password.
 */
#include "ftp/ftpprofile.h"

#include "ftp/passwordstore.h"
#include "support/inifile.h"
#include "support/programfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kSection = QStringLiteral("PROFIL");
constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QString readKey(const QString &path, const char *key, int longest)
{
    // Values never end in blanks; cutting a long one must not bring them back, or the site name would not
    // name the same file once saved.
    return IniFile::read(path, kSection, QString::fromLatin1(key)).left(longest).trimmed();
}

} // namespace

namespace FtpProfiles {

bool isValidSiteName(const QString &site)
{
    // Blank-only names are refused, and so is any name holding "/", "\", NUL or ".." anywhere
    // ("a..b" too), before it becomes part of a file path.
    return !site.trimmed().isEmpty() && !site.contains(QLatin1Char('/')) && !site.contains(QLatin1Char('\\'))
           && !site.contains(QLatin1String("..")) && !site.contains(QChar(0));
}

QString fileName(const QString &site)
{
    return ProgramFolder::StripPath() + site + QStringLiteral(".ftp");
}

QStringList list()
{
    return QDir(ProgramFolder::path()).entryList({QStringLiteral("*.ftp")}, QDir::Files, QDir::Name);
}

FtpProfile load(const QString &name, PasswordStore &store)
{
    // name is a file name as list() returns it, with ".ftp" included, not a site name.
    const QString path = ProgramFolder::StripPath() + name;
    FtpProfile profile;
    profile.siteName = readKey(path, "sname", 49);
    profile.server = readKey(path, "adresa", 74);
    profile.user = readKey(path, "ID", 49);
    // Older files may still hold the password itself; it is read as written.
    profile.password = readKey(path, "pass", 49);
    profile.port = readKey(path, "port", 49);
    profile.tls = readKey(path, "tls", 49) == QLatin1String("1");
    // The fingerprint is read whole, neither cut nor trimmed.
    profile.acceptedFingerprint = IniFile::read(path, kSection, QStringLiteral("fingerprint"));
    // The store is asked only when the file gave no password and names a site, because the site
    // name is the store's key.
    if (profile.password.isEmpty() && !profile.siteName.isEmpty())
        profile.password = store.load(profile.siteName).value_or(QString());
    return profile;
}

SaveOutcome save(const FtpProfile &profile, bool savePassword, PasswordStore &store)
{
    SaveOutcome outcome;
    if (!isValidSiteName(profile.siteName)) {
        outcome.message = QStringLiteral("The site name can't hold \"/\", \"\\\" or \"..\".");
        return outcome;
    }
    const QString path = fileName(profile.siteName);
    // A new file gets owner-only rights from the start. NewOnly makes the open fail rather than
    // open a file that appeared in the meantime.
    if (!QFileInfo::exists(path)) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerOnly)) {
            outcome.message = file.errorString();
            return outcome;
        }
    }
    // Files written before the password moved out may be readable by others; they are not any more.
    QFile::setPermissions(path, kOwnerOnly);
    outcome.written = IniFile::writeValues(path, kSection,
                                           {{QStringLiteral("sname"), profile.siteName},
                                            {QStringLiteral("adresa"), profile.server},
                                            {QStringLiteral("ID"), profile.user},
                                            {QStringLiteral("pass"), QString()},
                                            {QStringLiteral("port"), profile.port}});
    // tls and fingerprint keys exist only for TLS profiles. A plain profile has any left from
    // earlier removed, so a later load reads tls as off.
    if (outcome.written && profile.tls) {
        outcome.written = IniFile::writeValues(path, kSection,
                                               {{QStringLiteral("tls"), QStringLiteral("1")},
                                                {QStringLiteral("fingerprint"), profile.acceptedFingerprint}});
    } else if (outcome.written) {
        outcome.written = IniFile::removeKey(path, kSection, QStringLiteral("tls"))
                          && IniFile::removeKey(path, kSection, QStringLiteral("fingerprint"));
    }
    if (!outcome.written) {
        outcome.message = QStringLiteral("The profile could not be written.");
        return outcome;
    }
    // A failed store save still counts as written: the file is kept, and only the message reports
    // the password. Otherwise any stored password for the site is dropped.
    if (savePassword && !profile.password.isEmpty()) {
        QString why;
        if (!store.save(profile.siteName, profile.password, &why))
            outcome.message = QStringLiteral("The password was not saved: no secret service answered (")
                              + why + QStringLiteral(").");
    } else {
        store.remove(profile.siteName);
    }
    return outcome;
}

bool rememberFingerprint(const QString &site, const QString &fingerprint)
{
    // Only an existing profile is updated, so accepting a fingerprint never creates a file.
    if (!isValidSiteName(site) || !QFileInfo::exists(fileName(site)))
        return false;
    return IniFile::writeValues(fileName(site), kSection,
                                {{QStringLiteral("tls"), QStringLiteral("1")},
                                 {QStringLiteral("fingerprint"), fingerprint}});
}

bool remove(const QString &name, PasswordStore &store)
{
    if (!isValidSiteName(name))
        return false;
    const QString path = ProgramFolder::StripPath() + name;
    // The site name is read before the file goes, since it is the password store's key. The stored
    // password is removed only once the file is.
    const QString site = readKey(path, "sname", 49);
    if (!QFile::remove(path))
        return false;
    if (!site.isEmpty())
        store.remove(site);
    return true;
}

} // namespace FtpProfiles
