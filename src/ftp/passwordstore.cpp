#include "ftp/passwordstore.h"

#include <QEventLoop>

#include <qt6keychain/keychain.h>

namespace {

const QString kService = QStringLiteral("Velora FTP");

// Jobs answer through the event loop; the callers here want the answer before they go on.
void waitFor(QKeychain::Job &job)
{
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    job.setAutoDelete(false);
    job.start();
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

bool KeychainPasswordStore::save(const QString &site, const QString &password, QString *why)
{
    QKeychain::WritePasswordJob job(kService);
    // Never a file beside the profile: without a secret service the password is simply not kept.
    job.setInsecureFallback(false);
    job.setKey(site);
    job.setTextData(password);
    waitFor(job);
    if (job.error() == QKeychain::NoError)
        return true;
    if (why)
        *why = job.errorString();
    return false;
}

std::optional<QString> KeychainPasswordStore::load(const QString &site)
{
    QKeychain::ReadPasswordJob job(kService);
    job.setInsecureFallback(false);
    job.setKey(site);
    waitFor(job);
    if (job.error() != QKeychain::NoError)
        return std::nullopt;
    return job.textData();
}

void KeychainPasswordStore::remove(const QString &site)
{
    QKeychain::DeletePasswordJob job(kService);
    job.setInsecureFallback(false);
    job.setKey(site);
    waitFor(job);
}
