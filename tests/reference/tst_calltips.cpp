/*
 * Tests CallTips, which answers an editing control's questions about completion lists and call
 * tips. It reads an ObjectModel loaded once from ref_objects.ini and a UserFunctionIndex that is
 * emptied before each test. Functions added to the index after a CallTips is built still show up
 * in its answers, so it reads the index when asked. A tip goes through three calls in order:
 * tipWanted picks the signatures for a word, tipStarting fills a CallTip from them, and tipUpdate
 * recomputes the highlighted argument and visibility as the caret moves. Once tipStarting has run,
 * the tip keeps its own copy of the signatures, and a later tipWanted that finds nothing empties
 * signatures().
 */
#include "jsfunctions/userfunctionindex.h"
#include "reference/calltips.h"
#include "support/testsupport.h"

#include <QTest>

// The completion list and call tip decisions over what an editing control reports.
class tst_CallTips : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void commandFor_data();
    void commandFor();
    void membersAfterAnObject();
    void namesElsewhere();
    void completionText_data();
    void completionText();
    void tipWanted_data();
    void tipWanted();
    void tipStarting_data();
    void tipStarting();
    void userFunctionsComeFirst();
    void tipUpdate_data();
    void tipUpdate();
    void stepsThroughEverySignature();
    void tipCopiesItsSignatures();

private:
    // Loaded once in initTestCase and never changed; every test builds its own CallTips over it.
    ObjectModel m_model;
    // Cleared in init so that functions added by one test never reach the next.
    UserFunctionIndex m_users;
};

using Picture = ObjectModel::Picture;

void tst_CallTips::initTestCase()
{
    m_model = ObjectModel::load(testData(QStringLiteral("ref_objects.ini")));
}

void tst_CallTips::init()
{
    m_users.clear();
}

void tst_CallTips::commandFor_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("command");

    // A dot needs the word before it to name an object that has typed members, in any letter case.
    // An opening parenthesis or a blank gives 243 whatever the word. Any other character gives 0.
    QTest::newRow("dot after an object") << "." << "document" << 242;
    QTest::newRow("dot after an object, other case") << "." << "DOCUMENT" << 242;
    QTest::newRow("dot after no object") << "." << "foo" << 0;
    // Untyped is a real object in the model (namesElsewhere lists it) but has no typed members, so
    // a dot after it still gives 0.
    QTest::newRow("dot after an object without typed members") << "." << "Untyped" << 0;
    QTest::newRow("parenthesis") << "(" << "sum" << 243;
    QTest::newRow("parenthesis after anything") << "(" << "foo" << 243;
    QTest::newRow("blank") << " " << "sum" << 243;
    QTest::newRow("letter") << "a" << "document" << 0;
    QTest::newRow("comma") << "," << "sum" << 0;
}

void tst_CallTips::commandFor()
{
    QFETCH(QString, typed);
    QFETCH(QString, word);
    QFETCH(int, command);

    CallTips tips(m_model, m_users);
    // Only the first character of typed is passed.
    QCOMPARE(tips.commandFor(typed.at(0), word), command);
}

void tst_CallTips::membersAfterAnObject()
{
    CallTips tips(m_model, m_users);
    // Added after construction, to show that a member list never includes user functions even when
    // one exists.
    m_users.AddFunc(QStringLiteral("sum"), QStringLiteral("a, b"));
    // Member-table order; the blank member is left out; user functions are not added.
    QCOMPARE(tips.completionItems(QStringLiteral("document")),
             (QList<CallTips::Item>{{"write", Picture::Method}, {"cookie", Picture::Property}}));
    QCOMPARE(tips.completionItems(QStringLiteral("string")),
             (QList<CallTips::Item>{{"length", Picture::Property}, {"substring", Picture::Method}, {"onload", Picture::Event}}));
    // Only the second entry is checked; the remaining members of Number are left unchecked.
    QCOMPARE(tips.completionItems(QStringLiteral("Number")).at(1), (CallTips::Item{"MAX_VALUE", Picture::Constant}));
}

