/*
 * Opens frmhtmlImagen application-modal over a DocumentoFixture on a real X server, and waits
 * until the server makes it the active window. Its chooser never picks anything. One test presses
 * Insert by a space key with File empty. It expects the missing-file message and keyboard focus
 * back in txtArchivo, with the dialog still active. The other sends the server's close request and
 * expects a rejected dialog, an unchanged editor and no message.
 */
#include "editor/markedtext.h"
#include "html/documentofixture.h"
#include "html/frmhtmlimagen.h"
#include "support/scripteddialogs.h"
#include "support/xdisplay.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

// The image dialog on a real X server with no window manager: the keyboard really lands in File when
// the tag is refused, and the desktop's close request is Exit.
class tst_FrmHtmlImagenX11 : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void elTecladoVaAlArchivo();
    void cierreDelEscritorioEsSalir();

private:
    std::unique_ptr<DocumentoFixture> m_f;
    std::unique_ptr<frmhtmlImagen> m_dialogo;
};

void tst_FrmHtmlImagenX11::init()
{
    m_f = std::make_unique<DocumentoFixture>();
    setMarked(m_f->editor(), QStringLiteral("a|b"));
    QVERIFY(QTest::qWaitForWindowExposed(m_f->window.get()));
    // The chooser answers an empty string, the same as nothing chosen.
    m_dialogo = std::make_unique<frmhtmlImagen>(*m_f->docs, [](QWidget *) { return QString(); }, m_f->window.get());
    // Modality is set before show, since Qt only applies a change to it when the window is shown.
    m_dialogo->setWindowModality(Qt::ApplicationModal);
    m_dialogo->show();
    m_dialogo->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_dialogo.get()));
}

void tst_FrmHtmlImagenX11::cleanup()
{
    m_dialogo.reset();
    m_f.reset();
}

void tst_FrmHtmlImagenX11::elTecladoVaAlArchivo()
{
    QPushButton *insertar = m_dialogo->findChild<QPushButton *>(QStringLiteral("cmdInsertar"));
    insertar->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), insertar);
    QTest::keyClick(insertar, Qt::Key_Space);
    // Exactly one message, the one for a missing file.
    QCOMPARE(m_f->answers.texts(), QStringList{"Select a file to insert."});
    QTRY_COMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(),
                 QStringLiteral("txtArchivo"));
    QVERIFY(m_dialogo->isActiveWindow());
    QVERIFY(m_dialogo->isVisible());
}

void tst_FrmHtmlImagenX11::cierreDelEscritorioEsSalir()
{
    // File is filled so that a close handled as Insert would change the editor; the checks below
    // show it is handled as Exit.
    m_dialogo->findChild<QLineEdit *>(QStringLiteral("txtArchivo"))->setText(QStringLiteral("a.png"));
    testXServer()->requestClose(XDisplay::Window(m_dialogo->winId()));
    QTRY_VERIFY(!m_dialogo->isVisible());
    QCOMPARE(m_dialogo->result(), int(QDialog::Rejected));
    QCOMPARE(marked(m_f->editor()), QStringLiteral("a|b"));
    QVERIFY(m_f->answers.asked.isEmpty());
}

X11_TEST_MAIN(tst_FrmHtmlImagenX11)

#include "tst_frmhtmlimagen_x11.moc"
