/*
 * Reads the shipped settings file and help topic files with small local helpers and checks their
 * shape. listValues reads numbered keys through IniFile, sectionHeaders scans the raw text for
 * headers, and readTopics applies the topic line rules on its own. trimBlanks trims the plain
 * blank only. The checks cover list counts, object and operator sections, case-insensitive section
 * clashes, spot facts, the HTML character map, and each topic file's titles and bodies.
 * initTestCase sets m_ini and checks that the file exists before any other test uses it;
 * mostUsedMembers alone goes through the program's ObjectModel loader.
 */
#include "reference/objectmodel.h"
#include "shell/startupcheck.h"
#include "support/inifile.h"
#include "support/testsupport.h"
#include "support/textcodec.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

// The language data that ships in the program folder, read the way the program reads it: the settings
// file through IniFile, the help topic files by their line rules. The files are generated; these checks
// catch a generator change that would leave the program misreading them.
class tst_ShippedData : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void startUpChecksPass();
    void listSections_data();
    void listSections();
    void objectSectionsMatchTheirCounts();
    void sectionNamesDoNotClash();
    void knownFacts_data();
    void knownFacts();
    void mostUsedMembers_data();
    void mostUsedMembers();
    void characterMapHoldsTheHtml4Entities();
    void helpTopicFiles_data();
    void helpTopicFiles();
    void ansiTopicsCoverEveryCode();
    void htmlTopicsCoverTheTagLists_data();
    void htmlTopicsCoverTheTagLists();
    void css1PropertiesAreInCss2();

private:
    QString m_ini;
};

namespace {

struct Topic {
    QString title;
    QString body;
};

QString shipped(const QString &name)
{
    // Joins the name onto the data folder given by the compile-time macro.
    return QStringLiteral(VELORA_SHIPPED_DATA "/") + name;
}

QString trimBlanks(QString s)
{
    // Strips U+0020 from both ends and nothing else, unlike QString::trimmed. Tabs and no-break
    // spaces stay, so " \ta " gives "\ta".
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && s[b] == u' ')
        ++b;
    while (e > b && s[e - 1] == u' ')
        --e;
    return s.mid(b, e - b);
}

// A tiny reader of the help topic format, on purpose independent of the program's own loader.
QList<Topic> readTopics(const QString &path, bool stripMarks)
{
    const QString text = textcodec::decode(readAll(path));
    QList<Topic> topics;
    QStringList body;
    // Gives the current topic its body. Each collected line has its tabs turned into blanks and is
    // trimmed; with stripMarks it then loses "!" and then "^", with a trim after each. The lines
    // are then joined with no separator.
    auto close = [&] {
        if (topics.isEmpty())
            return;
        QString joined;
        for (QString line : body) {
            line = trimBlanks(line.replace(u'\t', u' '));
            if (stripMarks)
                line = trimBlanks(trimBlanks(line.remove(u'!')).remove(u'^'));
            joined += line;
        }
        topics.last().body = joined;
        body.clear();
    };
    // Splits on CRLF or LF only, so a lone CR stays inside its line.
    for (const QString &line : text.split(QRegularExpression(QStringLiteral("\r\n|\n")))) {
        // A line containing "#TITLE" anywhere is skipped before the topic check runs.
        if (line.contains(QLatin1String("#TITLE")))
            continue;
        if (line.startsWith(QLatin1String("#T"))) {
            close();
            // The title runs from the fourth character on, with tabs as blanks, and it is not
            // trimmed.
            topics.append({line.mid(3).replace(u'\t', u' '), {}});
        } else if (!topics.isEmpty()) {
            // Body lines count only after the first topic line, so anything earlier is dropped.
            body.append(line);
        }
    }
    // The last topic line closes the list: whatever follows it is never read.
    return topics;
}

