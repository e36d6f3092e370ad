/*
 * Tests the main window's keyboard handling: NombreTecla names a key event such as
 * "Ctrl+Shift+F3", NombraTecla matches such a name against a menu accelerator that may list
 * several names separated by '|', and pressed keys run the first enabled menu item whose
 * accelerator names them. One MainWindowFixture window serves every test; init re-activates it,
 * clears the recorded dialogs and focuses editor 1, and cleanup puts the file explorer panel back,
 * so each test starts from the same state. KeySpy, installed on the editor, shows which keys were
 * passed on rather than taken.
 */
#include "documents/documentos.h"
#include "editor/codeeditor.h"
#include "shell/frmmain.h"
#include "support/cmenus.h"
#include "support/nombrestecla.h"
#include "support/teclado.h"

#include "mainwindowfixture.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

namespace {

// Sees which keys reach a widget after the application-wide filters (the modifier keys themselves left out).
struct KeySpy : QObject {
    QList<int> keys;
    // Returns false in every case, so it only watches and never takes a key away from the editor.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        // QTest::keyClick also sends presses of the modifier keys themselves; leaving them out
        // lets a test compare against just the main key.
        if (key != Qt::Key_Control && key != Qt::Key_Shift && key != Qt::Key_Alt)
            keys << key;
        return false;
    }
};

} // namespace

class tst_Teclado : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void keyNames_data();
    void keyNames();
    void wholeNamesMatch_data();
    void wholeNamesMatch();
    void ctrlAOpensTheOpenDialog();
    void ctrlOShowsTheFavorites();
    void ctrlF3AndCtrlShiftF3RunTheirOwnItems();
    void firstMatchDecides();
    void f1OpensTheHelpIndex();
    void disabledItemsAndUnnamedKeysPassOn();
    void noShortcutTakesAnAcceleratorKey();
    void nothingFiresWhileADialogIsActive();

private:
    void press(QWidget *target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(target, key, modifiers);
    }
    frmMain &w() const { return *m_f->main; }
    // The editor of document slot 1.
    CodeEditor *editor() const { return w().documentos().txtCode(1); }

    std::unique_ptr<MainWindowFixture> m_f;
};

void tst_Teclado::initTestCase()
{
    // The filter acts only for the active main window: one window, shown once, serves every test.
    m_f = std::make_unique<MainWindowFixture>();
    QVERIFY(m_f->mostrar());
}

void tst_Teclado::cleanupTestCase()
{
    m_f.reset();
}

void tst_Teclado::init()
{
    w().activateWindow();
    // Activation is asynchronous, hence the retrying compare.
    QTRY_COMPARE(QApplication::activeWindow(), &w());
    m_f->answers.clear();
    editor()->setFocus();
}

void tst_Teclado::cleanup()
{
    // Tests such as ctrlOShowsTheFavorites change the visible panel;
    // nothingFiresWhileADialogIsActive expects the file explorer panel.
    w().mostrarPanel(frmMain::Panel::ExploradorArchivos);
}

void tst_Teclado::keyNames_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("name");
    const int none = Qt::NoModifier, ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier, alt = Qt::AltModifier;
    QTest::newRow("F1") << int(Qt::Key_F1) << none << "F1";
    QTest::newRow("F16") << int(Qt::Key_F16) << none << "F16";
    // Function keys are named up to F16 only; F17 gives an empty name.
    QTest::newRow("F17 has no name") << int(Qt::Key_F17) << none << "";
    QTest::newRow("letter") << int(Qt::Key_A) << ctrl << "Ctrl+A";
    QTest::newRow("digit") << int(Qt::Key_7) << ctrl << "Ctrl+7";
    // The keypad modifier turns a digit into a Numpad name with no Ctrl+ style prefix.
    QTest::newRow("keypad digit") << int(Qt::Key_7) << int(Qt::KeypadModifier) << "Numpad7";
    // Prefixes come in the fixed order Alt, Ctrl, Shift.
    QTest::newRow("order Alt Ctrl Shift") << int(Qt::Key_F3) << (alt | ctrl | shift) << "Alt+Ctrl+Shift+F3";
    QTest::newRow("Ctrl+Shift") << int(Qt::Key_F3) << (ctrl | shift) << "Ctrl+Shift+F3";
    QTest::newRow("Alt+Shift") << int(Qt::Key_F1) << (alt | shift) << "Alt+Shift+F1";
    QTest::newRow("Delete") << int(Qt::Key_Delete) << none << "Delete";
    QTest::newRow("Escape") << int(Qt::Key_Escape) << none << "Escape";
    QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << shift << "Shift+Tab";
    // The Meta modifier adds no prefix; the key is named alone.
    QTest::newRow("Meta is no prefix") << int(Qt::Key_N) << int(Qt::MetaModifier) << "N";
    QTest::newRow("Home has no name") << int(Qt::Key_Home) << ctrl << "";
    QTest::newRow("Return has no name") << int(Qt::Key_Return) << none << "";
    QTest::newRow("a modifier alone") << int(Qt::Key_Control) << ctrl << "";
}

