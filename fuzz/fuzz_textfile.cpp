// A file opened and saved unchanged must give back its own bytes, whatever they are: charset, BOM, line
// breaks, NULs and bytes that are not text at all. Loading in small chunks must give the same text.
#include "fuzzcomun.h"

#include "support/textfile.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = fuzz::bytes(data, size);
    const QString path = fuzz::writeInput(QStringLiteral("text.txt"), input);

    QByteArray utf8;
    TextFile file;
    FUZZ_CHECK(file.load(path, [&](const char *p, qsizetype n) { utf8.append(p, n); }, [&] { utf8.clear(); }),
               file.errorText());

    QByteArray chunked;
    TextFile small;
    small.setChunkSize(5);
    FUZZ_CHECK(small.load(path, [&](const char *p, qsizetype n) { chunked.append(p, n); }, [&] { chunked.clear(); }),
               small.errorText());
    FUZZ_CHECK(chunked == utf8, QStringLiteral("loading in chunks of 5 gives other text"));
    FUZZ_CHECK(small.encoding() == file.encoding(), QStringLiteral("loading in chunks of 5 gives another encoding"));

    const QString saved = fuzz::scratch().filePath(QStringLiteral("saved.txt"));
    FUZZ_CHECK(file.save(saved, utf8.constData(), utf8.size()), file.errorText());
    const QByteArray back = fuzz::readBack(saved);
    FUZZ_CHECK(back == input, QStringLiteral("an unchanged save wrote %1 bytes for %2: %3")
                                  .arg(back.size())
                                  .arg(input.size())
                                  .arg(QString::fromLatin1(back.left(64).toHex())));
    return 0;
}
