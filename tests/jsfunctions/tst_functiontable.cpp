/*
 * Qt Test cases, run without a GUI, for the function table helpers. BuildFunctionTable turns
 * "name|parameters" strings into sorted entries, and FunctionLabel formats one entry. RebuildIndex
 * fills a UserFunctionIndex from a table, returns the steps it took and collects refusals when
 * given a list. The sort cases compare the table through scanEntries as bar-joined strings, and
 * describe flattens the steps so a whole rebuild compares as one string.
 */
#include "jsfunctions/functiontable.h"
#include "jsfunctions/userfunctionindex.h"
#include "scanentries.h"

#include <QTest>

namespace {

// Gives e.g. "1 alpha, 2 Beta(x), 3 gamma".
QString describe(const QList<RebuildStep> &steps)
{
    QStringList out;
    for (const RebuildStep &s : steps)
        out.append(QString::number(s.position) + QLatin1Char(' ') + s.label);
    return out.join(QLatin1String(", "));
}

} // namespace

class tst_FunctionTable : public QObject {
    Q_OBJECT
private slots:
    void sortOrder_data();
    void sortOrder();
    void splitsAtTheFirstBar();
    void label_data();
    void label();
    void rebuild_data();
    void rebuild();
    void rebuildStartsFromAnEmptyIndex();
};

void tst_FunctionTable::sortOrder_data()
{
    QTest::addColumn<QStringList>("scratch");
    QTest::addColumn<QStringList>("table");
    QTest::newRow("letter case ignored")
        << QStringList{"gamma|", "Beta|", "alpha|"} << QStringList{"alpha|", "Beta|", "gamma|"};
    // Joined, "f|x" would sort after "fa|" because the bar follows the letters.
    QTest::newRow("a name before every longer name it begins")
        << QStringList{"fa|", "f|x", "fab|a", "F|a"} << QStringList{"F|a", "f|x", "fa|", "fab|a"};
    QTest::newRow("then by parameters, letter case ignored")
        << QStringList{"f|b", "f|A", "f|", "f|a, b"} << QStringList{"f|", "f|A", "f|a, b", "f|b"};
    // Entries that compare equal ignoring case keep their input order, so the sort is stable.
    QTest::newRow("equal entries keep the order found")
        << QStringList{"foo|b", "Foo|a", "foo|a", "FOO|a", "foo|B"}
        << QStringList{"Foo|a", "foo|a", "FOO|a", "foo|b", "foo|B"};
    QTest::newRow("non-ascii letters compare without case")
        << QStringList{"Ça|", "ça|x", "cb|"} << QStringList{"cb|", "Ça|", "ça|x"};
}

void tst_FunctionTable::sortOrder()
{
    QFETCH(QStringList, scratch);
    QFETCH(QStringList, table);
    QCOMPARE(scanEntries(BuildFunctionTable(scratch)), table);
}

void tst_FunctionTable::splitsAtTheFirstBar()
{
    const FunctionTable table = BuildFunctionTable({QStringLiteral("a|b|c"), QStringLiteral("sum |a, b")});
    // Only the first bar splits, so "b|c" stays whole as the parameters, and the blank after "sum"
    // stays in the name.
    QCOMPARE(table, (FunctionTable{{"a", "b|c"}, {"sum ", "a, b"}}));
}

void tst_FunctionTable::label_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parameters");
    QTest::addColumn<QString>("label");
    QTest::newRow("no parameters") << "init" << "" << "init";
    QTest::newRow("parameters") << "sum" << "a, b" << "sum(a, b)";
    QTest::newRow("blank kept in the name") << "foo " << "a" << "foo (a)";
}

void tst_FunctionTable::label()
{
    QFETCH(QString, name);
    QFETCH(QString, parameters);
    QFETCH(QString, label);
    QCOMPARE(FunctionLabel({name, parameters}), label);
}

