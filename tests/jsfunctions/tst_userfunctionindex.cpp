/*
 * Checks the user function index, which gives each function name a 1-based ordinal in registration
 * order and keeps the signatures built from a '|'-separated parameter text. Lookups ignore case
 * and surrounding spaces. Each test builds its own index, registers names through AddFunc, and
 * reads them back through count, ordinal, names and signatures. The last test checks only that
 * userFunctionIndex() returns the same object on every call. Each data-driven test has a _data
 * function that adds rows and a body that QFETCHes them, so every row runs as a separate case.
 */
#include "jsfunctions/userfunctionindex.h"

#include <QTest>

class tst_UserFunctionIndex : public QObject {
    Q_OBJECT
private slots:
    void signatures_data();
    void signatures();
    void ordinalsFollowRegistrationAndIgnoreCase();
    void emptyNameRegistersNothing();
    void namesDifferingOnlyInCaseShareAnEntry_data();
    void namesDifferingOnlyInCaseShareAnEntry();
    void sameSpellingTwiceIsRefused();
    void clearStartsOrdinalsAgain();
    void oneIndexForTheProgram();
};

// Each expected list starts with a bare name() entry and then has one entry per parameter list. An
// empty first list still adds name(). From the second list on, an empty list ends the split: for
// example, "a||b" yields only f() and f(a).
void tst_UserFunctionIndex::signatures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("joined");
    QTest::addColumn<QStringList>("signatures");
    QTest::newRow("one list") << "sum" << "a, b" << QStringList{"sum()", "sum(a, b)"};
    QTest::newRow("one empty list") << "init" << "" << QStringList{"init()", "init()"};
    QTest::newRow("overloads") << "f" << "a|a, b" << QStringList{"f()", "f(a)", "f(a, b)"};
    QTest::newRow("first list counts even when empty") << "f" << "|a" << QStringList{"f()", "f()", "f(a)"};
    QTest::newRow("stops before an empty list after the first") << "f" << "||a" << QStringList{"f()", "f()"};
    QTest::newRow("stops in the middle") << "f" << "a||b" << QStringList{"f()", "f(a)"};
    // Only spaces are trimmed from the name, so a leading tab stays in both the lookup and every
    // signature.
    QTest::newRow("name trimmed of blanks only") << " f " << "x" << QStringList{"f()", "f(x)"};
    QTest::newRow("tab is no blank") << "\tf" << "x" << QStringList{"\tf()", "\tf(x)"};
}

// Every row registers a single name, so its ordinal is 1 and signatures(1) holds the whole
// expected list. The lookup uses the untrimmed name, which shows that ordinal trims just as
// AddFunc does.
void tst_UserFunctionIndex::signatures()
{
    QFETCH(QString, name);
    QFETCH(QString, joined);
    QFETCH(QStringList, signatures);
    UserFunctionIndex index;
    QVERIFY(index.AddFunc(name, joined));
    QCOMPARE(index.count(), 1);
    QCOMPARE(index.ordinal(name), 1);
    QCOMPARE(index.signatures(1), signatures);
}

// Registration order fixes the ordinals, not sorting: zeta is 1 even though Alpha sorts first.
// Lookups fold case, including non-ASCII letters, and ignore surrounding spaces. names() keeps
// each spelling as it was registered.
void tst_UserFunctionIndex::ordinalsFollowRegistrationAndIgnoreCase()
{
    UserFunctionIndex index;
    for (const char *name : {"zeta", "Alpha", "größe"})
        QVERIFY(index.AddFunc(QString::fromUtf8(name), QStringLiteral("x")));
    QCOMPARE(index.names(), (QStringList{"zeta", "Alpha", "größe"}));
    QCOMPARE(index.ordinal(QStringLiteral("ZETA")), 1);
    QCOMPARE(index.ordinal(QStringLiteral("alpha")), 2);
    QCOMPARE(index.ordinal(QStringLiteral("GRÖßE")), 3);
    QCOMPARE(index.ordinal(QStringLiteral(" Alpha ")), 2);
    QCOMPARE(index.ordinal(QStringLiteral("beta")), 0);
    QCOMPARE(index.signatures(2), (QStringList{"Alpha()", "Alpha(x)"}));
    // Ordinals outside 1..count, here 0 and 4 with three names, give an empty list.
    QVERIFY(index.signatures(0).isEmpty());
    QVERIFY(index.signatures(4).isEmpty());
}

// A name that is empty or only spaces is accepted (AddFunc returns true) but registers nothing and
// leaves the error text untouched. The next real name therefore still gets ordinal 1, and an empty
// parameter text is allowed for it.
void tst_UserFunctionIndex::emptyNameRegistersNothing()
{
    UserFunctionIndex index;
    QString error = QStringLiteral("untouched");
    QVERIFY(index.AddFunc(QString(), QStringLiteral("a"), &error));
    QVERIFY(index.AddFunc(QStringLiteral("   "), QStringLiteral("a"), &error));
    QCOMPARE(error, QStringLiteral("untouched"));
    QCOMPARE(index.count(), 0);
    QVERIFY(index.AddFunc(QStringLiteral("next"), QString()));
    QCOMPARE(index.ordinal(QStringLiteral("next")), 1);
}