// The values of "prefix1" .. "prefixN" of a list section, N its "num".
QStringList listValues(const QString &ini, const QString &section, const QString &prefix = QStringLiteral("ele"))
{
    // A missing or non-numeric num gives 0 from toInt, which leaves the list empty.
    const int num = IniFile::read(ini, section, QStringLiteral("num")).toInt();
    QStringList values;
    for (int n = 1; n <= num; ++n)
        values.append(IniFile::read(ini, section, prefix + QString::number(n)));
    return values;
}

// Every "[name]" header of the raw file, as written.
QStringList sectionHeaders(const QString &ini)
{
    QStringList names;
    // Matches a whole trimmed line of the form "[name]" and captures the name as written, so
    // headers that differ only in case can still be told apart.
    static const QRegularExpression header(QStringLiteral("^\\[([^\\]]+)\\]\\s*$"));
    // Splitting on "\n" leaves a trailing CR on CRLF lines, which trimmed() removes before the
    // match.
    for (const QString &line : textcodec::decode(readAll(ini)).split(QLatin1Char('\n'))) {
        const auto m = header.match(line.trimmed());
        if (m.hasMatch())
            names.append(m.captured(1));
    }
    return names;
}

} // namespace

void tst_ShippedData::initTestCase()
{
    m_ini = shipped(QStringLiteral("corvet.ini"));
    QVERIFY(QFile::exists(m_ini));
}

void tst_ShippedData::startUpChecksPass()
{
    ProgramFolderFixture folder;
    // An empty list of messages is expected for the fixture's folder.
    QCOMPARE(ComprobarInstalacion(folder.path()), QStringList());
}

void tst_ShippedData::listSections_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<int>("atLeast");

    // Each atLeast is a lower bound. The character map numbers its keys with "car", not "ele".
    QTest::newRow("language words") << "Lenguaje" << "ele" << 50;
    QTest::newRow("HTML 3.2 tags") << "html" << "ele" << 70;
    QTest::newRow("HTML 4.01 tags") << "html4" << "ele" << 91;
    QTest::newRow("objects") << "objetos" << "ele" << 100;
    QTest::newRow("operator categories") << "Operadores" << "ele" << 6;
    QTest::newRow("events") << "Eventos" << "ele" << 90;
    QTest::newRow("controls") << "Control" << "ele" << 10;
    QTest::newRow("global functions") << "funciones" << "ele" << 150;
    QTest::newRow("character map") << "mapahtml" << "car" << 252;
}

// "num" is numeric, every element up to it is there and not blank, and no element lies beyond it.
void tst_ShippedData::listSections()
{
    QFETCH(QString, section);
    QFETCH(QString, prefix);
    QFETCH(int, atLeast);

    const QString num = IniFile::read(m_ini, section, QStringLiteral("num"));
    QVERIFY2(IniFile::isNumeric(num), qPrintable(section));
    QVERIFY2(num.toInt() >= atLeast, qPrintable(section + QStringLiteral(" holds ") + num));
    const QStringList values = listValues(m_ini, section, prefix);
    for (int n = 0; n < values.size(); ++n)
        QVERIFY2(!trimBlanks(values[n]).isEmpty(), qPrintable(section + QStringLiteral(" %1").arg(n + 1)));
    // The section must hold num numbered keys plus num itself, so a key lying beyond num makes one
    // too many.
    QCOMPARE(IniFile::keys(m_ini, section).size(), values.size() + 1);
    // No value may appear twice in a list.
    QVERIFY(QSet<QString>(values.begin(), values.end()).size() == values.size());
}

