/*
 * Data-driven QTest cases for TextMatcher, run over UTF-8 byte buffers. Each _data method fills a
 * table of rows. Its partner slot fetches the columns, builds a TextMatcher from the search text
 * and the option letters passed through optionsOf, and compares the spans, counts or bytes it gets
 * back. The rows use the letters c, w and r, or none; they behave as case counting, whole word and
 * regular expression. Spans are byte offsets, and a start of -1 means nothing was found. first,
 * last and replaceAll each take a byte range, and the non-ASCII rows check that offsets stay in
 * bytes.
 */
#include "editor/markedtext.h"
#include "editor/textmatcher.h"

#include <QTest>

// The matching rules on plain buffers: slices of long texts, byte positions of non-ASCII text,
// replacement texts, and patterns that cannot be used.
class tst_TextMatcher : public QObject {
    Q_OBJECT
private slots:
    void first_data();
    void first();
    void last_data();
    void last();
    void replaceAll_data();
    void replaceAll();
    void replaceAllStaysInsideItsRange();
    void replacementAtOnlyForAWholeMatch();
    void unusableTexts_data();
    void unusableTexts();
    void utf8Length_data();
    void utf8Length();
};

namespace {

// Builds a buffer of n copies of c, used to push a needle up to or past the slice edges that the
// long-text rows aim at.
QByteArray repeated(char c, qsizetype n)
{
    return QByteArray(n, c);
}

} // namespace

// Each row gives the text, the search, the option letters, the byte offset to search from, and the
// expected span.
void tst_TextMatcher::first_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("options");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("start");   // -1: nothing
    QTest::addColumn<int>("end");

    // With c only the capital Foo counts, so the span is 4 to 7 even though a foo sits at 0.
    QTest::newRow("plain") << QByteArray("foo Foo foo") << "Foo" << "c" << 0 << 4 << 7;
    // from 1 skips the foo at 0, so the any-case match is Foo at 4.
    QTest::newRow("any case") << QByteArray("foo Foo") << "FOO" << "" << 1 << 4 << 7;
    QTest::newRow("regex characters are plain") << QByteArray("a+b ab") << "a+b" << "" << 0 << 0 << 3;
    // foo_, $foo and foox are refused because _, $ and x join the word; only the last foo, at byte
    // 15, stands alone.
    QTest::newRow("whole word: _ and $ are word characters")
        << QByteArray("foo_ $foo foox foo") << "foo" << "w" << 0 << 15 << 18;
    // from 1 falls inside afoo, yet the a before it is still read, so that foo is no whole word
    // and the one at 5 is expected.
    QTest::newRow("whole word sees the text before from") << QByteArray("afoo foo") << "foo" << "w" << 1 << 5 << 8;
    // Offsets are bytes: café takes five bytes, so CAFÉ starts after them and a space, at 6, and
    // ends at 11.
    QTest::newRow("non-ASCII letters in any case")
        << QString::fromUtf8("café CAFÉ").toUtf8() << QString::fromUtf8("CAFÉ") << "" << 1 << 6 << 11;
    QTest::newRow("after a surrogate pair")
        << QString::fromUtf8("\xF0\x9F\x98\x80 x").toUtf8() << "x" << "" << 0 << 5 << 6;
    // $ matches before CR LF: the b at byte 1 is followed by \r\n, so the span is 1 to 2 and
    // leaves out the CR.
    QTest::newRow("$ before CR LF") << QByteArray("ab\r\ncb\r\n") << "b$" << "r" << 0 << 1 << 2;
    // from 1 skips the start of the text, and the ab at 1 follows x, so ^ needs the ab at 5, which
    // comes after CR LF.
    QTest::newRow("^ after CR LF only at a line start") << QByteArray("xab\r\nab") << "^ab" << "r" << 1 << 5 << 7;
    // a\rb is skipped because . does not take the CR, which leaves axb at 4 to 7.
    QTest::newRow("dot stops at CR") << QByteArray("a\rb axb") << "a.b" << "r" << 0 << 4 << 7;
    QTest::newRow("nothing") << QByteArray("abc") << "x" << "" << 0 << -1 << -1;
    // Plain texts whose case counts are found as bytes; the same rules hold.
    QTest::newRow("bytes: whole word") << QByteArray("foo_ $foo foox foo") << "foo" << "cw" << 0 << 15 << 18;
    QTest::newRow("bytes: whole word sees the text before from") << QByteArray("afoo foo") << "foo" << "cw" << 1 << 5 << 8;
    // The first foo is joined to é and refused; the second, at byte 10, is accepted, so the
    // character before it does not join the word.
    QTest::newRow("bytes: non-ASCII letters are word characters")
        << QString::fromUtf8("éfoo 😀foo").toUtf8() << "foo" << "cw" << 0 << 10 << 13;
    // caf is too short and CAFÉ differs in case, so the match is the last café: caf, a space, five
    // bytes of CAFÉ and a space put it at 10 to 15.
    QTest::newRow("bytes: non-ASCII text") << QString::fromUtf8("caf CAFÉ café").toUtf8() << QString::fromUtf8("café")
                                           << "c" << 0 << 10 << 15;

    // Long texts are searched in slices that grow; a match must not be cut, lost or faked at a slice edge.
    const qsizetype slice = 64 * 1024;
    // slice is 65536; the needle starts two bytes before the first edge, at 65534, and ends at
    // 65540.
    QTest::newRow("text over the first slice edge")
        << repeated('a', slice - 2) + "needle" << "needle" << "" << 0 << int(slice - 2) << int(slice + 4);
    // The ne at the edge is followed by z and must not count; the real needle starts at 65536 +
    // 100 = 65636.
    QTest::newRow("a start of it at the edge, the match later")
        << repeated('x', slice - 2) + "ne" + repeated('z', 100) + "needle" << "needle" << "" << 0
        << int(slice + 100) << int(slice + 106);
    // x+y must run from 0 across three whole slices to the y at 196608, so the match ends at
    // 196609.
    QTest::newRow("match longer than a slice")
        << repeated('x', 3 * slice) + "y" << "x+y" << "r" << 0 << 0 << int(3 * slice + 1);
    // The text is 131072 a's and then \n, so the only a before a real line end is at 131071; a
    // slice edge must not make an earlier a look like one.
    QTest::newRow("$ at a slice edge is no line end")
        << repeated('a', 2 * slice) + "\n" << "a$" << "r" << 0 << int(2 * slice - 1) << int(2 * slice);
    // The ab at 65534 ends a long run of a and is not a whole word, even though a slice edge falls
    // right after it; the lone ab at 65537 is expected.
    QTest::newRow("whole word cut by a slice edge")
        << repeated('a', slice - 1) + "b ab" << "ab" << "w" << 0 << int(slice + 1) << int(slice + 3);
    // from 7 starts inside the run of a, and the needle a million bytes in must still be reached.
    QTest::newRow("far away") << repeated('a', 1000000) + "needle" << "needle" << "" << 7 << 1000000 << 1000006;
}

