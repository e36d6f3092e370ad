/*
 * Qt Test cases for IniFile's static readers, editors and number helpers, driven partly by data
 * tables in the *_data slots and partly by files written on the fly. Read tests use fixed files
 * found through testData. Every editing test writes its own scratch file into one QTemporaryDir
 * and then compares the raw bytes on disk, fetched with readAll. IniFile caches parsed files by
 * path, so the edits prime that cache first and then check that cached answers match a fresh parse
 * of the written bytes. Other slots check how the cache reacts to outside rewrites, to nested
 * Batch scopes and to very long lines.
 */
#include "support/inifile.h"

#include "support/testsupport.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class tst_IniFile : public QObject {
    Q_OBJECT
private slots:
    void read_data();
    void read();
    void edits_data();
    void edits();
    void replaceKeepsEveryOtherLineOfARealFile();
    void writeValuesAppliesPairsInOrder();
    void newFileIsCreated();
    void writeFailures();
    void writeKeepsPermissions();
    void cacheSeesExternalRewrite();
    void batchChecksTheDiskOncePerFile();
    void hugeLinesDoNotCrash();
    void sectionsAndKeys();
    void numeric_data();
    void numeric();

private:
    // QTemporaryDir removes itself and every scratch file when the test object is destroyed, after
    // the last slot has run.
    QTemporaryDir m_dir;
    QString scratch(const QByteArray &bytes);
    // Counter behind scratch's file names; it is never reset, so no two calls in one run share a
    // path or a cache entry.
    int m_scratchCount = 0;
};

// A fresh file per call: the engine caches by path, and each test should start from what it wrote.
QString tst_IniFile::scratch(const QByteArray &bytes)
{
    // The pre-increment makes the first file scratch1.ini.
    const QString path = m_dir.filePath(QStringLiteral("scratch%1.ini").arg(++m_scratchCount));
    QFile f(path);
    // A short or failed write aborts the whole run through qFatal rather than failing one check,
    // since every caller relies on the exact bytes being on disk.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// Each row names a fixture file, the section and key asked for, and the expected value; an empty
// expected value covers absent files, sections and keys as well as keys whose value is empty.
void tst_IniFile::read_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    const QString main = QStringLiteral("ini_read.ini");
    QTest::newRow("exact") << main << "General" << "Name" << "Velora";
    QTest::newRow("names ignore case") << main << "GENERAL" << "nAmE" << "Velora";
    QTest::newRow("names trimmed on lookup") << main << " General\t" << "\tName " << "Velora";
    QTest::newRow("tabs around name and value") << main << "General" << "Tabbed" << "tab value";
    QTest::newRow("value holds =") << main << "General" << "Equation" << "a=b=c";
    QTest::newRow("empty value") << main << "General" << "Empty" << "";
    // A line without '=' is skipped as a key, so looking it up by its whole text yields nothing.
    QTest::newRow("line without = is no key") << main << "General" << "NoEquals line" << "";
    // Only the first section with a given name is searched, so a key that sits only under a later
    // header of the same name reads as empty.
    QTest::newRow("duplicate section: first wins") << main << "general" << "Other" << "";
    QTest::newRow("header with blanks and trailing text") << main << "spaced section" << "key" << "spaced";
    // Values are trimmed first and then cut to 254 characters.
    QTest::newRow("trimmed, then cut to 254") << main << "Long" << "Value" << QString(254, u'x');
    // A '[' line without a closing ']' does not start a section, so the lines after it still
    // belong to the section before it, here Long.
    QTest::newRow("unclosed bracket is no section") << main << "Broken" << "Fake" << "";
    QTest::newRow("line after unclosed bracket") << main << "Long" << "Fake" << "still in Long";
    // An empty section name does not reach keys placed before the first header.
    QTest::newRow("keys before first section") << main << "" << "orphan" << "";
    QTest::newRow("missing section") << main << "Nope" << "Name" << "";
    QTest::newRow("missing key") << main << "General" << "Nope" << "";
    QTest::newRow("missing file") << "ini_does_not_exist.ini" << "General" << "Name" << "";
    // Bare CR, CRLF and LF all end a line, and the last line needs no break at all.
    QTest::newRow("CR-only breaks") << "ini_cr_only.ini" << "A" << "k2" << "two";
    QTest::newRow("mixed breaks, first section") << "ini_mixed_breaks.ini" << "a" << "K2" << "two";
    QTest::newRow("mixed breaks, last line unterminated") << "ini_mixed_breaks.ini" << "B" << "k3" << "three";
    QTest::newRow("BOM before first header") << "ini_bom.ini" << "Bom" << "k" << "v";
    // The fixture's bytes are decoded as Windows-1252, so its names and value compare equal to
    // these Unicode strings.
    QTest::newRow("Windows-1252 names and value") << "ini_windows1252.ini" << "Caf\u00e9" << "n\u00e9"
                                                  << "\u20ac 5";
}