// Each object and operator category listed has a section of its own whose count is its key count, and
// each object member is a name (or a signature) with a known kind.
void tst_ShippedData::objectSectionsMatchTheirCounts()
{
    // A member is an identifier, optionally followed by one parameter list without nested
    // parentheses, then "#" and a kind code from 1 to 4.
    static const QRegularExpression member(QStringLiteral("^[A-Za-z_$][\\w$]*(\\([^()]*\\))?#[1-4]$"));
    int members = 0;
    for (const QString &object : listValues(m_ini, QStringLiteral("objetos"))) {
        const QString num = IniFile::read(m_ini, object, QStringLiteral("num"));
        QVERIFY2(IniFile::isNumeric(num) && num.toInt() > 0, qPrintable(object));
        QCOMPARE(IniFile::keys(m_ini, object).size(), num.toInt() + 1);
        QSet<QString> names;
        for (const QString &value : listValues(m_ini, object)) {
            QVERIFY2(member.match(value).hasMatch(), qPrintable(object + QStringLiteral(": ") + value));
            // The name is the text before the first "(" or "#", so "substring(start, end)#2" gives
            // "substring".
            const QString name = value.left(value.indexOf(QRegularExpression(QStringLiteral("[(#]"))));
            QVERIFY2(!names.contains(name), qPrintable(object + QStringLiteral(" lists twice: ") + name));
            names.insert(name);
            ++members;
        }
    }
    // Checks the total number of members across all listed objects.
    QVERIFY2(members > 5000, qPrintable(QString::number(members)));
    // Each operator category needs its own non-empty section whose key count matches its num.
    for (const QString &category : listValues(m_ini, QStringLiteral("Operadores"))) {
        const QStringList ops = listValues(m_ini, category);
        QVERIFY2(!ops.isEmpty(), qPrintable(category));
        QCOMPARE(IniFile::keys(m_ini, category).size(), ops.size() + 1);
    }
}

// Names match ignoring case and the first section wins, so an object called "Control" or "html" would
// silently read another list. [lenguaje] is written once and serves as [Lenguaje] as well.
void tst_ShippedData::sectionNamesDoNotClash()
{
    QSet<QString> seen;
    for (const QString &name : sectionHeaders(m_ini)) {
        // Compared in lower case, so "[X]" and "[x]" count as the same header written twice.
        QVERIFY2(!seen.contains(name.toLower()), qPrintable(QStringLiteral("[%1] written twice").arg(name)));
        seen.insert(name.toLower());
    }
    // These sections are read for their own purposes. An object bearing any of these names, in any
    // letter case, would clash with that section.
    QStringList others{QStringLiteral("lenguaje"), QStringLiteral("html"),     QStringLiteral("html4"),
                       QStringLiteral("objetos"),  QStringLiteral("Operadores"), QStringLiteral("Eventos"),
                       QStringLiteral("Control"),  QStringLiteral("funciones"), QStringLiteral("mapahtml"),
                       QStringLiteral("paths"),    QStringLiteral("configuracion"), QStringLiteral("bandas"),
                       QStringLiteral("archivos"), QStringLiteral("proyectos"), QStringLiteral("favoritos"),
                       QStringLiteral("filtros"),  QStringLiteral("plantillas")};
    // Operator categories have sections of their own, so their names are reserved as well.
    others += listValues(m_ini, QStringLiteral("Operadores"));
    QSet<QString> reserved;
    for (const QString &name : others)
        reserved.insert(name.toLower());
    QSet<QString> objects;
    for (const QString &object : listValues(m_ini, QStringLiteral("objetos"))) {
        QVERIFY2(!reserved.contains(object.toLower()), qPrintable(object));
        // Objects must also differ from each other when case is ignored.
        QVERIFY2(!objects.contains(object.toLower()), qPrintable(object));
        objects.insert(object.toLower());
    }
}

