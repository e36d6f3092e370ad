/*
 * Checks ObjectModel::load against ref_objects.ini, a small settings file full of edge cases,
 * which initTestCase loads once into m_model. The model offers several views of the same data: a
 * tree of Nodes under five roots, an object index whose ordinals cover only objects with typed
 * members, member tables of name and Kind reached by ordinal, and signature groups.
 * registerSignature is tested on a fresh model to pin how signatures merge into groups. The last
 * tests compare the threaded ObjectModelLoader with a direct load and check that the shipped file
 * loads whole.
 */
#include "reference/objectmodel.h"
#include "reference/objectmodelloader.h"
#include "support/inifile.h"
#include "support/testsupport.h"

#include <QTest>

// The object model built from the settings file's language lists: tree, object index, member tables and
// built-in signature groups.
class tst_ObjectModel : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void treeRoots();
    void objectNodes_data();
    void objectNodes();
    void memberTables_data();
    void memberTables();
    void objectIndex_data();
    void objectIndex();
    void listRoots();
    void signatureGroupsFromMembersAndFunctions();
    void registerSignature_data();
    void registerSignature();
    void missingFileGivesEmptyRoots();
    void loaderReadsTheSameModel();
    void shippedData();

private:
    ObjectModel m_model;
};

using Kind = ObjectModel::Kind;
using Picture = ObjectModel::Picture;
using Member = ObjectModel::Member;

namespace {

// "key|text" per node.
QStringList nodes(const QList<ObjectModel::Node> &list)
{
    // Flattening to "key|text" lets a whole level of the tree compare as one list.
    QStringList out;
    for (const ObjectModel::Node &n : list)
        out << n.key + u'|' + n.text;
    return out;
}

// Returns the first child whose text matches exactly, with case counting, or null.
const ObjectModel::Node *child(const ObjectModel::Node &parent, const QString &text)
{
    for (const ObjectModel::Node &n : parent.children)
        if (n.text == text)
            return &n;
    return nullptr;
}

} // namespace

void tst_ObjectModel::initTestCase()
{
    m_model = ObjectModel::load(testData(QStringLiteral("ref_objects.ini")));
}

void tst_ObjectModel::treeRoots()
{
    // The roots are keyed by their section names and come in this fixed order.
    QCOMPARE(nodes(m_model.tree()), (QStringList{"objetos|Objects", "Operadores|Operators", "Eventos|Events",
                                                 "Control|Control", "Lenguaje|Language"}));
    const ObjectModel::Node &objects = m_model.tree().at(0);
    // Object keys are "obj" plus the 1-based list position. Every listed object gets a node, even
    // one whose section is missing or broken, such as NoCount and BadCount.
    QCOMPARE(nodes(objects.children),
             (QStringList{"obj1|String", "obj2|Number", "obj3|Object", "obj4|document", "obj5|Untyped", "obj6|NoCount",
                          "obj7|BadCount", "obj8|Global", "obj9|Huge", "obj10|Math"}));
    for (const ObjectModel::Node &object : objects.children)
        QCOMPARE(object.picture, Picture::Object);
    // objectNames holds all ten in file order, unlike the ordinals, which skip unregistered
    // objects.
    QCOMPARE(m_model.objectNames(), (QStringList{"String", "Number", "Object", "document", "Untyped", "NoCount",
                                                 "BadCount", "Global", "Huge", "Math"}));
}