void tst_CallTips::namesElsewhere()
{
    CallTips tips(m_model, m_users);
    // A bar separates parameter lists, so sum has two. The empty list of init still counts once.
    m_users.AddFunc(QStringLiteral("sum"), QStringLiteral("a, b|a, b, c"));
    m_users.AddFunc(QStringLiteral("init"), QString());
    QList<CallTips::Item> expected;
    // Every object name, those without members too, but Global and Object.
    for (const char *name : {"String", "Number", "document", "Untyped", "NoCount", "BadCount", "Huge", "Math"})
        expected.append({QString::fromLatin1(name), Picture::Object});
    // A user function is listed once per parameter list.
    expected.append({{"sum", Picture::Function}, {"sum", Picture::Function}, {"init", Picture::Function}});
    // An unknown word and an empty word give the same list of names.
    QCOMPARE(tips.completionItems(QStringLiteral("foo")), expected);
    QCOMPARE(tips.completionItems(QString()), expected);
}

void tst_CallTips::completionText_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("inserted");

    // When chosen starts with the word, ignoring case, only the rest is inserted: chosen substring
    // with word SUB gives string. A word that is not a prefix of the choice, even a longer one
    // such as length against len, gives the whole choice.
    QTest::newRow("rest of the word") << "substring" << "sub" << "string";
    QTest::newRow("letter case ignored") << "substring" << "SUB" << "string";
    QTest::newRow("whole word typed") << "length" << "length" << "";
    QTest::newRow("other word") << "length" << "sub" << "length";
    QTest::newRow("word longer than the choice") << "len" << "length" << "len";
    QTest::newRow("nothing typed after the object") << "getElementById" << "document" << "getElementById";
    QTest::newRow("no word") << "substring" << "" << "substring";
}

void tst_CallTips::completionText()
{
    QFETCH(QString, chosen);
    QFETCH(QString, word);
    QFETCH(QString, inserted);

    // The typed length is passed apart from the word itself.
    QCOMPARE(CallTips::completionText(chosen, word, int(word.size())), inserted);
}

void tst_CallTips::tipWanted_data()
{
    QTest::addColumn<int>("token");
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("kind");

    // The row names tell which token values let a tip start: 1 and 255 do, while 2, 4 and 5 give 0
    // even for a known function.
    QTest::newRow("built-in after plain text") << 1 << "substring" << 4;
    QTest::newRow("built-in after white space") << 255 << "substring" << 4;
    QTest::newRow("letter case ignored") << 1 << "SubString" << 4;
    QTest::newRow("global function") << 1 << "escape" << 4;
    QTest::newRow("user function") << 1 << "mine" << 4;
    QTest::newRow("user function, other case") << 1 << "MINE" << 4;
    QTest::newRow("unknown word") << 1 << "foo" << 0;
    // A known name that is not a function (length is a property) gets no tip.
    QTest::newRow("a property") << 1 << "length" << 0;
    QTest::newRow("no word") << 1 << "" << 0;
    QTest::newRow("keyword") << 2 << "substring" << 0;
    QTest::newRow("comment") << 4 << "substring" << 0;
    QTest::newRow("string") << 5 << "mine" << 0;
}

void tst_CallTips::tipWanted()
{
    QFETCH(int, token);
    QFETCH(QString, word);
    QFETCH(int, kind);

    // Unlike userFunctionsComeFirst, the function is added before the CallTips is built; both
    // orders work.
    m_users.AddFunc(QStringLiteral("mine"), QStringLiteral("p"));
    CallTips tips(m_model, m_users);
    QCOMPARE(tips.tipWanted(token, word), kind);
}

void tst_CallTips::tipStarting_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("functionCount");

    // functionCount is the number of signatures minus one, and the text is the first signature.
    // escape has one signature and gives 0. The member and the global substring together make two
    // and give 1, as do the two parameter lists of mine.
    QTest::newRow("one signature") << "escape" << "escape(s)" << 0;
    QTest::newRow("two signatures") << "sum" << "sum(x, y, z)" << 1;
    QTest::newRow("member and global") << "substring" << "substring(start, end)" << 1;
    QTest::newRow("user function, two parameter lists") << "mine" << "mine(a, b)" << 1;
}

