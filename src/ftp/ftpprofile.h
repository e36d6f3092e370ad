#pragma once

#include <QString>
#include <QStringList>

class PasswordStore;

// A saved connection: "<site>.ftp" in the program folder, section PROFIL. The password is never in the
// file ("pass" is written empty); when the user asks to keep it, it goes to the secret service.
struct FtpProfile {
    QString siteName;
    QString server;
    QString user;
    QString password;
    QString port;
    // Explicit TLS, and the server key fingerprint the user accepted for it. Kept under keys of their own
    // that plain FTP profiles don't have, so those files read and write as they always did.
    bool tls = false;
    QString acceptedFingerprint;
};

namespace FtpProfiles {

// Site names become file names in the program folder: "/", "\" and ".." could leave it.
bool isValidSiteName(const QString &site);

// program folder + site + ".ftp".
QString fileName(const QString &site);

// "name.ftp" of every profile in the program folder, in the folder's listing order.
QStringList list();

// fileName is the name as list() gives it. A password kept in the secret service fills password when the
// file has none.
FtpProfile load(const QString &fileName, PasswordStore &store);

struct SaveOutcome {
    bool written = false;
    // What the user must be told besides "Profile saved Ok!" (the password was not kept), or why nothing
    // was written.
    QString message;
};
// Creates the file readable by its owner only, or replaces the keys of an existing one. With savePassword
// and a password, the password is kept in store; otherwise any kept one is forgotten.
SaveOutcome save(const FtpProfile &profile, bool savePassword, PasswordStore &store);

// Notes the server key the user accepted in the site's profile, when the site has one; false otherwise.
bool rememberFingerprint(const QString &site, const QString &fingerprint);

// Removes the file and any password kept for its site.
bool remove(const QString &fileName, PasswordStore &store);

} // namespace FtpProfiles