void tst_ObjectModel::objectNodes_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QStringList>("children");
    QTest::addColumn<QList<Picture>>("pictures");

    // Member keys are "Object#name#n", with n the 1-based position in the section. The text is the
    // name, cut before any "(".
    QTest::newRow("typed members, signature cut at its parenthesis")
        << "String" << QStringList{"String#length#1|length", "String#substring#2|substring", "String#onload#3|onload"}
        << QList<Picture>{Picture::Property, Picture::Method, Picture::Event};
    // Only Method and Constant pictures appear in this row, so the member with the unknown type
    // code falls back to Method.
    QTest::newRow("constant and unknown type code")
        << "Number" << QStringList{"Number#toString#1|toString", "Number#MAX_VALUE#2|MAX_VALUE", "Number#toFixed#3|toFixed"}
        << QList<Picture>{Picture::Method, Picture::Constant, Picture::Method};
    // The bare name, which has no "#code", gets a Method picture and the blank name a Property
    // picture. Both keep their own position in the key.
    QTest::newRow("bare name and blank name")
        << "document" << QStringList{"document#bare#1|bare", "document#write#2|write", "document##3|", "document#cookie#4|cookie"}
        << QList<Picture>{Picture::Method, Picture::Method, Picture::Property, Picture::Property};
    // The settings reader cuts a value at 254 characters: the overlong member loses its type and its
    // signature's end, and stays a bare name.
    const QString cut(254, u'x');
    QTest::newRow("bare names only, one cut")
        << "Untyped" << QStringList{"Untyped#alpha#1|alpha", "Untyped#beta#2|beta", "Untyped#" + cut + "#3|" + cut}
        << QList<Picture>{Picture::Method, Picture::Method, Picture::Method};
    // Without a numeric num, the section yields no children at all.
    QTest::newRow("num missing") << "NoCount" << QStringList{} << QList<Picture>{};
    QTest::newRow("num not numeric") << "BadCount" << QStringList{} << QList<Picture>{};
    // Keys missing below a large num add nothing, and the two real members stay.
    QTest::newRow("num far past the keys") << "Huge" << QStringList{"Huge#first#1|first", "Huge#second#2|second"}
                                           << QList<Picture>{Picture::Property, Picture::Method};
    QTest::newRow("section name in another case") << "Math" << QStringList{"Math#PI#1|PI"}
                                                  << QList<Picture>{Picture::Constant};
}

void tst_ObjectModel::objectNodes()
{
    QFETCH(QString, object);
    QFETCH(QStringList, children);
    QFETCH(QList<Picture>, pictures);

    const ObjectModel::Node *node = child(m_model.tree().at(0), object);
    QVERIFY(node);
    QCOMPARE(nodes(node->children), children);
    QList<Picture> found;
    for (const ObjectModel::Node &n : node->children) {
        found << n.picture;
        // Member nodes are leaves.
        QVERIFY(n.children.isEmpty());
    }
    QCOMPARE(found, pictures);
}

void tst_ObjectModel::memberTables_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QList<Member>>("members");

    QTest::newRow("String") << "String"
                            << QList<Member>{{"length", Kind::Property}, {"substring", Kind::Method}, {"onload", Kind::Event}};
    QTest::newRow("Number") << "Number"
                            << QList<Member>{{"toString", Kind::Method}, {"MAX_VALUE", Kind::Constant}, {"toFixed", Kind::Method}};
    // The bare name is not a member; the blank one is, the list leaves it out.
    QTest::newRow("document") << "document"
                              << QList<Member>{{"write", Kind::Method}, {"", Kind::Property}, {"cookie", Kind::Property}};
    // Untyped has bare names only, so it is not registered. Its ordinal 0 gives an empty table.
    QTest::newRow("not registered") << "Untyped" << QList<Member>{};
}

void tst_ObjectModel::memberTables()
{
    QFETCH(QString, object);
    QFETCH(QList<Member>, members);

    // Tables are indexed by the ordinal from objectOrdinal, not by list position.
    QCOMPARE(m_model.members(m_model.objectOrdinal(object)), members);
}

void tst_ObjectModel::objectIndex_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("ordinal");

    // Ordinals count registered objects only, in list order, and 0 means not registered. Untyped,
    // NoCount and BadCount are skipped, so Global, eighth in the list, is 5, and Math, tenth, is
    // 7.
    QTest::newRow("first") << "String" << 1;
    QTest::newRow("letter case ignored") << "STRING" << 1;
    QTest::newRow("registration order") << "document" << 4;
    QTest::newRow("after an unregistered object") << "Global" << 5;
    QTest::newRow("count far past the keys") << "Huge" << 6;
    QTest::newRow("last") << "math" << 7;
    QTest::newRow("only bare names") << "Untyped" << 0;
    QTest::newRow("num missing") << "NoCount" << 0;
    QTest::newRow("num not numeric") << "BadCount" << 0;
    QTest::newRow("unknown") << "foo" << 0;
    QTest::newRow("empty") << "" << 0;
}