void tst_FunctionTable::rebuild_data()
{
    QTest::addColumn<QStringList>("scratch");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<QStringList>>("signatures");
    QTest::addColumn<int>("errors");

    // Steps are numbered by table position. Each name's signatures start with "name()" and then
    // list each of its labels.
    QTest::newRow("one entry per name")
        << QStringList{"gamma|", "Beta|x", "alpha|"} << "1 alpha, 2 Beta(x), 3 gamma"
        << QStringList{"alpha", "Beta", "gamma"}
        << QList<QStringList>{{"alpha()", "alpha()"}, {"Beta()", "Beta(x)"}, {"gamma()", "gamma()"}} << 0;
    QTest::newRow("overloads")
        << QStringList{"f|a, b", "f|a"} << "1 f(a), 2 f(a, b)" << QStringList{"f"}
        << QList<QStringList>{{"f()", "f(a)", "f(a, b)"}} << 0;
    // Sorting treats these as one name, so the exact duplicates are not neighbours; their nodes still
    // come together, and the name that differs only in case adds its lists to the same entry.
    QTest::newRow("same name apart from case")
        << QStringList{"Foo|a", "foo|b", "Foo|c"} << "1 Foo(a), 3 Foo(c), 2 foo(b)" << QStringList{"Foo"}
        << QList<QStringList>{{"Foo()", "Foo(a)", "Foo(c)", "foo(b)"}} << 0;
    // The second parameterless g ends the overload run, so g(x) is stepped but never joins g's
    // signatures.
    QTest::newRow("repeated parameterless header cuts the overloads")
        << QStringList{"g|", "g|", "g|x"} << "1 g, 2 g, 3 g(x)" << QStringList{"g"}
        << QList<QStringList>{{"g()", "g()"}} << 0;
    // "foo " sorts after "foo", and registering it is refused once with the 457 message; only
    // foo(b) is kept.
    QTest::newRow("blank before the parenthesis")
        << QStringList{"foo |a", "foo|b"} << "1 foo(b), 2 foo (a)" << QStringList{"foo"}
        << QList<QStringList>{{"foo()", "foo(b)"}} << 1;
    QTest::newRow("nothing found") << QStringList{} << "" << QStringList{} << QList<QStringList>{} << 0;
}

void tst_FunctionTable::rebuild()
{
    QFETCH(QStringList, scratch);
    QFETCH(QString, steps);
    QFETCH(QStringList, names);
    QFETCH(QList<QStringList>, signatures);
    QFETCH(int, errors);

    const FunctionTable table = BuildFunctionTable(scratch);
    UserFunctionIndex index;
    QStringList failures;
    const QList<RebuildStep> order = RebuildIndex(table, index, &failures);
    QCOMPARE(describe(order), steps);
    QCOMPARE(index.names(), names);
    // Index entries are numbered from 1, so row i of the data is entry i + 1.
    for (int i = 0; i < signatures.size(); ++i)
        QCOMPARE(index.signatures(i + 1), signatures.at(i));
    QCOMPARE(failures.size(), errors);
    for (const QString &failure : failures)
        QCOMPARE(failure, QStringLiteral("457 This key is already associated with an element of this collection"));
}

void tst_FunctionTable::rebuildStartsFromAnEmptyIndex()
{
    UserFunctionIndex index;
    QVERIFY(index.AddFunc(QStringLiteral("earlier"), QString()));
    QVERIFY(index.AddFunc(QStringLiteral("Shared"), QString()));
    // A null failure list is accepted. The rebuild drops what the index held: "earlier" has
    // ordinal 0 afterwards, and "Shared" gives way to "shared" at ordinal 1.
    const QList<RebuildStep> steps = RebuildIndex(BuildFunctionTable({QStringLiteral("shared|x")}), index, nullptr);
    QCOMPARE(steps.size(), 1);
    QCOMPARE(index.names(), QStringList{QStringLiteral("shared")});
    QCOMPARE(index.ordinal(QStringLiteral("shared")), 1);
    QCOMPARE(index.ordinal(QStringLiteral("earlier")), 0);
}

QTEST_GUILESS_MAIN(tst_FunctionTable)
#include "tst_functiontable.moc"
