// Folder listings come from whatever server the user connects to. Whatever a reply holds, in either form:
// every name handed out is one safe path component, no line gives more than one name, sizes are never
// negative, and a name escaped for a URL decodes to itself without a "/".
#include "fuzzcomun.h"

#include "ftp/ftplisting.h"

namespace {

void check(const FtpListing &listing, qsizetype lines)
{
    FUZZ_CHECK(listing.entries.size() + listing.refused.size() <= lines,
               QStringLiteral("more names than lines: %1 + %2 > %3")
                   .arg(listing.entries.size()).arg(listing.refused.size()).arg(lines));
    for (const FtpEntry &entry : listing.entries) {
        FUZZ_CHECK(FtpNames::isSafeName(entry.name), QStringLiteral("handed out an unsafe name: ") + entry.name);
        FUZZ_CHECK(entry.size >= 0, QStringLiteral("negative size for ") + entry.name);
        const QByteArray escaped = FtpNames::escapePath(entry.name);
        FUZZ_CHECK(!escaped.contains('/'), QStringLiteral("an escaped name holds a separator: ") + entry.name);
        for (const char c : escaped)
            FUZZ_CHECK(c > ' ' && c < 127, QStringLiteral("an escaped name holds a raw byte: ") + entry.name);
        FUZZ_CHECK(QByteArray::fromPercentEncoding(escaped) == entry.name.toUtf8(),
                   QStringLiteral("escaping does not give the name back: ") + entry.name);
        FUZZ_CHECK(FtpNames::join(QStringLiteral("/top/"), entry.name) == QStringLiteral("/top/") + entry.name,
                   QStringLiteral("join moved the name: ") + entry.name);
        FUZZ_CHECK(!FtpSizeText(entry.size).isEmpty(), QStringLiteral("no size text"));
        if (entry.modified.isValid())
            FUZZ_CHECK(!FtpDateText(entry.modified).isEmpty(), QStringLiteral("no date text"));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray reply = fuzz::bytes(data, size);
    // A reply with no line break is still one line; every break may start one more.
    const qsizetype lines = 1 + reply.count('\n') + reply.count('\r');
    check(FtpListingParser::parseMlsd(reply), lines);
    check(FtpListingParser::parseList(reply, QDate(2004, 3, 10)), lines);
    return 0;
}
