/*
 * Checks CoincidePatron, which decides whether a file name matches a semicolon-separated list of
 * wildcard patterns. One data-driven test runs it over a table of names, pattern lists and
 * expected answers. The rows fix the rules: letter case is ignored, also beyond ASCII. * and ? are
 * wildcards, and * can backtrack. An empty or blank list acts as *.*, and a trailing .* also
 * accepts a name with no dot. Names starting with a dot match only patterns that start with a dot
 * themselves.
 */
#include "support/patrones.h"

#include <QTest>

class tst_Patrones : public QObject {
    Q_OBJECT
private slots:
    void coincide_data();
    void coincide();
};

// Each row feeds the same three columns to coincide(), and the row name states the rule it pins,
// so a failure names the broken rule.
void tst_Patrones::coincide_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("patterns");
    QTest::addColumn<bool>("matches");
    QTest::newRow("*.* takes a name with a dot") << "index.html" << "*.*" << true;
    QTest::newRow("*.* takes a name without a dot") << "Makefile" << "*.*" << true;
    // An empty list and a list of only blanks and separators both act as *.*. A list with one real
    // pattern and an empty piece does not, as the *.js; row below shows, so the fallback applies
    // only when there is no pattern at all.
    QTest::newRow("empty list is *.*") << "README" << "" << true;
    QTest::newRow("blanks only is *.*") << "a.js" << "  ;  " << true;
    QTest::newRow("case ignored in the extension") << "APP.JS" << "*.js" << true;
    QTest::newRow("case ignored beyond ASCII") << "ÉTÉ.txt" << "été.*" << true;
    QTest::newRow("other extension") << "app.jsm" << "*.js" << false;
    QTest::newRow("extension must end the name") << "app.js.bak" << "*.js" << false;
    QTest::newRow("? is exactly one character") << "a1.js" << "a?.js" << true;
    QTest::newRow("? is not zero characters") << "a.js" << "a?.js" << false;
    QTest::newRow("star in the middle backtracks") << "aXbXc.txt" << "a*c.txt" << true;
    QTest::newRow("star in the middle, no end") << "aXbXc.txd" << "a*c.txt" << false;
    QTest::newRow("name.* takes the bare name") << "notes" << "notes.*" << true;
    QTest::newRow("name.* wants the whole stem") << "notesX" << "notes.*" << false;
    QTest::newRow("no wildcard is an exact name") << "Index.HTML" << "index.html" << true;
    QTest::newRow("dotfile hidden from *.*") << ".bashrc" << "*.*" << false;
    QTest::newRow("dotfile hidden from *") << ".hidden.js" << "*.js" << false;
    QTest::newRow("dotfile shown when asked by name") << ".htaccess" << ".htaccess" << true;
    QTest::newRow("dotfile shown by a dot pattern") << ".eslintrc.json" << ".*" << true;
    QTest::newRow("second of two patterns") << "style.css" << "*.js;*.css" << true;
    QTest::newRow("blanks around patterns") << "style.css" << " *.js ; *.css " << true;
    QTest::newRow("neither of two patterns") << "page.htm" << "*.js;*.css" << false;
    QTest::newRow("empty piece does not take everything") << "page.htm" << "*.js;" << false;
    QTest::newRow("newline in a name is an ordinary character") << "a\nb.js" << "a?b.js" << true;
    QTest::newRow("leading dash") << "-rf.js" << "*.js" << true;
}

// Fetches the current row and compares the matcher's answer with the expected one.
void tst_Patrones::coincide()
{
    QFETCH(QString, name);
    QFETCH(QString, patterns);
    QFETCH(bool, matches);
    QCOMPARE(CoincidePatron(name, patterns), matches);
}

QTEST_GUILESS_MAIN(tst_Patrones)
#include "tst_patrones.moc"