// QVERIFY2 stops a row with the matcher's own error text when the pattern is refused. end is
// compared only when a match is expected.
void tst_TextMatcher::first()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, search);
    QFETCH(QString, options);
    QFETCH(int, from);
    QFETCH(int, start);
    QFETCH(int, end);
    const TextMatcher matcher(search, optionsOf(options));
    QVERIFY2(matcher.isValid(), qPrintable(matcher.errorText()));
    const TextSpan found = matcher.first(text, from, text.size());
    QCOMPARE(found.start, qsizetype(start));
    if (start >= 0)
        QCOMPARE(found.end, qsizetype(end));
}

// last searches backward in [0, to) for the final match that lies wholly inside the range; only
// the start is compared.
void tst_TextMatcher::last_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("options");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("start");

    QTest::newRow("the one before to") << QByteArray("foo foo foo") << "foo" << "" << 8 << 4;
    // to 7 is exactly the end of the middle foo, so that foo still counts.
    QTest::newRow("one ending at to") << QByteArray("foo foo foo") << "foo" << "" << 7 << 4;
    // to 6 cuts the middle foo, so the foo at 0 is returned.
    QTest::newRow("one crossing to is left") << QByteArray("foo foo foo") << "foo" << "" << 6 << 0;
    // The foo at 4 ends at 7 with an x after it; the x lies outside the range but is still read,
    // so that foo is no whole word and the one at 0 wins.
    QTest::newRow("whole word sees the text after to") << QByteArray("foo foox") << "foo" << "w" << 7 << 0;
    QTest::newRow("far back") << "needle" + repeated('a', 300000) << "needle" << "" << 300006 << 0;
    QTest::newRow("nothing") << QByteArray("abc") << "x" << "" << 3 << -1;
    QTest::newRow("bytes: the one before to") << QByteArray("foo foo foo") << "foo" << "c" << 8 << 4;
    QTest::newRow("bytes: one crossing to is left") << QByteArray("foo foo foo") << "foo" << "c" << 6 << 0;
    QTest::newRow("bytes: whole word sees the text after to") << QByteArray("foo foox") << "foo" << "cw" << 7 << 0;
    // Matches can start at 0, 1 or 2, and the expected start is 2, so overlapping starts are taken
    // into account when searching backward.
    QTest::newRow("bytes: overlapping") << QByteArray("aaaa") << "aa" << "c" << 4 << 2;
}

