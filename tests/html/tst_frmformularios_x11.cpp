#include "html/frmformularios.h"

#include "documents/documentos.h"
#include "editor/codeeditor.h"
#include "editor/markedtext.h"
#include "support/scripteddialogs.h"
#include "support/xdisplay.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {
XDisplay *servidor = nullptr;
}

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

    std::unique_ptr<ScriptedDialogs> m_answers;
    std::unique_ptr<QWidget> m_window;
    Documentos *m_docs = nullptr;
    std::unique_ptr<QDialog> m_dialogo;
};

void tst_FrmFormulariosX11::init()
{
    m_answers = std::make_unique<ScriptedDialogs>();
    m_window = std::make_unique<QWidget>();
    auto *layout = new QHBoxLayout(m_window.get());
    m_docs = new Documentos(m_window.get(), m_window.get());
    layout->addWidget(m_docs->area());
    QVERIFY(m_docs->AgregarDocumento(QStringLiteral("Sin Titulo"), true));
    setMarked(*m_docs->editorActivo(), QStringLiteral("ab|cd"));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void tst_FrmFormulariosX11::cleanup()
{
    m_dialogo.reset();
    m_window.reset();
    m_answers.reset();
}

QDialog *tst_FrmFormulariosX11::abrir(int k)
{
    m_dialogo.reset(CrearFormulario(k, *m_docs, m_window.get()));
    m_dialogo->show();
    m_dialogo->activateWindow();
    if (!QTest::qWaitForWindowActive(m_dialogo.get()))
        return nullptr;
    return m_dialogo.get();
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
    for (QLineEdit *e : d->findChildren<QLineEdit *>())
        e->setText(QStringLiteral("1"));
    servidor->requestClose(XDisplay::Window(d->winId()));
    QTRY_VERIFY(!d->isVisible());
    QCOMPARE(d->result(), int(QDialog::Rejected));
    QCOMPARE(marked(*m_docs->editorActivo()), QStringLiteral("ab|cd"));
    QVERIFY(m_answers->asked.isEmpty());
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
    QPushButton *insertar = nullptr;
    for (QPushButton *b : d->findChildren<QPushButton *>())
        if (b->text() == QStringLiteral("&Insert"))
            insertar = b;
    QVERIFY(insertar);
    insertar->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), insertar);
    QTest::keyClick(insertar, Qt::Key_Space);
    QCOMPARE(m_answers->texts().size(), 1);
    QTRY_COMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), foco);
    QVERIFY(d->isActiveWindow());
    QVERIFY(d->isVisible());
}

int main(int argc, char *argv[])
{
    XDisplay x;
    if (!x.error().isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(x.error()));
        return 1;
    }
    servidor = &x;
    qputenv("DISPLAY", x.name().toLatin1());
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    tst_FrmFormulariosX11 test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_frmformularios_x11.moc"
