/*
 * Checks ListarTypeLibs against two registry sources, each paired with a callback that says
 * whether a file exists. RegistroMemoria is built from key strings, and RegistroWine reads a test
 * Wine prefix. fila flattens every record into one "GUID|Ver|Name|Path|Y/N" string, so a whole
 * listing compares as a QStringList in one step. The in-memory rows also log each path the
 * callback is asked about, to show an empty path is never looked up. objectTag checks the OBJECT
 * tag that TextoObjeto builds from a record's name and GUID.
 */
#include "html/ctypelibinfo.h"
#include "support/registromemoria.h"
#include "support/registrowine.h"
#include "support/testsupport.h"

#include <QTest>

// The object browser's records: what each registered library version shows, from a registry held in
// memory and from a Wine prefix's system.reg, and the OBJECT tag a record inserts.
class tst_cTypeLibInfo : public QObject {
    Q_OBJECT
private slots:
    void records_data();
    void records();
    void wineRecords();
    void objectTag_data();
    void objectTag();
};

namespace {

// A record written "GUID|Ver|Nombre|Path|Y", as a row of the list reads.
QString fila(const cTypeLibInfo &i)
{
    // nombre() rather than Name, so a library with no description shows its GUID; Exists gives Y
    // or N.
    return QStringList{i.CLSID, i.Ver, i.nombre(), i.Path, i.Exists ? QStringLiteral("Y") : QStringLiteral("N")}.join(
        QLatin1Char('|'));
}

QStringList filas(const QList<cTypeLibInfo> &lista)
{
    QStringList out;
    for (const cTypeLibInfo &i : lista)
        out << fila(i);
    return out;
}

// Keys as "path=default value", or a bare path for a key without one.
RegistroMemoria registro(const QStringList &claves)
{
    RegistroMemoria r;
    for (const QString &c : claves) {
        // Split at the first '=', so a value may itself contain '='; a string with none adds a key
        // with no default value.
        const qsizetype igual = c.indexOf(QLatin1Char('='));
        if (igual < 0)
            r.agregar(c);
        else
            r.agregar(c.left(igual), c.mid(igual + 1));
    }
    return r;
}

// The only path the in-memory callback reports as present.
const QString kExiste = QStringLiteral("C:\\lib\\there.tlb");

} // namespace

void tst_cTypeLibInfo::records_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("no TypeLib key") << QStringList{"CLSID\\{X}=x"} << QStringList{};
    QTest::newRow("an empty TypeLib key") << QStringList{"TypeLib"} << QStringList{};
    QTest::newRow("a registered file that is there")
        << QStringList{"TypeLib\\{A}\\1.0=Alpha", "TypeLib\\{A}\\1.0\\0\\win32=" + kExiste}
        << QStringList{"{A}|1.0|Alpha|" + kExiste + "|Y"};
    QTest::newRow("a registered file that is missing")
        << QStringList{"TypeLib\\{A}\\1.0=Alpha", "TypeLib\\{A}\\1.0\\0\\win32=C:\\gone.tlb"}
        << QStringList{"{A}|1.0|Alpha|C:\\gone.tlb|N"};
    QTest::newRow("no description: the GUID names it")
        << QStringList{"TypeLib\\{A}\\1.0", "TypeLib\\{A}\\1.0\\0\\win32=" + kExiste}
        << QStringList{"{A}|1.0|{A}|" + kExiste + "|Y"};
    // A version with no subkeys is still listed, with an empty path marked N.
    QTest::newRow("no subkeys at all") << QStringList{"TypeLib\\{A}\\2.1=Beta"} << QStringList{"{A}|2.1|Beta||N"};
    // Subkeys that are not numbers, such as FLAGS and HELPDIR, are passed over even when they hold
    // a win32 path.
    QTest::newRow("no numeric subkey")
        << QStringList{"TypeLib\\{A}\\1.0=Beta", "TypeLib\\{A}\\1.0\\FLAGS=0", "TypeLib\\{A}\\1.0\\HELPDIR\\win32=" + kExiste}
        << QStringList{"{A}|1.0|Beta||N"};
    // With locales "409" and "9" both present, the path under "409" is used.
    QTest::newRow("the first numeric locale, after the others")
        << QStringList{"TypeLib\\{A}\\1.0=G", "TypeLib\\{A}\\1.0\\FLAGS\\win32=C:\\flags.tlb",
                       "TypeLib\\{A}\\1.0\\409\\win32=" + kExiste, "TypeLib\\{A}\\1.0\\9\\win32=C:\\nine.tlb"}
        << QStringList{"{A}|1.0|G|" + kExiste + "|Y"};
    // Only a win32 subkey supplies the path; win64 leaves it empty.
    QTest::newRow("a locale without win32") << QStringList{"TypeLib\\{A}\\1.0=G", "TypeLib\\{A}\\1.0\\0\\win64=" + kExiste}
                                            << QStringList{"{A}|1.0|G||N"};
    QTest::newRow("a GUID without versions") << QStringList{"TypeLib\\{A}", "TypeLib\\{B}\\1.0=B"}
                                             << QStringList{"{B}|1.0|B||N"};
    // The keys are given out of order, and the records come out ordered by GUID and then by
    // version.
    QTest::newRow("every version of every library, in order")
        << QStringList{"TypeLib\\{B}\\1.0=B1", "TypeLib\\{A}\\2.0=A2", "TypeLib\\{A}\\1.0=A1"}
        << QStringList{"{A}|1.0|A1||N", "{A}|2.0|A2||N", "{B}|1.0|B1||N"};
}

