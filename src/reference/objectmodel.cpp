/*
 * Builds the ObjectModel from the settings file's list sections, each holding a "num" count and
 * keys "ele1", "ele2", and so on. load() walks the "objetos" section and hands each object name to
 * loadObject, which reads the section of that name into a tree node, a member table and signature
 * groups. It then builds the operator categories and three plain list roots, and finally registers
 * the "funciones" section's signatures. Signature groups are found by exact name when
 * deduplicating and by lower-cased name when looking up, so both hashes are kept in step with
 * m_groups.
 */
#include "reference/objectmodel.h"

#include "support/inifile.h"

namespace {

// Key names used inside every list section: "num" holds the count, and "ele" followed by n holds
// the nth element, counted from 1.
const QString kNum = QStringLiteral("num");
const QString kEle = QStringLiteral("ele");

// The number of "ele" keys to read from a list section. A "num" that is missing or not numeric reads as
// no elements at all. Keys past the last "ele" key present can only read empty, so a count far beyond
// them (a typing slip, "num=9999999") is cut there instead of making millions of empty nodes.
int elementCount(const QString &ini, const QString &section)
{
    const QString num = IniFile::read(ini, section, kNum);
    if (!IniFile::isNumeric(num))
        return 0;
    const double wanted = IniFile::toNumber(num);
    if (wanted < 1)
        return 0;
    int highest = 0;
    for (const QString &key : IniFile::keys(ini, section)) {
        if (key.size() > 3 && key.startsWith(kEle, Qt::CaseInsensitive)) {
            bool ok = false;
            // The size check leaves a non-empty suffix after "ele". For example, "ele12" gives 12,
            // while "elex" fails toInt and is skipped.
            const int n = QStringView(key).sliced(3).toInt(&ok);
            if (ok && n > highest)
                highest = n;
        }
    }
    // Examples: with keys ele1..ele40, num=9999999 gives 40 and num=5 gives 5. A fractional
    // num=2.7 truncates to 2.
    return wanted < highest ? int(wanted) : highest;
}

QString element(const QString &ini, const QString &section, int n)
{
    return IniFile::read(ini, section, kEle + QString::number(n));
}

// A root whose children are the plain elements of one list section, keyed prefix + n.
ObjectModel::Node listRoot(const QString &ini, const QString &section, const QString &text, const QString &prefix,
                           ObjectModel::Picture picture)
{
    // The root is keyed by its section name, and its children get keys such as "eve3" for the
    // third element.
    ObjectModel::Node root{section, text, ObjectModel::Picture::Folder, {}};
    const int count = elementCount(ini, section);
    root.children.reserve(count);
    for (int n = 1; n <= count; ++n)
        root.children.append({prefix + QString::number(n), element(ini, section, n), picture, {}});
    return root;
}

} // namespace

// Type codes are not the Kind numbers: code "1" maps to Property, which is Kind 3. Only the exact
// texts "1", "3" and "4" are recognised; "2", an empty code or any other text counts as a method.
ObjectModel::Kind ObjectModel::kindOfType(QStringView typeCode)
{
    if (typeCode == u"1")
        return Kind::Property;
    if (typeCode == u"3")
        return Kind::Event;
    if (typeCode == u"4")
        return Kind::Constant;
    return Kind::Method;
}

ObjectModel::Picture ObjectModel::pictureOf(Kind kind)
{
    switch (kind) {
    case Kind::Constant: return Picture::Constant;
    case Kind::Event: return Picture::Event;
    case Kind::Property: return Picture::Property;
    case Kind::Method: break;
    }
    // Method leaves the switch by break and ends up here, along with any value outside the enum.
    return Picture::Method;
}

ObjectModel ObjectModel::load(const QString &ini)
{
    // The batch object lives for the whole of load, so every read below happens while it exists.
    const IniFile::Batch batch;
    ObjectModel model;

    // Object n gets the key "obj" + n. Its name is both the node text and the name of the section
    // that lists its members.
    Node objects{QStringLiteral("objetos"), QStringLiteral("Objects"), Picture::Folder, {}};
    const int objectCount = elementCount(ini, QStringLiteral("objetos"));
    objects.children.reserve(objectCount);
    for (int n = 1; n <= objectCount; ++n) {
        const QString name = element(ini, QStringLiteral("objetos"), n);
        Node node{QStringLiteral("obj") + QString::number(n), name, Picture::Object, {}};
        // m_objectNames keeps every listed name in order, including repeats and objects without
        // typed members, unlike the ordinal index.
        model.m_objectNames.append(name);
        model.loadObject(ini, name, node);
        objects.children.append(std::move(node));
    }
    model.m_tree.append(std::move(objects));

    Node operators{QStringLiteral("Operadores"), QStringLiteral("Operators"), Picture::Folder, {}};
    const int categoryCount = elementCount(ini, QStringLiteral("Operadores"));
    // Operators are two levels deep. Each element of "Operadores" names a category section, whose
    // elements become nodes keyed category#m, for example "Cat#2".
    for (int n = 1; n <= categoryCount; ++n) {
        const QString category = element(ini, QStringLiteral("Operadores"), n);
        Node node{QStringLiteral("ope") + QString::number(n), category, Picture::Category, {}};
        const int count = elementCount(ini, category);
        for (int m = 1; m <= count; ++m)
            node.children.append({category + u'#' + QString::number(m), element(ini, category, m), Picture::Operator, {}});
        operators.children.append(std::move(node));
    }
    model.m_tree.append(std::move(operators));

    model.m_tree.append(listRoot(ini, QStringLiteral("Eventos"), QStringLiteral("Events"), QStringLiteral("eve"), Picture::Event));
    model.m_tree.append(listRoot(ini, QStringLiteral("Control"), QStringLiteral("Control"), QStringLiteral("con"), Picture::Control));
    model.m_tree.append(listRoot(ini, QStringLiteral("Lenguaje"), QStringLiteral("Language"), QStringLiteral("len"), Picture::Word));

    // Built-in functions are registered after every object's method signatures. A name first met
    // in an object therefore keeps the earlier group, and groupOf finds that group first.
    const int functionCount = elementCount(ini, QStringLiteral("funciones"));
    for (int n = 1; n <= functionCount; ++n)
        model.registerSignature(element(ini, QStringLiteral("funciones"), n));
    return model;
}

