/*
 * Table-driven tests for three text helpers: SacarBasura's replacement of control characters,
 * Campo's field extraction by separator, and ValidPattern's acceptance of names. Each data
 * function holds the cases and each test slot compares one call's result.
 */
#include "support/texto.h"

#include <QTest>

class tst_Texto : public QObject {
    Q_OBJECT
private slots:
    void sacarBasura_data();
    void sacarBasura();
    void campo_data();
    void campo();
    void validPattern_data();
    void validPattern();
};

void tst_Texto::sacarBasura_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");
    // The length 9 is given explicitly so the embedded NUL stays in the string. Tab, LF, VT and
    // NUL each become one space.
    QTest::newRow("tab, LF, VT, NUL") << QString::fromUtf16(u"a\tb\nc\vd\0e", 9) << "a b c d e";
    QTest::newRow("CR and form feed stay") << "a\rb\fc" << "a\rb\fc";
    // Leading and trailing whitespace is replaced, not removed: the string keeps its length.
    QTest::newRow("no trimming") << "\t x \t" << "  x  ";
}

void tst_Texto::sacarBasura()
{
    QFETCH(QString, line);
    QFETCH(QString, expected);
    QCOMPARE(SacarBasura(line), expected);
}

void tst_Texto::campo_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("expected");
    // Fields count from 1; field 0 and any field past the last give an empty string.
    QTest::newRow("first") << "a|b|c" << "|" << 1 << "a";
    QTest::newRow("last") << "a|b|c" << "|" << 3 << "c";
    QTest::newRow("past the last") << "a|b|c" << "|" << 4 << "";
    QTest::newRow("empty field") << "a||c" << "|" << 2 << "";
    QTest::newRow("no separator in the text") << "abc" << "|" << 1 << "abc";
    QTest::newRow("zero") << "a|b" << "|" << 0 << "";
    // Only the separator's first character is skipped: the line feed stays with the next field.
    QTest::newRow("CR LF, first field") << "one\r\ntwo\r\nthree" << "\r\n" << 1 << "one";
    QTest::newRow("CR LF, later fields keep the LF") << "one\r\ntwo\r\nthree" << "\r\n" << 2 << "\ntwo";
    QTest::newRow("CR LF, last field") << "one\r\ntwo\r\nthree" << "\r\n" << 3 << "\nthree";
}

void tst_Texto::campo()
{
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(int, n);
    QFETCH(QString, expected);
    QCOMPARE(Campo(text, separator, n), expected);
}

void tst_Texto::validPattern_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    QTest::newRow("plain") << "my_func2" << true;
    QTest::newRow("wildcards and dots are allowed") << "*.js?" << true;
    QTest::newRow("accents are allowed") << "canción" << true;
    // Each of these characters is put between "ab" and "cd" to make one refused row.
    const QString refused = QStringLiteral("!\u00BA\\|@\u00B7#$%&/()=',\u00BF\u00A1\u00B4{}^;><`");
    // The count guards the string against an accidental edit that adds or drops a character.
    QCOMPARE(refused.size(), 26);
    for (const QChar c : refused)
        QTest::newRow(qPrintable(QStringLiteral("refused U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0'))))
            << QStringLiteral("ab") + c + QStringLiteral("cd") << false;
}

void tst_Texto::validPattern()
{
    QFETCH(QString, name);
    QFETCH(bool, valid);
    QCOMPARE(ValidPattern(name), valid);
}

QTEST_GUILESS_MAIN(tst_Texto)
#include "tst_texto.moc"
