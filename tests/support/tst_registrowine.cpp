/*
 * Tests RegistroWine, which reads the machine registry file of a Wine prefix and keeps only the
 * branch named when it is built. It answers subkey listings, default values and Windows-path
 * lookups. A shared fixture is read once from a test-data prefix, while the damaged-file rows each
 * write their own system.reg into a temporary folder. A missing key gives no list at all, shown
 * here as kNoKey so that it differs from an empty list. Path lookups turn a Windows path into a
 * file under the prefix and report whether that file exists.
 */
#include "support/registrowine.h"
#include "support/testsupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// A Wine prefix's machine registry as the object browser reads it: keys of the classes root, their
// default values in every form the file writes them, damaged files, and the files its paths name.
class tst_RegistroWine : public QObject {
    Q_OBJECT
private slots:
    void defaultValues_data();
    void defaultValues();
    void subkeys_data();
    void subkeys();
    void damagedFiles_data();
    void damagedFiles();
    void noRegistry();
    void files_data();
    void files();
    void defaultPrefix_data();
    void defaultPrefix();
};

namespace {

// Library keys present in the test-data registry. The tests match them as text only.
const QString kOle = QStringLiteral("TypeLib\\{00020430-0000-0000-C000-000000000046}");
const QString kWidgets = QStringLiteral("TypeLib\\{2A005C00-A5DE-11CF-9E66-00AA00A3F464}");
const QString kBinario = QStringLiteral("TypeLib\\{5C1A0E8A-0000-4000-8000-00000000000B}");
const QString kEscapes = QStringLiteral("TypeLib\\{6B1A0E8A-0000-4000-8000-00000000000C}");
const QString kCortado = QStringLiteral("TypeLib\\{7C1A0E8A-0000-4000-8000-00000000000D}");
// Used in place of a missing key's result so that QCOMPARE can tell it apart from a key that has
// no subkeys.
const QStringList kNoKey{QStringLiteral("<no key>")};

QString prefijo()
{
    return testData(QStringLiteral("wineprefix"));
}

const RegistroWine &fixture()
{
    // A static local, so the registry file is parsed on first use and shared by every row of every
    // slot that calls fixture.
    static const RegistroWine registro(prefijo(), QStringLiteral("TypeLib"));
    return registro;
}

QStringList listado(const Registro &r, const QString &path)
{
    // subkeys returns an optional list, and an absent result becomes kNoKey.
    return r.subkeys(path).value_or(kNoKey);
}

} // namespace

void tst_RegistroWine::defaultValues_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("value");
    QTest::newRow("plain text") << kOle + "\\2.0" << "OLE Automation";
    // The expected value has single backslashes, so the reader undoes the doubling the file uses.
    QTest::newRow("doubled backslashes") << kOle + "\\2.0\\0\\win32" << "C:\\windows\\system32\\stdole2.tlb";
    QTest::newRow("str(2), \\x and \\\" escapes") << kWidgets + "\\1.0" << QString::fromUtf8("Café \"Widgets\" Library");
    QTest::newRow("hex(2) over two lines, up to its NUL") << kWidgets + "\\3.1" << "Newer Widgets";
    QTest::newRow("\\t and octal escapes") << kEscapes + "\\1.0" << "Tab\tand\\backslash ABC";
    // Binary and dword values read as empty text, not as their raw data.
    QTest::newRow("binary is not text") << kBinario + "\\1.0" << "";
    QTest::newRow("dword is not text") << kBinario + "\\1.0\\FLAGS" << "";
    // Same key as the binary row: a default value written under a key line that never closes must
    // not replace its value.
    QTest::newRow("a value under an unclosed key line belongs to no key") << kBinario + "\\1.0" << "";
    QTest::newRow("a string the file's end cut") << kCortado + "\\1.0" << "";
    QTest::newRow("empty text") << kOle + "\\2.0\\HELPDIR" << "";
    // A lowercase path finds the key the file wrote in uppercase.
    QTest::newRow("key names ignore case") << "typelib\\{00020430-0000-0000-c000-000000000046}\\2.0"
                                           << "OLE Automation";
    QTest::newRow("a key with no default value") << kEscapes + "\\1.0\\0" << "";
    QTest::newRow("a key that is not there") << kOle + "\\9.9" << "";
}

void tst_RegistroWine::defaultValues()
{
    QFETCH(QString, path);
    QFETCH(QString, value);
    QCOMPARE(fixture().defaultValue(path), value);
}

