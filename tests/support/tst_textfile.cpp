/*
 * Tests TextFile, which loads a file in chunks and streams it out as UTF-8 through a data
 * callback, and saves UTF-8 back in the encoding it recorded. The tests cover four things:
 * byte-exact round trips, what the encoding report says about charset, BOM and line break,
 * sequences and CR LF pairs split by small chunks, and the restart callback. They also cover
 * switching a Windows-1252 file to UTF-8 when saved text no longer fits, and failed saves and
 * loads that report errno. The Loaded helper collects the callbacks' output so each test compares
 * one byte array.
 */
#include "support/testsupport.h"
#include "support/textfile.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

Q_DECLARE_METATYPE(TextEncoding::Charset)
Q_DECLARE_METATYPE(TextEncoding::LineBreak)

namespace {

// What one load produced: the UTF-8 text streamed so far and how many times the loader threw it
// away and began again.
struct Loaded {
    QByteArray utf8;
    int restarts = 0;
};

// The restart callback clears what was collected, so text streamed before a restart is not kept
// twice; ok is only written when given.
Loaded load(TextFile &file, const QString &path, bool *ok = nullptr)
{
    Loaded out;
    const bool result = file.load(
        path, [&](const char *data, qsizetype size) { out.utf8.append(data, size); },
        [&] {
            out.utf8.clear();
            ++out.restarts;
        });
    if (ok)
        *ok = result;
    return out;
}

// Returns the bytes it was given, so a caller can keep the expected content in the same statement
// that writes the file.
QByteArray writeTemp(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    QFile f(dir.filePath(name));
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return bytes;
}

} // namespace

class tst_TextFile : public QObject {
    Q_OBJECT
private slots:
    void roundTripIsByteExact_data();
    void roundTripIsByteExact();
    void reportsEncoding_data();
    void reportsEncoding();
    void chunkBoundaries_data();
    void chunkBoundaries();
    void windows1252TextThatGainsCjkSavesAsUtf8();
    void failedWriteReportsErrorAndChangesNothing_data();
    void failedWriteReportsErrorAndChangesNothing();
    void missingFileReportsErrno();
};

void tst_TextFile::roundTripIsByteExact_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // testData(QString()) names the fixture folder; each file there whose name starts with text_
    // becomes a row.
    const QDir data(testData(QString()));
    for (const QString &name : data.entryList({QStringLiteral("text_*")}, QDir::Files))
        QTest::newRow(qPrintable(name)) << readAll(data.filePath(name));

    QByteArray random(64 * 1024, Qt::Uninitialized);
    // The fixed seed gives the same 64 KiB of random bytes on every run, so a failure can be
    // repeated.
    QRandomGenerator generator(1234);
    for (char &c : random)
        c = char(generator.bounded(256));
    QTest::newRow("random binary") << random;

    // 768 bytes: the values 0 to 255, three times over.
    QByteArray every;
    for (int i = 0; i < 3 * 256; ++i)
        every.append(char(i % 256));
    QTest::newRow("every byte value") << every;
}

void tst_TextFile::roundTripIsByteExact()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    writeTemp(dir, QStringLiteral("in"), bytes);
    // A small chunk puts sequences, CR LF pairs and the BOM check across boundaries.
    for (qsizetype chunk : {TextFile::DefaultChunkSize, qsizetype(7)}) {
        TextFile file;
        file.setChunkSize(chunk);
        bool ok = false;
        const Loaded loaded = load(file, dir.filePath(QStringLiteral("in")), &ok);
        QVERIFY(ok);
        // Even random binary input must come out as valid UTF-8, and saving that UTF-8 must give
        // back the original bytes, so load must record everything save needs.
        QVERIFY(textcodec::isValidUtf8(loaded.utf8));
        QVERIFY2(file.save(dir.filePath(QStringLiteral("out")), loaded.utf8.constData(), loaded.utf8.size()),
                 qPrintable(file.errorText()));
        QCOMPARE(readAll(dir.filePath(QStringLiteral("out"))), bytes);
    }
}

