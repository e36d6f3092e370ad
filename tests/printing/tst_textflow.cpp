/*
 * Qt Test suite checking how a formatted block breaks its text into lines, what each inline tag
 * does to the running flow state, and how line heights add up to a block's height. Fixture builds
 * blocks on a PDF file printer, choosing the right indent so a line holds a set number of mono
 * characters. lineTexts cuts a block's text at each line's start offset. describe turns a
 * FlowState into a short string that the tag rows compare against. Each `_data` slot fills rows
 * that its matching slot then runs once per row.
 */
#include "printing/printstate.h"
#include "printing/qcprinter.h"
#include "printing/textflow.h"

#include <QGuiApplication>
#include <QTest>

namespace {

// Both the measured character width and the blocks use this face, so the measured width matches
// what the layout uses.
const QString kMono = QStringLiteral("DejaVu Sans Mono");

// A document on the PDF file printer whose blocks take exactly `columns` characters of 10 point mono.
struct Fixture {
    qcPrinter engine{std::make_unique<PdfFilePrinter>()};
    FontCache fonts;

    // Width of one "a" at 10 point in this face. It is the unit for every line width the tests
    // set, and indents are given in the same unit.
    double charWidth()
    {
        FontState s;
        s.face = kMono;
        s.size = 10;
        return fonts.width(s, QStringLiteral("a"), 0, 1);
    }
    qcFormatBlock *block(const QString &text, int columns)
    {
        qcDocument &doc = engine.Document();
        qcFormatBlock *b = doc.AddFormatBlock(text, kMono, 10, false, false, false, 0, 0, 0, 0, 0, false, false,
                                              false, QString(), QVariant(), QVariant(), false);
        // Half a character to spare, so rounding never decides the break.
        const double line = columns * charWidth() + charWidth() / 2;
        // The right indent takes up whatever the available width leaves after the wanted line and
        // a border margin on each side. For 10 columns the line is 10.5 character widths.
        b->setIndentRight(doc.AvailableWidth() - line - 2 * b->BorderMargin());
        // Lays the block out so that lines and HeightTwip are filled before the block is returned.
        b->GetSize();
        return b;
    }
};

// Each line runs from its start to the next line's start, and the last line runs to the end of the
// text, so tags and line breaks stay in the line they fall in. One line starting at 0 in empty
// text gives "".
QStringList lineTexts(const qcFormatBlock &b)
{
    QStringList out;
    for (int i = 0; i < b.lines.size(); ++i) {
        const int end = i + 1 < b.lines.size() ? b.lines[i + 1].start : int(b.Text().size());
        out << b.Text().mid(b.lines[i].start, end - b.lines[i].start);
    }
    return out;
}

// Three style flags, then face, size, colour as an integer, align, the g and h indents, and "
// tabN" only while a tab is set. For example, #00FF00 reads as 0x00FF00, which is 65280.
QString describe(const FlowState &s)
{
    return QStringLiteral("%1%2%3 %4 %5 c%6 a%7 g%8 h%9%10")
        .arg(s.font.bold ? "B" : "-", s.font.italic ? "I" : "-", s.font.underline ? "U" : "-", s.font.face)
        .arg(s.font.size)
        .arg(s.font.color)
        .arg(s.align)
        .arg(s.g)
        .arg(s.h)
        .arg(s.tab ? QStringLiteral(" tab%1").arg(s.tabAlign) : QString());
}

} // namespace

class tst_TextFlow : public QObject {
    Q_OBJECT
private slots:
    void wrapping_data();
    void wrapping();
    void tagEffects_data();
    void tagEffects();
    void everyLineTakesACharacter_data();
    void everyLineTakesACharacter();
    void sizeThatIsNoNumberKeepsTheSize();
    void heights();
};