void tst_ShippedData::knownFacts_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QStringList>("values");

    // Values are compared whole, so members must carry their signature and "#kind" exactly as the
    // file writes them.
    QTest::newRow("reserved words") << "Lenguaje"
        << QStringList{"await", "break", "case", "catch", "class", "const", "continue", "debugger", "default",
                       "delete", "do", "else", "enum", "export", "extends", "false", "finally", "for", "function",
                       "if", "implements", "import", "in", "instanceof", "interface", "let", "new", "null",
                       "package", "private", "protected", "public", "return", "static", "super", "switch",
                       "this", "throw", "true", "try", "typeof", "var", "void", "while", "with", "yield"};
    QTest::newRow("ECMAScript objects") << "objetos"
        << QStringList{"Array", "ArrayBuffer", "BigInt", "Boolean", "DataView", "Date", "Error", "Float64Array",
                       "Function", "globalThis", "Intl", "JSON", "Map", "Math", "Number", "Object", "Promise",
                       "Proxy", "RangeError", "Reflect", "RegExp", "Set", "String", "Symbol", "TypeError",
                       "Uint8Array", "WeakMap", "WeakSet"};
    QTest::newRow("browser objects") << "objetos"
        << QStringList{"window", "document", "navigator", "location", "history", "screen", "Element", "Event",
                       "XMLHttpRequest", "Response", "Request", "localStorage", "console", "form", "input",
                       "select", "textarea", "option", "button"};
    QTest::newRow("global functions") << "funciones"
        << QStringList{"parseInt(string, radix)", "setTimeout(handler, timeout, ...args)", "fetch(input, init)",
                       "encodeURIComponent(uriComponent)", "Date(year, monthIndex, date, hours, minutes, seconds, ms)",
                       "Option(text, value, defaultSelected, selected)"};
    QTest::newRow("String members") << "String"
        << QStringList{"length#1", "substring(start, end)#2", "fromCharCode(...codes)#2", "substr(from, length)#2"};
    QTest::newRow("document members") << "document"
        << QStringList{"getElementById(elementId)#2", "write(...text)#2", "cookie#1", "onload#3",
                       "addEventListener(type, listener, options)#2"};
    QTest::newRow("Math constants") << "Math" << QStringList{"PI#4", "E#4", "SQRT2#4", "max(...values)#2"};
    QTest::newRow("Node constants") << "Node" << QStringList{"ELEMENT_NODE#4", "TEXT_NODE#4"};
    QTest::newRow("form control") << "input"
        << QStringList{"value#1", "checked#1", "focus(options)#2", "onchange#3", "setAttribute(qualifiedName, value)#2"};
    QTest::newRow("window") << "window" << QStringList{"alert(message)#2", "onload#3", "localStorage#1"};
    QTest::newRow("operators") << "Assignment" << QStringList{"=", "+=", ">>>=", "?\?="};
    QTest::newRow("event attributes") << "Eventos" << QStringList{"onclick", "onload", "onsubmit", "ontouchstart"};
}

// Spot checks that the generator still finds what a web author looks for first.
void tst_ShippedData::knownFacts()
{
    QFETCH(QString, section);
    QFETCH(QStringList, values);

    const QStringList present = listValues(m_ini, section);
    // contains is an exact, case-sensitive match.
    for (const QString &value : values)
        QVERIFY2(present.contains(value), qPrintable(section + QStringLiteral(" lacks ") + value));
}

