/*
 * Checks the File menu's five recent-file items and five recent-project items, which the main
 * window fills from the settings file. Each test builds a fixture with false and writes any stored
 * lists with IniFile before calling abrir(); it then reads the items back through cMenus by key.
 * estado gathers the caption, enabled state and visibility of items (1) to (5), and file makes a
 * real script in a temporary folder so it can be opened.
 */
#include "documents/documentos.h"
#include "shell/frmmain.h"
#include "support/cmenus.h"
#include "support/inifile.h"

#include "mainwindowfixture.h"

#include <QTest>

// The File menu's recent files and recent projects items, rebuilt from the settings file.
class tst_RecientesMenu : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void noEntriesShowNinguno();
    void sixOpensShowTheFiveNewest();
    void storedLists_data();
    void storedLists();
    void clickOpensThePath();

private:
    // Holds one menu item's state; toString lets QCOMPARE print both lists when they differ.
    struct Estado {
        QString caption;
        bool enabled;
        bool visible;
        bool operator==(const Estado &) const = default;
        friend char *toString(const Estado &e)
        {
            return QTest::toString(QStringLiteral("%1 enabled=%2 visible=%3").arg(e.caption).arg(e.enabled).arg(e.visible));
        }
    };
    QList<Estado> estado(const QString &itemKey) const;
    QString ini() const { return m_f->ini(); }
    QString file(const QString &name) const;
    frmMain &w() const { return *m_f->main; }

    std::unique_ptr<MainWindowFixture> m_f;
    std::unique_ptr<QTemporaryDir> m_work;
};

namespace {
const QString kArchivos = QStringLiteral("mnuArchivo_Reciente");
const QString kProyectos = QStringLiteral("mnuArchivo_Proyectos_Recientes_Opc");
} // namespace

void tst_RecientesMenu::init()
{
    // Tests write the settings file between this and abrir(), so the window reads the lists they
    // stored.
    m_f = std::make_unique<MainWindowFixture>(false);
    m_work = std::make_unique<QTemporaryDir>();
}

void tst_RecientesMenu::cleanup()
{
    m_f.reset();
    m_work.reset();
}

QList<tst_RecientesMenu::Estado> tst_RecientesMenu::estado(const QString &itemKey) const
{
    QList<Estado> items;
    // Five items are always read, so each comparison also checks that the unused slots are hidden.
    for (int n = 1; n <= 5; ++n) {
        const QString key = itemKey + QStringLiteral("(%1)").arg(n);
        cMenus &menus = w().menus();
        items.append({menus.caption(key), menus.isEnabled(key), menus.isVisible(key)});
    }
    return items;
}

QString tst_RecientesMenu::file(const QString &name) const
{
    const QString path = m_work->filePath(name);
    QFile f(path);
    // An existing file is left untouched, so asking twice for the same name returns the same path.
    // A new file gets a one-line comment naming it.
    if (!f.exists() && f.open(QIODevice::WriteOnly))
        f.write("// " + name.toUtf8() + "\n");
    return path;
}

void tst_RecientesMenu::noEntriesShowNinguno()
{
    m_f->abrir();
    // A hidden item can not be chosen either, so it also reports itself disabled.
    const QList<Estado> empty{{"(Ninguno)", false, true}, {"", false, false}, {"", false, false}, {"", false, false},
                              {"", false, false}};
    QCOMPARE(estado(kArchivos), empty);
    QCOMPARE(estado(kProyectos), empty);
}

void tst_RecientesMenu::sixOpensShowTheFiveNewest()
{
    m_f->abrir();
    QStringList paths;
    for (int i = 1; i <= 6; ++i) {
        paths << file(QStringLiteral("f%1.js").arg(i));
        // Six opens push the oldest, f1.js, out of the five-item list.
        QVERIFY(w().documentos().AbrirArchivo(paths.last(), true));
    }
    QList<Estado> expected;
    // Newest first, f6 down to f2.
    for (int i = 6; i >= 2; --i)
        expected.append({paths[i - 1], true, true});
    QCOMPARE(estado(kArchivos), expected);
    // The first item's tag holds the full path, which is what a click opens.
    QCOMPARE(w().menus().tag(kArchivos + QStringLiteral("(1)")), paths[5]);
    QCOMPARE(estado(kProyectos)[0], (Estado{"(Ninguno)", false, true}));

    // Opening entry 3 again (already open: only the list moves) brings it to the top; the length stays.
    w().documentos().AbrirArchivo(paths[3], true);
    QStringList captions;
    for (const Estado &item : estado(kArchivos))
        captions << item.caption;
    // paths[3] is f4.js. It moves to the top, and f2.js stays last because no new entry was added.
    QCOMPARE(captions, (QStringList{paths[3], paths[5], paths[4], paths[2], paths[1]}));
}

