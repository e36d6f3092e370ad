#include "jsfunctions/userfunctionindex.h"

#include <QTest>

class tst_UserFunctionIndex : public QObject {
    Q_OBJECT
private slots:
    void signatures_data();
    void signatures();
    void ordinalsFollowRegistrationAndIgnoreCase();
    void emptyNameRegistersNothing();
    void nameDifferingOnlyInCaseIsRefused();
    void clearStartsOrdinalsAgain();
    void oneIndexForTheProgram();
};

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
    QTest::newRow("name trimmed of blanks only") << " f " << "x" << QStringList{"f()", "f(x)"};
    QTest::newRow("tab is no blank") << "\tf" << "x" << QStringList{"\tf()", "\tf(x)"};
}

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
    QVERIFY(index.signatures(0).isEmpty());
    QVERIFY(index.signatures(4).isEmpty());
}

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

void tst_UserFunctionIndex::nameDifferingOnlyInCaseIsRefused()
{
    UserFunctionIndex index;
    QVERIFY(index.AddFunc(QStringLiteral("Foo"), QStringLiteral("a")));
    QString error;
    QVERIFY(!index.AddFunc(QStringLiteral("foo"), QStringLiteral("b"), &error));
    QCOMPARE(QStringLiteral("AddFunc : ") + error,
             QStringLiteral("AddFunc : 457 This key is already associated with an element of this collection"));
    // The first registration is untouched and the failed one used up no ordinal.
    QCOMPARE(index.count(), 1);
    QCOMPARE(index.signatures(index.ordinal(QStringLiteral("FOO"))), (QStringList{"Foo()", "Foo(a)"}));
    QVERIFY(!index.AddFunc(QStringLiteral(" FOO"), QString()));
    QVERIFY(index.AddFunc(QStringLiteral("bar"), QString()));
    QCOMPARE(index.ordinal(QStringLiteral("bar")), 2);
}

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