void tst_ObjectModel::objectIndex()
{
    QFETCH(QString, name);
    QFETCH(int, ordinal);

    QCOMPARE(m_model.objectOrdinal(name), ordinal);
    // Seven of the ten listed objects are registered.
    QCOMPARE(m_model.registeredObjectCount(), 7);
}

void tst_ObjectModel::listRoots()
{
    const QList<ObjectModel::Node> &tree = m_model.tree();
    // Operator categories get "ope" keys and Category pictures. Their operators carry "Category#n"
    // keys, and "Nothing" gets no children.
    QCOMPARE(nodes(tree[1].children), (QStringList{"ope1|Arithmetic", "ope2|Nothing"}));
    QCOMPARE(tree[1].children[0].picture, Picture::Category);
    QCOMPARE(nodes(tree[1].children[0].children), (QStringList{"Arithmetic#1|+", "Arithmetic#2|-"}));
    QCOMPARE(tree[1].children[0].children[0].picture, Picture::Operator);
    QVERIFY(tree[1].children[1].children.isEmpty());
    // Event, control and language roots use "eve", "con" and "len" keys followed by the position.
    QCOMPARE(nodes(tree[2].children), (QStringList{"eve1|onclick", "eve2|onload"}));
    QCOMPARE(tree[2].children[0].picture, Picture::Event);
    QCOMPARE(nodes(tree[3].children), (QStringList{"con1|Button"}));
    QCOMPARE(nodes(tree[4].children), (QStringList{"len1|if", "len2|else", "len3|return"}));
    QCOMPARE(tree[4].children[0].picture, Picture::Word);
}

void tst_ObjectModel::signatureGroupsFromMembersAndFunctions()
{
    QStringList groups;
    for (const ObjectModel::SignatureGroup &g : m_model.signatureGroups())
        groups << g.name + u'=' + g.signatures.join(u'|');
    // Groups come in order of first appearance, and each signature list starts with an empty
    // entry, which is why every joined string begins with "|". "open(url" is kept as written,
    // without its missing ")", and "sum" and "Sum" form separate groups.
    QCOMPARE(groups, (QStringList{
                         "substring=|substring(start, end)|substring(from)",
                         "toString=|toString()",   // listed by Number and by Object: one signature
                         "keys=|keys(o)",
                         "write=|write(...text)",
                         "escape=|escape(s)",
                         "sum=|sum(x, y, z)|sum(values)",
                         "noParens=|noParens()",
                         "open=|open(url",
                         "Sum=|Sum(q)",
                     }));
    // groupOf ignores case and returns the 0-based group index, or -1 when no group matches.
    QCOMPARE(m_model.groupOf(QStringLiteral("SUBSTRING")), 0);
    QCOMPARE(m_model.groupOf(QStringLiteral("sum")), 5);
    QCOMPARE(m_model.groupOf(QStringLiteral("SUM")), 5);   // the first spelling wins
    QCOMPARE(m_model.groupOf(QStringLiteral("length")), -1);   // properties have no signature
    QCOMPARE(m_model.groupOf(QString()), -1);
}