void tst_TextMatcher::last()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, search);
    QFETCH(QString, options);
    QFETCH(int, to);
    QFETCH(int, start);
    const TextMatcher matcher(search, optionsOf(options));
    QCOMPARE(matcher.last(text, 0, to).start, qsizetype(start));
}

// Texts are QStrings here and are turned into UTF-8 in replaceAll; count is the number of matches
// replaced.
void tst_TextMatcher::replaceAll_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("count");

    QTest::newRow("plain, case counting") << "foo Foo foo" << "foo" << "c" << "x" << "x Foo x" << 2;
    QTest::newRow("plain, any case") << "foo Foo foo" << "foo" << "" << "x" << "x x x" << 3;
    // Replacing a with aa gives aaaa in two replacements, so inserted text is not searched again.
    QTest::newRow("replacement holds the text") << "aa" << "a" << "" << "aa" << "aaaa" << 2;
    QTest::newRow("bytes: replacement holds the text") << "aa" << "a" << "c" << "aa" << "aaaa" << 2;
    // aaaaa with aa becomes bba: matches are taken left to right without overlap, and the last a
    // is left.
    QTest::newRow("bytes: no overlaps") << "aaaaa" << "aa" << "c" << "b" << "bba" << 2;
    // The is inside this, éis and is_ belongs to a longer word; only the three standalone is
    // change.
    QTest::newRow("bytes: whole words") << QString::fromUtf8("is this is éis is_ is") << "is" << "cw" << "IS"
                                        << QString::fromUtf8("IS this IS éis is_ IS") << 3;
    // Without r the replacement is literal, so \1 and \n stay as typed.
    QTest::newRow("backslashes of a plain replacement stay") << "a" << "a" << "" << "\\1\\n" << "\\1\\n" << 1;
    QTest::newRow("whole words") << "is this is" << "is" << "w" << "IS" << "IS this IS" << 2;
    QTest::newRow("groups") << "john@home ann@work" << "(\\w+)@(\\w+)" << "r" << "\\2:\\1"
                            << "home:john work:ann" << 2;
    QTest::newRow("whole match, escapes") << "a-b" << "-" << "r" << "\\0\\t\\\\\\n" << "a-\t\\\nb" << 1;
    QTest::newRow("unknown escape stays") << "a" << "a" << "r" << "\\q" << "\\q" << 1;
    // There is no group 3, so it yields nothing and [] replaces a.
    QTest::newRow("a missing group is empty") << "ab" << "a" << "r" << "[\\3]" << "[]b" << 1;
    // A count of 2 shows that no line start is seen at the very end of the text, after the final
    // CR LF.
    QTest::newRow("every line start of CR LF text") << "a\r\nb\r\n" << "^" << "r" << "// " << "// a\r\n// b\r\n" << 2;
    // " +$" removes the trailing spaces before each CR LF and keeps the CR.
    QTest::newRow("line ends") << "a \r\nb  \r\n" << " +$" << "r" << "" << "a\r\nb\r\n" << 2;
    QTest::newRow("non-ASCII around") << QString::fromUtf8("é€😀x é€😀x") << "x" << "" << QString::fromUtf8("ü")
                                      << QString::fromUtf8("é€😀ü é€😀ü") << 2;
    QTest::newRow("nothing") << "abc" << "x" << "" << "y" << "abc" << 0;
}

// replaceAll returns one span plus the new bytes for it, not a whole buffer. The test splices
// those bytes into a copy to get the result; when count is 0 the span is not used.
void tst_TextMatcher::replaceAll()
{
    QFETCH(QString, text);
    QFETCH(QString, search);
    QFETCH(QString, options);
    QFETCH(QString, replacement);
    QFETCH(QString, result);
    QFETCH(int, count);
    const QByteArray bytes = text.toUtf8();
    const TextMatcher matcher(search, optionsOf(options));
    QVERIFY2(matcher.isValid(), qPrintable(matcher.errorText()));
    const TextMatcher::Replaced replaced = matcher.replaceAll(bytes, 0, bytes.size(), replacement);
    QCOMPARE(replaced.count, count);
    QByteArray after = bytes;
    if (count > 0)
        after.replace(replaced.span.start, replaced.span.end - replaced.span.start, replaced.text);
    QCOMPARE(QString::fromUtf8(after), result);
}