// Each row registers a first spelling and then one that differs only in case, with 'before'
// already holding ordinal 1. The later spelling joins the first one's entry: its signatures are
// appended in its own spelling, with no second bare name() entry, and it follows the same
// empty-list rule.
void tst_UserFunctionIndex::namesDifferingOnlyInCaseShareAnEntry_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("firstJoined");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("secondJoined");
    QTest::addColumn<QStringList>("signatures");
    QTest::newRow("one list each") << "Foo" << "a" << "foo" << "b" << QStringList{"Foo()", "Foo(a)", "foo(b)"};
    QTest::newRow("overloads after overloads")
        << "f" << "a|a, b" << "F" << "x|y" << QStringList{"f()", "f(a)", "f(a, b)", "F(x)", "F(y)"};
    QTest::newRow("later spelling without parameters") << "f" << "a" << "F" << "" << QStringList{"f()", "f(a)", "F()"};
    QTest::newRow("each spelling stops at its own empty list")
        << "f" << "|a" << "F" << "x||y" << QStringList{"f()", "f()", "f(a)", "F(x)"};
    QTest::newRow("blanks around the later spelling") << "Get" << "k" << " GET " << "k, v"
                                                      << QStringList{"Get()", "Get(k)", "GET(k, v)"};
    QTest::newRow("case folding beyond ASCII") << "größe" << "" << "GRÖßE" << "n"
                                               << QStringList{"größe()", "größe()", "GRÖßE(n)"};
}

// After the merge, count must still be 2, both spellings must map to ordinal 2, names() must keep
// only the first spelling, and no error may be reported.
void tst_UserFunctionIndex::namesDifferingOnlyInCaseShareAnEntry()
{
    QFETCH(QString, first);
    QFETCH(QString, firstJoined);
    QFETCH(QString, second);
    QFETCH(QString, secondJoined);
    QFETCH(QStringList, signatures);
    UserFunctionIndex index;
    QVERIFY(index.AddFunc(QStringLiteral("before"), QString()));
    QVERIFY(index.AddFunc(first, firstJoined));
    QString error;
    QVERIFY(index.AddFunc(second, secondJoined, &error));
    QVERIFY(error.isEmpty());
    QCOMPARE(index.count(), 2);
    QCOMPARE(index.ordinal(first), 2);
    QCOMPARE(index.ordinal(second), 2);
    QCOMPARE(index.signatures(2), signatures);
    QCOMPARE(index.names(), (QStringList{"before", first}));
    // The merge used up no ordinal.
    QVERIFY(index.AddFunc(QStringLiteral("after"), QString()));
    QCOMPARE(index.ordinal(QStringLiteral("after")), 3);
}

// A spelling that exactly matches a registered one after trimming spaces is refused. AddFunc
// returns false, fills in the numbered message, and leaves the entry's signatures unchanged. A new
// case variant, such as FOO after Foo, is still merged, and the refusals use up no ordinal, so bar
// gets 2.
void tst_UserFunctionIndex::sameSpellingTwiceIsRefused()
{
    UserFunctionIndex index;
    QVERIFY(index.AddFunc(QStringLiteral("Foo"), QStringLiteral("a")));
    QVERIFY(index.AddFunc(QStringLiteral("FOO"), QStringLiteral("c")));
    const QStringList kept{"Foo()", "Foo(a)", "FOO(c)"};
    for (const char *again : {"Foo", " FOO "}) {
        QString error;
        QVERIFY2(!index.AddFunc(QString::fromUtf8(again), QStringLiteral("b"), &error), again);
        QCOMPARE(QStringLiteral("AddFunc : ") + error,
                 QStringLiteral("AddFunc : 457 This key is already associated with an element of this collection"));
        QCOMPARE(index.signatures(1), kept);
    }
    QCOMPARE(index.count(), 1);
    QVERIFY(index.AddFunc(QStringLiteral("bar"), QString()));
    QCOMPARE(index.ordinal(QStringLiteral("bar")), 2);
}

// clear() empties the index and restarts the numbering, so a name registered before it counts as
// new and gets ordinal 1 again.
void tst_UserFunctionIndex::clearStartsOrdinalsAgain()
{
    UserFunctionIndex index;
    QVERIFY(index.AddFunc(QStringLiteral("a"), QString()));
    QVERIFY(index.AddFunc(QStringLiteral("b"), QString()));
    index.clear();
    QCOMPARE(index.count(), 0);
    QCOMPARE(index.ordinal(QStringLiteral("a")), 0);
    QVERIFY(index.AddFunc(QStringLiteral("b"), QStringLiteral("x")));
    QCOMPARE(index.ordinal(QStringLiteral("b")), 1);
    QCOMPARE(index.names(), QStringList{QStringLiteral("b")});
}

void tst_UserFunctionIndex::oneIndexForTheProgram()
{
    QCOMPARE(&userFunctionIndex(), &userFunctionIndex());
}

QTEST_GUILESS_MAIN(tst_UserFunctionIndex)
#include "tst_userfunctionindex.moc"