void tst_RegistroWine::subkeys_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("names");   // kNoKey when the key is missing
    // The root lists only TypeLib, the branch the fixture was built with. The rest of the root is
    // not kept, as the CLSID row shows.
    QTest::newRow("only the branch is kept") << "" << QStringList{"TypeLib"};
    QTest::newRow("libraries, whatever case the file wrote them in")
        << "TypeLib"
        << QStringList{"{00020430-0000-0000-C000-000000000046}", "{2A005C00-A5DE-11CF-9E66-00AA00A3F464}",
                       "{5C1A0E8A-0000-4000-8000-00000000000B}", "{6B1A0E8A-0000-4000-8000-00000000000C}",
                       "{7C1A0E8A-0000-4000-8000-00000000000D}"};
    // The file need not write a line for every parent, and a key known only through deeper keys
    // still exists.
    QTest::newRow("parents the file leaves out are there") << kOle << QStringList{"2.0"};
    QTest::newRow("in name order, case ignored") << kOle + "\\2.0" << QStringList{"0", "FLAGS", "HELPDIR"};
    // Names are sorted as text, so 409 comes before 9.
    QTest::newRow("names order as text") << kWidgets + "\\1.0" << QStringList{"409", "9"};
    QTest::newRow("a key without subkeys") << kCortado + "\\1.0" << QStringList{};
    QTest::newRow("beside the branch") << "TypeLibrary" << kNoKey;
    QTest::newRow("elsewhere in the root") << "CLSID" << kNoKey;
}

void tst_RegistroWine::subkeys()
{
    QFETCH(QString, path);
    QFETCH(QStringList, names);
    QCOMPARE(listado(fixture(), path), names);
}

void tst_RegistroWine::damagedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("libraries");
    QTest::addColumn<QString>("name");   // the default value of the first library's version 1.0

    // A key line for library {A} version 1.0 in the file's escaped form, with each backslash
    // doubled. The rows add values after it.
    const QByteArray clave = "[Software\\\\Classes\\\\TypeLib\\\\{A}\\\\1.0] 1\n";
    QByteArray binario;
    // A fixed byte sequence that is not registry text, the same on every run.
    for (int i = 0; i < 4096; ++i)
        binario += char((i * 131 + 7) % 256);
    QTest::newRow("empty") << QByteArray() << kNoKey << "";
    QTest::newRow("binary") << binario << kNoKey << "";
    // Parsing resumes at the key line after the noise, and the noise after the value is ignored.
    QTest::newRow("binary around a key") << binario + "\n" + clave + "@=\"x\"\n" + binario << QStringList{"{A}"} << "x";
    // The explicit length 9 keeps the NUL inside the literal, and the value keeps it too, as three
    // characters.
    QTest::newRow("NUL bytes in a value") << clave + QByteArray("@=\"a\0b\"\n", 9) << QStringList{"{A}"}
                                          << QString::fromUtf8("a\0b", 3);
    QTest::newRow("cut in a key name") << QByteArray("[Software\\\\Classes\\\\TypeLib\\\\{A}\\\\1.") << kNoKey << "";
    // A value cut off right after its continuation mark keeps the bytes read so far.
    QTest::newRow("cut after a continuation mark") << clave + "@=hex(2):41,00,42,00,\\" << QStringList{"{A}"} << "AB";
    QTest::newRow("cut inside a byte") << clave + "@=hex(2):41,00,\\\n  4" << QStringList{"{A}"} << "A";
    // A last byte that does not finish a character is dropped, so only the first character
    // remains.
    QTest::newRow("odd hex bytes") << clave + "@=hex(1):41,00,42" << QStringList{"{A}"} << "A";
    // A byte that is not hex empties the whole value, not just the part after it.
    QTest::newRow("not hex") << clave + "@=hex(2):41,zz\n" << QStringList{"{A}"} << "";
    QTest::newRow("\\x escape at the end") << clave + "@=\"a\\x\"\n" << QStringList{"{A}"} << "ax";
    // 3 << 20 is 3,145,728 bytes. A line that long is skipped without ending the parse, and the
    // key after it is still read.
    QTest::newRow("a 3 MB line is passed over") << QByteArray(3 << 20, '[') + "\n" + clave + "@=\"y\"\n"
                                                << QStringList{"{A}"} << "y";
    // The over-long key line is not taken as a key, so the value after it does not replace x for
    // {A}.
    QTest::newRow("values after a 3 MB key line belong to no key")
        << clave + "@=\"x\"\n[" + QByteArray(3 << 20, 'a') + "]\n@=\"y\"\n" << QStringList{"{A}"} << "x";
    // After a trailing continuation mark, the next line is read as more data for that value even
    // though it looks like a key line, so {B} is never listed.
    QTest::newRow("data of a value outside the branch is no key")
        << "[Software\\\\Classes\\\\Other] 1\n@=hex(2):41,00,\\\n[Software\\\\Classes\\\\TypeLib\\\\{B}] 1\n" + clave
               + "@=\"x\"\n"
        << QStringList{"{A}"} << "x";
    QTest::newRow("data of a named value is no key")
        << clave + "@=\"x\"\n\"Other\"=hex:41,\\\n  42,\\\n[Software\\\\Classes\\\\TypeLib\\\\{B}] 1\n"
        << QStringList{"{A}"} << "x";
    // The CR before each LF is dropped, so the value is z with no trailing CR.
    QTest::newRow("CR LF line breaks") << QByteArray("[Software\\\\Classes\\\\TypeLib\\\\{A}\\\\1.0] 1\r\n@=\"z\"\r\n")
                                       << QStringList{"{A}"} << "z";
}

