/*
 * Checks PropiedadesDe, which turns a path into a list of caption and value pairs in a fixed order
 * of eight rows: name, folder, size, type, three dates and permissions. One test builds a real
 * file with a known size and known rights; the other passes a path that does not exist and still
 * expects every row, with the values that cannot be read left empty.
 */
#include "files/propiedadesarchivo.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class tst_PropiedadesArchivo : public QObject {
    Q_OBJECT
private slots:
    void rows();
    void missingFileGivesWhatItCan();
};

void tst_PropiedadesArchivo::rows()
{
    QTemporaryDir dir;
    QFile f(dir.filePath("page.html"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The file is named .html but holds no HTML, so the "(text/html)" type can only have come from
    // the name.
    f.write(QByteArray(2560, 'x'));   // not HTML inside: the type comes from the name
    f.close();
    QVERIFY(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    const auto rows = PropiedadesDe(f.fileName());
    QStringList captions;
    for (const auto &r : rows)
        captions << r.first;
    QCOMPARE(captions, (QStringList{"Name", "Folder", "Size", "Type", "Created", "Modified", "Accessed", "Permissions"}));
    QCOMPARE(rows.at(0).second, "page.html");
    QCOMPARE(rows.at(1).second, dir.path());
    // The rounded text comes first, 2560 bytes being 2.5 Kb rounded to even, and the exact count
    // follows in parentheses.
    QCOMPARE(rows.at(2).second, "2 Kb (2560 bytes)");
    QVERIFY2(rows.at(3).second.endsWith("(text/html)"), qPrintable(rows.at(3).second));
    QVERIFY(!rows.at(5).second.isEmpty());
    // Permission letters for owner, group and others, then two spaces before a parenthesised part
    // that the test does not check.
    QVERIFY2(rows.at(7).second.startsWith("rw-r-----  ("), qPrintable(rows.at(7).second));
}

void tst_PropiedadesArchivo::missingFileGivesWhatItCan()
{
    const auto rows = PropiedadesDe("/no/such/folder/file.js");
    QCOMPARE(rows.size(), 8);
    QCOMPARE(rows.at(0).second, "file.js");
    // The Modified row is empty because there is no file to date, yet the name is still taken from
    // the path.
    QCOMPARE(rows.at(5).second, QString());
}

QTEST_GUILESS_MAIN(tst_PropiedadesArchivo)
#include "tst_propiedadesarchivo.moc"