void tst_TextFlow::wrapping_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    // Ten characters to a line.
    QTest::newRow("at the last blank that fits, the blank kept")
        << "aaaa bbbb cccc" << QStringList{"aaaa bbbb ", "cccc"};
    QTest::newRow("word longer than the line is cut")
        << "aaaaaaaaaaaaaaa" << QStringList{"aaaaaaaaaa", "aaaaa"};
    QTest::newRow("carried word then cut")
        << "ab cccccccccccccc" << QStringList{"ab ", "cccccccccc", "cccc"};
    QTest::newRow("after a dash") << "aaaa-bbbbbbb" << QStringList{"aaaa-", "bbbbbbb"};
    QTest::newRow("dash that does not fit starts the next line")
        << "aaaaaaaaaa-b" << QStringList{"aaaaaaaaaa", "-b"};
    QTest::newRow("blanks never overflow") << "aaaa         bbbb" << QStringList{"aaaa         ", "bbbb"};
    QTest::newRow("CR LF, CR and LF") << "ab\r\ncd\re\nf" << QStringList{"ab\r\n", "cd\r", "e\n", "f"};
    QTest::newRow("final break adds no line") << "ab\n" << QStringList{"ab\n"};
    QTest::newRow("empty text is one line") << "" << QStringList{""};
    // The two tags add no width: "aaaaa" plus "aaaaa" fills the ten columns and pushes "b" onto
    // the next line.
    QTest::newRow("tags take no width") << "<u>aaaaa</u>aaaaab" << QStringList{"<u>aaaaa</u>aaaaa", "b"};
    // "<p>" is no tag, so its three characters count. With seven "a" that makes the ten columns.
    QTest::newRow("text that is no tag takes width") << "<p>aaaaaaaa" << QStringList{"<p>aaaaaaa", "a"};
    QTest::newRow("unterminated < is text") << "x < yyyyyyyyy" << QStringList{"x < ", "yyyyyyyyy"};
    QTest::newRow("forced part stays on the line") << "left<force><align=right>right"
                                                   << QStringList{"left<force><align=right>right"};
    // The %1 placeholder is replaced with the indent value in wrapping().
    QTest::newRow("indent narrows the following lines")
        << "aa<lindent=%1>bbbbbbbbbb" << QStringList{"aa<lindent=%1>bbbbb", "bbbbb"};
}

void tst_TextFlow::wrapping()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    Fixture f;
    // Indents are given in twips: five characters.
    const QString indent = QString::number(5 * f.charWidth() + 1);
    text.replace(QLatin1String("%1"), indent);
    for (QString &line : lines)
        line.replace(QLatin1String("%1"), indent);
    const qcFormatBlock *b = f.block(text, 10);
    QCOMPARE(lineTexts(*b), lines);
}

void tst_TextFlow::tagEffects_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("state");
    // The block's base: regular 10 point DEJAVU, colour 0, left, no indents.
    const QString base = "--- DEJAVU 10 c0 a0 g0 h0";
    // Tag names match whatever their case: <I> sets italic just as <i> would.
    QTest::newRow("styles on") << "<b><I><u>" << "BIU DEJAVU 10 c0 a0 g0 h0";
    QTest::newRow("styles off") << "<b><i><u>x</b></i></u>" << base;
    QTest::newRow("face") << "<font=Arial>" << "--- ARIAL 10 c0 a0 g0 h0";
    QTest::newRow("face back") << "<font=Arial>x</font>" << base;
    QTest::newRow("size") << "<size=14>" << "--- DEJAVU 14 c0 a0 g0 h0";
    QTest::newRow("size back") << "<size=14></size>" << base;
    // Sizes are clamped into the range 1 to 500.
    QTest::newRow("size 0 is the smallest") << "<size=0>" << "--- DEJAVU 1 c0 a0 g0 h0";
    QTest::newRow("absurd size is the largest") << "<size=99999999>" << "--- DEJAVU 500 c0 a0 g0 h0";
    QTest::newRow("size not a number") << "<size=big>" << base;
    QTest::newRow("colour") << "<color=#00FF00>" << "--- DEJAVU 10 c65280 a0 g0 h0";
    QTest::newRow("colour back") << "<color=#00FF00></color>" << base;
    QTest::newRow("align") << "<align=justify>" << "--- DEJAVU 10 c0 a3 g0 h0";
    // An align word that is not known leaves the previous alignment, so right (2) stays. Here
    // center is 1 and justify is 3.
    QTest::newRow("align other word") << "<align=right><align=middle>" << "--- DEJAVU 10 c0 a2 g0 h0";
    QTest::newRow("align back") << "<align=right></align>" << base;
    QTest::newRow("indents") << "<lindent=100><rindent=50>" << "--- DEJAVU 10 c0 a0 g100 h50";
    QTest::newRow("indents back") << "<lindent=100><rindent=50></lindent></rindent>" << base;
    // The left indent is clamped to 1000, the same width that is passed to TextFlow in tagEffects.
    QTest::newRow("indent past the line") << "<lindent=99999999>" << "--- DEJAVU 10 c0 a0 g1000 h0";
    // A negative indent leaves the right indent at 0.
    QTest::newRow("negative indent") << "<rindent=-300>" << base;
    // A tab moves the left position to 200 and records its alignment, with center read as 1.
    QTest::newRow("tab") << "<tab=200 align=center>" << "--- DEJAVU 10 c0 a0 g200 h0 tab1";
    QTest::newRow("tab cleared") << "<tab=200 align=right></tab>" << base;
    // "<p " is no tag, yet the <b> inside it is still read as a tag.
    QTest::newRow("tags inside text that is no tag") << "<p <b> x" << "B-- DEJAVU 10 c0 a0 g0 h0";
}

