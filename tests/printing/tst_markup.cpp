/*
 * Tests the markup reader used when printing. readTag takes the text, the index of '<' and the
 * index of the closing '>', and returns a Tag holding its kind, its end, and the value, number,
 * colour and alignment parsed from it. replacePlaceholders swaps #name# fields, in any letter
 * case, for the page number, the page total, an app name or the system locale's dates. Anything it
 * does not recognise is left as text.
 */
#include "printing/markup.h"

#include <QDate>
#include <QLocale>
#include <QTest>

// Registering TagKind as a metatype lets it be a QTest data column.
Q_DECLARE_METATYPE(TagKind)

class tst_Markup : public QObject {
    Q_OBJECT
private slots:
    void tags_data();
    void tags();
    void values_data();
    void values();
    void placeholders_data();
    void placeholders();
};

void tst_Markup::tags_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<TagKind>("kind");
    QTest::newRow("short tag") << "<b>" << TagKind::Bold;
    QTest::newRow("short closing") << "</I>" << TagKind::ItalicOff;
    // A closing tag must match a known name exactly, unlike an opening long tag, which is matched
    // by its beginning.
    QTest::newRow("closing tags are matched whole") << "</FONTX>" << TagKind::None;
    QTest::newRow("long closing") << "</rindent>" << TagKind::RIndentOff;
    QTest::newRow("long tag by its beginning") << "<Font=Courier New>" << TagKind::Font;
    QTest::newRow("FORCE with anything after it") << "<forced>" << TagKind::Force;
    QTest::newRow("tab with attributes") << "<TAB=3 ALIGN=RIGHT WIDTH=9>" << TagKind::Tab;
    QTest::newRow("paragraph is text") << "<p>" << TagKind::None;
    QTest::newRow("line break is text") << "<br>" << TagKind::None;
    QTest::newRow("html is text") << "<html>" << TagKind::None;
    QTest::newRow("comparison between blanks") << "< y >" << TagKind::None;
    // Text after "<b" that doesn't close straight away is code, not a bold tag.
    QTest::newRow("code with a b after the <") << "<b && c>" << TagKind::None;
    QTest::newRow("short body must match whole") << "<bi>" << TagKind::None;
    QTest::newRow("unterminated") << "<b" << TagKind::None;
    QTest::newRow("empty body") << "<>" << TagKind::None;
}

void tst_Markup::tags()
{
    QFETCH(QString, text);
    QFETCH(TagKind, kind);
    // The closing index is the first '>', or -1 when there is none, as in the unterminated row.
    const Tag tag = readTag(text, 0, int(text.indexOf(QLatin1Char('>'))));
    QCOMPARE(tag.kind, kind);
    if (kind != TagKind::None)
        QCOMPARE(tag.end, text.size());
}

void tst_Markup::values_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("value");
    // Colour is an integer with red in the low byte: #FF0000 gives 255 and #0000ff gives 255 *
    // 65536. Alignment is -1 when not given, 1 for centre or center, 2 for right and 3 for
    // justify.
    QTest::addColumn<double>("number");   // -1: none
    QTest::addColumn<qint32>("color");
    QTest::addColumn<int>("align");
    QTest::newRow("face upper-cased") << "<font=Courier New>" << "COURIER NEW" << -1.0 << 0 << -1;
    // The value is everything after the first '=', upper-cased, so a second '=' stays in it.
    QTest::newRow("everything after the first =") << "<font=a=b>" << "A=B" << -1.0 << 0 << -1;
    QTest::newRow("size") << "<size=12.5>" << "" << 12.5 << 0 << -1;
    // The size takes the leading number and ignores a unit after it; a value that doesn't start
    // with a number gives none.
    QTest::newRow("size with a unit after it") << "<size=14pt>" << "" << 14.0 << 0 << -1;
    QTest::newRow("size not a number") << "<size=big>" << "" << -1.0 << 0 << -1;
    QTest::newRow("red") << "<color=#FF0000>" << "" << -1.0 << 255 << -1;
    QTest::newRow("blue, lower case") << "<color=#0000ff>" << "" << -1.0 << 255 * 65536 << -1;
    // A hex colour needs six valid digits; anything shorter or invalid, or a colour word, gives 0.
    QTest::newRow("short hex is black") << "<color=#FF00>" << "" << -1.0 << 0 << -1;
    QTest::newRow("bad hex is black") << "<color=#GG0000>" << "" << -1.0 << 0 << -1;
    QTest::newRow("decimal colour") << "<color=65280>" << "" << -1.0 << 65280 << -1;
    QTest::newRow("word colour is black") << "<color=red>" << "" << -1.0 << 0 << -1;
    QTest::newRow("align right") << "<align=right>" << "" << -1.0 << 0 << 2;
    QTest::newRow("align centre") << "<ALIGN=CENTRE>" << "" << -1.0 << 0 << 1;
    QTest::newRow("align center") << "<align=center>" << "" << -1.0 << 0 << 1;
    QTest::newRow("align justify") << "<align=justify>" << "" << -1.0 << 0 << 3;
    QTest::newRow("align other word") << "<align=middle>" << "" << -1.0 << 0 << -1;
    QTest::newRow("indent") << "<lindent=2.5>" << "" << 2.5 << 0 << -1;
    QTest::newRow("tab right") << "<tab=4 align=right>" << "" << 4.0 << 0 << 2;
    QTest::newRow("tab centre, attributes swapped") << "<tab=6 align=centre>" << "" << 6.0 << 0 << 1;
    // A tab's alignment defaults to 0, and any value other than right or centre also gives 0,
    // unlike an align tag, which gives -1.
    QTest::newRow("tab without align") << "<tab=3 width=5>" << "" << 3.0 << 0 << 0;
    QTest::newRow("tab align other") << "<tab=3 align=justify>" << "" << 3.0 << 0 << 0;
}

void tst_Markup::values()
{
    QFETCH(QString, text);
    QFETCH(QString, value);
    QFETCH(double, number);
    QFETCH(qint32, color);
    QFETCH(int, align);
    const Tag tag = readTag(text, 0, int(text.indexOf(QLatin1Char('>'))));
    QVERIFY(tag.kind != TagKind::None);
    QCOMPARE(tag.value, value);
    // value_or(-1) turns an absent number into the column's -1.
    QCOMPARE(tag.number.value_or(-1), number);
    QCOMPARE(tag.color, color);
    QCOMPARE(tag.align, align);
}

void tst_Markup::placeholders_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // Dates are written in the system locale's long and short formats, so the expected text is
    // built the same way.
    const QLocale locale = QLocale::system();
    QTest::newRow("page of total") << "Page #PageNumber# of #pagetotal#" << "Page 3 of 12";
    QTest::newRow("every occurrence") << "#PAGENUMBER#/#pagenumber#" << "3/3";
    QTest::newRow("app name") << "[#appname#]" << "[Velora]";
    QTest::newRow("dates") << "#longdate#|#shortdate#"
                           << locale.toString(QDate::currentDate(), QLocale::LongFormat) + "|"
                                  + locale.toString(QDate::currentDate(), QLocale::ShortFormat);
    // An unknown field name and a lone '#' are both left unchanged.
    QTest::newRow("unknown placeholder stays") << "#pagecount# #" << "#pagecount# #";
}

void tst_Markup::placeholders()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // Page 3 of 12, with the app name given as the third field.
    QCOMPARE(replacePlaceholders(text, {3, 12, QStringLiteral("Velora")}), expected);
}

QTEST_GUILESS_MAIN(tst_Markup)
#include "tst_markup.moc"
