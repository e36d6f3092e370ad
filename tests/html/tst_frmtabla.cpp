/*
 * Tests the table wizard dialog over a bare window that holds a Documentos area with one untitled
 * document; init rebuilds this window for each test and shows the dialog modeless. Tests fill the
 * line edits by name and press buttons found by their exact text. They then check the active
 * editor's marked text, the messages ScriptedDialogs records, focus, visibility and the dialog's
 * result. The last test opens the wizard modally through the main window's menu and tool bar, and
 * drives it from a timer.
 */
#include "documents/documentos.h"
#include "editor/codeeditor.h"
#include "editor/markedtext.h"
#include "html/frmtabla.h"
#include "shell/barras.h"
#include "shell/mainwindowfixture.h"
#include "support/cmenus.h"
#include "support/scripteddialogs.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

// The table dialog as a window: its fields, what "&Ok" puts into the active document or says instead.
class tst_FrmTabla : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void ventana();
    void inserta_data();
    void inserta();
    void rechazos_data();
    void rechazos();
    void salirNoInserta();
    void sinDocumentoFallaYCierra();
    void menuYBotonAbrenLaTabla_data();
    void menuYBotonAbrenLaTabla();

private:
    QLineEdit *campo(const char *nombre) const { return m_dialogo->findChild<QLineEdit *>(QString::fromUtf8(nombre)); }
    // Matches the whole text, & included; returns null when no button has it.
    QPushButton *boton(const QString &texto) const
    {
        for (QPushButton *b : m_dialogo->findChildren<QPushButton *>())
            if (b->text() == texto)
                return b;
        return nullptr;
    }
    void abrir(Documentos &d)
    {
        // The unique_ptr takes the dialog NuevoFrmTabla returns, and the reset deletes any dialog
        // opened before.
        m_dialogo.reset(NuevoFrmTabla(d, m_window.get()));
        m_dialogo->show();
    }
    CodeEditor &editor() const { return *m_docs->editorActivo(); }

    std::unique_ptr<ScriptedDialogs> m_answers;
    std::unique_ptr<QWidget> m_window;
    Documentos *m_docs = nullptr;
    std::unique_ptr<QDialog> m_dialogo;
};

void tst_FrmTabla::init()
{
    m_answers = std::make_unique<ScriptedDialogs>();
    m_window = std::make_unique<QWidget>();
    auto *layout = new QHBoxLayout(m_window.get());
    m_docs = new Documentos(m_window.get(), m_window.get());
    layout->addWidget(m_docs->area());
    QVERIFY(m_docs->AgregarDocumento(QStringLiteral("Sin Titulo"), true));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    abrir(*m_docs);
}

void tst_FrmTabla::cleanup()
{
    // The dialog is parented to m_window, so it goes first; the window then takes the documents
    // inside it.
    m_dialogo.reset();
    m_window.reset();
    m_answers.reset();
}

