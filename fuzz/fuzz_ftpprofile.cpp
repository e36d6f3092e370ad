// Connection profiles are settings files in the program folder that a user may edit or damage. Whatever
// one holds: loading it never fails hard; saving what was loaded writes only inside the program folder,
// readable by its owner alone, with no password in it and none handed to the secret service unasked; and
// loading the saved file gives back every field that was saved.
#include "fuzzcomun.h"

#include "ftp/ftpprofile.h"
#include "ftp/passwordstore.h"
#include "support/inifile.h"
#include "support/programfolder.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Nothing of a fuzz run may reach the desktop's secret service.
class NoStore : public PasswordStore {
public:
    bool save(const QString &, const QString &, QString *) override
    {
        FUZZ_CHECK(false, QStringLiteral("a password was handed to the store unasked"));
        return false;
    }
    std::optional<QString> load(const QString &) override { return std::nullopt; }
    void remove(const QString &) override {}
};

QString folder()
{
    static const QString path = [] {
        const QString made = fuzz::scratch().filePath(QStringLiteral("program"));
        QDir().mkpath(made);
        ProgramFolder::setPath(made);
        return QDir(made).canonicalPath();
    }();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString program = folder();
    const QString input = QStringLiteral("input.ftp");
    fuzz::writeInput(QStringLiteral("program/") + input, fuzz::bytes(data, size));

    NoStore store;
    const FtpProfile loaded = FtpProfiles::load(input, store);
    if (!FtpProfiles::isValidSiteName(loaded.siteName))
        return 0;

    const QString saved = FtpProfiles::fileName(loaded.siteName);
    const FtpProfiles::SaveOutcome outcome = FtpProfiles::save(loaded, false, store);
    if (!outcome.written) {
        // A name the file system refuses (too long, say) is reported, and nothing is left behind.
        FUZZ_CHECK(!outcome.message.isEmpty(), QStringLiteral("a failed save says nothing"));
        return 0;
    }
    const QFileInfo info(saved);
    FUZZ_CHECK(info.isFile(), QStringLiteral("saved, yet no file at ") + saved);
    FUZZ_CHECK(info.canonicalPath() == program, QStringLiteral("saved outside the program folder: ") + saved);
    FUZZ_CHECK((info.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup
                                      | QFileDevice::WriteOther)) == 0,
               QStringLiteral("others may read ") + saved);
    FUZZ_CHECK(IniFile::read(saved, QStringLiteral("PROFIL"), QStringLiteral("pass")).isEmpty(),
               QStringLiteral("a password reached the file"));

    const FtpProfile again = FtpProfiles::load(info.fileName(), store);
    FUZZ_CHECK(again.siteName == loaded.siteName && again.server == loaded.server && again.user == loaded.user
                   && again.port == loaded.port && again.tls == loaded.tls
                   && (!loaded.tls || again.acceptedFingerprint == loaded.acceptedFingerprint),
               QStringLiteral("saved and loaded differ for site \"%1\"/\"%10\": server \"%2\"/\"%3\" user \"%4\"/\"%5\" "
                              "port \"%6\"/\"%7\" tls %8/%9")
                   .arg(loaded.siteName, loaded.server, again.server, loaded.user, again.user, loaded.port,
                        again.port)
                   .arg(loaded.tls)
                   .arg(again.tls)
                   .arg(again.siteName));
    if (info.fileName() != input)
        QFile::remove(saved);
    return 0;
}
