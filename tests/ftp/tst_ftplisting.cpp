// Folder listings as servers send them, and how sizes and dates are shown.
#include "ftp/ftplisting.h"

#include <QTest>

namespace {

// "name|d|size|yyyy-MM-dd HH:mm" per entry (d for a folder, - for a file): one line says all of it.
QStringList describe(const FtpListing &listing)
{
    QStringList out;
    // The size goes in through arg(), so a 64-bit value prints in full. The date is formatted to
    // the minute, so seconds never take part in a comparison.
    for (const FtpEntry &e : listing.entries)
        out << QStringLiteral("%1|%2|%3|%4")
                   .arg(e.name, e.folder ? QStringLiteral("d") : QStringLiteral("-"))
                   .arg(e.size)
                   .arg(e.modified.toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    return out;
}

} // namespace

class tst_FtpListing : public QObject {
    Q_OBJECT
private slots:
    void mlsd_data();
    void mlsd();
    void list_data();
    void list();
    void sizeText_data();
    void sizeText();
    void dateText();
    void escapedPaths();
};

void tst_FtpListing::mlsd_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("refused");
    // The cdir "." and pdir ".." entries are dropped without being refused. Fact names match
    // whatever their case ("Type=DIR"), and a fractional part on the modify time is accepted. A
    // folder's size reads 0.
    QTest::newRow("file and folder, own and parent dropped")
        << QByteArray("type=cdir;modify=20040303090500; .\r\ntype=pdir;modify=20040303090500; ..\r\n"
                      "type=file;size=1234;modify=20040303090512;perm=r; notes.txt\r\n"
                      "Type=DIR;Modify=20101231235959.123; img\r\n")
        << QStringList{"notes.txt|-|1234|2004-03-03 09:05", "img|d|0|2010-12-31 23:59"} << QStringList{};
    // The name is everything after the single blank that ends the facts, so a second leading blank
    // and any later semicolons stay part of it.
    QTest::newRow("blanks and semicolons belong to the name")
        << QByteArray("type=file;size=7;modify=20200101000000;  a #1 50%;b.txt\r\n")
        << QStringList{" a #1 50%;b.txt|-|7|2020-01-01 00:00"} << QStringList{};
    // 5000000000 does not fit in 32 bits; the row checks that the size is kept whole.
    QTest::newRow("sizes beyond 4 GiB")
        << QByteArray("type=file;size=5000000000;modify=20200101000000; big.iso\r\n")
        << QStringList{"big.iso|-|5000000000|2020-01-01 00:00"} << QStringList{};
    // A size of -5 is read as 0 and the entry is still kept.
    QTest::newRow("a negative size counts as none")
        << QByteArray("type=file;size=-5;modify=20200101000000; neg\r\n")
        << QStringList{"neg|-|0|2020-01-01 00:00"} << QStringList{};
    // A ".." typed as dir, not pdir, lands in refused. Names holding a slash or backslash, empty
    // names and names with a lone carriage return are refused too, in reply order. The reply
    // splits on CRLF, so "car\rriage" stays one name.
    QTest::newRow("names that are no single component")
        << QByteArray("type=dir;modify=20200101000000; ..\r\ntype=file;size=1;modify=20200101000000; a\\b\r\n"
                      "type=file;size=1;modify=20200101000000; x/y\r\ntype=file;size=1;modify=20200101000000; \r\n"
                      "type=file;size=1;modify=20200101000000; car\rriage\r\n"
                      "type=file;size=1;modify=20200101000000; ok\r\n")
        << QStringList{"ok|-|1|2020-01-01 00:00"} << QStringList{"..", "a\\b", "x/y", "", "car\rriage"};
    // Name bytes are decoded as UTF-8: the two bytes c3 b1 become one character.
    QTest::newRow("utf-8 names") << QByteArray("type=file;size=2;modify=20200101000000; ma\xc3\xb1" "ana\r\n")
                                 << QStringList{QStringLiteral("ma\u00f1ana|-|2|2020-01-01 00:00")} << QStringList{};
}

void tst_FtpListing::mlsd()
{
    QFETCH(QByteArray, reply);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, refused);
    const FtpListing listing = FtpListingParser::parseMlsd(reply);
    QCOMPARE(describe(listing), entries);
    QCOMPARE(listing.refused, refused);
}