// testData turns the fixture name into a path; a missing file reads as empty rather than failing
// the call.
void tst_IniFile::read()
{
    QFETCH(QString, file);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QCOMPARE(IniFile::read(testData(file), section, key), value);
}

// Each row holds the file's bytes before the edit, the operation name, its arguments and the exact
// bytes expected after it; removals ignore value, and removeSection ignores key too.
void tst_IniFile::edits_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");
    const QString write = QStringLiteral("write");

    // A replaced line is rewritten as name=value with no blanks, but the name keeps the spelling
    // found in the file, not the one passed in.
    QTest::newRow("replace keeps key spelling")
        << QByteArray("[S]\r\n  MyKey = old \r\nz=1\r\n") << write << "s" << "MYKEY" << "new"
        << QByteArray("[S]\r\nMyKey=new\r\nz=1\r\n");
    QTest::newRow("replace first of duplicate keys")
        << QByteArray("[A]\r\nk=1\r\nK=2\r\n") << write << "A" << "k" << "9"
        << QByteArray("[A]\r\nk=9\r\nK=2\r\n");
    // New keys go after the section's last key line, ahead of any blank lines that come before the
    // next header.
    QTest::newRow("append before blank line that separates sections")
        << QByteArray("[A]\r\na=1\r\n\r\n[B]\r\nb=2\r\n") << write << "A" << "c" << "3"
        << QByteArray("[A]\r\na=1\r\nc=3\r\n\r\n[B]\r\nb=2\r\n");
    QTest::newRow("append to a section holding no key")
        << QByteArray("[A]\r\n\r\n[B]\r\n") << write << "A" << "c" << "3"
        << QByteArray("[A]\r\nc=3\r\n\r\n[B]\r\n");
    QTest::newRow("append to first of duplicate sections")
        << QByteArray("[A]\r\na=1\r\n[B]\r\n[a]\r\n") << write << "a" << "c" << "3"
        << QByteArray("[A]\r\na=1\r\nc=3\r\n[B]\r\n[a]\r\n");
    // x above [A] belongs to no section, so writing x in A appends a new line instead of replacing
    // that one.
    QTest::newRow("key before first section is not the section's")
        << QByteArray("x=1\r\n[A]\r\n") << write << "A" << "x" << "2"
        << QByteArray("x=1\r\n[A]\r\nx=2\r\n");
    // Section and key are trimmed before use, and a missing section is added at the end of the
    // file.
    QTest::newRow("new section at end")
        << QByteArray("[A]\r\na=1\r\n") << write << " B " << " b " << "2"
        << QByteArray("[A]\r\na=1\r\n[B]\r\nb=2\r\n");
    // The unterminated last line first gets a CRLF break, like the file's other lines, before the
    // new line is added.
    QTest::newRow("unterminated last line gets a break")
        << QByteArray("[A]\r\na=1") << write << "A" << "b" << "2"
        << QByteArray("[A]\r\na=1\r\nb=2\r\n");
    // An empty file has no break to copy, so CRLF is used, as for a file that does not exist.
    QTest::newRow("empty file") << QByteArray() << write << "A" << "b" << "2" << QByteArray("[A]\r\nb=2\r\n");
    // Appended lines reuse the file's own break style, while an edited line keeps the break it
    // already had.
    QTest::newRow("LF file stays LF")
        << QByteArray("[A]\na=1\n") << write << "A" << "b" << "2" << QByteArray("[A]\na=1\nb=2\n");
    QTest::newRow("CR file stays CR")
        << QByteArray("[A]\ra=1\r") << write << "A" << "b" << "2" << QByteArray("[A]\ra=1\rb=2\r");
    QTest::newRow("each line keeps its own break")
        << QByteArray("[A]\nx=1\r\ny=2\r") << write << "A" << "x" << "9"
        << QByteArray("[A]\nx=9\r\ny=2\r");
    QTest::newRow("BOM kept")
        << QByteArray("\xEF\xBB\xBF[A]\r\na=1\r\n") << write << "A" << "a" << "2"
        << QByteArray("\xEF\xBB\xBF[A]\r\na=2\r\n");
    // Because the file is decoded as Windows-1252, any write re-encodes the whole file as UTF-8,
    // untouched lines included.
    QTest::newRow("Windows-1252 file is written as UTF-8")
        << QByteArray("[A]\r\nn\xE9=1\r\n") << write << "A" << "b" << "\u20ac"
        << QByteArray("[A]\r\nn\xC3\xA9=1\r\nb=\xE2\x82\xAC\r\n");
    // CRLF, LF and CR inside a value each become one blank, since a break would end the line.
    QTest::newRow("line breaks in value become blanks")
        << QByteArray("[A]\r\n") << write << "A" << "k" << "one\r\ntwo\nthree\rfour"
        << QByteArray("[A]\r\nk=one two three four\r\n");

    const QString removeKey = QStringLiteral("removeKey");
    // Only the first key matching without regard to case is removed; later duplicates stay.
    QTest::newRow("remove first matching key only")
        << QByteArray("[A]\r\nk=1\r\nz=2\r\nK=3\r\n") << removeKey << "a" << "K" << ""
        << QByteArray("[A]\r\nz=2\r\nK=3\r\n");
    // A removal that finds nothing still succeeds and leaves every byte as it was, including a
    // missing final break.
    QTest::newRow("remove missing key leaves file")
        << QByteArray("[A]\nk=1") << removeKey << "A" << "z" << "" << QByteArray("[A]\nk=1");
    QTest::newRow("remove key of missing section leaves file")
        << QByteArray("k=1\n") << removeKey << "A" << "k" << "" << QByteArray("k=1\n");

    const QString removeSection = QStringLiteral("removeSection");
    // A removed section takes its header, its keys and its trailing blank lines, up to the next
    // header; lines before it stay.
    QTest::newRow("remove section up to the next")
        << QByteArray("x=0\r\n[A]\r\na=1\r\n\r\n[B]\r\nb=2\r\n") << removeSection << "a" << "" << ""
        << QByteArray("x=0\r\n[B]\r\nb=2\r\n");
    QTest::newRow("remove last section")
        << QByteArray("[A]\r\na=1\r\n[B]\r\nb=2") << removeSection << "B" << "" << ""
        << QByteArray("[A]\r\na=1\r\n");
    // Only the first of two sections with the same name is removed.
    QTest::newRow("remove first of duplicate sections")
        << QByteArray("[A]\r\na=1\r\n[A]\r\na=2\r\n") << removeSection << "A" << "" << ""
        << QByteArray("[A]\r\na=2\r\n");
    QTest::newRow("remove missing section leaves file")
        << QByteArray("[A]\na=1\n") << removeSection << "B" << "" << "" << QByteArray("[A]\na=1\n");
}

