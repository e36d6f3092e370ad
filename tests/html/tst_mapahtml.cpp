/*
 * Checks the three steps of the HTML character map. A stored value is split into code, character
 * and description. The numbered entries of the [mapahtml] section of an INI-style file are read
 * into an ordered list. A chosen entry then gives the text it inserts. Each data-driven test runs
 * one row of its _data table through MapaHtml and compares the result. plano flattens an entry
 * into one string so a whole row or list compares in one QCOMPARE.
 */
#include "html/mapahtml.h"
#include "support/testsupport.h"

#include <QTest>

// The character map's entries as the settings file holds them, and what a double click inserts.
class tst_MapaHtml : public QObject {
    Q_OBJECT
private slots:
    void entryFields_data();
    void entryFields();
    void readSection_data();
    void readSection();
    void tenThousandEntries();
    void insertedText_data();
    void insertedText();
};

namespace {

// An entry written "code|character|description", so a table row reads as one text.
QString plano(const MapaHtml::Entrada &e)
{
    return e.codigo + QLatin1Char('|') + e.caracter + QLatin1Char('|') + e.descripcion;
}

// A one-item list that no real read can produce, since plano always yields two '|' per entry; rows
// use it to expect LeerMapa to return no value at all, which differs from an empty list.
const QStringList kNone{QStringLiteral("<no map>")};

} // namespace

void tst_MapaHtml::entryFields_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("entry");
    QTest::newRow("three fields") << "&lt;<;less-than sign" << "&lt|<|less-than sign";
    QTest::newRow("ampersand as the character") << "&amp;&;ampersand" << "&amp|&|ampersand";
    // Only the first three ';'-separated fields count: "&a;b;c;d;e" gives code "&a", character "b"
    // and description "c".
    QTest::newRow("a fourth field is dropped") << "&a;b;c;d;e" << "&a|b|c";
    // The description ends before its first '#' and keeps the space in front of it, so "number
    // sign # hash" becomes "number sign ".
    QTest::newRow("description up to its #") << "&num;#;number sign # hash" << "&num|#|number sign ";
    QTest::newRow("description starting with #") << "x;y;#z" << "x|y|";
    QTest::newRow("no ;: all of it is the code") << "&nbsp" << "&nbsp||";
    QTest::newRow("two fields") << "&copy;\u00A9" << "&copy|\u00A9|";
    // "&#59;;;semicolon" splits into "&#59", "", "" and "semicolon"; the fourth field is dropped,
    // so the description is empty as well as the character.
    QTest::newRow("empty character") << "&#59;;;semicolon" << "&#59||";
    QTest::newRow("empty code") << ";\u20AC;euro" << "|\u20AC|euro";
    // The emoji is two UTF-16 units in a QString; the row expects both kept together as the
    // character.
    QTest::newRow("characters outside the BMP") << "&#128512;\U0001F600;grin" << "&#128512|\U0001F600|grin";
}

void tst_MapaHtml::entryFields()
{
    QFETCH(QString, value);
    QFETCH(QString, entry);
    QCOMPARE(plano(MapaHtml::LeerEntrada(value)), entry);
}

void tst_MapaHtml::readSection_data()
{
    QTest::addColumn<QByteArray>("section");   // the [mapahtml] section's lines
    QTest::addColumn<QStringList>("entries");   // "code|character|description"; kNone when the map has none
    QTest::newRow("in key order, not file order")
        << QByteArray("num=3\ncar2=&gt;>;greater\ncar1=&lt;<;less\ncar3=&amp;&;amp\n")
        << QStringList{"&lt|<|less", "&gt|>|greater", "&amp|&|amp"};
    QTest::newRow("empty and blank values skipped")
        << QByteArray("num=4\ncar1=a;1;x\ncar2=\ncar3=   \ncar4=b;2;y\n") << QStringList{"a|1|x", "b|2|y"};
    QTest::newRow("num larger than the entries present")
        << QByteArray("num=50\ncar1=a;1;x\ncar7=b;2;y\n") << QStringList{"a|1|x", "b|2|y"};
    // A num of two billion with a key near that number still yields only the two entries present,
    // in key order.
    QTest::newRow("num far beyond them") << QByteArray("num=2000000000\ncar1=a;1;x\ncar1999999999=b;2;y\n")
                                         << QStringList{"a|1|x", "b|2|y"};
    QTest::newRow("entries beyond num ignored")
        << QByteArray("num=1\ncar1=a;1;x\ncar2=b;2;y\n") << QStringList{"a|1|x"};
    QTest::newRow("key names ignore letter case, first one wins")
        << QByteArray("num=2\nCAR1=a;1;x\ncar1=z;9;z\nCar2=b;2;y\n") << QStringList{"a|1|x", "b|2|y"};
    QTest::newRow("other keys and leading zeros are not entries")
        << QByteArray("num=3\ncar01=z;9;z\ncarx=z;9;z\ncar=z;9;z\ncar3=c;3;w\n") << QStringList{"c|3|w"};
    // num=1.6 is taken as 2, so car1 and car2 are read and car3 is not.
    QTest::newRow("fractional num rounds") << QByteArray("num=1.6\ncar1=a;1;x\ncar2=b;2;y\ncar3=c;3;z\n")
                                           << QStringList{"a|1|x", "b|2|y"};
    QTest::newRow("num 0") << QByteArray("num=0\ncar1=a;1;x\n") << QStringList{};
    QTest::newRow("negative num") << QByteArray("num=-3\ncar1=a;1;x\n") << QStringList{};
    // "a;b;" is 4 characters, so keeping 254 leaves 250 of the 300 'd's as the description.
    QTest::newRow("value cut at 254 characters")
        << QByteArray("num=1\ncar1=a;b;" + QByteArray(300, 'd') + "\n")
        << QStringList{"a|b|" + QString(250, QLatin1Char('d'))};
    // A missing, empty or non-numeric num gives no map at all, while num 0 or a negative num gives
    // an empty list.
    QTest::newRow("no num") << QByteArray("car1=a;1;x\n") << kNone;
    QTest::newRow("empty num") << QByteArray("num=\ncar1=a;1;x\n") << kNone;
    QTest::newRow("num not a number") << QByteArray("num=12a\ncar1=a;1;x\n") << kNone;
}

