// The function scanner reads whatever a user opens. Three readings of the same bytes must agree: the file
// scan (bytes judged before decoding, at any chunk size), the scan of the text the editor would hold, and
// the line-by-line scan of that text.
#include "fuzzcomun.h"

#include "jsfunctions/functiontable.h"
#include "jsfunctions/scanner.h"
#include "support/textfile.h"

#include <QRegularExpression>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    return 0;
}

namespace {

QString describe(const FunctionTable &table)
{
    QStringList out;
    for (const FunctionEntry &e : table)
        out << e.name + u'|' + e.parameters;
    return out.join(QLatin1String(" ; "));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzz::writeInput(QStringLiteral("scan.js"), fuzz::bytes(data, size));

    QByteArray loaded;
    TextFile file;
    FUZZ_CHECK(file.load(path, [&](const char *utf8, qsizetype n) { loaded.append(utf8, n); },
                         [&] { loaded.clear(); }),
               file.errorText());
    const QString text = QString::fromUtf8(loaded);

    const FunctionTable fromText = ScanText(text);
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    const FunctionTable fromLines = BuildFunctionTable(ScanLines(text.split(lineBreak)));
    FUZZ_CHECK(fromText == fromLines,
               QStringLiteral("text scan [%1] differs from line scan [%2]").arg(describe(fromText), describe(fromLines)));

    for (const qsizetype chunk : {qsizetype(TextFile::DefaultChunkSize), qsizetype(5)}) {
        FunctionTable fromFile;
        int number = 0;
        QString error;
        FUZZ_CHECK(ScanFile(path, fromFile, &number, &error, chunk), error);
        FUZZ_CHECK(fromFile == fromText, QStringLiteral("file scan in chunks of %1 [%2] differs from text scan [%3]")
                                             .arg(chunk).arg(describe(fromFile), describe(fromText)));
    }
    return 0;
}
