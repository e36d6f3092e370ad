/*
 * Tests AgregarReciente, which puts a path at the head of a numbered list in one section of an ini
 * file. The count goes in the key cantidad and the entries in prefix1, prefix2 and so on. A path
 * already listed moves to the head, comparison is case-sensitive, and the list is cut at a maximum
 * whose default keeps five entries in these rows. init gives every run a fresh temporary ini file,
 * so rows never see each other's entries.
 */
#include "support/inifile.h"
#include "support/recientes.h"

#include <QTemporaryDir>
#include <QTest>

class tst_Recientes : public QObject {
    Q_OBJECT
private slots:
    void init();
    void rules_data();
    void rules();
    void favoritesKeepFifty();
    void keepsOtherSections();

private:
    // Reads entries 1 to count from the section, stopping at max even when the count key says
    // more. A missing count reads as 0 and gives an empty list.
    QStringList stored(const QString &section, const QString &prefix, int max);
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_ini;
};

void tst_Recientes::init()
{
    // init runs before every slot and every data row. Replacing the pointer deletes the previous
    // temporary folder along with its file.
    m_dir = std::make_unique<QTemporaryDir>();
    m_ini = m_dir->filePath(QStringLiteral("corvet.ini"));
}

QStringList tst_Recientes::stored(const QString &section, const QString &prefix, int max)
{
    QStringList out;
    const int count = IniFile::read(m_ini, section, QStringLiteral("cantidad")).toInt();
    for (int n = 1; n <= qMin(count, max); ++n)
        out << IniFile::read(m_ini, section, prefix + QString::number(n));
    return out;
}

void tst_Recientes::rules_data()
{
    QTest::addColumn<QStringList>("opened");   // in order, oldest first
    QTest::addColumn<QStringList>("expected"); // entry 1 first
    QTest::newRow("one") << QStringList{"/a.js"} << QStringList{"/a.js"};
    QTest::newRow("sixth drops the oldest")
        << QStringList{"/1.js", "/2.js", "/3.js", "/4.js", "/5.js", "/6.js"}
        << QStringList{"/6.js", "/5.js", "/4.js", "/3.js", "/2.js"};
    // Worked example: after /1 to /5 the list is 5,4,3,2,1. Reopening /3 takes it out of third
    // place and puts it first, giving 3,5,4,2,1, with the count still 5.
    QTest::newRow("entry 3 moves to the head")
        << QStringList{"/1.js", "/2.js", "/3.js", "/4.js", "/5.js", "/3.js"}
        << QStringList{"/3.js", "/5.js", "/4.js", "/2.js", "/1.js"};
    QTest::newRow("letter case counts") << QStringList{"/a.js", "/A.js"} << QStringList{"/A.js", "/a.js"};
    QTest::newRow("reopening the head changes nothing") << QStringList{"/a.js", "/b.js", "/b.js"}
                                                        << QStringList{"/b.js", "/a.js"};
}

void tst_Recientes::rules()
{
    QFETCH(QStringList, opened);
    QFETCH(QStringList, expected);
    for (const QString &path : opened)
        AgregarReciente(m_ini, path, QStringLiteral("archivos"), QStringLiteral("arch"));
    QCOMPARE(stored(QStringLiteral("archivos"), QStringLiteral("arch"), kRecentesMax), expected);
    // The stored count must equal the number of entries expected, not merely cover the ones read.
    QCOMPARE(IniFile::read(m_ini, QStringLiteral("archivos"), QStringLiteral("cantidad")).toInt(), expected.size());
}

void tst_Recientes::favoritesKeepFifty()
{
    // Fifty-five paths added against a limit of fifty drop the five oldest, /f1 to /f5. That
    // leaves /f55 first and /f6 last.
    for (int i = 1; i <= 55; ++i)
        AgregarReciente(m_ini, QStringLiteral("/f%1.js").arg(i), QStringLiteral("favoritos"), QStringLiteral("fav"),
                        kFavoritosMax);
    const QStringList favs = stored(QStringLiteral("favoritos"), QStringLiteral("fav"), kFavoritosMax);
    QCOMPARE(favs.size(), 50);
    QCOMPARE(favs.first(), QStringLiteral("/f55.js"));
    QCOMPARE(favs.last(), QStringLiteral("/f6.js"));
}

void tst_Recientes::keepsOtherSections()
{
    // A section written beforehand must survive AgregarReciente rewriting the file for another
    // section.
    IniFile::write(m_ini, QStringLiteral("proyectos"), QStringLiteral("proy1"), QStringLiteral("/p.jsm"));
    IniFile::write(m_ini, QStringLiteral("proyectos"), QStringLiteral("cantidad"), QStringLiteral("1"));
    AgregarReciente(m_ini, QStringLiteral("/a.js"), QStringLiteral("archivos"), QStringLiteral("arch"));
    QCOMPARE(stored(QStringLiteral("proyectos"), QStringLiteral("proy"), kRecentesMax), QStringList{"/p.jsm"});
}

QTEST_GUILESS_MAIN(tst_Recientes)
#include "tst_recientes.moc"
