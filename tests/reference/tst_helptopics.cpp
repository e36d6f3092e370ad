/*
 * Exercises HelpTopics in two layers: the static parse on in-memory text, and load on files from
 * the test data folder, which fills one numbered table at a time. Each parse row is a list of
 * lines that the test joins with CRLF, so the rows read like the file. Results are flattened to
 * "title|body" strings by flatten and compared as whole lists. The parse rows pin the line rules:
 * what opens a topic, how the title is cut, trimming, mark removal, #TITLE skipping and line ends.
 * The load tests pin decoding, replacement of one table at a time and what a failed read leaves
 * behind.
 */
#include "reference/helptopics.h"
#include "support/testsupport.h"

#include <QTest>

// The help topic file format as the loader reads it, and the five tables it fills.
class tst_HelpTopics : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void lineBreaks_data();
    void lineBreaks();
    void loadDecodesTheFile_data();
    void loadDecodesTheFile();
    void loadReplacesItsTableOnly();
    void unreadableFileLeavesTheTable();
    void overlongLines();
};

namespace {

// "title|body" per topic, so that a table row reads like the file.
QStringList flatten(const QList<HelpTopic> &topics)
{
    QStringList out;
    for (const HelpTopic &t : topics)
        out << t.title + u'|' + t.body;
    return out;
}

} // namespace

void tst_HelpTopics::parse_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("stripMarks");
    QTest::addColumn<QStringList>("topics");

    // The last "#T" line closes the list, so "I" has an empty body. Most rows end with "#T end"
    // for that reason, so that the topic before it gets a body.
    QTest::newRow("one body line") << QStringList{"#T B", "<B></B>", "#T I"} << true
                                   << QStringList{"B|<B></B>", "I|"};
    // Body lines are trimmed and then joined with no separator: "  <A HREF=" and "></A>" become
    // "<A HREF=></A>".
    QTest::newRow("body lines trimmed and joined") << QStringList{"#T A", "  <A HREF=", "></A>", "#T end"} << true
                                                   << QStringList{"A|<A HREF=></A>", "end|"};
    QTest::newRow("only topic line is the last") << QStringList{"before", "#T X"} << true << QStringList{"X|"};
    // "b" comes after the last topic line and is dropped, so Y keeps an empty body.
    QTest::newRow("last topic's body is never read") << QStringList{"#T X", "a", "#T Y", "b"} << true
                                                     << QStringList{"X|a", "Y|"};
    // Lines before the first topic line belong to no topic and are discarded. With no topic line
    // at all the result is an empty list.
    QTest::newRow("no topic line") << QStringList{"a", "b"} << true << QStringList{};
    QTest::newRow("topic without body lines") << QStringList{"#T X", "#T Y", "#T Z"} << true
                                              << QStringList{"X|", "Y|", "Z|"};
    // With stripMarks true, "!" and "^" are removed from bodies. Here "Tom & Jerry!" loses its "!"
    // while the "&" stays.
    QTest::newRow("marks removed in tables 2 to 5") << QStringList{"#T X", "Tom & Jerry!", "#T end"} << true
                                                    << QStringList{"X|Tom & Jerry", "end|"};
    QTest::newRow("marks kept in the ANSI table") << QStringList{"#T X", "Tom & Jerry!", "#T end"} << false
                                                  << QStringList{"X|Tom & Jerry!", "end|"};
    // Worked through: " ^a! " becomes "a" and "!  b ^" becomes "b" once the marks are gone and the
    // leftover blanks are trimmed, so the body is "ab".
    QTest::newRow("blanks left by removed marks trimmed")
        << QStringList{"#T X", " ^a! ", "!  b ^", "#T end"} << true << QStringList{"X|ab", "end|"};
    // Mark removal touches bodies only, so the title "! 33" keeps its "!".
    QTest::newRow("marks in titles stay") << QStringList{"#T ! 33", "!", "#T end"} << true
                                          << QStringList{"! 33|", "end|"};
    // Any line that contains "#TITLE", even in the middle of a body, is skipped entirely. That is
    // why only "kept" reaches the body.
    QTest::newRow("#TITLE skipped anywhere")
        << QStringList{"#TITLE Html", "#T X", "body with #TITLE inside", "kept", "#TITLE again", "#T end"} << true
        << QStringList{"X|kept", "end|"};
    // The title is everything from the fourth character on. "#T\tname" gives "name", "#T  name"
    // keeps one of its two blanks, "#Tab" gives "b" and a bare "#T" gives an empty title.
    QTest::newRow("tab as third character") << QStringList{"#T\tname", "#T end"} << true
                                            << QStringList{"name|", "end|"};
    QTest::newRow("two blanks keep one") << QStringList{"#T  name", "#T end"} << true
                                         << QStringList{" name|", "end|"};
    QTest::newRow("third character dropped whatever it is") << QStringList{"#Tab", "#T", "#T end"} << true
                                                            << QStringList{"b|", "|", "end|"};
    // Tabs become blanks in titles and bodies alike. Titles are not trimmed ("a b " keeps its
    // trailing blank), but body lines are ("\tx\ty\t" becomes "x y").
    QTest::newRow("tabs become blanks") << QStringList{"#T a\tb\t", "\tx\ty\t", "#T end"} << false
                                        << QStringList{"a b |x y", "end|"};
    // A topic line needs an upper-case "#T" at the very first column. Anything else is a body
    // line, and the indented one loses its leading blank to trimming.
    QTest::newRow("lower-case #t is a body line") << QStringList{"#T X", "#t y", "#T end"} << true
                                                  << QStringList{"X|#t y", "end|"};
    QTest::newRow("indented #T is a body line") << QStringList{"#T X", " #T y", "#T end"} << true
                                                << QStringList{"X|#T y", "end|"};
    // Empty and all-blank lines trim to nothing and add no separator.
    QTest::newRow("blank body line adds nothing") << QStringList{"#T X", "a", "", "   ", "b", "#T end"} << true
                                                  << QStringList{"X|ab", "end|"};
    // Trimming does not treat U+00A0 as a blank, so the no-break space survives as the whole body.
    QTest::newRow("no-break space is not trimmed") << QStringList{"#T nbsp", QString(QChar(0xA0)), "#T end"} << false
                                                   << QStringList{QStringLiteral("nbsp|") + QChar(0xA0), "end|"};
}