void tst_Teclado::keyNames()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, name);
    const QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(NombreTecla(event), name);
}

void tst_Teclado::wholeNamesMatch_data()
{
    QTest::addColumn<QString>("accelerator");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("matches");
    QTest::newRow("same") << "Ctrl+F3" << "Ctrl+F3" << true;
    QTest::newRow("case ignored") << "ctrl+shift+f3" << "Ctrl+Shift+F3" << true;
    // Names are matched whole: "Shift+F3" inside "Ctrl+Shift+F3" does not count.
    QTest::newRow("shorter name inside") << "Ctrl+Shift+F3" << "Shift+F3" << false;
    QTest::newRow("longer name") << "Ctrl+F3" << "Ctrl+Shift+F3" << false;
    QTest::newRow("plain key inside") << "Ctrl+F4" << "F4" << false;
    QTest::newRow("prefix of another key") << "F1" << "F" << false;
    QTest::newRow("F1 is not F10") << "F10" << "F1" << false;
    // Each '|'-separated part of the accelerator is compared on its own.
    QTest::newRow("second of several") << "F2|Ctrl+K" << "Ctrl+K" << true;
    QTest::newRow("first of several") << "F2|Ctrl+K" << "F2" << true;
    QTest::newRow("no accelerator") << "" << "F2" << false;
    QTest::newRow("no name") << "F2" << "" << false;
}

void tst_Teclado::wholeNamesMatch()
{
    QFETCH(QString, accelerator);
    QFETCH(QString, name);
    QFETCH(bool, matches);
    QCOMPARE(NombraTecla(accelerator, name), matches);
}

