// Help-topic files are plain text users may edit. Loading one must never fail on its content, and the file
// path must read exactly what the text parser reads, in both mark modes.
#include "fuzzcomun.h"

#include "reference/helptopics.h"
#include "support/textcodec.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = fuzz::bytes(data, size);
    const QString path = fuzz::writeInput(QStringLiteral("topics.ctl"), input);
    HelpTopics topics;
    for (const int table : {1, 2}) {
        QString error;
        FUZZ_CHECK(topics.load(path, table, &error), error);
        const QList<HelpTopic> parsed = HelpTopics::parse(textcodec::decode(input), HelpTopics::stripsMarks(table));
        FUZZ_CHECK(topics.table(table) == parsed, QStringLiteral("table %1 differs from the parsed text").arg(table));
    }
    return 0;
}