void tst_TextFlow::tagEffects()
{
    QFETCH(QString, text);
    QFETCH(QString, state);
    PrintState print;
    FontCache fonts;
    FlowState base;
    base.font.face = QStringLiteral("DEJAVU");
    TextFlow flow(text, base, fonts, print, 1000);
    // Resuming at the end of the text makes next() report the state after every tag has been read.
    flow.resumeAt(int(text.size()));
    QCOMPARE(describe(flow.next().startState), state);
}

void tst_TextFlow::everyLineTakesACharacter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lines");
    // Even when nothing fits, each line takes at least one character, so the layout always moves
    // forward.
    QTest::newRow("characters wider than the line") << "<size=9000>abc" << 3;
    QTest::newRow("indents wider than the line") << "<lindent=999999><rindent=999999>abc" << 3;
    QTest::newRow("tab at the right edge") << "<tab=999999>ab cd" << 5;   // a, b, the blank, c, d
}

void tst_TextFlow::everyLineTakesACharacter()
{
    QFETCH(QString, text);
    QFETCH(int, lines);
    Fixture f;
    const qcFormatBlock *b = f.block(text, 10);
    QCOMPARE(b->lines.size(), lines);
}

void tst_TextFlow::sizeThatIsNoNumberKeepsTheSize()
{
    Fixture f;
    const double plain = f.block(QStringLiteral("x"), 10)->HeightTwip;
    QCOMPARE(f.block(QStringLiteral("<size=big>x"), 10)->HeightTwip, plain);
    // A size of 20 is twice the plain 10 point, so the line must be clearly taller.
    QVERIFY(f.block(QStringLiteral("<size=20>x"), 10)->HeightTwip > plain * 1.5);
}

void tst_TextFlow::heights()
{
    Fixture f;
    // The size tag sits inside the first line. The trailing line break adds no third line.
    qcFormatBlock *b = f.block(QStringLiteral("aaaa <size=20>bb</size>\ncc\n"), 10);
    QCOMPARE(b->lines.size(), 2);
    // The tallest character sets a line's height; the block adds its border margin above and below.
    QVERIFY(b->lines[0].height > b->lines[1].height * 1.5);
    QCOMPARE(b->HeightTwip, b->lines[0].height + b->lines[1].height);
    // The new spacing shows up in HeightTwip only after GetSize lays the block out again.
    b->setLineSpacing(100);
    const double before = b->HeightTwip;
    b->GetSize();
    // 100 of spacing for each of the two lines adds 200.
    QCOMPARE(b->HeightTwip, before + 200);
    QVERIFY(!b->ItemChanged());
}

// Creates the Qt application and runs every private slot, with each data-driven slot run once per
// row.
QTEST_MAIN(tst_TextFlow)
#include "tst_textflow.moc"