void tst_Teclado::ctrlAOpensTheOpenDialog()
{
    editor()->SetText(QStringLiteral("abc"));
    // Caret at column 1 with no selection; the selection checked below shows Ctrl+A did not select
    // all.
    editor()->SetCaret(0, 1);
    KeySpy spy;
    editor()->installEventFilter(&spy);
    press(editor(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(m_f->answers.asked.size(), 1);
    QCOMPARE(m_f->answers.asked[0].kind, QStringLiteral("open"));
    QCOMPARE(m_f->answers.asked[0].text, QStringLiteral("Open javaScript files"));
    // Swallowed: the control neither sees the key nor selects all.
    QVERIFY(spy.keys.isEmpty());
    QCOMPARE(editor()->GetSel(), (EditorRange{0, 1, 0, 1}));
}

void tst_Teclado::ctrlOShowsTheFavorites()
{
    press(editor(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(w().panelVisible(), frmMain::Panel::Favoritos);
    press(editor(), Qt::Key_T, Qt::ControlModifier);
    QCOMPARE(w().panelVisible(), frmMain::Panel::Javascript);
}

// In "foo x foo x foo" the caret at column 7 is inside the middle foo (columns 6 to 9):
// Ctrl+Shift+F3 selects the previous one (0 to 3) and Ctrl+F3 the next one (12 to 15).
void tst_Teclado::ctrlF3AndCtrlShiftF3RunTheirOwnItems()
{
    editor()->SetText(QStringLiteral("foo x foo x foo"));
    editor()->SetCaret(0, 7);
    press(editor(), Qt::Key_F3, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(editor()->GetSel(), (EditorRange{0, 0, 0, 3}));
    editor()->SetCaret(0, 7);
    press(editor(), Qt::Key_F3, Qt::ControlModifier);
    QCOMPARE(editor()->GetSel(), (EditorRange{0, 12, 0, 15}));
}

void tst_Teclado::firstMatchDecides()
{
    // F4 alone names no item, though "Ctrl+F4" and "Alt+F4" hold it: the file stays open.
    QTemporaryDir work;
    const QString path = work.filePath(QStringLiteral("kept.js"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    Documentos &docs = w().documentos();
    QVERIFY(docs.AbrirArchivo(path, true));
    const int opened = docs.indiceActivo();
    // A plain F4 leaves the slot occupied; Ctrl+F4 frees it, which is the file being closed.
    press(docs.txtCode(opened), Qt::Key_F4);
    QVERIFY(!docs.registro(opened).isFree());
    press(docs.txtCode(opened), Qt::Key_F4, Qt::ControlModifier);
    QVERIFY(docs.registro(opened).isFree());
}

void tst_Teclado::f1OpensTheHelpIndex()
{
    // "Alt+Shift+F1" (Validate HTML) comes first in the tree; only the Help menu's "F1" is F1.
    press(editor(), Qt::Key_F1);
    QWidget *help = nullptr;
    // The help window is found among top-level widgets by its object name and must be visible.
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("frmAyuda") && top->isVisible())
            help = top;
    QVERIFY(help);
    // Closed so that later tests find the main window active again.
    help->close();
}

void tst_Teclado::disabledItemsAndUnnamedKeysPassOn()
{
    cMenus &menus = w().menus();
    menus.setEnabled(QStringLiteral("mnuArchivo_Abrir"), false);
    KeySpy spy;
    editor()->installEventFilter(&spy);
    press(editor(), Qt::Key_A, Qt::ControlModifier);
    // Re-enabled before the checks so that a failing check cannot leave the item disabled for
    // later tests.
    menus.setEnabled(QStringLiteral("mnuArchivo_Abrir"), true);
    QVERIFY(m_f->answers.asked.isEmpty());
    QCOMPARE(spy.keys, QList<int>{Qt::Key_A});

    spy.keys.clear();
    editor()->SetText(QStringLiteral("ab"));
    editor()->SetCaret(0, 0);
    // End has no name, so it passes to the editor, which moves the caret to column 2, the end of
    // "ab".
    press(editor(), Qt::Key_End);
    QCOMPARE(spy.keys, QList<int>{Qt::Key_End});
    QCOMPARE(editor()->GetSel(), (EditorRange{0, 2, 0, 2}));
}

void tst_Teclado::noShortcutTakesAnAcceleratorKey()
{
    QAction other(QStringLiteral("other"));
    // An application-wide shortcut on the same keys as the Favoritos item; the Favoritos panel
    // opening and this action never firing show that the menu item took the key.
    other.setShortcut(Qt::CTRL | Qt::Key_O);
    other.setShortcutContext(Qt::ApplicationShortcut);
    w().addAction(&other);
    QSignalSpy triggered(&other, &QAction::triggered);
    press(editor(), Qt::Key_O, Qt::ControlModifier);
    w().removeAction(&other);
    QCOMPARE(w().panelVisible(), frmMain::Panel::Favoritos);
    QCOMPARE(triggered.size(), 0);
}

void tst_Teclado::nothingFiresWhileADialogIsActive()
{
    QDialog dialog(&w());
    dialog.show();
    dialog.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &dialog);
    // With the dialog active neither Ctrl+A nor Ctrl+O reaches a menu item: no dialog is asked for
    // and the panel stays the file explorer.
    press(&dialog, Qt::Key_A, Qt::ControlModifier);
    press(&dialog, Qt::Key_O, Qt::ControlModifier);
    QVERIFY(m_f->answers.asked.isEmpty());
    QCOMPARE(w().panelVisible(), frmMain::Panel::ExploradorArchivos);
    dialog.close();
}

// A full QApplication, since the tests show widgets and send key events to them.
QTEST_MAIN(tst_Teclado)
#include "tst_teclado.moc"
