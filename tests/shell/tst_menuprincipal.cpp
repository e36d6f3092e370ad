/*
 * Drives the menu manager cMenus inside a main window that MainWindowFixture builds afresh for
 * each test. Hover signals are emitted by hand to check the help text in status field 1 and the
 * MenuHighlight number. Menus are shown and hidden to check the MenuExit signal and the return to
 * "Ready". Item properties are set and read through string keys without regard to case, and
 * unknown keys or out-of-range numbers must change nothing. Commands that ask questions go to the
 * fixture's scripted answers, which record what was asked.
 */
#include "documents/documentos.h"
#include "editor/codeeditor.h"
#include "jsfunctions/jsexplorer.h"
#include "shell/frmmain.h"
#include "support/cmenus.h"

#include "mainwindowfixture.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

// The menu manager: status-bar help texts, the end of the menu loop, pop-up menus and item properties
// reached by key.
class tst_MenuPrincipal : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void highlightShowsTheHelpText_data();
    void highlightShowsTheHelpText();
    void closingTheMenusSaysReady();
    void theMenuBarLeavesReadyBehind_data();
    void theMenuBarLeavesReadyBehind();
    void popUpMenus();
    void bookmarkKeyTogglesTheMarker();
    void propertiesByKey();
    void unknownKeysAreIgnored();
    void aMenuClickRunsTheItem();

private:
    // Each test reaches the window through the fixture rebuilt in init.
    frmMain &w() const { return *m_f->main; }

    std::unique_ptr<MainWindowFixture> m_f;
};

void tst_MenuPrincipal::init()
{
    m_f = std::make_unique<MainWindowFixture>();
}

void tst_MenuPrincipal::cleanup()
{
    m_f.reset();
}

void tst_MenuPrincipal::highlightShowsTheHelpText_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("status");
    QTest::newRow("item") << "mnuFormato" << "mnuFormato_sangrar_izq" << "Move text block to left";
    QTest::newRow("sub-menu item") << "mnuEdicion_Borrar" << "mnuEdicion_BorrarLinea" << "Delete current line";
    QTest::newRow("sub-menu header") << "mnuHtml" << "mnuHeaders" << "Insert a header ";
    // An item with no help text leaves the field empty, and the header's text keeps its trailing
    // space.
    QTest::newRow("item without help") << "mnuMacros" << "mnuMacros_Opcion(3)" << "";
}

void tst_MenuPrincipal::highlightShowsTheHelpText()
{
    QFETCH(QString, menu);
    QFETCH(QString, key);
    QFETCH(QString, status);
    cMenus &menus = w().menus();
    QSignalSpy highlighted(&menus, &cMenus::MenuHighlight);
    // The hovered signal is emitted directly, as Qt does for the mouse over the item.
    // MenuHighlight must carry the same number that numero gives for the key.
    emit menus.menu(menu)->hovered(menus.accion(key));
    QCOMPARE(w().statusText(1), status);
    QCOMPARE(highlighted.size(), 1);
    QCOMPARE(highlighted[0][0].toInt(), menus.numero(key));
}

void tst_MenuPrincipal::closingTheMenusSaysReady()
{
    cMenus &menus = w().menus();
    QMenu *format = menus.menu(QStringLiteral("mnuFormato"));
    QSignalSpy exited(&menus, &cMenus::MenuExit);
    format->popup(QPoint(10, 10));
    emit format->hovered(menus.accion(QStringLiteral("mnuFormato_sangrar_izq")));
    QCOMPARE(w().statusText(1), QStringLiteral("Move text block to left"));
    // Hiding the only open menu ends the menu loop: the status returns to "Ready" and MenuExit
    // fires once.
    format->hide();
    QCOMPARE(w().statusText(1), QStringLiteral("Ready"));
    QCOMPARE(exited.size(), 1);

    // A sub-menu closing under its open menu leaves the loop running and the text standing.
    QMenu *edit = menus.menu(QStringLiteral("mnuEdicion"));
    QMenu *remove = menus.menu(QStringLiteral("mnuEdicion_Borrar"));
    edit->popup(QPoint(10, 10));
    remove->popup(QPoint(60, 10));
    emit edit->hovered(menus.accion(QStringLiteral("mnuEdicion_IrLinea")));
    // Hiding the open sub-menu while its parent is still shown leaves both the status and the
    // MenuExit count as they were. Only hiding the parent ends the loop.
    remove->hide();
    QCOMPARE(w().statusText(1), QStringLiteral("Goto line ..."));
    QCOMPARE(exited.size(), 1);
    edit->hide();
    QCOMPARE(w().statusText(1), QStringLiteral("Ready"));
    QCOMPARE(exited.size(), 2);
}

