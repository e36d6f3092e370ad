/*
 * Wraps one libcurl easy handle as a session with an FTP server. connectTo validates the login,
 * builds the base URL and tests it with a request that carries no data. Every later operation
 * resets the handle with prepare, sets its own options and runs perform, whose callbacks reach the
 * per-call buffer, file and progress through Request and check the stop predicate m_stop. Folder
 * operations need an open session and an absolute path of safe names, both checked by
 * checkedFolder before anything is sent. For TLS, an untrusted certificate yields the server key's
 * fingerprint, which a later login can pin.
 */
#include "ftp/ftpclient.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QUrl>

#include <curl/curl.h>

namespace {

// A hostile server must not be able to fill the memory with one endless listing.
constexpr qsizetype kMaxListingBytes = 256 * 1024 * 1024;
// Progress reports are spaced out so that a fast loopback transfer does not flood the receiver.
constexpr qint64 kProgressIntervalMs = 100;

// A function-local static is initialised once, even with concurrent callers, so curl_global_init
// runs a single time before the first easy handle is made.
void initialiseCurlOnce()
{
    static const bool done = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return true;
    }();
    Q_UNUSED(done);
}

// Text that travels on the control connection must stay on one line.
bool fitsOnCommandLine(const QString &text)
{
    // A CR or LF would end the FTP command early and begin another line; NUL is refused as well.
    return !text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')) && !text.contains(QChar(0));
}

// Repeated slashes produce empty parts, which are skipped, so "//pub//" passes while "pub/" does
// not. "/" alone has no parts and is accepted.
bool isAbsoluteFolder(const QString &folder)
{
    if (!folder.startsWith(QLatin1Char('/')) || !fitsOnCommandLine(folder))
        return false;
    const QStringList parts = folder.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        if (!FtpNames::isSafeName(part))
            return false;
    }
    return true;
}

// The subjectPublicKeyInfo element of a DER certificate: what key pinning hashes. Empty when the bytes
// are not a certificate.
QByteArray publicKeyInfo(const QByteArray &der)
{
    // One element at pos: its tag, its length and where its content starts; false past the end.
    const auto element = [&der](qsizetype pos, uchar *tag, qsizetype *content, qsizetype *end) {
        // DER length: a byte below 0x80 is the length itself; otherwise its low bits count the
        // length bytes that follow, big-endian, from one to four. Example: 0x82 0x01 0x2c gives
        // length 300, with the content at pos+4.
        if (pos + 2 > der.size())
            return false;
        *tag = uchar(der.at(pos));
        qsizetype length = uchar(der.at(pos + 1));
        qsizetype at = pos + 2;
        if (length & 0x80) {
            const int bytes = length & 0x7f;
            if (bytes == 0 || bytes > 4 || at + bytes > der.size())
                return false;
            length = 0;
            for (int i = 0; i < bytes; ++i)
                length = (length << 8) | uchar(der.at(at++));
        }
        *content = at;
        *end = at + length;
        // An element that claims to run past the end of der is rejected, so every later read stays
        // inside the buffer.
        return *end <= der.size();
    };
    uchar tag = 0;
    qsizetype content = 0, end = 0;
    // Each step descends into the content of a SEQUENCE: first the Certificate, then
    // tbsCertificate.
    if (!element(0, &tag, &content, &end) || tag != 0x30)  // Certificate
        return {};
    if (!element(content, &tag, &content, &end) || tag != 0x30)  // tbsCertificate
        return {};
    qsizetype pos = content;
    if (!element(pos, &tag, &content, &end))
        return {};
    // The version element is optional, so it is skipped only when its tag is present.
    if (tag == 0xa0)  // explicit version
        pos = end;
    // serial, signature algorithm, issuer, validity, subject
    for (int skip = 0; skip < 5; ++skip) {
        if (!element(pos, &tag, &content, &end))
            return {};
        pos = end;
    }
    // The whole element is returned, tag and length included, because the pin is a hash of the
    // full DER encoding of subjectPublicKeyInfo.
    if (!element(pos, &tag, &content, &end) || tag != 0x30)
        return {};
    return der.mid(pos, end - pos);
}