void tst_TextFile::reportsEncoding_data()
{
    using CS = TextEncoding::Charset;
    using LB = TextEncoding::LineBreak;
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<CS>("charset");
    QTest::addColumn<bool>("bom");
    QTest::addColumn<LB>("lineBreak");
    QTest::addColumn<QString>("startsWith");
    QTest::newRow("utf8 lf") << "text_utf8_lf.js" << CS::Utf8 << false << LB::Lf << QStringLiteral("// café ☕ 😀\n");
    QTest::newRow("bom crlf") << "text_utf8_bom_crlf.js" << CS::Utf8 << true << LB::CrLf << QStringLiteral("var e");
    QTest::newRow("cp1252") << "text_cp1252_crlf.js" << CS::Windows1252 << false << LB::CrLf
                            << QStringLiteral("// € euro, été, “quotes”\r\n");
    QTest::newRow("cr") << "text_cr.js" << CS::Utf8 << false << LB::Cr << QStringLiteral("var a = 1;\r");
    // The fixture mixes break kinds; the expected Lf means the first break found sets the reported
    // kind.
    QTest::newRow("mixed: first break decides") << "text_mixed_breaks.js" << CS::Utf8 << false << LB::Lf
                                                << QStringLiteral("first\n");
    QTest::newRow("invalid utf8 is cp1252") << "text_invalid_utf8.js" << CS::Windows1252 << false << LB::Lf
                                            << QStringLiteral("// valid start Ã©\n");
    // The BOM bytes are not taken as a BOM once the rest of the file is read as Windows-1252: bom
    // is false and they appear as three characters of text.
    QTest::newRow("bom of a cp1252 file is text") << "text_bom_then_latin1.js" << CS::Windows1252 << false
                                                  << LB::Lf << QStringLiteral("ï»¿café");
    // A file with no line break, and an empty file, report UTF-8 without BOM and CrLf.
    QTest::newRow("no break gets crlf") << "text_no_break.js" << CS::Utf8 << false << LB::CrLf
                                        << QStringLiteral("var x");
    QTest::newRow("empty") << "text_empty.js" << CS::Utf8 << false << LB::CrLf << QString();
}

void tst_TextFile::reportsEncoding()
{
    QFETCH(QString, fixture);
    QFETCH(TextEncoding::Charset, charset);
    QFETCH(bool, bom);
    QFETCH(TextEncoding::LineBreak, lineBreak);
    QFETCH(QString, startsWith);
    TextFile file;
    const Loaded loaded = load(file, testData(fixture));
    QCOMPARE(file.encoding().charset, charset);
    QCOMPARE(file.encoding().bom, bom);
    QCOMPARE(file.encoding().lineBreak, lineBreak);
    // On failure, the first 40 bytes of the output are printed.
    QVERIFY2(QString::fromUtf8(loaded.utf8).startsWith(startsWith), loaded.utf8.left(40).constData());
}

void tst_TextFile::chunkBoundaries_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("chunk");
    QTest::addColumn<QByteArray>("utf8");
    QTest::addColumn<int>("restarts");
    QTest::addColumn<TextEncoding::LineBreak>("lineBreak");
    // With chunk 4, the first chunk ends two bytes into the three-byte sequence; the tail is
    // carried into the next chunk, so nothing restarts, and with no break the default CrLf is
    // reported.
    QTest::newRow("euro cut by the chunk") << QByteArray("ab\xE2\x82\xAC" "cd") << 4
                                           << QByteArray("ab\xE2\x82\xAC" "cd") << 0 << TextEncoding::LineBreak::CrLf;
    // The chunks "abcd" and "efgh" are already streamed as UTF-8 when the third chunk brings \xFF,
    // so the loader restarts once, and the whole file comes out as Windows-1252 text.
    QTest::newRow("bad byte after the first chunk")
        << QByteArray("abcdefgh\xFF\n") << 4 << QByteArray("abcdefgh\xC3\xBF\n") << 1 << TextEncoding::LineBreak::Lf;
    // A sequence still open at end of file counts as invalid too: one restart, and both stray
    // bytes are converted as Windows-1252.
    QTest::newRow("sequence truncated at the end")
        << QByteArray("abcde\xE2\x82") << 4 << QByteArray("abcde\xC3\xA2\xE2\x80\x9A") << 1
        << TextEncoding::LineBreak::CrLf;
    // "abc\r" fills the first chunk, and the LF opens the second; the pair must still count as
    // CrLf, not Cr.
    QTest::newRow("cr ends a chunk, lf starts the next")
        << QByteArray("abc\r\ndef") << 4 << QByteArray("abc\r\ndef") << 0 << TextEncoding::LineBreak::CrLf;
    QTest::newRow("cr ends the file") << QByteArray("abc\r") << 4 << QByteArray("abc\r") << 0
                                      << TextEncoding::LineBreak::Cr;
    // The first chunk holds the three BOM bytes and one byte of a two-byte sequence; the BOM is
    // left out of the output.
    QTest::newRow("bom then a cut sequence") << QByteArray("\xEF\xBB\xBF" "\xC3\xA9") << 4 << QByteArray("\xC3\xA9")
                                             << 0 << TextEncoding::LineBreak::CrLf;
}

