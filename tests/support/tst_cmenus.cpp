/*
 * Builds a menu manager over five rows, one top menu whose Open item has two accelerators and a
 * picture key, a separator, a Recent item with one child whose name repeats Open's in upper case,
 * and checks the result. Items are found by name regardless of letter case or by 1-based row
 * number, with 0 meaning no match. A picture callback records every picture name it is asked for,
 * to show pictures load only when a menu is about to open.
 */
#include "support/cmenus.h"

#include <QAction>
#include <QIcon>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

// The menu manager on its own, over a small tree of its own rows: what it builds, how keys reach items,
// and which signals it raises. What an item does is left to whoever listens.
class tst_cMenus : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void buildsTheTree();
    void keysIgnoreCaseAndTheFirstRowWins();
    void choosingAnItemRaisesClickOnly();
    void acceleratorsByWholeName_data();
    void acceleratorsByWholeName();
    void picturesWhenAMenuFirstOpens();

private:
    std::unique_ptr<QMainWindow> m_window;
    cMenus *m_menus = nullptr;
    QStringList m_pictures;
};

void tst_cMenus::init()
{
    m_window = std::make_unique<QMainWindow>();
    m_pictures.clear();
    // Columns as used below: depth, name, caption, accelerator text with '|' between names,
    // picture key and help text; a "-" name makes a separator.
    const QList<FilaMenu> rows = {
        {0, "mnuFile", "&File", "", "", ""},
        {1, "mnuFile_Open", "&Open", "Ctrl+O|F2", "OPEN", "Open a file"},
        {1, "-", "", "", "", ""},
        {1, "mnuFile_Recent", "Recent", "", "", "Recently used"},
        {2, "MNUFILE_OPEN", "Shadowed", "Ctrl+Shift+O", "", "Never reached by key"},
    };
    // The callback records each picture name it is asked for and returns an empty icon.
    m_menus = new cMenus(m_window->menuBar(), rows, [this](const QString &name) {
        m_pictures << name;
        return QIcon();
    }, m_window.get());
}

void tst_cMenus::cleanup()
{
    m_window.reset();
}

void tst_cMenus::buildsTheTree()
{
    // All five rows count, separator included.
    QCOMPARE(m_menus->count(), 5);
    QMenu *file = m_menus->menu(QStringLiteral("mnuFile"));
    QVERIFY(file);
    QCOMPARE(m_window->menuBar()->actions().size(), 1);
    QCOMPARE(file->actions().size(), 3);
    QVERIFY(file->actions().at(1)->isSeparator());
    // The accelerator is shown after a tab but is no shortcut of the action's own.
    QCOMPARE(m_menus->accion(2)->text(), QStringLiteral("&Open\tCtrl+O|F2"));
    // Accelerators are only shown in the text; matching them is left to buscarAcelerador.
    QVERIFY(m_menus->accion(2)->shortcut().isEmpty());
    QMenu *recent = m_menus->menu(QStringLiteral("mnuFile_Recent"));
    QVERIFY(recent);
    // A row followed by deeper rows becomes a submenu, while Open, with none, gets no menu.
    QCOMPARE(recent->actions().size(), 1);
    QVERIFY(!m_menus->menu(QStringLiteral("mnuFile_Open")));
}

void tst_cMenus::keysIgnoreCaseAndTheFirstRowWins()
{
    // Row 5's name differs only in case, so lookups by that name always reach row 2 first.
    QCOMPARE(m_menus->numero(QStringLiteral("MNUfile_open")), 2);
    QCOMPARE(m_menus->numero(QStringLiteral("nothing")), 0);
    m_menus->setCaption(QStringLiteral("mnufile_open"), QStringLiteral("&Load"));
    QCOMPARE(m_menus->accion(2)->text(), QStringLiteral("&Load\tCtrl+O|F2"));
    // Row 5 is untouched by setCaption on the shared name and can only be reached by its number.
    QCOMPARE(m_menus->accion(5)->text(), QStringLiteral("Shadowed\tCtrl+Shift+O"));
    m_menus->setTag(QStringLiteral("mnuFile_Open"), QStringLiteral("/tmp/a.js"));
    QCOMPARE(m_menus->tag(2), QStringLiteral("/tmp/a.js"));
    m_menus->setEnabled(QStringLiteral("mnuFile_Open"), false);
    QVERIFY(!m_menus->isEnabled(QStringLiteral("mnuFile_Open")));
    // Unknown keys change nothing and read as empty.
    m_menus->setCaption(QStringLiteral("nothing"), QStringLiteral("x"));
    QCOMPARE(m_menus->caption(QStringLiteral("nothing")), QString());
    QVERIFY(!m_menus->isVisible(QStringLiteral("nothing")));
}

void tst_cMenus::choosingAnItemRaisesClickOnly()
{
    QSignalSpy clicks(m_menus, &cMenus::Click);
    m_menus->accion(QStringLiteral("mnuFile_Open"))->trigger();
    // Each triggered item raises Click with its row number, whether it was found by name or by
    // number.
    m_menus->accion(5)->trigger();
    QCOMPARE(clicks.size(), 2);
    QCOMPARE(clicks.at(0).at(0).toInt(), 2);
    QCOMPARE(clicks.at(1).at(0).toInt(), 5);
}

void tst_cMenus::acceleratorsByWholeName_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("numero");
    QTest::newRow("first of two names") << "Ctrl+O" << 2;
    QTest::newRow("second of two names") << "F2" << 2;
    // The accelerator "Ctrl+Shift+O" belongs to row 5, so accelerators, unlike names, do reach it.
    QTest::newRow("letter case ignored") << "ctrl+shift+o" << 5;
    // Only a whole accelerator name between '|' separators matches, so a prefix gives 0.
    QTest::newRow("part of a name") << "Ctrl" << 0;
    QTest::newRow("no name") << "" << 0;
}

void tst_cMenus::acceleratorsByWholeName()
{
    QFETCH(QString, key);
    QFETCH(int, numero);
    QCOMPARE(m_menus->buscarAcelerador(key), numero);
}

void tst_cMenus::picturesWhenAMenuFirstOpens()
{
    QVERIFY(m_pictures.isEmpty());
    QMenu *file = m_menus->menu(QStringLiteral("mnuFile"));
    // Opening File asks only for OPEN: the other rows there have no picture key, and Recent's
    // child is not asked for until Recent itself opens.
    emit file->aboutToShow();
    QCOMPARE(m_pictures, QStringList{"OPEN"});
}

QTEST_MAIN(tst_cMenus)
#include "tst_cmenus.moc"