void tst_IniFile::edits()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, op);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, after);

    // Each row gets its own scratch path, so no cached state carries over from an earlier row.
    const QString path = scratch(before);
    // Prime the cache, so the edit must both use and update it.
    IniFile::read(path, section, key);
    bool ok = false;
    // op is matched by its exact text; anything other than write or removeKey runs removeSection.
    if (op == u"write")
        ok = IniFile::write(path, section, key, value);
    else if (op == u"removeKey")
        ok = IniFile::removeKey(path, section, key);
    else
        ok = IniFile::removeSection(path, section);
    // Every row must report success, including the removals that find nothing.
    QVERIFY(ok);
    QCOMPARE(readAll(path), after);
    // What the cache kept after the edit is what a fresh read of the written bytes gives.
    const QString fresh = scratch(after);
    // Each query compares the edited path, answered from the cache, with the fresh file, so a
    // stale or wrongly updated cache shows up as a mismatch.
    QCOMPARE(IniFile::read(path, section, key), IniFile::read(fresh, section, key));
    QCOMPARE(IniFile::sections(path), IniFile::sections(fresh));
    QCOMPARE(IniFile::keys(path, section), IniFile::keys(fresh, section));
}

void tst_IniFile::replaceKeepsEveryOtherLineOfARealFile()
{
    // Starting from the read fixture checks a single write against a large, varied file, byte for
    // byte.
    const QByteArray original = readAll(testData(QStringLiteral("ini_read.ini")));
    const QString path = scratch(original);
    QVERIFY(IniFile::write(path, QStringLiteral("general"), QStringLiteral("NAME"), QStringLiteral("Changed")));
    QByteArray expected = original;
    // The fixture's line uses LF and has blanks around name and value; the rewrite drops the
    // blanks but keeps the spelling Name and the LF break.
    expected.replace(" Name = Velora \n", "Name=Changed\n");
    QCOMPARE(readAll(path), expected);
    // After the rewrite the unclosed bracket line still does not start a section.
    QCOMPARE(IniFile::read(path, QStringLiteral("Long"), QStringLiteral("Fake")), QStringLiteral("still in Long"));
}