QString colonHex(const QByteArray &bytes)
{
    // Produces "AB:CD:…" in uppercase, the form prepare turns back into bytes by removing the
    // colons.
    return QString::fromLatin1(bytes.toHex(':').toUpper());
}

} // namespace

// What one perform needs besides the handle's options: where the bytes go or come from, and progress.
struct FtpClient::Request {
    // Callers here set at most one of buffer, target and source; none is set for requests that
    // carry no data.
    QByteArray *buffer = nullptr;   // listing text
    QSaveFile *target = nullptr;    // download
    QFile *source = nullptr;        // upload
    const Progress *progress = nullptr;
    const std::function<bool()> *stop = nullptr;
    QElapsedTimer sinceReport;
    bool localWriteFailed = false;

    // Returning fewer bytes than received makes curl abort with a write error. A listing that
    // grows past the limit does not set localWriteFailed, so perform reports it as Failed, not
    // LocalError.
    static size_t write(char *data, size_t size, size_t count, void *self)
    {
        auto *r = static_cast<Request *>(self);
        const size_t n = size * count;
        if (r->buffer) {
            if (r->buffer->size() + qsizetype(n) > kMaxListingBytes)
                return 0;
            r->buffer->append(data, qsizetype(n));
            return n;
        }
        if (r->target && r->target->write(data, qint64(n)) == qint64(n))
            return n;
        r->localWriteFailed = true;
        return 0;
    }

    // A read error aborts the upload; a return of 0 at end of file ends it normally.
    static size_t read(char *data, size_t size, size_t count, void *self)
    {
        auto *r = static_cast<Request *>(self);
        const qint64 got = r->source->read(data, qint64(size * count));
        return got < 0 ? CURL_READFUNC_ABORT : size_t(got);
    }

    // A nonzero return stops the transfer with CURLE_ABORTED_BY_CALLBACK, which perform reports as
    // Canceled; stop is checked before progress is reported.
    static int progressed(void *self, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t ulTotal, curl_off_t ulNow)
    {
        auto *r = static_cast<Request *>(self);
        if (r->stop && *r->stop && (*r->stop)())
            return 1;
        if (r->progress && *r->progress) {
            // For uploads the total is the local file size and the count is bytes sent; for
            // downloads both come from curl's download figures.
            const qint64 total = r->source ? r->source->size() : qint64(dlTotal);
            const qint64 done = r->source ? qint64(ulNow) : qint64(dlNow);
            Q_UNUSED(ulTotal);
            // Reports go out on the first call, then at most every 100 ms, plus the call where
            // done reaches total, so the final full count is never dropped by the throttle.
            if (!r->sinceReport.isValid() || r->sinceReport.elapsed() >= kProgressIntervalMs
                || (total > 0 && done == total)) {
                r->sinceReport.start();
                (*r->progress)(done, total);
            }
        }
        return 0;
    }
};

FtpClient::FtpClient()
{
    initialiseCurlOnce();
    m_curl = curl_easy_init();
}

FtpClient::~FtpClient()
{
    curl_easy_cleanup(m_curl);
}

void FtpClient::disconnect()
{
    // Cleaning the handle up sends QUIT on the open connection; a fresh one starts the next session.
    curl_easy_cleanup(m_curl);
    m_curl = curl_easy_init();
    // Clearing m_connected makes checkedFolder refuse every folder operation until the next
    // connectTo.
    m_connected = false;
    m_root.clear();
    m_base.clear();
}