// The members a web author reaches for first, each offered after "object." with its kind, read by the
// program's own loader. Several are get/set pairs in the declarations the data is made from.
void tst_ShippedData::mostUsedMembers_data()
{
    using Kind = ObjectModel::Kind;
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("member");
    QTest::addColumn<ObjectModel::Kind>("kind");

    QTest::newRow("window.location") << "window" << "location" << Kind::Property;
    QTest::newRow("window.document") << "window" << "document" << Kind::Property;
    QTest::newRow("window.localStorage") << "window" << "localStorage" << Kind::Property;
    QTest::newRow("window.addEventListener") << "window" << "addEventListener" << Kind::Method;
    QTest::newRow("window.setTimeout") << "window" << "setTimeout" << Kind::Method;
    QTest::newRow("window.requestAnimationFrame") << "window" << "requestAnimationFrame" << Kind::Method;
    QTest::newRow("window.getComputedStyle") << "window" << "getComputedStyle" << Kind::Method;
    QTest::newRow("window.innerWidth") << "window" << "innerWidth" << Kind::Property;
    QTest::newRow("window.fetch") << "window" << "fetch" << Kind::Method;
    QTest::newRow("document.location") << "document" << "location" << Kind::Property;
    QTest::newRow("document.getElementById") << "document" << "getElementById" << Kind::Method;
    QTest::newRow("document.querySelector") << "document" << "querySelector" << Kind::Method;
    QTest::newRow("document.querySelectorAll") << "document" << "querySelectorAll" << Kind::Method;
    QTest::newRow("document.createElement") << "document" << "createElement" << Kind::Method;
    QTest::newRow("document.body") << "document" << "body" << Kind::Property;
    QTest::newRow("document.title") << "document" << "title" << Kind::Property;
    QTest::newRow("document.cookie") << "document" << "cookie" << Kind::Property;
    QTest::newRow("document.documentElement") << "document" << "documentElement" << Kind::Property;
    QTest::newRow("document.readyState") << "document" << "readyState" << Kind::Property;
    QTest::newRow("Element.classList") << "Element" << "classList" << Kind::Property;
    QTest::newRow("Element.innerHTML") << "Element" << "innerHTML" << Kind::Property;
    QTest::newRow("Element.id") << "Element" << "id" << Kind::Property;
    QTest::newRow("Element.className") << "Element" << "className" << Kind::Property;
    QTest::newRow("Element.getAttribute") << "Element" << "getAttribute" << Kind::Method;
    QTest::newRow("Element.setAttribute") << "Element" << "setAttribute" << Kind::Method;
    QTest::newRow("Element.closest") << "Element" << "closest" << Kind::Method;
    QTest::newRow("Element.children") << "Element" << "children" << Kind::Property;
    QTest::newRow("Element.remove") << "Element" << "remove" << Kind::Method;
    QTest::newRow("Element.getBoundingClientRect") << "Element" << "getBoundingClientRect" << Kind::Method;
    QTest::newRow("HTMLElement.style") << "HTMLElement" << "style" << Kind::Property;
    QTest::newRow("HTMLElement.dataset") << "HTMLElement" << "dataset" << Kind::Property;
    QTest::newRow("HTMLElement.innerText") << "HTMLElement" << "innerText" << Kind::Property;
    QTest::newRow("HTMLElement.onclick") << "HTMLElement" << "onclick" << Kind::Event;
    QTest::newRow("Node.textContent") << "Node" << "textContent" << Kind::Property;
    QTest::newRow("Node.appendChild") << "Node" << "appendChild" << Kind::Method;
    QTest::newRow("Node.parentNode") << "Node" << "parentNode" << Kind::Property;
    QTest::newRow("EventTarget.addEventListener") << "EventTarget" << "addEventListener" << Kind::Method;
    QTest::newRow("Event.preventDefault") << "Event" << "preventDefault" << Kind::Method;
    QTest::newRow("Event.target") << "Event" << "target" << Kind::Property;
    QTest::newRow("input.value") << "input" << "value" << Kind::Property;
}

void tst_ShippedData::mostUsedMembers()
{
    QFETCH(QString, object);
    QFETCH(QString, member);
    QFETCH(ObjectModel::Kind, kind);

    // Static, so the shipped file is loaded only once for all rows. m_ini is already set when the
    // first row runs.
    static const ObjectModel model = ObjectModel::load(m_ini);
    const int ordinal = model.objectOrdinal(object);
    // Ordinal 0 would mean the object is not registered.
    QVERIFY2(ordinal > 0, qPrintable(object));
    QVERIFY2(model.members(ordinal).contains(ObjectModel::Member{member, kind}),
             qPrintable(object + QStringLiteral(" lacks ") + member));
}