// Only whole matches inside the range are replaced. The span runs from the first replaced match,
// at 4, to the end of the last, at 11, and "x x" is the new text for that span.
void tst_TextMatcher::replaceAllStaysInsideItsRange()
{
    const QByteArray text("foo foo foo foo");
    const TextMatcher matcher(QStringLiteral("foo"), optionsOf(QString()));
    // The range cuts the first and the last word: only whole matches inside it count.
    const TextMatcher::Replaced replaced = matcher.replaceAll(text, 1, 13, QStringLiteral("x"));
    QCOMPARE(replaced.count, 2);
    QCOMPARE(replaced.span, (TextSpan{4, 11}));
    QCOMPARE(replaced.text, QByteArray("x x"));
}

// replacementAt returns text only when the span is exactly the match the pattern makes from that
// start. {0,3} is refused because that match runs on to 4, and {2,4} because no match starts at 2.
// An empty replacement gives an empty result, not an absent one.
void tst_TextMatcher::replacementAtOnlyForAWholeMatch()
{
    const QByteArray text("ab12 cd3");
    const TextMatcher matcher(QStringLiteral("([a-z]+)(\\d+)"), optionsOf(QStringLiteral("r")));
    QCOMPARE(matcher.replacementAt(text, {0, 4}, QStringLiteral("\\2\\1")), std::optional<QByteArray>("12ab"));
    QCOMPARE(matcher.replacementAt(text, {0, 3}, QStringLiteral("x")), std::nullopt);   // the match goes on
    QCOMPARE(matcher.replacementAt(text, {2, 4}, QStringLiteral("x")), std::nullopt);   // not where one starts
    QCOMPARE(matcher.replacementAt(text, {5, 8}, QString()), std::optional<QByteArray>(""));
}

// The expected error texts are compared word for word, including the position the message reports.
// An empty search is refused whatever the options.
void tst_TextMatcher::unusableTexts_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("error");

    QTest::newRow("empty") << "" << "" << "Type the text to search for.";
    QTest::newRow("unclosed group") << "ab(c" << "r" << "Invalid regular expression: missing closing parenthesis (at position 5).";
    QTest::newRow("unclosed class, whole word") << "[a" << "rw" << "Invalid regular expression: missing terminating ] for character class (at position 3).";
    QTest::newRow("trailing backslash") << "a\\" << "r" << "Invalid regular expression: \\ at end of pattern (at position 3).";
    QTest::newRow("bad repeat") << "a{2,1}" << "r" << "Invalid regular expression: numbers out of order in {} quantifier (at position 6).";
}

// An invalid matcher must find nothing and replace nothing. The sample holds each refused pattern
// literally, so the same search without r must then be found as plain text.
void tst_TextMatcher::unusableTexts()
{
    QFETCH(QString, search);
    QFETCH(QString, options);
    QFETCH(QString, error);
    const TextMatcher matcher(search, optionsOf(options));
    QVERIFY(!matcher.isValid());
    QCOMPARE(matcher.errorText(), error);
    const QByteArray text("ab(c [a a\\ a{2,1}");
    QVERIFY(!matcher.first(text, 0, text.size()).isValid());
    QCOMPARE(matcher.replaceAll(text, 0, text.size(), QStringLiteral("x")).count, 0);

    // The same text searched as plain text is fine.
    if (!search.isEmpty())
        QVERIFY(TextMatcher(search, optionsOf(QString())).first(text, 0, text.size()).isValid());
}

// Rows cover one- to four-byte UTF-8 sequences and a mix; the expected length comes from Qt's own
// toUtf8.
void tst_TextMatcher::utf8Length_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("ASCII") << "abc";
    QTest::newRow("two bytes") << QString::fromUtf8("é");
    QTest::newRow("three bytes") << QString::fromUtf8("€");
    QTest::newRow("surrogate pair") << QString::fromUtf8("😀");
    QTest::newRow("mixed") << QString::fromUtf8("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z");
}

// utf8Length is static and works on the QString, without building the converted bytes in the test.
void tst_TextMatcher::utf8Length()
{
    QFETCH(QString, text);
    QCOMPARE(TextMatcher::utf8Length(text), text.toUtf8().size());
}

QTEST_GUILESS_MAIN(tst_TextMatcher)
#include "tst_textmatcher.moc"