void tst_cTypeLibInfo::records()
{
    QFETCH(QStringList, keys);
    QFETCH(QStringList, rows);
    QStringList preguntadas;
    const auto existe = [&](const QString &ruta) {
        preguntadas << ruta;
        return ruta == kExiste;
    };
    QCOMPARE(filas(ListarTypeLibs(registro(keys), existe)), rows);
    // No record asks the callback about an empty path, even for versions without one.
    QVERIFY(!preguntadas.contains(QString()));
}

void tst_cTypeLibInfo::wineRecords()
{
    // The listing shows a non-ASCII name, quotes, a tab and a backslash coming through as stored,
    // and a registered file that is missing marked N.
    const RegistroWine wine(testData(QStringLiteral("wineprefix")), QStringLiteral("TypeLib"));
    const auto existe = [&](const QString &ruta) { return wine.existe(ruta); };
    QCOMPARE(filas(ListarTypeLibs(wine, existe)),
             (QStringList{
                 "{00020430-0000-0000-C000-000000000046}|2.0|OLE Automation|C:\\windows\\system32\\stdole2.tlb|Y",
                 QString::fromUtf8("{2A005C00-A5DE-11CF-9E66-00AA00A3F464}|1.0|Café \"Widgets\" Library|"
                                   "C:\\Windows\\System32\\MSXML3.DLL|Y"),
                 "{2A005C00-A5DE-11CF-9E66-00AA00A3F464}|3.1|Newer Widgets|C:\\windows\\system32\\widgets31.dll|N",
                 "{5C1A0E8A-0000-4000-8000-00000000000B}|1.0|{5C1A0E8A-0000-4000-8000-00000000000B}||N",
                 "{6B1A0E8A-0000-4000-8000-00000000000C}|1.0|Tab\tand\\backslash ABC||N",
                 "{7C1A0E8A-0000-4000-8000-00000000000D}|1.0|{7C1A0E8A-0000-4000-8000-00000000000D}||N",
             }));
}

void tst_cTypeLibInfo::objectTag_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("guid");
    QTest::addColumn<QString>("tag");
    // The ID is the record's name, two spaces follow WIDTH and HEIGHT, and CLASSID holds the GUID.
    QTest::newRow("described") << "OLE Automation" << "{00020430-0000-0000-C000-000000000046}"
                               << "<OBJECT ID=\"OLE Automation\" WIDTH=\"\"  HEIGHT=\"\"  "
                                  "CLASSID=\"{00020430-0000-0000-C000-000000000046}\">";
    // With no name the GUID serves as ID, as it does in the listing.
    QTest::newRow("no description") << "" << "{A}" << "<OBJECT ID=\"{A}\" WIDTH=\"\"  HEIGHT=\"\"  CLASSID=\"{A}\">";
    // Quotes and angle brackets in the name go into the tag unescaped.
    QTest::newRow("the name as it is") << "a \"b\" <c>" << "{A}"
                                       << "<OBJECT ID=\"a \"b\" <c>\" WIDTH=\"\"  HEIGHT=\"\"  CLASSID=\"{A}\">";
}

void tst_cTypeLibInfo::objectTag()
{
    QFETCH(QString, name);
    QFETCH(QString, guid);
    QFETCH(QString, tag);
    cTypeLibInfo info;
    info.Name = name;
    info.CLSID = guid;
    QCOMPARE(TextoObjeto(info), tag);
}

QTEST_GUILESS_MAIN(tst_cTypeLibInfo)
#include "tst_ctypelibinfo.moc"