void tst_ShippedData::characterMapHoldsTheHtml4Entities()
{
    // A code is "&", a letter, then letters or digits, with no trailing ";".
    static const QRegularExpression code(QStringLiteral("^&[A-Za-z][A-Za-z0-9]*$"));
    QSet<QString> codes;
    QSet<char32_t> characters;
    QHash<QString, QString> byCode;
    for (const QString &entry : listValues(m_ini, QStringLiteral("mapahtml"), QStringLiteral("car"))) {
        // Each entry needs exactly three ";"-separated fields: the code, a single character and a
        // non-blank third field.
        const QStringList fields = entry.split(QLatin1Char(';'));
        QCOMPARE(fields.size(), 3);
        QVERIFY2(code.match(fields[0]).hasMatch(), qPrintable(entry));
        QVERIFY2(!trimBlanks(fields[2]).isEmpty(), qPrintable(entry));
        // toUcs4 turns a surrogate pair into one code point, so a character beyond the BMP still
        // passes the single-character check.
        const QList<uint> ucs4 = fields[1].toUcs4();
        QCOMPARE(ucs4.size(), 1);
        codes.insert(fields[0]);
        characters.insert(ucs4.first());
        byCode.insert(fields[0], fields[1]);
    }
    // 252 distinct codes and 252 distinct characters mean that no two codes name the same
    // character.
    QCOMPARE(codes.size(), 252);
    QCOMPARE(characters.size(), 252);
    // HTML 4 names every Latin-1 character from the no-break space on.
    for (char32_t c = 0xA0; c <= 0xFF; ++c)
        QVERIFY2(characters.contains(c), qPrintable(QString::number(c, 16)));
    QCOMPARE(byCode.value(QStringLiteral("&nbsp")), QString(QChar(0xA0)));
    QCOMPARE(byCode.value(QStringLiteral("&amp")), QStringLiteral("&"));
    QCOMPARE(byCode.value(QStringLiteral("&euro")), QString(QChar(0x20AC)));
    QCOMPARE(byCode.value(QStringLiteral("&Omega")), QString(QChar(0x3A9)));
    QCOMPARE(byCode.value(QStringLiteral("&diams")), QString(QChar(0x2666)));
}

void tst_ShippedData::helpTopicFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("stripMarks");
    QTest::addColumn<int>("atLeast");

    // Only the ansi file is read with its marks kept.
    QTest::newRow("ansi") << "ansi.ctl" << false << 224;
    QTest::newRow("html 3.2") << "html.ctl" << true << 71;
    QTest::newRow("html 4.01") << "html4.ctl" << true << 92;
    QTest::newRow("css 1") << "css.ctl" << true << 53;
    QTest::newRow("css 2.1") << "css2.ctl" << true << 115;
}

// Every topic but the closing one gets a body; no title is listed twice.
void tst_ShippedData::helpTopicFiles()
{
    QFETCH(QString, file);
    QFETCH(bool, stripMarks);
    QFETCH(int, atLeast);

    const QList<Topic> topics = readTopics(shipped(file), stripMarks);
    QVERIFY2(topics.size() >= atLeast, qPrintable(QString::number(topics.size())));
    QSet<QString> titles;
    for (int i = 0; i < topics.size(); ++i) {
        QVERIFY2(!titles.contains(topics[i].title), qPrintable(topics[i].title));
        titles.insert(topics[i].title);
        // Every topic except the last must have a body; the last reads as empty because readTopics
        // never closes it.
        if (i + 1 < topics.size())
            QVERIFY2(!topics[i].body.isEmpty(), qPrintable(topics[i].title));
    }
    QVERIFY(topics.last().body.isEmpty());
}