void tst_ObjectModel::registerSignature_data()
{
    QTest::addColumn<QStringList>("signatures");
    QTest::addColumn<QStringList>("groups");

    // Duplicates are found by comparing text up to the end of the first parenthesis pair, exactly
    // as written. So "f(a) x" and "f(a) y" merge, keeping the first, while "f(a,b)" and "f(a, b)"
    // stay apart.
    QTest::newRow("same parameters once") << QStringList{"f(a)", "f(a)", "f(b)", "f(a)"} << QStringList{"f=|f(a)|f(b)"};
    QTest::newRow("parameters compared as written") << QStringList{"f(a,b)", "f(a, b)"}
                                                    << QStringList{"f=|f(a,b)|f(a, b)"};
    QTest::newRow("text after the first parenthesis pair ignored") << QStringList{"f(a) x", "f(a) y"}
                                                                    << QStringList{"f=|f(a) x"};
    QTest::newRow("empty parameters") << QStringList{"f()", "f( )", "f()"} << QStringList{"f=|f()|f( )"};
    // A name without parentheses counts as "f()". Stored first, it becomes "f()" and absorbs a
    // later "f()"; after others, it adds "f()" once.
    QTest::newRow("without parenthesis, first") << QStringList{"f", "f(a)", "f()"} << QStringList{"f=|f()|f(a)"};
    QTest::newRow("without parenthesis, later") << QStringList{"f(a)", "f", "f"} << QStringList{"f=|f(a)|f()"};
    QTest::newRow("names keep their case") << QStringList{"f(a)", "F(a)"} << QStringList{"f=|f(a)", "F=|F(a)"};
    QTest::newRow("groups in order of first appearance") << QStringList{"b(x)", "a(x)", "b(y)"}
                                                         << QStringList{"b=|b(x)|b(y)", "a=|a(x)"};
    // A signature with nested parentheses is stored as written.
    QTest::newRow("nested parentheses") << QStringList{"f(a = g(1), b)"} << QStringList{"f=|f(a = g(1), b)"};
}

void tst_ObjectModel::registerSignature()
{
    QFETCH(QStringList, signatures);
    QFETCH(QStringList, groups);

    ObjectModel model;
    for (const QString &s : signatures)
        model.registerSignature(s);
    QStringList found;
    for (const ObjectModel::SignatureGroup &g : model.signatureGroups())
        found << g.name + u'=' + g.signatures.join(u'|');
    QCOMPARE(found, groups);
}

void tst_ObjectModel::missingFileGivesEmptyRoots()
{
    // A missing file is not an error: load still builds the five roots, all of them empty.
    const ObjectModel model = ObjectModel::load(testData(QStringLiteral("no_such_file.ini")));
    QCOMPARE(model.tree().size(), 5);
    for (const ObjectModel::Node &root : model.tree())
        QVERIFY(root.children.isEmpty());
    QVERIFY(model.objectNames().isEmpty());
    QVERIFY(model.signatureGroups().isEmpty());
}

void tst_ObjectModel::loaderReadsTheSameModel()
{
    ObjectModelLoader loader(testData(QStringLiteral("ref_objects.ini")));
    const ObjectModel &model = loader.model();
    QCOMPARE(model.objectNames(), m_model.objectNames());
    QCOMPARE(model.memberCount(), m_model.memberCount());
    QCOMPARE(model.signatureGroups().size(), m_model.signatureGroups().size());
    // model() must hand back the same object each time, not a fresh copy.
    QCOMPARE(&loader.model(), &model);

    // Dropped before anyone asked: the worker is waited for, not left running.
    ObjectModelLoader unused(testData(QStringLiteral("ref_objects.ini")));
}

// The shipped lists load whole: every object listed is registered with every member of its section.
void tst_ObjectModel::shippedData()
{
    const QString ini = QStringLiteral(VELORA_SHIPPED_DATA "/corvet.ini");
    const ObjectModel model = ObjectModel::load(ini);
    // The file's own counts are read directly through IniFile, so they can be compared with what
    // the model built.
    const int objects = IniFile::read(ini, QStringLiteral("objetos"), QStringLiteral("num")).toInt();
    int members = 0;
    for (const QString &object : model.objectNames())
        members += IniFile::read(ini, object, QStringLiteral("num")).toInt();
    QCOMPARE(model.objectNames().size(), objects);
    // Every shipped object must register, unlike the test file, where three do not.
    QCOMPARE(model.registeredObjectCount(), objects);
    QCOMPARE(model.memberCount(), members);
    const int string = model.objectOrdinal(QStringLiteral("String"));
    QVERIFY(model.members(string).contains(Member{QStringLiteral("substring"), Kind::Method}));
    // Prints the totals so that a test log shows the size of the shipped data.
    qInfo("shipped: %d objects, %d members, %d signature groups", objects, members, int(model.signatureGroups().size()));
}

QTEST_GUILESS_MAIN(tst_ObjectModel)
#include "tst_objectmodel.moc"