void tst_CallTips::tipStarting()
{
    QFETCH(QString, word);
    QFETCH(QString, text);
    QFETCH(int, functionCount);

    m_users.AddFunc(QStringLiteral("mine"), QStringLiteral("a, b|c"));
    CallTips tips(m_model, m_users);
    QCOMPARE(tips.tipWanted(1, word), 4);
    // Set to nonzero values first, to prove that tipStarting resets both to 0.
    CallTip tip;
    tip.highlightedArgument = 3;
    tip.currentFunction = 2;
    tips.tipStarting(tip, 7, 12);
    QCOMPARE(tip.text, text);
    QCOMPARE(tip.functionCount, functionCount);
    QCOMPARE(tip.currentFunction, 0);
    QCOMPARE(tip.highlightedArgument, 0);
    QCOMPARE(tip.startLine, 7);
    QCOMPARE(tip.startColumn, 12);
    QVERIFY(tip.visible);
    // The tip font does not depend on the word: Tahoma, 10 points, italic, not bold.
    QCOMPARE(tip.font.family(), QStringLiteral("Tahoma"));
    QCOMPARE(tip.font.pointSize(), 10);
    QVERIFY(tip.font.italic());
    QVERIFY(!tip.font.bold());
}

void tst_CallTips::userFunctionsComeFirst()
{
    CallTips tips(m_model, m_users);
    // The user function Sum differs from the built-in sum only in case. It wins, its own spelling
    // is shown, and its single signature makes functionCount 0.
    m_users.AddFunc(QStringLiteral("Sum"), QStringLiteral("a, b"));
    QCOMPARE(tips.tipWanted(1, QStringLiteral("sum")), 4);
    CallTip tip;
    tips.tipStarting(tip, 0, 8);
    QCOMPARE(tip.text, QStringLiteral("Sum(a, b)"));
    QCOMPARE(tip.functionCount, 0);

    // Gone from the index (another document scanned), the built-in group answers again.
    m_users.clear();
    QCOMPARE(tips.tipWanted(1, QStringLiteral("sum")), 4);
    // The same tip object is reused, and tipStarting overwrites its text.
    tips.tipStarting(tip, 0, 8);
    QCOMPARE(tip.text, QStringLiteral("sum(x, y, z)"));
}

void tst_CallTips::tipUpdate_data()
{
    // Its size is passed to tipUpdate as the caret column.
    QTest::addColumn<QString>("line");          // the caret line up to the caret
    QTest::addColumn<int>("caretLine");
    QTest::addColumn<int>("currentFunction");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<int>("highlighted");
    QTest::addColumn<QString>("text");

    // Every tip here started on line 2 just after "sum(" of "x = sum(".
    QTest::newRow("first argument") << "x = sum(" << 2 << 0 << true << 0 << "sum(x, y, z)";
    // The argument index counts commas outside double quotes up to the caret: in x = sum(1, 2,
    // there are two commas, so argument 2 is highlighted. A closing parenthesis or an apostrophe
    // hides the tip. An unclosed double quote hides every comma after it, so the highlight stays
    // at 0.
    QTest::newRow("second argument") << "x = sum(1, 2" << 2 << 0 << true << 1 << "sum(x, y, z)";
    QTest::newRow("third argument") << "x = sum(1, 2, " << 2 << 0 << true << 2 << "sum(x, y, z)";
    QTest::newRow("closing parenthesis") << "x = sum(1, 2)" << 2 << 0 << false << 0 << "";
    QTest::newRow("comma inside double quotes") << "x = sum(\"a,b\", 2" << 2 << 0 << true << 1 << "sum(x, y, z)";
    QTest::newRow("unclosed double quote") << "x = sum(\"a, b" << 2 << 0 << true << 0 << "sum(x, y, z)";
    QTest::newRow("parenthesis inside double quotes") << "x = sum(\")\", 1" << 2 << 0 << true << 1 << "sum(x, y, z)";
    QTest::newRow("apostrophe") << "x = sum('a" << 2 << 0 << false << 0 << "";
    // Commas and parentheses before the start column also count. The two commas in f(a, b, give 2,
    // and the closing parenthesis in if (a) hides the tip.
    QTest::newRow("commas before the tip count") << "f(a, b, sum(" << 2 << 0 << true << 2 << "sum(x, y, z)";
    QTest::newRow("parenthesis before the tip") << "if (a) sum(" << 2 << 0 << false << 0 << "";
    QTest::newRow("caret on another line") << "x = sum(1" << 3 << 0 << false << 0 << "";
    // x = sum is 7 characters, before start column 8, so the tip hides.
    QTest::newRow("caret before the start") << "x = sum" << 2 << 0 << false << 0 << "";
    QTest::newRow("second signature") << "x = sum(1" << 2 << 1 << true << 0 << "sum(values)";
}