void tst_MenuPrincipal::theMenuBarLeavesReadyBehind_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("mouse over the bar only") << "hover";
    QTest::newRow("menu closed with Escape") << "escape";
    QTest::newRow("menu closed by its command") << "command";
}

void tst_MenuPrincipal::theMenuBarLeavesReadyBehind()
{
    QFETCH(QString, how);
    // The window must be on screen so the bar has the geometry needed for the click on the title.
    QVERIFY(m_f->mostrar());
    cMenus &menus = w().menus();
    QMenuBar *bar = w().menuBar();
    QMenu *format = menus.menu(QStringLiteral("mnuFormato"));
    QAction *item = menus.accion(QStringLiteral("mnuFormato_sangrar_izq"));
    const QPoint title = bar->actionGeometry(format->menuAction()).center();

    if (how == QLatin1String("hover")) {
        // What the bar reports for the mouse passing over a title, with no menu open.
        emit bar->hovered(format->menuAction());
        QCOMPARE(w().statusText(1), QStringLiteral("Ready"));
        return;
    }
    QSignalSpy exited(&menus, &cMenus::MenuExit);
    // A real click on the bar title opens the menu, and QTRY_VERIFY waits for it to appear.
    QTest::mouseClick(bar, Qt::LeftButton, {}, title);
    QTRY_VERIFY(format->isVisible());
    emit format->hovered(item);
    QCOMPARE(w().statusText(1), QStringLiteral("Move text block to left"));
    if (how == QLatin1String("escape")) {
        // Escape closes the menu, and the status is back to Ready at once.
        QTest::keyClick(format, Qt::Key_Escape);
        QVERIFY(!format->isVisible());
        QCOMPARE(w().statusText(1), QStringLiteral("Ready"));
        // The bar keeps its title lit for the keyboard; a second Escape leaves it.
        QTest::keyClick(bar, Qt::Key_Escape);
    } else {
        // Clicking the item both runs it and closes the menu; the status must still end at Ready.
        QTest::mouseClick(format, Qt::LeftButton, {}, format->actionGeometry(item).center());
        QTRY_VERIFY(!format->isVisible());
    }
    QCOMPARE(w().statusText(1), QStringLiteral("Ready"));
    // However the menu was closed, the loop must have ended exactly once.
    QCOMPARE(exited.size(), 1);
}

void tst_MenuPrincipal::popUpMenus()
{
    cMenus &menus = w().menus();
    QMenu *edit = menus.menu(QStringLiteral("mnuEdicion"));
    QMenu *functions = menus.menu(QStringLiteral("mnuFunciones"));

    // Every editing control, made before the menus or after, opens the Edit menu.
    Documentos &docs = w().documentos();
    // Adds document 2 beside the fixture's document 1, so editors made both before and after the
    // menus are tried.
    docs.AgregarDocumento(QStringLiteral("Sin Titulo"), true);
    for (int n : {1, 2}) {
        // Each editor's right-button press must open the Edit menu. The menu is hidden again so
        // the next press can be seen opening it.
        emit docs.txtCode(n)->rightButtonPressed(n, QPoint(30, 40));
        QTRY_VERIFY(edit->isVisible());
        edit->hide();
    }
    QVERIFY(!functions->isVisible());
    // The function explorer's request opens the Functions menu and not the Edit menu.
    emit w().explorador().menuFuncionesPedido(QPoint(30, 40));
    QTRY_VERIFY(functions->isVisible());
    QVERIFY(!edit->isVisible());
    functions->hide();
}

void tst_MenuPrincipal::bookmarkKeyTogglesTheMarker()
{
    CodeEditor *editor = w().documentos().txtCode(1);
    editor->SetCaret(2, 0);
    emit editor->userCommand(1, CodeEditor::ToggleBookmarkCommand);
    QVERIFY(editor->hasBookmark(2));
    emit editor->userCommand(1, CodeEditor::ToggleBookmarkCommand);
    QVERIFY(!editor->hasBookmark(2));
}

