/*
 * Qt Test cases that run the Template Wizard on a real X server. Each case gets a temporary
 * program folder whose corvet.ini declares zero templates. abrir creates the dialog without a
 * parent, shows and activates it, and returns null if it never becomes the active window; each
 * test checks for that first. The data-driven case presses Ok from the keyboard with a field empty
 * or the name refused, then checks the one message, which widget has focus, and that corvet.ini is
 * byte-identical. The other case sends an X close request and expects a hidden, rejected dialog
 * that wrote nothing and asked nothing.
 */
#include "editor/codeeditor.h"
#include "jsfunctions/frmnuevaplantilla.h"
#include "support/programfolder.h"
#include "support/scripteddialogs.h"
#include "support/testsupport.h"
#include "support/xdisplay.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

// The Template Wizard on a real X server with no window manager: which field really holds the keyboard
// after a refusal, and the desktop's close request on a wizard without a close box.
class tst_FrmNuevaPlantillaX11 : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void keyboardGoesToTheRefusedField_data();
    void keyboardGoesToTheRefusedField();
    void desktopCloseWritesNothing();

private:
    QDialog *abrir()
    {
        m_dialogo.reset(NuevoFrmNuevaPlantilla(nullptr));
        m_dialogo->show();
        m_dialogo->activateWindow();
        return QTest::qWaitForWindowActive(m_dialogo.get()) ? m_dialogo.get() : nullptr;
    }

    std::unique_ptr<ProgramFolderFixture> m_folder;
    std::unique_ptr<ScriptedDialogs> m_answers;
    std::unique_ptr<QDialog> m_dialogo;
};

void tst_FrmNuevaPlantillaX11::init()
{
    m_folder = std::make_unique<ProgramFolderFixture>(false);
    m_folder->write(QStringLiteral("corvet.ini"), "[plantillas]\r\ncantidad=0\r\n");
    // The dialog reads and writes the program folder, so this points it at the fixture.
    ProgramFolder::setPath(m_folder->path());
    m_answers = std::make_unique<ScriptedDialogs>();
}

void tst_FrmNuevaPlantillaX11::cleanup()
{
    m_dialogo.reset();
    m_answers.reset();
    m_folder.reset();
}

void tst_FrmNuevaPlantillaX11::keyboardGoesToTheRefusedField_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::newRow("no name") << "" << "x" << "Template name." << "txtNombre";
    QTest::newRow("no code") << "Loop" << "" << "Input the code." << "txtCode";
    QTest::newRow("refused character") << "a/b" << "x" << "Template name it's not valid!" << "txtNombre";
}

void tst_FrmNuevaPlantillaX11::keyboardGoesToTheRefusedField()
{
    QFETCH(QString, name);
    QFETCH(QString, code);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    QDialog *d = abrir();
    QVERIFY(d);
    d->findChild<QLineEdit *>(QStringLiteral("txtNombre"))->setText(name);
    d->findChild<CodeEditor *>(QStringLiteral("txtCode"))->SetText(code);
    QPushButton *ok = nullptr;
    for (QPushButton *b : d->findChildren<QPushButton *>())
        if (b->text() == QStringLiteral("&Ok"))
            ok = b;
    QVERIFY(ok);
    // Ok gets the focus and Space activates it, the way a keyboard user would press it. QTRY waits
    // because focus arrives through X events.
    ok->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), ok);
    QTest::keyClick(ok, Qt::Key_Space);
    QCOMPARE(m_answers->texts(), QStringList{message});
    // After the refusal, focus moves through window system events, so the name of the focused
    // widget is polled until it matches.
    QTRY_COMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), focus);
    QVERIFY(d->isActiveWindow());
    QVERIFY(d->isVisible());
    // A refusal must leave the template count untouched.
    QCOMPARE(readAll(m_folder->file(QStringLiteral("corvet.ini"))), QByteArray("[plantillas]\r\ncantidad=0\r\n"));
}

void tst_FrmNuevaPlantillaX11::desktopCloseWritesNothing()
{
    QDialog *d = abrir();
    QVERIFY(d);
    d->findChild<QLineEdit *>(QStringLiteral("txtNombre"))->setText(QStringLiteral("Loop"));
    d->findChild<CodeEditor *>(QStringLiteral("txtCode"))->SetText(QStringLiteral("for (;;) {}"));
    testXServer()->requestClose(XDisplay::Window(d->winId()));
    QTRY_VERIFY(!d->isVisible());
    QCOMPARE(d->result(), int(QDialog::Rejected));
    QVERIFY(!QFileInfo::exists(m_folder->file(QStringLiteral("plantilla1.txt"))));
    QVERIFY(m_answers->asked.isEmpty());
}

X11_TEST_MAIN(tst_FrmNuevaPlantillaX11)

#include "tst_frmnuevaplantilla_x11.moc"