void tst_FrmTabla::ventana()
{
    QCOMPARE(m_dialogo->objectName(), QStringLiteral("frmTabla"));
    QCOMPARE(m_dialogo->windowTitle(), QStringLiteral("Table Wizard"));
    // The title bar has no close button.
    QVERIFY(!(m_dialogo->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(boton(QStringLiteral("&Ok")));
    QVERIFY(boton(QStringLiteral("&Exit")));
    // The maximum length of each field.
    const std::pair<const char *, int> campos[] = {
        {"txtFilas", 3}, {"txtColumnas", 5}, {"txtAncho", 3}, {"txtBorde", 3}, {"txtEspCel", 3}};
    for (const auto &[nombre, largo] : campos) {
        QLineEdit *e = campo(nombre);
        QVERIFY2(e, nombre);
        QVERIFY(e->text().isEmpty());
        e->setFocus();
        // Letters, the hyphen and the space are refused and typing goes on, so the digits
        // 123456789 remain, cut to the field's length: 12345 for txtColumnas and 123 for the
        // others.
        QTest::keyClicks(e, QStringLiteral("1a2-3 456789"));
        QCOMPARE(e->text(), QStringLiteral("123456789").left(largo));
    }
}

void tst_FrmTabla::inserta_data()
{
    QTest::addColumn<QString>("antes");
    QTest::addColumn<QString>("despues");   // T stands for the table of 1 row, 2 columns, width 80
    QTest::newRow("caret alone") << "ab|cd" << "abT|cd";
    // The table goes in front of the selection, and both the selection and the caret stay around
    // bc.
    QTest::newRow("selection with the caret at its end") << "a^bc|d" << "aT^bc|d";
    QTest::newRow("selection with the caret at its start") << "a|bc^d" << "aT|bc^d";
    // Lines end in \r\n, and the table still goes at the selection's start, after the first y.
    QTest::newRow("selection over lines") << "x\r\ny^y\r\nz|z" << "x\r\nyT^y\r\nz|z";
}

void tst_FrmTabla::inserta()
{
    QFETCH(QString, antes);
    QFETCH(QString, despues);
    setMarked(editor(), antes);
    campo("txtFilas")->setText(QStringLiteral("1"));
    campo("txtColumnas")->setText(QStringLiteral("2"));
    campo("txtAncho")->setText(QStringLiteral("80"));
    boton(QStringLiteral("&Ok"))->click();
    // Each row is a tr with one td per column, indented three spaces per level, with \r\n line
    // ends; the width attribute is written as width = "80", with spaces around the =.
    const QString tabla = QStringLiteral("<table border=\"1\" width = \"80\">\r\n   <tr>\r\n      <td> </td>\r\n"
                                         "      <td> </td>\r\n   </tr>\r\n</table>\r\n");
    QCOMPARE(marked(editor()), QString(despues).replace(QLatin1Char('T'), tabla));
    QVERIFY(m_answers->asked.isEmpty());
    // Ok with valid input closes the dialog as accepted.
    QVERIFY(!m_dialogo->isVisible());
    QCOMPARE(m_dialogo->result(), int(QDialog::Accepted));
}

void tst_FrmTabla::rechazos_data()
{
    QTest::addColumn<QString>("filas");
    QTest::addColumn<QString>("columnas");
    QTest::addColumn<QString>("foco");
    QTest::addColumn<QString>("mensaje");
    QTest::addColumn<int>("icono");
    // An empty count is refused without a message, but focus moves to its field.
    QTest::newRow("rows empty") << "" << "2" << "txtFilas" << "" << 0;
    // 101 and 51 lie just past the limits the messages name; the row message is critical, while
    // the column message carries no icon.
    QTest::newRow("rows 101") << "101" << "2" << "txtFilas" << "Only 100 rows maximum." << int(MsgIcon::Critical);
    QTest::newRow("columns empty") << "2" << "" << "txtColumnas" << "" << 0;
    QTest::newRow("columns 51") << "2" << "51" << "txtColumnas" << "Only 50 columns by row" << int(MsgIcon::None);
}

void tst_FrmTabla::rechazos()
{
    QFETCH(QString, filas);
    QFETCH(QString, columnas);
    QFETCH(QString, foco);
    QFETCH(QString, mensaje);
    QFETCH(int, icono);
    setMarked(editor(), QStringLiteral("a|b"));
    campo("txtFilas")->setText(filas);
    campo("txtColumnas")->setText(columnas);
    // Focus starts on txtAncho, so the focus check below shows that the dialog moved it.
    campo("txtAncho")->setFocus();
    boton(QStringLiteral("&Ok"))->click();
    if (mensaje.isEmpty()) {
        QVERIFY(m_answers->asked.isEmpty());
    } else {
        QCOMPARE(m_answers->texts(), QStringList{mensaje});
        QCOMPARE(int(m_answers->asked.first().icon), icono);
    }
    QCOMPARE(m_dialogo->focusWidget()->objectName(), foco);
    QVERIFY(m_dialogo->isVisible());
    QCOMPARE(marked(editor()), QStringLiteral("a|b"));
}

void tst_FrmTabla::salirNoInserta()
{
    setMarked(editor(), QStringLiteral("a|b"));
    campo("txtFilas")->setText(QStringLiteral("1"));
    campo("txtColumnas")->setText(QStringLiteral("1"));
    boton(QStringLiteral("&Exit"))->click();
    QVERIFY(!m_dialogo->isVisible());
    QCOMPARE(marked(editor()), QStringLiteral("a|b"));
    QVERIFY(m_answers->asked.isEmpty());
}

void tst_FrmTabla::sinDocumentoFallaYCierra()
{
    // A Documentos with no document open, though indiceActivo still reports 0.
    auto *vacio = new Documentos(m_window.get(), m_window.get());
    QCOMPARE(vacio->indiceActivo(), 0);
    abrir(*vacio);
    campo("txtFilas")->setText(QStringLiteral("1"));
    campo("txtColumnas")->setText(QStringLiteral("1"));
    boton(QStringLiteral("&Ok"))->click();
    // The failure is reported as a critical message starting with CrearTabla, and the dialog
    // closes anyway.
    QVERIFY(!m_answers->asked.isEmpty());
    QVERIFY(m_answers->texts().last().startsWith(QStringLiteral("CrearTabla : ")));
    QCOMPARE(m_answers->asked.last().icon, MsgIcon::Critical);
    QVERIFY(!m_dialogo->isVisible());
}

void tst_FrmTabla::menuYBotonAbrenLaTabla_data()
{
    QTest::addColumn<QString>("orden");   // a menu item's key, or a tool bar button's name
    QTest::newRow("menu") << "mnuHtml_Tabla_Accion(0)";
    QTest::newRow("button") << "cmdHTabla";
}

void tst_FrmTabla::menuYBotonAbrenLaTabla()
{
    QFETCH(QString, orden);
    // Only the dialog the command opens should exist.
    m_dialogo.reset();
    MainWindowFixture f;
    QVERIFY(f.main->documentos().AgregarDocumento(QStringLiteral("Sin Titulo"), true));
    CodeEditor *e = f.main->documentos().editorActivo();
    setMarked(*e, QStringLiteral("a|b"));
    QString abierta, titulo;
    // The command runs the wizard modally, so a 20 ms timer looks for the active modal dialog,
    // fills in 0 rows and 1 column, and presses Ok; once abierta is set, the timer does nothing
    // more.
    QTimer rellenar;
    connect(&rellenar, &QTimer::timeout, this, [&] {
        auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!modal || !abierta.isEmpty())
            return;
        abierta = modal->objectName();
        titulo = modal->windowTitle();
        modal->findChild<QLineEdit *>(QStringLiteral("txtFilas"))->setText(QStringLiteral("0"));
        modal->findChild<QLineEdit *>(QStringLiteral("txtColumnas"))->setText(QStringLiteral("1"));
        for (QPushButton *b : modal->findChildren<QPushButton *>())
            if (b->text() == QStringLiteral("&Ok"))
                b->click();
    });
    rellenar.start(20);
    // Keys starting with mnu go through the menu; any other key is a tool bar button, triggered by
    // its name.
    if (orden.startsWith(QStringLiteral("mnu")))
        f.main->menus().Click(f.main->menus().numero(orden));
    else
        f.main->barras().boton(orden)->trigger();
    QCOMPARE(abierta, QStringLiteral("frmTabla"));
    QCOMPARE(titulo, QStringLiteral("Table Wizard"));
    // With 0 rows and no width, the table is just the opening tag with border="1" and its closing
    // tag, inserted at the caret with the caret after it.
    QCOMPARE(marked(*e), QStringLiteral("a<table border=\"1\">\r\n</table>\r\n|b"));
    QVERIFY(!f.main->statusText(1).contains(QStringLiteral("Not available yet")));
}

QTEST_MAIN(tst_FrmTabla)
#include "tst_frmtabla.moc"
