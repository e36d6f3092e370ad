/*
 * Tests the textcodec helpers: a strict UTF-8 check, also as a streaming validator fed in pieces,
 * and conversion to and from Windows-1252. It also tests decode, which turns file bytes into text
 * and reports the charset, byte-order mark and line break it found. The UTF-8 rows cover malformed
 * forms a strict check must refuse. The decode rows show how it chooses between UTF-8 and
 * Windows-1252 and which line break it reports.
 */
#include "support/textcodec.h"

#include <QTest>

class tst_TextCodec : public QObject {
    Q_OBJECT
private slots:
    void utf8Validity_data();
    void utf8Validity();
    void validatorCarriesSequencesAcrossChunks();
    void windows1252RoundTripsEveryByte();
    void windows1252RefusesWhatItCannotHold();
    void decodeReportsEncoding_data();
    void decodeReportsEncoding();
};

void tst_TextCodec::utf8Validity_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("valid");
    QTest::newRow("ascii") << QByteArray("plain text") << true;
    QTest::newRow("two-byte") << QByteArray("caf\xC3\xA9") << true;
    QTest::newRow("four-byte") << QByteArray("\xF0\x9F\x98\x80") << true;
    QTest::newRow("nul is valid") << QByteArray("a\0b", 3) << true;
    QTest::newRow("lone continuation") << QByteArray("a\x80") << false;
    QTest::newRow("latin1 e-acute") << QByteArray("caf\xE9") << false;
    QTest::newRow("overlong slash") << QByteArray("\xC0\xAF") << false;
    QTest::newRow("overlong three-byte") << QByteArray("\xE0\x80\xAF") << false;
    QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << false;
    QTest::newRow("above U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << false;
    QTest::newRow("truncated at end") << QByteArray("ab\xE2\x82") << false;
    // Forty ASCII bytes come first, so an invalid byte after a long plain run must still be
    // caught.
    QTest::newRow("long ascii then bad") << (QByteArray(40, 'x') + "\xFF") << false;
}

void tst_TextCodec::utf8Validity()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, valid);
    QCOMPARE(textcodec::isValidUtf8(bytes), valid);
}

void tst_TextCodec::validatorCarriesSequencesAcrossChunks()
{
    const QByteArray euro("x\xE2\x82\xACy");
    // Splits the input at every position from 0 to its size, including inside the three-byte
    // sequence. The validator must keep the partial sequence between feeds and accept it only at
    // finish.
    for (int cut = 0; cut <= euro.size(); ++cut) {
        textcodec::Utf8Validator v;
        v.feed(euro.constData(), cut);
        v.feed(euro.constData() + cut, euro.size() - cut);
        // The cut position is the failure message, so a failing split names itself.
        QVERIFY2(v.finish(), qPrintable(QString::number(cut)));
    }
}

void tst_TextCodec::windows1252RoundTripsEveryByte()
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = textcodec::fromWindows1252(all);
    // Byte 0x80 maps to U+20AC, while 0x81, which the code page leaves unassigned, passes through
    // as U+0081. That is why all 256 bytes come back on encoding.
    QCOMPARE(text.at(0x80), QChar(0x20AC));
    QCOMPARE(text.at(0x81), QChar(0x81));
    QByteArray back;
    QVERIFY(textcodec::toWindows1252(text, back));
    QCOMPARE(back, all);

    QByteArray utf8;
    // The direct byte-to-UTF-8 path must agree with going through QString.
    textcodec::windows1252ToUtf8(all.constData(), all.size(), utf8);
    QCOMPARE(QString::fromUtf8(utf8), text);
}

void tst_TextCodec::windows1252RefusesWhatItCannotHold()
{
    QByteArray out;
    // A character outside the code page makes the whole conversion report failure.
    QVERIFY(!textcodec::toWindows1252(QStringLiteral("a\u4E2Db"), out));
}

void tst_TextCodec::decodeReportsEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("utf8");
    QTest::addColumn<bool>("bom");
    QTest::addColumn<int>("lineBreak");
    using LB = TextEncoding::LineBreak;
    QTest::newRow("utf8 crlf") << QByteArray("a\r\nb") << QStringLiteral("a\r\nb") << true << false << int(LB::CrLf);
    QTest::newRow("bom lf") << QByteArray("\xEF\xBB\xBFx\ny") << QStringLiteral("x\ny") << true << true << int(LB::Lf);
    // The byte 0x80 alone is not valid UTF-8, so decode falls back to Windows-1252 and reports the
    // lone CR as the break.
    QTest::newRow("cp1252 cr") << QByteArray("\x80\rz") << QStringLiteral("\u20AC\rz") << false << false << int(LB::Cr);
    // With no line break in the text, CrLf is reported.
    QTest::newRow("no break") << QByteArray("one") << QStringLiteral("one") << true << false << int(LB::CrLf);
}

void tst_TextCodec::decodeReportsEncoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(bool, utf8);
    QFETCH(bool, bom);
    QFETCH(int, lineBreak);
    TextEncoding enc;
    QCOMPARE(textcodec::decode(bytes, &enc), text);
    QCOMPARE(enc.charset == TextEncoding::Charset::Utf8, utf8);
    QCOMPARE(enc.bom, bom);
    QCOMPARE(int(enc.lineBreak), lineBreak);
}

QTEST_GUILESS_MAIN(tst_TextCodec)
#include "tst_textcodec.moc"
