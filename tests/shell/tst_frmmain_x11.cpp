#include "documents/documentos.h"
#include "editor/codeeditor.h"
#include "shell/frmmain.h"
#include "shell/frmtip.h"
#include "support/programfolder.h"
#include "support/qtdialogs.h"
#include "support/testsupport.h"
#include "support/xdisplay.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QSettings>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <cstdlib>

// Last: the X headers define macros (None, FocusIn, KeyPress, ...) that Qt's names would collide with.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {

// Keys and clicks that go through the X server as a real keyboard's would, to whichever window has the
// server's input focus.
class XInput {
public:
    XInput() : m_display(XOpenDisplay(nullptr)) {}
    ~XInput()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }
    bool isOpen() const { return m_display; }

    // Presses the keys in order and lets them go in reverse: {"Alt_L", "F4"}.
    void chord(std::initializer_list<const char *> keys)
    {
        for (const char *key : keys)
            XTestFakeKeyEvent(m_display, XKeysymToKeycode(m_display, XStringToKeysym(key)), True, CurrentTime);
        for (auto it = std::rbegin(keys); it != std::rend(keys); ++it)
            XTestFakeKeyEvent(m_display, XKeysymToKeycode(m_display, XStringToKeysym(*it)), False, CurrentTime);
        XFlush(m_display);
    }
    // Lower-case letters, digits and blanks.
    void type(const QString &text)
    {
        for (const QChar c : text) {
            const QByteArray name = c == QLatin1Char(' ') ? QByteArray("space") : QString(c).toLatin1();
            chord({name.constData()});
        }
    }
    void click(const QPoint &global)
    {
        XTestFakeMotionEvent(m_display, -1, global.x(), global.y(), CurrentTime);
        XTestFakeButtonEvent(m_display, 1, True, CurrentTime);
        XTestFakeButtonEvent(m_display, 1, False, CurrentTime);
        XFlush(m_display);
    }

private:
    Display *m_display;
};

// Answers every modal dialog once it holds the server's input focus, with a key of the real keyboard:
// Return for the tip (its default button), Escape for every other one. A dialog runs its own event loop,
// so this has to come from a timer rather than from the test's own steps.
class DialogKeys : public QObject {
public:
    explicit DialogKeys(XInput &input) : m_input(input)
    {
        connect(&m_timer, &QTimer::timeout, this, &DialogKeys::look);
        m_timer.start(20);
    }
    // One entry per dialog answered: its class, and the text of a message box.
    QStringList seen;

private:
    void look()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == m_answered || QApplication::activeWindow() != modal)
            return;
        m_answered = modal;
        const auto *box = qobject_cast<QMessageBox *>(modal);
        seen << (box ? box->text() : QString::fromLatin1(modal->metaObject()->className()));
        m_input.chord({qobject_cast<frmTip *>(modal) ? "Return" : "Escape"});
    }

    XInput &m_input;
    QTimer m_timer;
    QPointer<QWidget> m_answered;
};

} // namespace

// The main window on a bare X server: whatever the user types while it is active and no dialog is open
// lands in the active document's editor, from the first keys after start-up on.
class tst_frmMainX11 : public QObject {
    Q_OBJECT
private slots:
    void typedKeysReachTheActiveEditor();
};

void tst_frmMainX11::typedKeysReachTheActiveEditor()
{
    XInput input;
    QVERIFY(input.isOpen());
    ProgramFolderFixture folder;
    ProgramFolder::setPath(folder.path());
    QSettings(QStringLiteral("velora"), QStringLiteral("velora"))
        .setValue(QStringLiteral("Opciones/Mostrar sugerencias al iniciar"), QStringLiteral("1"));
    QtDialogs boxes;
    Dialogs *previous = setDialogs(&boxes);
    auto restore = qScopeGuard([previous] { setDialogs(previous); });

    DialogKeys keys(input);
    frmMain w(nullptr, {});
    w.showMaximizedOnScreen();
    Documentos &docs = w.documentos();
    CodeEditor *first = docs.txtCode(1);

    // Start-up: the About box, then the tip, each sent away with the keyboard.
    QTRY_VERIFY_WITH_TIMEOUT(!w.primeraActivacionPendiente() && keys.seen.size() == 2
                                 && !QApplication::activeModalWidget(), 20000);
    QCOMPARE(keys.seen, (QStringList{"frmAcerca", "frmTip"}));

    // The user brings the window forward by clicking its status bar, which takes no focus of its own.
    input.click(w.statusBar()->mapToGlobal(w.statusBar()->rect().center()));
    QTRY_VERIFY(w.isActiveWindow());
    input.type(QStringLiteral("var a1"));
    QTRY_VERIFY2(first->GetText().contains(QStringLiteral("var a1")), qPrintable(first->GetText().right(40)));
    QCOMPARE(docs.tabEdicion()->tabText(docs.tabEdicion()->currentIndex()), QStringLiteral("Sin Titulo 1"));

    // Something was typed, so leaving asks first; Escape answers Cancel and the editor has the keys again.
    input.chord({"Alt_L", "F4"});
    QTRY_VERIFY_WITH_TIMEOUT(keys.seen.size() == 3 && !QApplication::activeModalWidget(), 20000);
    QCOMPARE(keys.seen.last(), QStringLiteral("Exit from Velora!"));
    QVERIFY(w.isVisible());
    input.type(QStringLiteral(" b2"));
    QTRY_VERIFY(first->GetText().contains(QStringLiteral("var a1 b2")));

    // New: the new document takes the keys.
    input.chord({"Control_L", "n"});
    QTRY_VERIFY2(docs.indiceActivo() == 2, qPrintable(first->GetText().right(30)));
    input.type(QStringLiteral("c3"));
    QTRY_VERIFY(docs.txtCode(2)->GetText().contains(QStringLiteral("c3")));

    // A tab chosen with the mouse: its document takes the keys.
    QTabBar *tabs = docs.tabEdicion();
    input.click(tabs->mapToGlobal(tabs->tabRect(0).center()));
    QTRY_COMPARE(docs.indiceActivo(), 1);
    input.type(QStringLiteral(" d4"));
    QTRY_VERIFY(first->GetText().contains(QStringLiteral("var a1 b2 d4")));
    QVERIFY(!docs.txtCode(2)->GetText().contains(QStringLiteral("d4")));
}

X11_TEST_MAIN(tst_frmMainX11)

#include "tst_frmmain_x11.moc"
