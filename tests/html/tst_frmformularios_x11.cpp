/*
 * Runs the form wizards from FormulariosFixture on a real X server. Each row opens wizard k and
 * waits until the server makes it the active window. It then either sends the server's close
 * request or presses Insert with some fields typed. init puts the editor at "ab|cd" and waits for
 * the main window to be exposed. cleanup drops the fixture so every row starts from a new window.
 */
#include "html/formulariosfixture.h"

#include "editor/markedtext.h"
#include "support/xdisplay.h"

#include <QApplication>
#include <QLineEdit>

#include <memory>

// The form wizards on a real X server with no window manager: what the desktop's close request does to
// a wizard with and without a close box, and which field really holds the keyboard after a refusal.
class tst_FrmFormulariosX11 : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void cierreDelEscritorioEsSalir_data();
    void cierreDelEscritorioEsSalir();
    void elTecladoVaAlCampoDelError_data();
    void elTecladoVaAlCampoDelError();

private:
    QDialog *abrir(int k);

    std::unique_ptr<FormulariosFixture> m_f;
};

void tst_FrmFormulariosX11::init()
{
    m_f = std::make_unique<FormulariosFixture>();
    setMarked(m_f->editor(), QStringLiteral("ab|cd"));
    QVERIFY(QTest::qWaitForWindowExposed(m_f->window.get()));
}

void tst_FrmFormulariosX11::cleanup()
{
    m_f.reset();
}

// Wizard k, holding the keyboard; null when the server never makes it the active window.
QDialog *tst_FrmFormulariosX11::abrir(int k)
{
    QDialog *d = m_f->abrir(k);
    d->activateWindow();
    // qWaitForWindowActive gives false on timeout. Returning null then lets each test fail on
    // QVERIFY(d) instead of driving a window that never got the keyboard.
    return QTest::qWaitForWindowActive(d) ? d : nullptr;
}

void tst_FrmFormulariosX11::cierreDelEscritorioEsSalir_data()
{
    QTest::addColumn<int>("k");
    QTest::newRow("form, no close box") << 1;
    QTest::newRow("button, no close box") << 11;
    QTest::newRow("hidden, close box") << 12;
}

void tst_FrmFormulariosX11::cierreDelEscritorioEsSalir()
{
    QFETCH(int, k);
    QDialog *d = abrir(k);
    QVERIFY(d);
    // Every line edit gets "1", so the later checks (editor still "ab|cd", no message asked) cover
    // a wizard whose fields are all filled.
    for (QLineEdit *e : d->findChildren<QLineEdit *>())
        e->setText(QStringLiteral("1"));
    testXServer()->requestClose(XDisplay::Window(d->winId()));
    QTRY_VERIFY(!d->isVisible());
    QCOMPARE(d->result(), int(QDialog::Rejected));
    QCOMPARE(marked(m_f->editor()), QStringLiteral("ab|cd"));
    QVERIFY(m_f->answers.asked.isEmpty());
}

void tst_FrmFormulariosX11::elTecladoVaAlCampoDelError_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<QStringList>("campos");   // "field=text" typed before Insert
    QTest::addColumn<QString>("foco");
    QTest::newRow("text name") << 6 << QStringList{"txtValor=v"} << "txtNombre";
    QTest::newRow("area columns") << 8 << QStringList{"txtNombre=t", "txtRow=2"} << "txtCol";
    QTest::newRow("file value") << 13 << QStringList{"txtNombre=f"} << "txtValor";
    QTest::newRow("list values") << 4 << QStringList{"txtNombre=l"} << "txtValor";
}

void tst_FrmFormulariosX11::elTecladoVaAlCampoDelError()
{
    QFETCH(int, k);
    QFETCH(QStringList, campos);
    QFETCH(QString, foco);
    QDialog *d = abrir(k);
    QVERIFY(d);
    for (const QString &c : campos)
        d->findChild<QLineEdit *>(c.section(u'=', 0, 0))->setText(c.section(u'=', 1));
    QPushButton *insertar = m_f->boton(QStringLiteral("&Insert"));
    QVERIFY(insertar);
    insertar->setFocus();
    // Focus reaches the button through the server asynchronously, so QTRY_COMPARE retries until it
    // settles before the space key presses Insert.
    QTRY_COMPARE(QApplication::focusWidget(), insertar);
    QTest::keyClick(insertar, Qt::Key_Space);
    QCOMPARE(m_f->answers.texts().size(), 1);
    // focusWidget can be null while focus is moving, so an empty name is compared then rather than
    // dereferencing it.
    QTRY_COMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), foco);
    QVERIFY(d->isActiveWindow());
    QVERIFY(d->isVisible());
}

X11_TEST_MAIN(tst_FrmFormulariosX11)

#include "tst_frmformularios_x11.moc"