void tst_HelpTopics::parse()
{
    QFETCH(QStringList, lines);
    QFETCH(bool, stripMarks);
    QFETCH(QStringList, topics);

    // The final CRLF gives the text the form of a file whose last line is terminated.
    QCOMPARE(flatten(HelpTopics::parse(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), stripMarks)), topics);
}

void tst_HelpTopics::lineBreaks_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("CRLF") << "#T X\r\n a \r\nb\r\n#T Y\r\n";
    QTest::newRow("LF") << "#T X\n a \nb\n#T Y\n";
    QTest::newRow("CR") << "#T X\r a \rb\r#T Y\r";
    QTest::newRow("no final break") << "#T X\r\n a \r\nb\r\n#T Y";
    // The mixed row puts LF, CRLF and a lone CR into one text, and it must parse like the others.
    // A lone CR therefore ends a line too.
    QTest::newRow("mixed") << "#T X\n a \r\nb\r#T Y";
}

void tst_HelpTopics::lineBreaks()
{
    QFETCH(QString, text);
    // Every row must yield the same two topics: " a " trims to "a" and joins with "b".
    QCOMPARE(flatten(HelpTopics::parse(text, true)), (QStringList{"X|ab", "Y|"}));
}

void tst_HelpTopics::loadDecodesTheFile_data()
{
    QTest::addColumn<QString>("file");

    QTest::newRow("UTF-8 with BOM, LF") << "ref_topics_bom_lf.ctl";
    QTest::newRow("Windows-1252, CRLF") << "ref_topics_cp1252_crlf.ctl";
}

void tst_HelpTopics::loadDecodesTheFile()
{
    QFETCH(QString, file);

    HelpTopics topics;
    QVERIFY(topics.load(testData(file), 1));
    // The two files differ in encoding and in line ends yet must give the same table, "é", "ï" and
    // "€" included, so a wrong decoding shows up here as a mismatch.
    QCOMPARE(flatten(topics.table(1)), (QStringList{QStringLiteral("café|naïve €"), QStringLiteral("(end)|")}));
}

void tst_HelpTopics::loadReplacesItsTableOnly()
{
    HelpTopics topics;
    const QString folder = testData(QStringLiteral("ref_help/"));
    // Tables are numbered from 1 to TableCount, and fileName gives each table's own file.
    for (int table = 1; table <= HelpTopics::TableCount; ++table)
        QVERIFY(topics.load(folder + HelpTopics::fileName(table), table));

    // Table 1 keeps its marks, so the "!" and "^" bodies survive. The topic "  32", whose
    // character is a blank, closes the list.
    QCOMPARE(flatten(topics.table(1)), (QStringList{"! 33|!", "^ 94|^", QStringLiteral("é 233|é"), "  32|"}));
    QCOMPARE(flatten(topics.table(2)),
             (QStringList{"B - bold|<B></B>", "BR - no end tag|<BR>", "comment|No tags here", "(end of list)|"}));
    QCOMPARE(flatten(topics.table(3)), (QStringList{"I - italic|<I></I>", "A - link|<A HREF=></A>", "(end of list)|"}));
    QCOMPARE(topics.table(4).first().title, QStringLiteral("color"));
    QCOMPARE(topics.table(5).first().title, QStringLiteral("z-index"));

    // Loading another file into a table replaces that table and no other.
    QVERIFY(topics.load(folder + QStringLiteral("css.ctl"), 2));
    // After css.ctl is loaded into table 2, that table must flatten exactly like table 4, while
    // table 3 keeps its three topics.
    QCOMPARE(flatten(topics.table(2)), flatten(topics.table(4)));
    QCOMPARE(topics.table(3).size(), 3);
    // Table numbers outside the range read as empty lists rather than failing.
    QVERIFY(topics.table(0).isEmpty());
    QVERIFY(topics.table(6).isEmpty());
}

void tst_HelpTopics::unreadableFileLeavesTheTable()
{
    HelpTopics topics;
    QVERIFY(topics.load(testData(QStringLiteral("ref_help/html.ctl")), 2));
    QString error;
    // A failed load returns false and fills the optional error text. Table 2 keeps the four topics
    // it had before.
    QVERIFY(!topics.load(testData(QStringLiteral("ref_help/missing.ctl")), 2, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(topics.table(2).size(), 4);
}

void tst_HelpTopics::overlongLines()
{
    // Lines of 100000 and 300000 characters must come back whole, with no cut. The body's trailing
    // "!" is stripped, which leaves exactly longBody.
    const QString longTitle(100000, u'T');
    const QString longBody(300000, u'b');
    const QList<HelpTopic> topics =
        HelpTopics::parse(QStringLiteral("#T ") + longTitle + QStringLiteral("\r\n") + longBody + QStringLiteral("!\r\n#T end\r\n"), true);
    QCOMPARE(topics.size(), 2);
    QCOMPARE(topics[0].title, longTitle);
    QCOMPARE(topics[0].body, longBody);
}

QTEST_GUILESS_MAIN(tst_HelpTopics)
#include "tst_helptopics.moc"