void tst_MenuPrincipal::propertiesByKey()
{
    cMenus &menus = w().menus();
    // Keys match without regard to case, so the caption set under the upper-case key is read back
    // under the mixed-case one.
    menus.setCaption(QStringLiteral("MNUMACROS_OPCION(2)"), QStringLiteral("Second"));
    QCOMPARE(menus.caption(QStringLiteral("mnuMacros_Opcion(2)")), QStringLiteral("Second"));
    QCOMPARE(menus.accion(QStringLiteral("mnuMacros_Opcion(2)"))->text(), QStringLiteral("Second"));
    // The accelerator stays beside a new caption.
    menus.setCaption(QStringLiteral("mnuArchivo_Nuevo"), QStringLiteral("&Fresh"));
    // The shortcut text after the tab survives the caption change.
    QCOMPARE(menus.accion(QStringLiteral("mnuArchivo_Nuevo"))->text(), QStringLiteral("&Fresh\tCtrl+N"));
    // A top-level menu's caption is its title.
    menus.setCaption(QStringLiteral("mnuMacros"), QStringLiteral("&Macros"));
    QCOMPARE(menus.menu(QStringLiteral("mnuMacros"))->title(), QStringLiteral("&Macros"));

    menus.setEnabled(QStringLiteral("mnuver_favoritos"), false);
    QVERIFY(!menus.isEnabled(QStringLiteral("mnuVer_Favoritos")));
    menus.setVisible(QStringLiteral("mnuVer_Favoritos"), false);
    QVERIFY(!menus.accion(QStringLiteral("mnuVer_Favoritos"))->isVisible());
    // The tag is a value carried by the item, here a path, and it reads back under an upper-case
    // key.
    menus.setTag(QStringLiteral("mnuArchivo_Reciente(4)"), QStringLiteral("/tmp/a.js"));
    QCOMPARE(menus.tag(QStringLiteral("MNUARCHIVO_RECIENTE(4)")), QStringLiteral("/tmp/a.js"));
}

void tst_MenuPrincipal::unknownKeysAreIgnored()
{
    cMenus &menus = w().menus();
    QList<QString> before;
    for (QAction *action : w().menuBar()->actions())
        before << action->text();
    menus.setCaption(QStringLiteral("mnuNada"), QStringLiteral("x"));
    menus.setEnabled(QStringLiteral("mnuNada"), false);
    // Recent items are numbered 1 to 5, so index 6 has no item and the call does nothing.
    menus.setVisible(QStringLiteral("mnuArchivo_Reciente(6)"), true);
    menus.setTag(QStringLiteral("mnuNada"), QStringLiteral("x"));
    // Reads under an unknown key give an empty caption, false, or null.
    QCOMPARE(menus.caption(QStringLiteral("mnuNada")), QString());
    QVERIFY(!menus.isEnabled(QStringLiteral("mnuNada")));
    QCOMPARE(menus.accion(QStringLiteral("mnuNada")), nullptr);
    QCOMPARE(menus.menu(QStringLiteral("mnuNada")), nullptr);
    QList<QString> after;
    for (QAction *action : w().menuBar()->actions())
        after << action->text();
    // None of the calls above changed the bar's titles.
    QCOMPARE(after, before);
    // Numbers outside the tree run and show nothing.
    menus.Click(0);
    // Item numbers are 1-based, so 0 and count() + 1 lie just outside the tree.
    menus.Click(menus.count() + 1);
    QCOMPARE(w().statusText(1), QStringLiteral("Ready"));
}

void tst_MenuPrincipal::aMenuClickRunsTheItem()
{
    // The item's own trigger, as a mouse click on it gives, runs its command.
    w().menus().accion(QStringLiteral("mnuArchivo_Abrir"))->trigger();
    // Open asks its scripted answer exactly once, and that question carries the dialog's title
    // text.
    QCOMPARE(m_f->answers.asked.size(), 1);
    QCOMPARE(m_f->answers.asked[0].text, QStringLiteral("Open javaScript files"));
    // Headers only open their menus.
    w().menus().Click(w().menus().numero(QStringLiteral("mnuEdicion_Borrar")));
    QCOMPARE(w().statusText(1), QStringLiteral("Ready"));
}

QTEST_MAIN(tst_MenuPrincipal)
#include "tst_menuprincipal.moc"