void tst_FtpListing::list_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("refused");
    // Entries showing a time but no year take the year of the reference day given to parseList. If
    // that would put them after the reference day, they take the year before, as the July entry
    // does. The "total" line yields no entry, and an entry shown with a year gets 00:00.
    QTest::newRow("unix, time means within the last year")
        << QByteArray("total 8\r\n-rw-r--r--   1 ana  staff     1234 Mar  3 09:05 notes.txt\r\n"
                      "drwxr-xr-x   2 ana  staff     4096 Dec 24  2003 img\r\n"
                      "-rw-r--r--   1 ana  staff        1 Jul  1 10:00 future means last year\r\n")
        << QStringList{"notes.txt|-|1234|2004-03-03 09:05", "img|d|4096|2003-12-24 00:00",
                       "future means last year|-|1|2003-07-01 10:00"}
        << QStringList{};
    // Parsing still works without a group column. A link's name is cut before " -> ". Only the
    // single blank after the date is a separator, so " lead" keeps its extra blank.
    QTest::newRow("unix without group, link, 64-bit size, leading blank")
        << QByteArray("-rw-r--r-- 1 ftp 5000000000 Jan 10 2021 big.iso\r\n"
                      "lrwxrwxrwx 1 root root 7 Feb  2  2020 latest -> big.iso\r\n"
                      "-rw-r--r-- 1 root root 3 Feb  2  2020  lead\r\n")
        << QStringList{"big.iso|-|5000000000|2021-01-10 00:00", "latest|-|7|2020-02-02 00:00",
                       " lead|-|3|2020-02-02 00:00"}
        << QStringList{};
    // DOS lines: <DIR> marks a folder of size 0. Two-digit years 04 and 70 become 2004 and 1970,
    // and four-digit years stand. 12:30PM reads as 12:30 and 12:01AM as 00:01.
    QTest::newRow("dos")
        << QByteArray("03-03-04  09:05AM       <DIR>          docs\r\n"
                      "12-31-1999  12:30PM           5000000000 a #1 50%.txt\r\n"
                      "01-02-70  12:01AM                    0 empty\r\n")
        << QStringList{"docs|d|0|2004-03-03 09:05", "a #1 50%.txt|-|5000000000|1999-12-31 12:30",
                       "empty|-|0|1970-01-02 00:01"}
        << QStringList{};
    // ".", "..", and names with a slash or backslash are refused in both the unix and the DOS
    // form; nothing in this reply is accepted.
    QTest::newRow("hostile names in both forms")
        << QByteArray("drwxr-xr-x 2 a a 4096 Mar  3 09:05 ..\r\n-rw-r--r-- 1 a a 1 Mar  3 09:05 ../../etc\r\n"
                      "03-03-04  09:05AM       <DIR>          .\r\n03-03-04  09:05AM   1 a\\b\r\n")
        << QStringList{} << QStringList{"..", "../../etc", ".", "a\\b"};
}

void tst_FtpListing::list()
{
    QFETCH(QByteArray, reply);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, refused);
    // This reference day supplies the year for unix entries that show only a time.
    const FtpListing listing = FtpListingParser::parseList(reply, QDate(2004, 3, 10));
    QCOMPARE(describe(listing), entries);
    QCOMPARE(listing.refused, refused);
}

void tst_FtpListing::sizeText_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << "0 Bytes";
    QTest::newRow("under 1 Kb") << qint64(1023) << "1023 Bytes";
    QTest::newRow("1 Kb") << qint64(1024) << "1 Kb";
    // Kb is bytes/1024 rounded half to even: 1536 gives 1.5, which rounds to 2, and 2560 gives
    // 2.5, which also rounds to 2. 2561 is just over 2.5 and rounds to 3.
    QTest::newRow("1.5 rounds to even 2") << qint64(1536) << "2 Kb";
    QTest::newRow("2.5 rounds to even 2") << qint64(2560) << "2 Kb";
    QTest::newRow("just over a half") << qint64(2561) << "3 Kb";
    // 1234567/1024 is about 1205.6, which rounds to 1206 and is shown with a comma grouping
    // thousands.
    QTest::newRow("thousands grouped") << qint64(1234567) << "1,206 Kb";
    // 5000000000/1024 is exactly 4882812.5, so the rounding falls to the even 4882812.
    QTest::newRow("over 4 GiB, a half") << qint64(5000000000) << "4,882,812 Kb";
}

void tst_FtpListing::sizeText()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(FtpSizeText(bytes), text);
}

void tst_FtpListing::dateText()
{
    // Day, month and hour carry no leading zero; minutes always show two digits.
    QCOMPARE(FtpDateText(QDateTime(QDate(2004, 3, 3), QTime(9, 5), Qt::UTC)), QStringLiteral("3/3/2004 9:05"));
    QCOMPARE(FtpDateText(QDateTime(QDate(2010, 12, 31), QTime(23, 59), Qt::UTC)),
             QStringLiteral("31/12/2010 23:59"));
}

void tst_FtpListing::escapedPaths()
{
    // A blank becomes %20, # becomes %23 and % becomes %25, while the slash is kept as it is.
    QCOMPARE(FtpNames::escapePath(QStringLiteral("/a #1 50%.txt")), QByteArray("/a%20%231%2050%25.txt"));
    // ? and ; are escaped, and the inner and trailing slashes stay.
    QCOMPARE(FtpNames::escapePath(QStringLiteral("docs/x?y;z/")), QByteArray("docs/x%3Fy%3Bz/"));
}

QTEST_GUILESS_MAIN(tst_FtpListing)
#include "tst_ftplisting.moc"
