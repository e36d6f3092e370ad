#include "editor/markedtext.h"
#include "html/documentofixture.h"
#include "html/frmmanagetypelib.h"
#include "support/registromemoria.h"
#include "support/scripteddialogs.h"
#include "support/xdisplay.h"

#include <QApplication>
#include <QTest>
#include <QTreeWidget>

#include <memory>

namespace {
const uint32_t kEscape = 0xff1b;   // X's name for the key
}

// The object browser on a real X server with no window manager: an insertion hands the text to the
// document but leaves the browser holding the keyboard, so a typed Escape still closes it.
class tst_FrmManageTypeLibX11 : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void escapeTecleadoTrasInsertar();
    void cierreDelEscritorio();

private:
    std::unique_ptr<DocumentoFixture> m_f;
    RegistroMemoria m_registro;
    std::unique_ptr<frmManageTypeLib> m_dialogo;
};

void tst_FrmManageTypeLibX11::init()
{
    m_f = std::make_unique<DocumentoFixture>();
    setMarked(m_f->editor(), QStringLiteral("a|b"));
    QVERIFY(QTest::qWaitForWindowExposed(m_f->window.get()));
    m_registro.agregar(QStringLiteral("TypeLib\\{A}\\1.0"), QStringLiteral("Alpha"));
    m_dialogo = std::make_unique<frmManageTypeLib>(*m_f->docs, &m_registro, [](const QString &) { return false; },
                                                   m_f->window.get());
    // As exec() would have it, without a nested event loop in the test.
    m_dialogo->setWindowModality(Qt::ApplicationModal);
    m_dialogo->show();
    m_dialogo->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_dialogo.get()));
}

void tst_FrmManageTypeLibX11::cleanup()
{
    m_dialogo.reset();
    m_f.reset();
}

void tst_FrmManageTypeLibX11::escapeTecleadoTrasInsertar()
{
    QTreeWidget *lista = m_dialogo->lista();
    const QPoint centro = lista->visualItemRect(lista->topLevelItem(0)).center();
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, centro);
    QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, centro);
    QCOMPARE(marked(m_f->editor()),
             QStringLiteral("a<OBJECT ID=\"Alpha\" WIDTH=\"\"  HEIGHT=\"\"  CLASSID=\"{A}\">|b"));
    QTest::qWait(100);
    QVERIFY(m_dialogo->isActiveWindow());
    testXServer()->sendKey(XDisplay::Window(m_dialogo->winId()), kEscape);
    QTRY_VERIFY(!m_dialogo->isVisible());
    QCOMPARE(m_dialogo->result(), int(QDialog::Rejected));
}

void tst_FrmManageTypeLibX11::cierreDelEscritorio()
{
    testXServer()->requestClose(XDisplay::Window(m_dialogo->winId()));
    QTRY_VERIFY(!m_dialogo->isVisible());
    QCOMPARE(marked(m_f->editor()), QStringLiteral("a|b"));
    QVERIFY(m_f->answers.asked.isEmpty());
}

X11_TEST_MAIN(tst_FrmManageTypeLibX11)

#include "tst_frmmanagetypelib_x11.moc"