void tst_IniFile::writeValuesAppliesPairsInOrder()
{
    const QString path = scratch("[A]\r\nb=old\r\n\r\n[C]\r\n");
    // The pairs act as writes applied in turn: B replaces b but keeps the spelling b, a and c are
    // appended in that order, and the last pair then replaces the a just added, giving a=4.
    QVERIFY(IniFile::writeValues(path, QStringLiteral("A"),
                                 {{QStringLiteral("a"), QStringLiteral("1")},
                                  {QStringLiteral("B"), QStringLiteral("2")},
                                  {QStringLiteral("c"), QStringLiteral("3")},
                                  {QStringLiteral("a"), QStringLiteral("4")}}));
    QCOMPARE(readAll(path), QByteArray("[A]\r\nb=2\r\na=4\r\nc=3\r\n\r\n[C]\r\n"));

    // A missing section is created once at the end of the file, holding its pairs in order.
    QVERIFY(IniFile::writeValues(path, QStringLiteral("New"),
                                 {{QStringLiteral("x"), QStringLiteral("1")},
                                  {QStringLiteral("y"), QStringLiteral("2")}}));
    QCOMPARE(readAll(path), QByteArray("[A]\r\nb=2\r\na=4\r\nc=3\r\n\r\n[C]\r\n[New]\r\nx=1\r\ny=2\r\n"));
}