// Members written "name#type" are typed: they join the member table, and a name with "(" is also a
// signature. A bare name is only a node of the tree.
void ObjectModel::loadObject(const QString &ini, const QString &object, Node &node)
{
    QList<Member> members;
    const int count = elementCount(ini, object);
    node.children.reserve(count);
    for (int m = 1; m <= count; ++m) {
        const QString value = element(ini, object, m);
        const QString position = QString::number(m);
        // Only the first "#" splits the entry. A further "#" stays in the type code, so "a#1#x"
        // has the code "1#x" and reads as a method.
        const qsizetype hash = value.indexOf(u'#');
        if (hash < 0) {
            // An untyped entry is still keyed object#value#position, with the position keeping
            // repeated names apart. It gets the method picture but no member entry.
            node.children.append({object + u'#' + value + u'#' + position, value, Picture::Method, {}});
            continue;
        }
        QString name = value.left(hash);
        const Kind kind = kindOfType(QStringView(value).sliced(hash + 1));
        const qsizetype paren = name.indexOf(u'(');
        if (paren >= 0) {
            // The full "name(params)" text is registered before it is cut, while the node and the
            // member keep only the bare name: "write(text)#2" lists as "write".
            registerSignature(name);
            name.truncate(paren);
        }
        node.children.append({object + u'#' + name + u'#' + position, name, pictureOf(kind), {}});
        members.append({name, kind});
    }
    const QString folded = object.toLower();
    // Members are stored once per name, whatever its letter case; a later section with the same
    // name fills its node but drops its members. Objects without typed members get no ordinal, so
    // listed objects A (typed), B (untyped) and C (typed) get ordinals 1, none and 2.
    if (!members.isEmpty() && !m_objectIndex.contains(folded)) {
        m_members.append(std::move(members));
        // The new size is the ordinal, which starts at 1 and matches the ordinal - 1 indexing in
        // members().
        m_objectIndex.insert(folded, int(m_members.size()));
    }
}

void ObjectModel::registerSignature(const QString &signature)
{
    const qsizetype open = signature.indexOf(u'(');
    const QString name = open < 0 ? signature : signature.left(open);
    QString parameters;
    if (open >= 0) {
        const qsizetype close = signature.indexOf(u')', open + 1);
        // The parameters are the text between "(" and the first ")" after it, or up to the end
        // when there is no ")". So "f(a, b" gives "a, b", and "f(a)x" gives "a".
        parameters = close < 0 ? signature.sliced(open + 1) : signature.sliced(open + 1, close - open - 1);
    }
    const QString written = open < 0 ? signature + QStringLiteral("()") : signature;

    const auto found = m_groupByName.constFind(name);
    // A known exact name gains a slot only for parameter text it has not seen yet. "f()" and a
    // bare "f" both have empty parameters, so whichever comes second is dropped.
    if (found != m_groupByName.cend()) {
        QStringList &known = m_groupParameters[*found];
        if (!known.contains(parameters)) {
            known.append(parameters);
            m_groups[*found].signatures.append(written);
        }
        return;
    }
    const int group = int(m_groups.size());
    // Slot 0 starts empty and slot 1 holds the written form. m_groupParameters keeps the matching
    // text at index 0, so parameter index i pairs with signature slot i + 1.
    m_groups.append({name, QStringList{QString(), written}});
    m_groupParameters.append(QStringList{parameters});
    m_groupByName.insert(name, group);
    // Tips look names up ignoring case and take the first group; a later spelling never replaces it.
    const QString folded = name.toLower();
    if (!m_groupByFoldedName.contains(folded))
        m_groupByFoldedName.insert(folded, group);
}

int ObjectModel::objectOrdinal(const QString &name) const
{
    // Unknown names and objects without typed members fall to the default 0.
    return m_objectIndex.value(name.toLower(), 0);
}

const QList<ObjectModel::Member> &ObjectModel::members(int ordinal) const
{
    static const QList<Member> none;
    // Ordinal 0, or any out-of-range ordinal, returns a shared static empty list, so the reference
    // stays valid.
    return ordinal >= 1 && ordinal <= m_members.size() ? m_members[ordinal - 1] : none;
}

int ObjectModel::memberCount() const
{
    // Only typed members of registered objects are counted. Untyped entries and the members of
    // repeated objects are left out.
    int count = 0;
    for (const QList<Member> &members : m_members)
        count += int(members.size());
    return count;
}

int ObjectModel::groupOf(const QString &name) const
{
    // The lookup ignores letter case through m_groupByFoldedName, which holds the first group of
    // each folded spelling.
    return m_groupByFoldedName.value(name.toLower(), -1);
}