void tst_TextFile::chunkBoundaries()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, chunk);
    QFETCH(QByteArray, utf8);
    QFETCH(int, restarts);
    QFETCH(TextEncoding::LineBreak, lineBreak);
    QTemporaryDir dir;
    writeTemp(dir, QStringLiteral("in"), bytes);
    TextFile file;
    file.setChunkSize(chunk);
    const Loaded loaded = load(file, dir.filePath(QStringLiteral("in")));
    QCOMPARE(loaded.utf8, utf8);
    QCOMPARE(loaded.restarts, restarts);
    QCOMPARE(file.encoding().lineBreak, lineBreak);
}

// Text gains a character that Windows-1252 cannot hold. Saving must switch the charset to UTF-8
// without a BOM, keep CrLf, and write the given bytes unchanged.
void tst_TextFile::windows1252TextThatGainsCjkSavesAsUtf8()
{
    QTemporaryDir dir;
    TextFile file;
    Loaded loaded = load(file, testData(QStringLiteral("text_cp1252_crlf.js")));
    QCOMPARE(file.encoding().charset, TextEncoding::Charset::Windows1252);
    loaded.utf8.append("// \xE4\xB8\xAD\r\n");   // U+4E2D, outside Windows-1252

    const QString path = dir.filePath(QStringLiteral("cjk.js"));
    QVERIFY(file.save(path, loaded.utf8.constData(), loaded.utf8.size()));
    QCOMPARE(file.encoding().charset, TextEncoding::Charset::Utf8);
    QCOMPARE(file.encoding().bom, false);
    QCOMPARE(file.encoding().lineBreak, TextEncoding::LineBreak::CrLf);
    QCOMPARE(readAll(path), loaded.utf8);

    // The file now loads back as what it was saved as.
    TextFile again;
    QCOMPARE(load(again, path).utf8, loaded.utf8);
    QCOMPARE(again.encoding().charset, TextEncoding::Charset::Utf8);
}

void tst_TextFile::failedWriteReportsErrorAndChangesNothing_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("windows1252");
    QTest::newRow("folder missing") << "missing/out.js" << false;
    QTest::newRow("folder is a file") << "old.js/out.js" << false;
    QTest::newRow("target is a folder") << "folder" << false;
    QTest::newRow("cp1252, folder missing") << "missing/out.js" << true;
}

// A save that fails must leave the directory, the old file and the target folder as they were,
// keep the encoding set before it, and give an errno and a message.
void tst_TextFile::failedWriteReportsErrorAndChangesNothing()
{
    QFETCH(QString, target);
    QFETCH(bool, windows1252);
    QTemporaryDir dir;
    const QByteArray old = writeTemp(dir, QStringLiteral("old.js"), "old text\r\n");
    QDir(dir.path()).mkdir(QStringLiteral("folder"));
    // Hidden entries are listed too, so a temporary file left behind by the failed save would
    // change the listing.
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

    TextFile file;
    TextEncoding encoding;
    if (windows1252)
        encoding.charset = TextEncoding::Charset::Windows1252;
    file.setEncoding(encoding);
    const QByteArray text("new text \xE4\xB8\xAD\r\n");
    // The text holds the same CJK character as the save test, so in the Windows-1252 row a
    // successful save would have changed the encoding; the later comparison shows a failure does
    // not.
    QVERIFY(!file.save(dir.filePath(target), text.constData(), text.size()));
    QVERIFY(file.errorNumber() != 0);
    QVERIFY(!file.errorText().isEmpty());
    QCOMPARE(file.encoding(), encoding);

    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
    QCOMPARE(readAll(dir.filePath(QStringLiteral("old.js"))), old);
    QVERIFY(QDir(dir.filePath(QStringLiteral("folder"))).isEmpty());
}

// A path under a folder that does not exist: load returns false, streams nothing and reports
// ENOENT.
void tst_TextFile::missingFileReportsErrno()
{
    TextFile file;
    bool ok = true;
    const Loaded loaded = load(file, QStringLiteral("/nonexistent/velora/none.js"), &ok);
    QVERIFY(!ok);
    QVERIFY(loaded.utf8.isEmpty());
    QCOMPARE(file.errorNumber(), ENOENT);
    QVERIFY(!file.errorText().isEmpty());
}

QTEST_GUILESS_MAIN(tst_TextFile)
#include "tst_textfile.moc"
