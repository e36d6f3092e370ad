/*
 * Checks the page that runs a function. ComponerPaginaPrueba builds the page text from document
 * lines, the function's name, the call's arguments and the related functions, or returns an error
 * with empty text. BytesPaginaPrueba turns that text into the bytes to write, and
 * EscribirPaginaPrueba writes them to a new file in a folder under the cache location.
 * LimpiarPaginasPrueba removes old pages from that folder. init deletes the folder, so each test
 * starts without pages.
 */
#include "jsfunctions/paginaprueba.h"
#include "support/testsupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>

// The test page: its exact bytes, the cases that write none, and where and how it is written.
class tst_PaginaPrueba : public QObject {
    Q_OBJECT
private slots:
    void init();
    void exactBytes_data();
    void exactBytes();
    void refusals_data();
    void refusals();
    void charactersOutsideWindows1252();
    void writtenExclusivelyInAPrivateFolder();
    void aFolderThatIsNotOursIsRefused();
    void oldPagesAreRemoved();

private:
    // The folder the pages go to; tests compare paths and permissions against it.
    QString carpeta() const
    {
        return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
               + QStringLiteral("/velora/testpages");
    }
};

namespace {
// castArray has its brace on the next line and ends at the lone '}' at index 10. tail has no lone
// brace. 'function  spaced' has two blanks after the keyword.
const QStringList kDocumento = {
    QStringLiteral("// helpers"),
    QStringLiteral("function castArrayLikeObject(v) {"),
    QStringLiteral("  return [v];"),
    QStringLiteral("}"),
    QStringLiteral("function castArray(v)"),
    QStringLiteral("{"),
    QStringLiteral("\tif (v) {"),
    QStringLiteral("\t\treturn v;"),
    QStringLiteral("  }"),
    QStringLiteral("  return []; }"),
    QStringLiteral("}"),
    QStringLiteral(""),
    QStringLiteral("function sum(a, b) {"),
    QStringLiteral("  alert(a + b);"),
    QStringLiteral("}"),
    QStringLiteral("function tail(x) {"),
    QStringLiteral("  return x; }"),
    QStringLiteral("function  spaced() {"),
    QStringLiteral("}"),
};

// Expected bytes of a page: every line ends in CR LF, onLoad runs the call, and the script opens
// with an empty line.
QByteArray page(const QByteArray &call, const QByteArray &script)
{
    return "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n<HTML>\r\n<HEAD>\r\n"
           "<TITLE>Test Javascript Function</TITLE>\r\n</HEAD>\r\n<BODY onLoad=\"" + call + "\">\r\n"
           "<SCRIPT LANGUAJE=\"JavaScript\">\r\n\r\n" + script + "\r\n</SCRIPT>\r\n</BODY>\r\n</HTML>\r\n";
}
} // namespace

void tst_PaginaPrueba::init()
{
    QDir(carpeta()).removeRecursively();
}

void tst_PaginaPrueba::exactBytes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<QStringList>("related");
    QTest::addColumn<QByteArray>("bytes");
    // sum's block as written, with its two leading spaces kept.
    const QByteArray sum = "function sum(a, b) {\r\n  alert(a + b);\r\n}\r\n";
    QTest::newRow("arguments") << "sum" << "2, 3" << QStringList() << page("sum(2, 3)", sum);
    // Empty arguments still give a call with parentheses.
    QTest::newRow("no arguments") << "sum" << "" << QStringList() << page("sum()", sum);
    // The lines go in as the editor holds them: tabs and indentation stay; the last lone "}" ends it.
    QTest::newRow("related first, in list order, name not a prefix")
        << "sum" << "1, 2" << QStringList{"castArray", "castArrayLikeObject"}
        << page("sum(1, 2)", "function castArray(v)\r\n{\r\n\tif (v) {\r\n\t\treturn v;\r\n  }\r\n  return []; }\r\n}\r\n"
                             "function castArrayLikeObject(v) {\r\n  return [v];\r\n}\r\n" + sum);
}

void tst_PaginaPrueba::exactBytes()
{
    QFETCH(QString, name);
    QFETCH(QString, arguments);
    QFETCH(QStringList, related);
    QFETCH(QByteArray, bytes);
    const PaginaPrueba p = ComponerPaginaPrueba(kDocumento, name, arguments, related);
    QCOMPARE(p.error, QString());
    // Compared as bytes, so the line ends and the encoding are both checked.
    QCOMPARE(BytesPaginaPrueba(p.texto), bytes);
}

void tst_PaginaPrueba::refusals_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("related");
    QTest::addColumn<QString>("error");
    // The same message for any block with no lone '}' before the next header, whether the
    // function's own or a related one's.
    const QString noEnd = QStringLiteral("I can't find any end block } before the next function.\r\n"
                                         "May be the file have any sintax errorss.\r\n");
    // Listing the function itself among the related ones is refused even when the other related
    // one is fine.
    QTest::newRow("related is the function itself")
        << "sum" << QStringList{"castArray", "sum"}
        << "The function selected match with the function to run. Please select another.";
    QTest::newRow("brace shares its line with code") << "tail" << QStringList() << noEnd;
    QTest::newRow("related without an end") << "sum" << QStringList{"tail"} << noEnd;
    // The scanner lists "spaced", but no line starts with "function spaced".
    QTest::newRow("header not found") << "spaced" << QStringList()
                                      << "The function 'spaced' was not found in the document.";
    // cast begins two names in the document, yet a prefix alone finds nothing.
    QTest::newRow("prefix of another name only") << "cast" << QStringList()
                                                 << "The function 'cast' was not found in the document.";
}