// Codes 32 to 255 each once, titled "<character> <code>", inserting the character; the blank, whose
// body could only be trimmed away, closes the list.
void tst_ShippedData::ansiTopicsCoverEveryCode()
{
    const QList<Topic> topics = readTopics(shipped(QStringLiteral("ansi.ctl")), false);
    // 224 topics, one for each code from 32 to 255.
    QCOMPARE(topics.size(), 224);
    QHash<int, Topic> byCode;
    for (const Topic &t : topics) {
        // The code is the text after the title's last blank. So "  32", whose character is itself
        // a blank, still parses to 32.
        const int blank = t.title.lastIndexOf(u' ');
        QVERIFY2(blank >= 0, qPrintable(t.title));
        byCode.insert(t.title.mid(blank + 1).toInt(), t);
    }
    for (int code = 32; code <= 255; ++code) {
        QVERIFY2(byCode.contains(code), qPrintable(QString::number(code)));
        // The expected character is the Windows-1252 decoding of the byte, so code 128 gives "€".
        const QString character = textcodec::fromWindows1252(QByteArray(1, char(code)));
        QCOMPARE(byCode[code].title, character + u' ' + QString::number(code));
        // Code 32 is left out of the body check: the closing topic's body is never read.
        if (code != 32)
            QCOMPARE(byCode[code].body, character);
    }
    QCOMPARE(topics.last().title, QStringLiteral("  32"));
}

void tst_ShippedData::htmlTopicsCoverTheTagLists_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("section");

    QTest::newRow("html 3.2") << "html.ctl" << "html";
    QTest::newRow("html 4.01") << "html4.ctl" << "html4";
}

// Each tag of the settings list has a topic whose snippet opens with that tag, and a snippet survives the
// reader whole: nothing in it is a mark the reader removes.
void tst_ShippedData::htmlTopicsCoverTheTagLists()
{
    QFETCH(QString, file);
    QFETCH(QString, section);

    const QList<Topic> topics = readTopics(shipped(file), true);
    // Read once with mark removal and once without. Equal bodies prove that no snippet contains
    // "!" or "^".
    const QList<Topic> raw = readTopics(shipped(file), false);
    QCOMPARE(raw.size(), topics.size());
    QHash<QString, QString> snippets;
    for (int i = 0; i + 1 < topics.size(); ++i) {
        QCOMPARE(topics[i].body, raw[i].body);
        // Snippets are keyed by the title's first word, so "B - bold" gives "B".
        snippets.insert(topics[i].title.section(u' ', 0, 0), topics[i].body);
    }
    const QStringList tags = listValues(m_ini, section);
    // The loop bound leaves out the closing topic. Every tag then needs its own snippet, and a
    // shared first word would leave the counts unequal.
    QCOMPARE(snippets.size(), tags.size());
    for (const QString &tag : tags) {
        // Tags are looked up in upper case, so the list may write them in any case while the
        // titles use upper case.
        const QString body = snippets.value(tag.toUpper());
        QVERIFY2(body.startsWith(u'<' + tag.toUpper()), qPrintable(tag));
        QVERIFY2(body.contains(u'>'), qPrintable(tag));
    }
    // The link snippet must keep its empty quoted attribute exactly.
    QCOMPARE(snippets.value(QStringLiteral("A")), QStringLiteral("<A HREF=\"\"></A>"));
}

// CSS 2.1 kept every CSS1 property; inserting a CSS topic inserts its title, so titles are bare names.
void tst_ShippedData::css1PropertiesAreInCss2()
{
    // A title is lower-case words joined by single hyphens, such as "z-index".
    static const QRegularExpression property(QStringLiteral("^[a-z]+(-[a-z]+)*$"));
    QSet<QString> css2;
    for (const Topic &t : readTopics(shipped(QStringLiteral("css2.ctl")), true)) {
        QVERIFY2(property.match(t.title).hasMatch(), qPrintable(t.title));
        css2.insert(t.title);
    }
    for (const Topic &t : readTopics(shipped(QStringLiteral("css.ctl")), true)) {
        QVERIFY2(property.match(t.title).hasMatch(), qPrintable(t.title));
        // Every CSS1 title must also appear among the CSS 2.1 titles.
        QVERIFY2(css2.contains(t.title), qPrintable(t.title));
    }
}

QTEST_GUILESS_MAIN(tst_ShippedData)
#include "tst_shippeddata.moc"