void tst_RecientesMenu::storedLists_data()
{
    QTest::addColumn<QString>("cantidad");
    QTest::addColumn<QStringList>("entries");    // arch1, arch2, ...
    QTest::addColumn<QStringList>("captions");   // of the items shown, in order
    QTest::addColumn<bool>("firstEnabled");
    QTest::newRow("two") << "2" << QStringList{"/a.js", "/b.js"} << QStringList{"/a.js", "/b.js"} << true;
    QTest::newRow("count below the entries") << "1" << QStringList{"/a.js", "/b.js"} << QStringList{"/a.js"} << true;
    // A count above five still shows only five items.
    QTest::newRow("count above five") << "9" << QStringList{"/a.js", "/b.js", "/c.js", "/d.js", "/e.js", "/f.js"}
                                      << QStringList{"/a.js", "/b.js", "/c.js", "/d.js", "/e.js"} << true;
    QTest::newRow("empty entry skipped") << "3" << QStringList{"/a.js", "", "/c.js"} << QStringList{"/a.js", "/c.js"}
                                         << true;
    // With the first entry missing, item 1 shows "(Ninguno)" disabled while item 2 still shows
    // /b.js.
    QTest::newRow("first entry empty") << "2" << QStringList{"", "/b.js"} << QStringList{"(Ninguno)", "/b.js"}
                                       << false;
    QTest::newRow("count not numeric") << "abc" << QStringList{"/a.js"} << QStringList{"(Ninguno)"} << false;
    QTest::newRow("count zero") << "0" << QStringList{"/a.js"} << QStringList{"(Ninguno)"} << false;
    // A single & would be taken as an accelerator mark, so the caption doubles it.
    QTest::newRow("ampersand shown as itself") << "1" << QStringList{"/a&b.js"} << QStringList{"/a&&b.js"} << true;
}

void tst_RecientesMenu::storedLists()
{
    QFETCH(QString, cantidad);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, captions);
    QFETCH(bool, firstEnabled);
    // cantidad says how many entries to read. An empty entry gets no proyN key at all, which
    // leaves a gap in the stored numbering.
    QList<QPair<QString, QString>> values{{QStringLiteral("cantidad"), cantidad}};
    for (int i = 0; i < entries.size(); ++i)
        if (!entries[i].isEmpty())
            values.append({QStringLiteral("proy%1").arg(i + 1), entries[i]});
    // Written before abrir(), so the window reads these values as it opens.
    QVERIFY(IniFile::writeValues(ini(), QStringLiteral("proyectos"), values));

    m_f->abrir();
    QStringList shown;
    const QList<Estado> items = estado(kProyectos);
    // Only visible items are collected, so hidden slots drop out of the compared list.
    for (const Estado &item : items)
        if (item.visible)
            shown << item.caption;
    QCOMPARE(shown, captions);
    QCOMPARE(items[0].enabled, firstEnabled);
    // The tag is checked only when the first item shows a real entry.
    if (!entries.isEmpty() && !entries[0].isEmpty() && firstEnabled)
        QCOMPARE(w().menus().tag(kProyectos + QStringLiteral("(1)")), entries[0]);
    // The files list was left alone.
    QCOMPARE(estado(kArchivos)[0], (Estado{"(Ninguno)", false, true}));
}

void tst_RecientesMenu::clickOpensThePath()
{
    const QString path = file(QStringLiteral("again.js"));
    IniFile::writeValues(ini(), QStringLiteral("archivos"), {{"cantidad", "1"}, {"arch1", path}});
    m_f->abrir();
    cMenus &menus = w().menus();
    menus.Click(menus.numero(kArchivos + QStringLiteral("(1)")));
    // The clicked path is registered as document 2, and no scripted dialog is asked.
    QCOMPARE(w().documentos().registro(2).path, path);
    QVERIFY(m_f->answers.asked.isEmpty());
}

QTEST_MAIN(tst_RecientesMenu)
#include "tst_recientesmenu.moc"