void tst_PaginaPrueba::refusals()
{
    QFETCH(QString, name);
    QFETCH(QStringList, related);
    QFETCH(QString, error);
    const PaginaPrueba p = ComponerPaginaPrueba(kDocumento, name, QString(), related);
    QCOMPARE(p.error, error);
    // A refusal leaves the text empty.
    QVERIFY(p.texto.isEmpty());
}

void tst_PaginaPrueba::charactersOutsideWindows1252()
{
    const QStringList lines = {QStringLiteral("function señal(x) {"), QStringLiteral("  return \"→\";"),
                               QStringLiteral("}")};
    // Only the header and a lone '}': everything fits Windows-1252, so the name is written one
    // byte per character.
    const PaginaPrueba p = ComponerPaginaPrueba(lines.mid(0, 1) + QStringList{QStringLiteral("}")},
                                                QStringLiteral("señal"), QString(), {});
    QVERIFY(BytesPaginaPrueba(p.texto).contains("function se\xF1" "al(x) {\r\n}\r\n"));
    // Adding the arrow line makes the page leave Windows-1252.
    const PaginaPrueba wide = ComponerPaginaPrueba(lines, QStringLiteral("señal"), QString(), {});
    const QByteArray bytes = BytesPaginaPrueba(wide.texto);
    // The bytes then open with a three-byte marker before the doctype.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF<!DOCTYPE"));
    // Past those three bytes, the rest decodes as UTF-8 to the exact text.
    QCOMPARE(QString::fromUtf8(bytes.mid(3)), wide.texto);
}

void tst_PaginaPrueba::writtenExclusivelyInAPrivateFolder()
{
    QVERIFY(QDir().mkpath(carpeta()));
    // Every permission bit is opened beforehand, to show that writing narrows them.
    QFile::setPermissions(carpeta(), QFileDevice::Permissions(0x7777));
    const QString texto = ComponerPaginaPrueba(kDocumento, QStringLiteral("sum"), QString(), {}).texto;
    QString first, second;
    int number = 0;
    QString description;
    QVERIFY(EscribirPaginaPrueba(texto, &first, &number, &description));
    QVERIFY(EscribirPaginaPrueba(texto, &second, &number, &description));
    // Two writes of the same text give two different files.
    QVERIFY(first != second);
    for (const QString &path : {first, second}) {
        const QFileInfo info(path);
        QCOMPARE(info.absolutePath(), QFileInfo(carpeta()).absoluteFilePath());
        // Each name starts with a fixed prefix and ends in .htm.
        QVERIFY(info.fileName().startsWith(QLatin1String("corvet")));
        QCOMPARE(info.suffix(), QStringLiteral("htm"));
        QCOMPARE(readAll(path), BytesPaginaPrueba(texto));
    }
    // After writing, only the owner may read, write and enter the folder.
    QCOMPARE(QFileInfo(carpeta()).permissions() & QFileDevice::Permissions(0x7777),
             QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadUser
                 | QFileDevice::WriteUser | QFileDevice::ExeUser);
}

void tst_PaginaPrueba::aFolderThatIsNotOursIsRefused()
{
    // A link planted where the folder belongs would send the pages somewhere else.
    QTemporaryDir elsewhere;
    // Only the parent folder is created, so the link can take the folder's own place.
    QVERIFY(QDir().mkpath(QFileInfo(carpeta()).absolutePath()));
    QVERIFY(QFile::link(elsewhere.path(), carpeta()));
    QString path;
    int number = 0;
    QString description;
    // Writing through the link fails with a number and a description.
    QVERIFY(!EscribirPaginaPrueba(QStringLiteral("x"), &path, &number, &description));
    QVERIFY(number != 0);
    QVERIFY(!description.isEmpty());
    // Nothing reached the link's target.
    QVERIFY(QDir(elsewhere.path()).isEmpty());
    // Removes the link itself, not its target.
    QFile::remove(carpeta());
}

void tst_PaginaPrueba::oldPagesAreRemoved()
{
    QString old, fresh;
    int number = 0;
    QString description;
    QVERIFY(EscribirPaginaPrueba(QStringLiteral("old"), &old, &number, &description));
    QVERIFY(EscribirPaginaPrueba(QStringLiteral("fresh"), &fresh, &number, &description));
    // A file that is not a page, in the same folder.
    const QString other = carpeta() + QStringLiteral("/notes.txt");
    QFile f(other);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    for (const QString &path : {old, other}) {
        QFile file(path);
        // The file has to be open to set its time.
        QVERIFY(file.open(QIODevice::ReadWrite));
        // Ages the file by two days.
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addDays(-2), QFileDevice::FileModificationTime));
    }
    // Removes only the aged page: the fresh page and the aged file that is not a page both stay.
    LimpiarPaginasPrueba();
    QVERIFY(!QFileInfo::exists(old));
    QVERIFY(QFileInfo::exists(fresh));
    QVERIFY(QFileInfo::exists(other));
}

QTEST_GUILESS_MAIN(tst_PaginaPrueba)
#include "tst_paginaprueba.moc"