void tst_RegistroWine::damagedFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, libraries);
    QFETCH(QString, name);
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("system.reg")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Each row's bytes follow the header line a Wine registry file starts with.
    file.write("WINE REGISTRY Version 2\n" + bytes);
    file.close();
    const RegistroWine registro(dir.path(), QStringLiteral("TypeLib"));
    QCOMPARE(listado(registro, QStringLiteral("TypeLib")), libraries);
    QCOMPARE(registro.defaultValue(QStringLiteral("TypeLib\\{A}\\1.0")), name);
}

void tst_RegistroWine::noRegistry()
{
    QTemporaryDir dir;
    // A prefix folder that does not exist gives no TypeLib key at all, yet the root still answers
    // with an empty list.
    const RegistroWine registro(dir.filePath(QStringLiteral("no-such-prefix")), QStringLiteral("TypeLib"));
    QVERIFY(!registro.subkeys(QStringLiteral("TypeLib")));
    QCOMPARE(registro.subkeys(QString()), QStringList());
}

void tst_RegistroWine::files_data()
{
    QTest::addColumn<QString>("windowsPath");
    QTest::addColumn<QString>("local");   // below the prefix; "" when the path names no drive
    QTest::addColumn<bool>("exists");
    QTest::newRow("drive C") << "C:\\windows\\system32\\stdole2.tlb" << "drive_c/windows/system32/stdole2.tlb" << true;
    // Any spelling resolves to the name as it stands in the prefix, which here is all lowercase.
    QTest::newRow("names ignore case") << "c:\\Windows\\SYSTEM32\\MSXML3.DLL" << "drive_c/windows/system32/msxml3.dll"
                                       << true;
    QTest::newRow("forward slashes and doubled separators") << "C:/windows//system32/stdole2.tlb"
                                                            << "drive_c/windows/system32/stdole2.tlb" << true;
    // .. stops at the drive root and . is dropped, so the path resolves as though neither were
    // there.
    QTest::newRow("dot names, and .. no higher than the drive")
        << "C:\\..\\..\\windows\\.\\fonts\\..\\system32\\stdole2.tlb" << "drive_c/windows/system32/stdole2.tlb"
        << true;
    QTest::newRow("a missing file") << "C:\\windows\\system32\\widgets31.dll"
                                    << "drive_c/windows/system32/widgets31.dll" << false;
    // The folder path still resolves, but existe is true only for a file.
    QTest::newRow("a folder is no file") << "C:\\Windows\\System32" << "drive_c/windows/system32" << false;
    // Drives other than C map through dosdevices, and the fixture has no such file.
    QTest::newRow("another drive") << "D:\\lib.tlb" << "dosdevices/d:/lib.tlb" << false;
    QTest::newRow("no drive") << "system32\\stdole2.tlb" << "" << false;
    QTest::newRow("empty") << "" << "" << false;
}

void tst_RegistroWine::files()
{
    QFETCH(QString, windowsPath);
    QFETCH(QString, local);
    QFETCH(bool, exists);
    // An empty local means rutaLocal must return an empty string. Otherwise the result is the
    // prefix joined to local.
    QCOMPARE(fixture().rutaLocal(windowsPath), local.isEmpty() ? QString() : prefijo() + QLatin1Char('/') + local);
    QCOMPARE(fixture().existe(windowsPath), exists);
}

void tst_RegistroWine::defaultPrefix_data()
{
    QTest::addColumn<QByteArray>("variable");   // WINEPREFIX; null when unset
    QTest::addColumn<QString>("prefix");
    QTest::newRow("set") << QByteArray("/srv/bottles/one") << "/srv/bottles/one";
    QTest::newRow("unset") << QByteArray() << QDir::homePath() + "/.wine";
    // A variable that is set but empty counts as unset and gives .wine under the home folder.
    QTest::newRow("empty") << QByteArray("") << QDir::homePath() + "/.wine";
}

void tst_RegistroWine::defaultPrefix()
{
    QFETCH(QByteArray, variable);
    QFETCH(QString, prefix);
    // The old value is saved and restored before comparing, because a failing QCOMPARE returns at
    // once and would otherwise leave the variable changed for later slots.
    const QByteArray before = qgetenv("WINEPREFIX");
    if (variable.isNull())
        qunsetenv("WINEPREFIX");
    else
        qputenv("WINEPREFIX", variable);
    const QString found = RegistroWine::prefijoPorDefecto();
    if (before.isNull())
        qunsetenv("WINEPREFIX");
    else
        qputenv("WINEPREFIX", before);
    QCOMPARE(found, prefix);
}

QTEST_GUILESS_MAIN(tst_RegistroWine)
#include "tst_registrowine.moc"