void FtpClient::prepare(const QByteArray &url)
{
    // A reset keeps the open connection, so every request reuses the one login.
    curl_easy_reset(m_curl);
    // The reset clears every option, callbacks included, so perform sets its callbacks again on
    // each call.
    curl_easy_setopt(m_curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(m_curl, CURLOPT_USERNAME, m_login.user.toUtf8().constData());
    curl_easy_setopt(m_curl, CURLOPT_PASSWORD, m_login.password.toUtf8().constData());
    curl_easy_setopt(m_curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(m_curl, CURLOPT_PROTOCOLS_STR, "ftp");
    // m_stallSeconds bounds connecting and waiting for replies; a transfer slower than 1 byte per
    // second for that long is aborted.
    curl_easy_setopt(m_curl, CURLOPT_CONNECTTIMEOUT, long(m_stallSeconds));
    curl_easy_setopt(m_curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(m_stallSeconds));
    curl_easy_setopt(m_curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(m_curl, CURLOPT_LOW_SPEED_TIME, long(m_stallSeconds));
    curl_easy_setopt(m_curl, CURLOPT_TRANSFERTEXT, m_ascii ? 1L : 0L);
    if (!m_login.passive)
        curl_easy_setopt(m_curl, CURLOPT_FTPPORT, "-");
    if (m_login.tls) {
        curl_easy_setopt(m_curl, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
        curl_easy_setopt(m_curl, CURLOPT_FTPSSLAUTH, long(CURLFTPAUTH_TLS));
        if (!m_login.acceptedFingerprint.isEmpty()) {
            // The user vouched for this key: it is checked during the handshake, before the login is sent,
            // in place of the certificate chain the system could not verify.
            const QByteArray key = QByteArray::fromHex(m_login.acceptedFingerprint.toLatin1().replace(':', ""));
            const QByteArray pin = "sha256//" + key.toBase64();
            curl_easy_setopt(m_curl, CURLOPT_SSL_VERIFYPEER, 0L);
            curl_easy_setopt(m_curl, CURLOPT_SSL_VERIFYHOST, 0L);
            curl_easy_setopt(m_curl, CURLOPT_PINNEDPUBLICKEY, pin.constData());
        }
    }
    // Our own folder paths are absolute; one CWD per request keeps the server's view simple.
    curl_easy_setopt(m_curl, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_SINGLECWD));
}

FtpResult FtpClient::perform(Request &request)
{
    char errorText[CURL_ERROR_SIZE] = {};
    // The error buffer lives on this stack frame, so it is removed from the handle again before
    // returning.
    curl_easy_setopt(m_curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(m_curl, CURLOPT_WRITEFUNCTION, &Request::write);
    curl_easy_setopt(m_curl, CURLOPT_WRITEDATA, &request);
    curl_easy_setopt(m_curl, CURLOPT_READFUNCTION, &Request::read);
    curl_easy_setopt(m_curl, CURLOPT_READDATA, &request);
    curl_easy_setopt(m_curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(m_curl, CURLOPT_XFERINFOFUNCTION, &Request::progressed);
    curl_easy_setopt(m_curl, CURLOPT_XFERINFODATA, &request);
    request.stop = &m_stop;
    const CURLcode code = curl_easy_perform(m_curl);
    m_lastCode = int(code);
    curl_easy_setopt(m_curl, CURLOPT_ERRORBUFFER, nullptr);

    FtpResult result;
    // The last server reply code is filled in on success as well as on failure.
    curl_easy_getinfo(m_curl, CURLINFO_RESPONSE_CODE, &result.reply);
    if (code == CURLE_OK)
        return result;
    // Order matters: a cancel wins over a local write failure, which wins over server refusals;
    // anything else is Failed.
    if (code == CURLE_ABORTED_BY_CALLBACK)
        result.status = FtpStatus::Canceled;
    else if (request.localWriteFailed)
        result.status = FtpStatus::LocalError;
    else if (code == CURLE_REMOTE_FILE_NOT_FOUND || code == CURLE_UPLOAD_FAILED || code == CURLE_REMOTE_ACCESS_DENIED)
        result.status = FtpStatus::Refused;
    else
        result.status = FtpStatus::Failed;
    // Detail is curl's own error text when it wrote one, otherwise the generic text for the code;
    // a local write failure replaces it with the file's error.
    result.detail = QString::fromLocal8Bit(errorText[0] ? errorText : curl_easy_strerror(code));
    if (request.localWriteFailed && request.target)
        result.detail = request.target->errorString();
    return result;
}

FtpResult FtpClient::connectTo(const FtpLogin &login)
{
    // A new login always starts from a fresh handle, dropping the old session and its folders.
    if (m_connected)
        disconnect();
    FtpResult result;
    const QString host = login.server.trimmed();
    static const QString forbidden = QStringLiteral("/\\@?#[] \t\r\n");
    for (const QChar c : host) {
        if (forbidden.contains(c) || c.isNull()) {
            result.status = FtpStatus::BadName;
            result.detail = QStringLiteral("Bad server name");
            return result;
        }
    }
    // Port must be 1 to 65535; user and password must fit on one command line, as they are sent in
    // USER and PASS.
    if (host.isEmpty() || login.port < 1 || login.port > 65535 || !fitsOnCommandLine(login.user)
        || !fitsOnCommandLine(login.password)) {
        result.status = FtpStatus::BadName;
        result.detail = QStringLiteral("Bad server name, port, user or password");
        return result;
    }
    m_login = login;
    QByteArray hostPart = QUrl::toAce(host);
    if (hostPart.isEmpty())
        hostPart = host.toUtf8();
    if (host.contains(QLatin1Char(':')))
        hostPart = '[' + host.toUtf8() + ']';
    m_base = "ftp://" + hostPart + ':' + QByteArray::number(login.port) + '/';
    prepare(m_base);
    // With no body, the request only logs in and reaches the base folder; it tests the session
    // without transferring data.
    curl_easy_setopt(m_curl, CURLOPT_NOBODY, 1L);
    Request request;
    result = perform(request);
    if (!result.ok()) {
        // A failed certificate check or a pin that did not match becomes Untrusted, carrying the
        // fingerprint read by a second handshake; the session is then dropped.
        if (login.tls && (m_lastCode == CURLE_PEER_FAILED_VERIFICATION || m_lastCode == CURLE_SSL_PINNEDPUBKEYNOTMATCH)) {
            result.status = FtpStatus::Untrusted;
            result.fingerprint = serverKeyFingerprint();
            result.detail = QStringLiteral("The server's certificate is not trusted; its key's SHA-256 fingerprint is ")
                            + result.fingerprint;
        }
        disconnect();
        return result;
    }
    const char *entry = nullptr;
    curl_easy_getinfo(m_curl, CURLINFO_FTP_ENTRY_PATH, &entry);
    // The entry path is the folder the server reported after login. m_root always starts and ends
    // with "/", e.g. "/home/u" becomes "/home/u/".
    m_root = entry ? QString::fromUtf8(entry) : QString();
    // Some servers answer PWD with nothing useful; their top is then "/".
    if (!m_root.startsWith(QLatin1Char('/')))
        m_root = QStringLiteral("/");
    if (!m_root.endsWith(QLatin1Char('/')))
        m_root += QLatin1Char('/');
    m_connected = true;
    return result;
}

QString FtpClient::serverKeyFingerprint()
{
    // A pin that matches no key stops the handshake before the login, after the certificates have been
    // read: a look at the key that sends the server nothing.
    prepare(m_base);
    curl_easy_setopt(m_curl, CURLOPT_SSL_VERIFYPEER, 0L);
    curl_easy_setopt(m_curl, CURLOPT_SSL_VERIFYHOST, 0L);
    curl_easy_setopt(m_curl, CURLOPT_PINNEDPUBLICKEY,
                     "sha256//AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=");
    // Certificate info keeps the chain readable after the refused handshake; the loop below reads
    // the first certificate in the chain.
    curl_easy_setopt(m_curl, CURLOPT_CERTINFO, 1L);
    curl_easy_setopt(m_curl, CURLOPT_NOBODY, 1L);
    Request request;
    perform(request);
    curl_certinfo *chain = nullptr;
    if (curl_easy_getinfo(m_curl, CURLINFO_CERTINFO, &chain) != CURLE_OK || !chain || chain->num_of_certs < 1)
        return {};
    for (curl_slist *field = chain->certinfo[0]; field; field = field->next) {
        const QByteArray text(field->data);
        if (!text.startsWith("Cert:"))
            continue;
        // The "Cert:" field holds PEM text; markers and whitespace are stripped before base64
        // decoding, and the SHA-256 of its subjectPublicKeyInfo is returned in colon form.
        // Anything unreadable yields an empty string.
        QByteArray body = text.mid(5);
        body.replace("-----BEGIN CERTIFICATE-----", "").replace("-----END CERTIFICATE-----", "");
        const QByteArray spki = publicKeyInfo(QByteArray::fromBase64(body.simplified().replace(' ', "")));
        if (spki.isEmpty())
            return {};
        return colonHex(QCryptographicHash::hash(spki, QCryptographicHash::Sha256));
    }
    return {};
}

QByteArray FtpClient::folderUrl(const QString &folder) const
{
    // "%2F" makes the path absolute instead of relative to the login folder.
    QByteArray url = m_base + "%2F" + FtpNames::escapePath(folder.mid(1));
    if (!url.endsWith('/'))
        url += '/';
    return url;
}

FtpResult FtpClient::checkedFolder(const QString &folder) const
{
    FtpResult result;
    if (!m_connected) {
        result.status = FtpStatus::NotConnected;
        result.detail = QStringLiteral("Not connected");
    } else if (!isAbsoluteFolder(folder)) {
        result.status = FtpStatus::BadName;
        result.detail = QStringLiteral("Bad folder name");
    }
    return result;
}

FtpResult FtpClient::list(const QString &folder, FtpListing *listing)
{
    *listing = FtpListing();
    FtpResult result = checkedFolder(folder);
    if (!result.ok())
        return result;
    // MLSD is tried first; if it fails, plain LIST follows, using curl's default listing for a URL
    // ending in "/". A cancel ends the loop at once, and the last failure is returned when both
    // fail.
    for (const char *command : {"MLSD", "LIST"}) {
        QByteArray text;
        prepare(folderUrl(folder));
        if (qstrcmp(command, "MLSD") == 0)
            curl_easy_setopt(m_curl, CURLOPT_CUSTOMREQUEST, command);
        Request request;
        request.buffer = &text;
        result = perform(request);
        if (result.status == FtpStatus::Canceled)
            return result;
        if (result.ok()) {
            // m_lastListCommand records which command produced the listing.
            m_lastListCommand = QString::fromLatin1(command);
            *listing = qstrcmp(command, "MLSD") == 0 ? FtpListingParser::parseMlsd(text)
                                                     : FtpListingParser::parseList(text);
            return result;
        }
    }
    return result;
}

FtpResult FtpClient::quote(const QStringList &commands)
{
    prepare(m_base);
    curl_slist *list = nullptr;
    for (const QString &command : commands)
        list = curl_slist_append(list, command.toUtf8().constData());
    // The commands run after login and before the empty request; one failing command fails the
    // whole request.
    curl_easy_setopt(m_curl, CURLOPT_QUOTE, list);
    curl_easy_setopt(m_curl, CURLOPT_NOBODY, 1L);
    Request request;
    FtpResult result = perform(request);
    // The option is cleared before the list is freed, so the handle never keeps a pointer to freed
    // memory.
    curl_easy_setopt(m_curl, CURLOPT_QUOTE, nullptr);
    curl_slist_free_all(list);
    return result;
}

FtpResult FtpClient::makeFolder(const QString &folder, const QString &name)
{
    FtpResult result = checkedFolder(folder);
    if (result.ok() && !FtpNames::isSafeName(name))
        result.status = FtpStatus::BadName;
    return result.ok() ? quote({QStringLiteral("MKD ") + FtpNames::join(folder, name)}) : result;
}

FtpResult FtpClient::removeFolder(const QString &path)
{
    QString folder = path;
    // Trailing slashes are trimmed, "/pub//" becoming "/pub"; "/" itself is kept and then refused,
    // so the root is never removed.
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    FtpResult result = checkedFolder(folder);
    if (result.ok() && folder == QLatin1String("/"))
        result.status = FtpStatus::BadName;
    return result.ok() ? quote({QStringLiteral("RMD ") + folder}) : result;
}

FtpResult FtpClient::removeFile(const QString &folder, const QString &name)
{
    FtpResult result = checkedFolder(folder);
    if (result.ok() && !FtpNames::isSafeName(name))
        result.status = FtpStatus::BadName;
    return result.ok() ? quote({QStringLiteral("DELE ") + FtpNames::join(folder, name)}) : result;
}

FtpResult FtpClient::rename(const QString &folder, const QString &from, const QString &to)
{
    FtpResult result = checkedFolder(folder);
    if (result.ok() && (!FtpNames::isSafeName(from) || !FtpNames::isSafeName(to)))
        result.status = FtpStatus::BadName;
    if (!result.ok())
        return result;
    // The new name is compared exactly against the folder's current entries before anything is
    // renamed.
    FtpListing listing;
    result = list(folder, &listing);
    if (!result.ok())
        return result;
    for (const FtpEntry &entry : std::as_const(listing.entries)) {
        if (entry.name == to) {
            result.status = FtpStatus::NameExists;
            result.detail = QStringLiteral("There are files with that filename!");
            return result;
        }
    }
    // RNFR and RNTO go in one request, in order, on the same connection, as the server needs them
    // back to back.
    return quote({QStringLiteral("RNFR ") + FtpNames::join(folder, from),
                  QStringLiteral("RNTO ") + FtpNames::join(folder, to)});
}

FtpResult FtpClient::download(const QString &folder, const QString &name, const QString &localFolder,
                              const Progress &progress)
{
    FtpResult result = checkedFolder(folder);
    if (result.ok() && !FtpNames::isSafeName(name))
        result.status = FtpStatus::BadName;
    if (!result.ok())
        return result;
    // QSaveFile writes to a temporary file and replaces the target only on commit; a failed or
    // canceled transfer calls cancelWriting, leaving any earlier file untouched.
    QSaveFile target(FtpNames::join(localFolder, name));
    if (!target.open(QIODevice::WriteOnly)) {
        result.status = FtpStatus::LocalError;
        result.detail = target.errorString();
        return result;
    }
    prepare(folderUrl(folder) + QUrl::toPercentEncoding(name));
    Request request;
    request.target = &target;
    request.progress = &progress;
    result = perform(request);
    if (!result.ok()) {
        target.cancelWriting();
        return result;
    }
    // A commit can still fail after a good transfer, for example when the disk fills; it is
    // reported as LocalError.
    if (!target.commit()) {
        result.status = FtpStatus::LocalError;
        result.detail = target.errorString();
    }
    return result;
}

FtpResult FtpClient::upload(const QString &localFolder, const QString &name, const QString &folder,
                            const Progress &progress)
{
    FtpResult result = checkedFolder(folder);
    if (result.ok() && !FtpNames::isSafeName(name))
        result.status = FtpStatus::BadName;
    if (!result.ok())
        return result;
    QFile source(FtpNames::join(localFolder, name));
    // curl hands over its own buffer; Qt's would only add a copy of every block.
    if (!source.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        result.status = FtpStatus::LocalError;
        result.detail = source.errorString();
        return result;
    }
    prepare(folderUrl(folder) + QUrl::toPercentEncoding(name));
    curl_easy_setopt(m_curl, CURLOPT_UPLOAD, 1L);
    // The declared size lets the server expect the right length, and the progress callback uses
    // the same file size as its total.
    curl_easy_setopt(m_curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(source.size()));
    curl_easy_setopt(m_curl, CURLOPT_UPLOAD_BUFFERSIZE, 256L * 1024);
    Request request;
    request.source = &source;
    request.progress = &progress;
    return perform(request);
}