void tst_IniFile::newFileIsCreated()
{
    const QString path = m_dir.filePath(QStringLiteral("created.ini"));
    // Reading a file that does not exist gives a null string.
    QCOMPARE(IniFile::read(path, QStringLiteral("S"), QStringLiteral("k")), QString());
    QVERIFY(IniFile::write(path, QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v")));
    // A new file gets CRLF breaks and reads back with any case of names.
    QCOMPARE(readAll(path), QByteArray("[S]\r\nk=v\r\n"));
    QCOMPARE(IniFile::read(path, QStringLiteral("s"), QStringLiteral("K")), QStringLiteral("v"));

    // Removing from a file that does not exist has nothing to do and must not create it.
    const QString absent = m_dir.filePath(QStringLiteral("absent.ini"));
    QVERIFY(IniFile::removeKey(absent, QStringLiteral("S"), QStringLiteral("k")));
    QVERIFY(IniFile::removeSection(absent, QStringLiteral("S")));
    QVERIFY(!QFile::exists(absent));
}

void tst_IniFile::writeFailures()
{
    const QString noFolder = m_dir.filePath(QStringLiteral("no/such/folder/x.ini"));
    // Writing fails when the folder is missing or when the path is a directory.
    QVERIFY(!IniFile::write(noFolder, QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v")));
    QVERIFY(!IniFile::write(m_dir.path(), QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v")));

    // Names that could not be read back are refused rather than written.
    const QByteArray before("[S]\r\nk=1\r\n");
    const QString path = scratch(before);
    const QString k = QStringLiteral("k");
    const QString v = QStringLiteral("v");
    // Refused names: a blank section, a section holding ']' or a break, an empty key, and keys
    // holding '=', brackets or a break.
    QVERIFY(!IniFile::write(path, QStringLiteral(" "), k, v));
    QVERIFY(!IniFile::write(path, QStringLiteral("a]b"), k, v));
    QVERIFY(!IniFile::write(path, QStringLiteral("a\nb"), k, v));
    QVERIFY(!IniFile::write(path, QStringLiteral("S"), QString(), v));
    QVERIFY(!IniFile::write(path, QStringLiteral("S"), QStringLiteral("a=b"), v));
    QVERIFY(!IniFile::write(path, QStringLiteral("S"), QStringLiteral("[x]"), v));
    QVERIFY(!IniFile::write(path, QStringLiteral("S"), QStringLiteral("a\r\nb"), v));
    // writeValues fails as a whole on one bad key: the compare below shows that even the valid
    // first pair was not written.
    QVERIFY(!IniFile::writeValues(path, QStringLiteral("S"), {{k, v}, {QStringLiteral("bad=key"), v}}));
    QCOMPARE(readAll(path), before);
}

void tst_IniFile::writeKeepsPermissions()
{
    const QString path = scratch("[S]\nk=1\n");
    const QFile::Permissions privateMode = QFile::ReadOwner | QFile::WriteOwner;
    // The file is left readable and writable by its owner only, and the write must not widen that.
    QVERIFY(QFile::setPermissions(path, privateMode));
    QVERIFY(IniFile::write(path, QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("2")));
    // The mask keeps the Owner, Group and Other flags and drops Qt's User flags, so only the
    // file's own mode is compared.
    const QFile::Permissions ownerGroupOther(0x7077);
    QCOMPARE(QFile::permissions(path) & ownerGroupOther, privateMode);
}

void tst_IniFile::batchChecksTheDiskOncePerFile()
{
    const QString path = scratch("[S]\nk=aaa\n");
    const QString s = QStringLiteral("S");
    // The lambda changes the bytes directly, with no IniFile call, as another program would.
    const auto rewrite = [&](const QByteArray &bytes) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(bytes), bytes.size());
    };
    {
        // While a Batch lives, read looks at the disk only once per file, so the rewrite below
        // goes unseen.
        const IniFile::Batch batch;
        QCOMPARE(IniFile::read(path, s, QStringLiteral("k")), QStringLiteral("aaa"));
        rewrite("[S]\nk=bbbb\n");
        QCOMPARE(IniFile::read(path, s, QStringLiteral("k")), QStringLiteral("aaa"));
        // A write reads the disk first, so the other program's change is kept, and is seen from then on.
        QVERIFY(IniFile::write(path, s, QStringLiteral("mine"), QStringLiteral("1")));
        QCOMPARE(IniFile::read(path, s, QStringLiteral("k")), QStringLiteral("bbbb"));
        QCOMPARE(IniFile::read(path, s, QStringLiteral("mine")), QStringLiteral("1"));
        {
            // The end of an inner Batch must not end the outer one, as the read after the next
            // rewrite shows.
            const IniFile::Batch inner;
        }
        rewrite("[S]\nk=ccccc\n");
        QCOMPARE(IniFile::read(path, s, QStringLiteral("k")), QStringLiteral("bbbb"));   // the outer batch lives on
    }
    // Once the outer batch ends, reads check the disk again and see the last rewrite.
    QCOMPARE(IniFile::read(path, s, QStringLiteral("k")), QStringLiteral("ccccc"));
}

void tst_IniFile::cacheSeesExternalRewrite()
{
    const QString path = scratch("[S]\nk=aaa\n");
    const QString s = QStringLiteral("S");
    const QString k = QStringLiteral("k");
    QCOMPARE(IniFile::read(path, s, k), QStringLiteral("aaa"));

    const auto rewrite = [&](const QByteArray &bytes, const QDateTime &modified) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(bytes), bytes.size());
        QVERIFY(f.flush()); // a flush after setting the time would move it to now
        QVERIFY(f.setFileTime(modified, QFileDevice::FileModificationTime));
    };
    // A time a minute back gives a stamp that can be set exactly; rewriting the same bytes with it
    // leaves the cache a known size and time.
    const QDateTime first = QDateTime::currentDateTime().addSecs(-60);
    rewrite("[S]\nk=aaa\n", first);
    QCOMPARE(IniFile::read(path, s, k), QStringLiteral("aaa"));

    // Same size, later time.
    rewrite("[S]\nk=bbb\n", first.addMSecs(1));
    // A later stamp with the same size, even by one millisecond, forces a reload.
    QCOMPARE(IniFile::read(path, s, k), QStringLiteral("bbb"));

    // Same time, other size.
    rewrite("[S]\nk=cccc\n", first.addMSecs(1));
    // A new size with the same stamp also forces a reload.
    QCOMPARE(IniFile::read(path, s, k), QStringLiteral("cccc"));

    QVERIFY(QFile::remove(path));
    // Once the file is gone, the cached content is no longer returned.
    QCOMPARE(IniFile::read(path, s, k), QString());
}

void tst_IniFile::hugeLinesDoNotCrash()
{
    const QByteArray megabyte(1024 * 1024, 'v');
    // The file holds one-megabyte lines: an unclosed header, the value of k, a key and a section
    // name.
    const QByteArray head = "[" + megabyte + "\n[S]\nk=";
    const QByteArray tail = "\n" + megabyte + "=x\n[" + megabyte + "]\nz=1\n";
    const QByteArray before = head + megabyte + tail;
    const QString path = scratch(before);
    // The megabyte value is cut to 254 characters on reading.
    QCOMPARE(IniFile::read(path, QStringLiteral("S"), QStringLiteral("k")), QString(254, u'v'));
    // Names are not cut: the megabyte key and section name still match in full.
    QCOMPARE(IniFile::read(path, QStringLiteral("S"), QString::fromLatin1(megabyte)), QStringLiteral("x"));
    QCOMPARE(IniFile::read(path, QString::fromLatin1(megabyte), QStringLiteral("z")), QStringLiteral("1"));

    const QString longValue(3 * 1024 * 1024, u'w');
    // The full three-megabyte value is stored on disk even though reading returns only its first
    // 254 characters, and every other line stays byte for byte unchanged.
    QVERIFY(IniFile::write(path, QStringLiteral("S"), QStringLiteral("k"), longValue));
    QCOMPARE(IniFile::read(path, QStringLiteral("S"), QStringLiteral("k")), QString(254, u'w'));
    QVERIFY(readAll(path) == head + longValue.toLatin1() + tail);
}

void tst_IniFile::sectionsAndKeys()
{
    const QString file = testData(QStringLiteral("ini_read.ini"));
    // Section names come in file order, trimmed and spelled as in the file; a section name appears
    // once even if repeated, and the unclosed Broken line is not listed.
    QCOMPARE(IniFile::sections(file), (QStringList{"General", "Spaced Section", "Long"}));
    // keys trims the section name and ignores its case, and leaves out the line without '='.
    QCOMPARE(IniFile::keys(file, QStringLiteral(" GENERAL ")),
             (QStringList{"Name", "Tabbed", "Equation", "Empty"}));
    QCOMPARE(IniFile::keys(file, QStringLiteral("long")), (QStringList{"Value", "Fake"}));
    // Broken is no section, so it has no keys.
    QCOMPARE(IniFile::keys(file, QStringLiteral("Broken")), QStringList());
    QCOMPARE(IniFile::sections(m_dir.filePath(QStringLiteral("none.ini"))), QStringList());
}

// The rows pin down isNumeric as an optional sign, digits, and an optional dot with digits on both
// sides, after trimming spaces; every rejected text gives 0 from toNumber.
void tst_IniFile::numeric_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("numeric");
    QTest::addColumn<double>("number");
    QTest::newRow("digits") << "12" << true << 12.0;
    QTest::newRow("blanks and minus") << " -3 " << true << -3.0;
    QTest::newRow("plus") << "+4" << true << 4.0;
    QTest::newRow("decimal") << "1.5" << true << 1.5;
    QTest::newRow("negative decimal") << "-0.25" << true << -0.25;
    // Whole numbers this large must come back exact.
    QTest::newRow("big colour") << "16777215" << true << 16777215.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("blanks only") << "   " << false << 0.0;
    QTest::newRow("letters") << "abc" << false << 0.0;
    QTest::newRow("exponent") << "1e3" << false << 0.0;
    QTest::newRow("dot without decimals") << "1." << false << 0.0;
    QTest::newRow("dot without integer part") << ".5" << false << 0.0;
    QTest::newRow("sign alone") << "-" << false << 0.0;
    QTest::newRow("blank after sign") << "- 3" << false << 0.0;
    QTest::newRow("two signs") << "+-3" << false << 0.0;
    QTest::newRow("inner blank") << "1 2" << false << 0.0;
    QTest::newRow("hex") << "0x10" << false << 0.0;
    // Only spaces are trimmed here, so a leading tab makes the text not numeric.
    QTest::newRow("tab is no blank") << "\t5" << false << 0.0;
    QTest::newRow("comma decimal") << "1,5" << false << 0.0;
}

void tst_IniFile::numeric()
{
    QFETCH(QString, text);
    QFETCH(bool, numeric);
    QFETCH(double, number);
    QCOMPARE(IniFile::isNumeric(text), numeric);
    // Both helpers are checked on every row, so toNumber's result is fixed for rejected text too.
    QCOMPARE(IniFile::toNumber(text), number);
}

// QTEST_GUILESS_MAIN runs every private slot under a QCoreApplication; the moc include is needed
// because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(tst_IniFile)
#include "tst_inifile.moc"