void tst_MapaHtml::readSection()
{
    QFETCH(QByteArray, section);
    QFETCH(QStringList, entries);
    ProgramFolderFixture folder(false);
    // The car1 key in the [other] section after [mapahtml] must not become an entry; no expected
    // list holds q|q|q, so only keys inside [mapahtml] are read.
    folder.write(QStringLiteral("map.ini"), "[html]\nnum=1\nele1=car1\n[mapahtml]\n" + section + "[other]\ncar1=q;q;q\n");
    const auto mapa = MapaHtml::LeerMapa(folder.file(QStringLiteral("map.ini")));
    // An absent map must occur exactly for kNone rows; otherwise the entries are compared in
    // order.
    QCOMPARE(mapa.has_value(), entries != kNone);
    if (!mapa)
        return;
    QStringList read;
    for (const MapaHtml::Entrada &e : *mapa)
        read << plano(e);
    QCOMPARE(read, entries);
}

void tst_MapaHtml::tenThousandEntries()
{
    // CRLF line ends and a section with no neighbours; the first and last entries check that 10000
    // entries keep key order from car1 to car10000.
    QByteArray section = "[mapahtml]\r\nnum=10000\r\n";
    for (int n = 1; n <= 10000; ++n)
        section += "car" + QByteArray::number(n) + "=&#" + QByteArray::number(n) + ";c;entry " + QByteArray::number(n) + "\r\n";
    ProgramFolderFixture folder(false);
    folder.write(QStringLiteral("map.ini"), section);
    const auto mapa = MapaHtml::LeerMapa(folder.file(QStringLiteral("map.ini")));
    QVERIFY(mapa);
    QCOMPARE(mapa->size(), 10000);
    QCOMPARE(plano(mapa->at(0)), QStringLiteral("&#1|c|entry 1"));
    QCOMPARE(plano(mapa->at(9999)), QStringLiteral("&#10000|c|entry 10000"));
}

void tst_MapaHtml::insertedText_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("character");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("text");
    // Mode 0 inserts the character field, which is empty when the entry has none.
    QTest::newRow("character of a quote") << "&quot" << "\"" << 0 << "\"";
    QTest::newRow("character &") << "&amp" << "&" << 0 << "&";
    QTest::newRow("no character") << "&nbsp" << "" << 0 << "";
    // Mode 1 inserts the code and adds ';' when the code starts with '&' and does not already end
    // in ';'. A code that does not start with '&' goes in unchanged, and so does an empty code.
    QTest::newRow("code gets its ;") << "&quot" << "\"" << 1 << "&quot;";
    QTest::newRow("numeric code gets its ;") << "&#169" << "\u00A9" << 1 << "&#169;";
    QTest::newRow("lone &") << "&" << "&" << 1 << "&;";
    QTest::newRow("code already ending in ;") << "&amp;" << "&" << 1 << "&amp;";
    QTest::newRow("code that is no reference, as it is") << "<br>" << "" << 1 << "<br>";
    QTest::newRow("& inside, not first") << "x&y" << "" << 1 << "x&y";
    QTest::newRow("empty code") << "" << "\u20AC" << 1 << "";
}

void tst_MapaHtml::insertedText()
{
    QFETCH(QString, code);
    QFETCH(QString, character);
    QFETCH(int, mode);
    QFETCH(QString, text);
    // The description is fixed to "d" because no row's result depends on it.
    QCOMPARE(MapaHtml::TextoAInsertar({code, character, QStringLiteral("d")}, mode), text);
}

QTEST_MAIN(tst_MapaHtml)
#include "tst_mapahtml.moc"
