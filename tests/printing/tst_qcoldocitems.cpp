/*
 * Tests qcolDocItems, the ordered collection of format blocks in a document. Positions count from
 * 1, keys are optional and compared without regard to case, and Add can place a block before or
 * after a position or a key. Failures throw qcColError, which carries a number, a source and a
 * description, and leave the collection as it was. The collection and its blocks share one
 * PrintState, whose layoutChanged flag Add sets.
 */
#include "printing/printstate.h"
#include "printing/qcoldocitems.h"
#include "printing/qcformatblock.h"

#include <QTest>

namespace {

// Builds blocks on the same PrintState the collection was given, so changes reach the shared
// flags.
struct Fixture {
    PrintState state;
    qcolDocItems items{&state};

    std::shared_ptr<qcFormatBlock> block(const QString &text)
    {
        auto b = std::make_shared<qcFormatBlock>(&state);
        b->setText(text);
        return b;
    }
    // The texts of the items in order, "a b c".
    QString order() const
    {
        QStringList texts;
        for (int i = 1; i <= items.Count(); ++i)
            texts << items.Item(i)->Text();
        return texts.join(QLatin1Char(' '));
    }
};

} // namespace

class tst_qcolDocItems : public QObject {
    Q_OBJECT
private slots:
    void placement_data();
    void placement();
    void keysIgnoreCase();
    void errors_data();
    void errors();
    void removeKeepsKeysOnTheirItems();
};

void tst_qcolDocItems::placement_data()
{
    QTest::addColumn<QVariant>("before");
    QTest::addColumn<QVariant>("after");
    QTest::addColumn<QString>("order");
    // The list holds a b c (keys ka kb kc) when x is added.
    QTest::newRow("appended") << QVariant() << QVariant() << "a b c x";
    QTest::newRow("before position 2") << QVariant(2) << QVariant() << "a x b c";
    QTest::newRow("before key") << QVariant(QStringLiteral("KC")) << QVariant() << "a b x c";
    QTest::newRow("after position 1") << QVariant() << QVariant(1) << "a x b c";
    QTest::newRow("after the last key") << QVariant() << QVariant(QStringLiteral("kc")) << "a b c x";
    QTest::newRow("position 0 appends") << QVariant(0) << QVariant() << "a b c x";
    // With three items, position 0 and position 4 both fall outside and append, and so does a
    // missing key, instead of raising an error.
    QTest::newRow("position past the end appends") << QVariant(4) << QVariant() << "a b c x";
    QTest::newRow("missing key appends") << QVariant(QStringLiteral("nope")) << QVariant() << "a b c x";
}

void tst_qcolDocItems::placement()
{
    QFETCH(QVariant, before);
    QFETCH(QVariant, after);
    QFETCH(QString, order);
    Fixture f;
    f.items.Add(f.block("a"), "ka");
    f.items.Add(f.block("b"), "kb");
    f.items.Add(f.block("c"), "kc");
    // The flag is cleared after the setup adds, so the check below sees that the fourth Add set it
    // again.
    f.state.layoutChanged = false;
    f.items.Add(f.block("x"), "kx", before, after);
    QCOMPARE(f.order(), order);
    QVERIFY(f.state.layoutChanged);
    // Every key still finds its own item after the others moved.
    for (const char *key : {"ka", "kb", "kc", "kx"})
        QCOMPARE(f.items.Item(QString::fromLatin1(key))->Text(), QString(QLatin1Char(key[1])));
}

void tst_qcolDocItems::keysIgnoreCase()
{
    Fixture f;
    f.items.Add(f.block("one"), "Row1");
    // The key was stored as "Row1", yet "ROW1" and "row1" find it.
    QVERIFY(f.items.KeyExists("ROW1"));
    QVERIFY(!f.items.KeyExists("Row2"));
    QCOMPARE(f.items.Item(QStringLiteral("row1"))->Text(), QStringLiteral("one"));
    // Clear removes the keys as well as the items.
    f.items.Clear();
    QCOMPARE(f.items.Count(), 0);
    QVERIFY(!f.items.KeyExists("row1"));
}

void tst_qcolDocItems::errors_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QVariant>("argument");
    QTest::addColumn<quint32>("number");
    QTest::addColumn<QString>("text");
    const QString notFound = QStringLiteral("Index or Key not found in collection");
    // Keys clash regardless of case, and the message quotes the key as it was passed in.
    QTest::newRow("duplicate key, other case") << "add" << QVariant(QStringLiteral("ROW1")) << quint32(0x800471AF)
                                               << "The Key ROW1 already exists in the collection";
    QTest::newRow("item 0") << "item" << QVariant(0) << quint32(0x800471AD) << notFound;
    // With two items, position 3 is Count + 1, one past the end.
    QTest::newRow("item Count + 1") << "item" << QVariant(3) << quint32(0x800471AD) << notFound;
    QTest::newRow("item missing key") << "item" << QVariant(QStringLiteral("row9")) << quint32(0x800471AD)
                                      << notFound;
    QTest::newRow("remove missing key") << "remove" << QVariant(QStringLiteral("x")) << quint32(0x800471AD)
                                        << notFound;
    QTest::newRow("remove position -1") << "remove" << QVariant(-1) << quint32(0x800471AD) << notFound;
}

void tst_qcolDocItems::errors()
{
    QFETCH(QString, action);
    QFETCH(QVariant, argument);
    QFETCH(quint32, number);
    QFETCH(QString, text);
    Fixture f;
    f.items.Add(f.block("one"), "row1");
    // An item can be added without a key, so "two" is reached only by its position.
    f.items.Add(f.block("two"));
    try {
        if (action == "add")
            f.items.Add(f.block("dup"), argument.toString());
        else if (action == "item")
            f.items.Item(argument);
        else
            f.items.Remove(argument);
        QFAIL("no error raised");
    } catch (const qcColError &e) {
        QCOMPARE(e.number(), number);
        QCOMPARE(e.source(), QStringLiteral("qColClass"));
        QCOMPARE(e.description(), text);
    }
    // After each failure the collection is unchanged.
    QCOMPARE(f.order(), QStringLiteral("one two"));
}

void tst_qcolDocItems::removeKeepsKeysOnTheirItems()
{
    Fixture f;
    for (const char *t : {"a", "b", "c", "d"})
        f.items.Add(f.block(t), QStringLiteral("k") + t);
    // After "b" goes by its key, position 1 is still "a"; removing it leaves c and d, and their
    // keys still lead to them.
    f.items.Remove(QStringLiteral("KB"));
    f.items.Remove(1);
    QCOMPARE(f.order(), QStringLiteral("c d"));
    QVERIFY(!f.items.KeyExists("kb"));
    QCOMPARE(f.items.Item(QStringLiteral("kd"))->Text(), QStringLiteral("d"));
    QCOMPARE(f.items.Item(QStringLiteral("kc"))->Text(), QStringLiteral("c"));
}

QTEST_GUILESS_MAIN(tst_qcolDocItems)
#include "tst_qcoldocitems.moc"