void tst_CallTips::tipUpdate()
{
    QFETCH(QString, line);
    QFETCH(int, caretLine);
    QFETCH(int, currentFunction);
    QFETCH(bool, visible);
    QFETCH(int, highlighted);
    QFETCH(QString, text);

    CallTips tips(m_model, m_users);
    QCOMPARE(tips.tipWanted(1, QStringLiteral("sum")), 4);
    CallTip tip;
    tips.tipStarting(tip, 2, 8);
    // Set after tipStarting, because that call resets currentFunction to 0.
    tip.currentFunction = currentFunction;
    tips.tipUpdate(tip, caretLine, int(line.size()), line);
    QCOMPARE(tip.visible, visible);
    // Only a visible tip is checked for its argument and text.
    if (visible) {
        QCOMPARE(tip.highlightedArgument, highlighted);
        QCOMPARE(tip.text, text);
    }
}

// The count set when the tip starts lets the arrows reach the last signature and no further.
void tst_CallTips::stepsThroughEverySignature()
{
    CallTips tips(m_model, m_users);
    m_users.AddFunc(QStringLiteral("f"), QStringLiteral("a|a, b|a, b, c"));
    QCOMPARE(tips.tipWanted(1, QStringLiteral("f")), 4);
    CallTip tip;
    tips.tipStarting(tip, 0, 2);
    QStringList seen;
    // The bound is inclusive. Three signatures make functionCount 2, so currentFunction takes 0, 1
    // and 2 and each signature is seen once.
    for (tip.currentFunction = 0; tip.currentFunction <= tip.functionCount; ++tip.currentFunction) {
        // A caret at column 2, just after f( and at the start column, keeps the tip visible, and
        // the text follows currentFunction.
        tips.tipUpdate(tip, 0, 2, u"f(");
        seen << tip.text;
    }
    QCOMPARE(seen, (QStringList{"f(a)", "f(a, b)", "f(a, b, c)"}));
}

// A save rebuilds the user-function index while a tip is shown; the tip keeps what it started with.
void tst_CallTips::tipCopiesItsSignatures()
{
    CallTips tips(m_model, m_users);
    m_users.AddFunc(QStringLiteral("f"), QStringLiteral("a|b"));
    QCOMPARE(tips.tipWanted(1, QStringLiteral("f")), 4);
    CallTip tip;
    tips.tipStarting(tip, 0, 2);
    // The index is emptied and refilled after the tip started. tipUpdate still renders f(b) from
    // the copied signatures, and the single comma in f(1, highlights argument 1.
    m_users.clear();
    m_users.AddFunc(QStringLiteral("g"), QStringLiteral("z"));
    tip.currentFunction = 1;
    tips.tipUpdate(tip, 0, 4, u"f(1,");
    QCOMPARE(tip.text, QStringLiteral("f(b)"));
    QCOMPARE(tip.highlightedArgument, 1);

    // Asking again forgets it: no tip, nothing to show.
    QCOMPARE(tips.tipWanted(1, QStringLiteral("f")), 0);
    QVERIFY(tips.signatures().isEmpty());
}

QTEST_GUILESS_MAIN(tst_CallTips)
#include "tst_calltips.moc"
