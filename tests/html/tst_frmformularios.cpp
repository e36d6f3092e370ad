#include "html/formulariosfixture.h"

#include "editor/markedtext.h"
#include "shell/barras.h"
#include "shell/mainwindowfixture.h"
#include "support/cmenus.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <memory>

// The form wizards as windows: their names, captions and controls, and what a user's clicks put into the
// active document or say instead.
class tst_FrmFormularios : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void ventanas_data();
    void ventanas();
    void camposDeDigitos_data();
    void camposDeDigitos();
    void clicks_data();
    void clicks();
    void cierreDelGestorEsSalir_data();
    void cierreDelGestorEsSalir();
    void sinDocumentoFallaYSigueAbierto();
    void menusYBotonesAbrenSuAsistente_data();
    void menusYBotonesAbrenSuAsistente();

private:
    QDialog *abrir(int k) { return m_f->abrir(k); }

    std::unique_ptr<FormulariosFixture> m_f;
};

void tst_FrmFormularios::init()
{
    m_f = std::make_unique<FormulariosFixture>();
    QVERIFY(QTest::qWaitForWindowExposed(m_f->window.get()));
}

void tst_FrmFormularios::cleanup()
{
    m_f.reset();
}

void tst_FrmFormularios::ventanas_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("cierre");
    QTest::addColumn<QStringList>("controles");
    QTest::addColumn<QStringList>("elegidos");   // radio buttons and the type list's entry chosen at opening
    const QStringList protocolos{"opt(0)", "opt(1)", "opt(2)", "opt(3)", "opt(4)", "optEnv(0)", "optEnv(1)"};
    QTest::newRow("form") << 1 << "frmInsForm" << "Form Wizard" << false
                          << QStringList{"txtNombre", "txtAccion"} + protocolos << QStringList{"opt(1)", "optEnv(1)"};
    QTest::newRow("checkbox") << 2 << "frmHtmlCheck" << "Insertar checkbox" << true
                              << QStringList{"txtNombre", "txtValor", "chk", "lstChk", "opt(0)", "opt(1)"}
                              << QStringList{"opt(0)"};
    QTest::newRow("radio") << 3 << "frmHtmlCheck" << "Insertar radio" << true << QStringList{"lstChk"}
                           << QStringList{"opt(0)"};
    QTest::newRow("listbox") << 4 << "frmHtmlListbox" << "ListBox Wizard" << true
                             << QStringList{"txtNombre", "txtTam", "chk", "txtValor", "lst"} << QStringList{};
    QTest::newRow("combo") << 5 << "frmHtmlCombo" << "ComboBox Wizard" << true
                           << QStringList{"txtNombre", "txtValor", "cbo"} << QStringList{};
    QTest::newRow("text") << 6 << "frmHtmlText" << "TextBox Wizard" << true
                          << QStringList{"txtNombre", "txtTam", "txtCm", "txtValor"} << QStringList{};
    QTest::newRow("password") << 7 << "frmHtmlText" << "TextBox Wizard" << true << QStringList{"txtTam"}
                              << QStringList{};
    QTest::newRow("text area") << 8 << "frmHtmlTextArea" << "TextArea" << false
                               << QStringList{"txtNombre", "txtCol", "txtRow"} << QStringList{};
    QTest::newRow("button") << 9 << "frmHtmlBoton" << "Boton Wizard" << false
                            << QStringList{"txtNombre", "cboTipo"} << QStringList{"Boton"};
    QTest::newRow("reset") << 10 << "frmHtmlBoton" << "Boton Wizard" << false << QStringList{"cboTipo"}
                           << QStringList{"Boton Reset"};
    QTest::newRow("submit") << 11 << "frmHtmlBoton" << "Boton Wizard" << false << QStringList{"cboTipo"}
                            << QStringList{"Boton Submit"};
    QTest::newRow("hidden") << 12 << "frmHtmlHidden" << "Insert Hidden Entry" << true
                            << QStringList{"txtNombre", "txtValor"} << QStringList{};
    QTest::newRow("file") << 13 << "frmHtmlFileAttach" << "File Attach" << true
                          << QStringList{"txtNombre", "txtValor"} << QStringList{};
}

void tst_FrmFormularios::ventanas()
{
    QFETCH(int, k);
    QFETCH(QString, nombre);
    QFETCH(QString, caption);
    QFETCH(bool, cierre);
    QFETCH(QStringList, controles);
    QFETCH(QStringList, elegidos);
    QDialog *d = abrir(k);
    QVERIFY(d);
    QCOMPARE(d->objectName(), nombre);
    QCOMPARE(d->windowTitle(), caption);
    QCOMPARE(bool(d->windowFlags() & Qt::WindowCloseButtonHint), cierre);
    for (const QString &c : controles)
        QVERIFY2(d->findChild<QWidget *>(c), qPrintable(c));
    QStringList hallados;
    for (QRadioButton *r : d->findChildren<QRadioButton *>())
        if (r->isChecked() && r->objectName().startsWith(u'o'))
            hallados << r->objectName();
    if (auto *tipo = d->findChild<QComboBox *>(QStringLiteral("cboTipo")))
        hallados << tipo->currentText();
    QCOMPARE(hallados, elegidos);
    for (QLineEdit *e : d->findChildren<QLineEdit *>())
        QVERIFY(e->text().isEmpty());
}

void tst_FrmFormularios::camposDeDigitos_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("queda");   // what typing "1a2-3 45" leaves
    QTest::newRow("list box items") << 4 << "txtTam" << "12345";
    QTest::newRow("text length, three at most") << 6 << "txtTam" << "123";
    QTest::newRow("text maximum") << 6 << "txtCm" << "12345";
    QTest::newRow("area columns") << 8 << "txtCol" << "12345";
    QTest::newRow("area rows") << 8 << "txtRow" << "12345";
    QTest::newRow("text name takes anything") << 6 << "txtNombre" << "1a2-3 45";
}

void tst_FrmFormularios::camposDeDigitos()
{
    QFETCH(int, k);
    QFETCH(QString, campo);
    QFETCH(QString, queda);
    auto *edit = abrir(k)->findChild<QLineEdit *>(campo);
    QVERIFY(edit);
    QTest::keyClicks(edit, QStringLiteral("1a2-3 45"));
    QCOMPARE(edit->text(), queda);
}

// Each step: "field=text" types into a field, "[caption]" clicks a button, "list#n" selects entry n of a
// list, any other name clicks that check box or radio button.
void tst_FrmFormularios::clicks_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<QStringList>("pasos");
    QTest::addColumn<QString>("documento");   // the document after the steps; it starts as "ab|cd"
    QTest::addColumn<QStringList>("mensajes");
    QTest::addColumn<QString>("foco");        // the focused control; "" when the wizard closed
    const QString ins = QStringLiteral("[&Insert]");
    QTest::newRow("form none")
        << 1 << QStringList{"txtAccion=x", "opt(0)", "optEnv(0)", ins} << "ab<form>|\r\n\r\n</form>cd" << QStringList{}
        << "";
    QTest::newRow("form named get")
        << 1 << QStringList{"txtNombre=f", "txtAccion=a.cgi", "optEnv(0)", ins}
        << "ab<form name=\"f\"  action=\"a.cgi\" method=\"get\">|\r\n\r\n</form>cd" << QStringList{} << "";
    QTest::newRow("reset button")
        << 10 << QStringList{"txtNombre=Clear", ins} << "ab<input type=\"reset\" value=\"Clear\">|cd" << QStringList{}
        << "";
    QTest::newRow("check add needs a name") << 2 << QStringList{"txtValor=v", "[&Add]"} << "ab|cd"
                                            << QStringList{"A name for this control."} << "txtNombre";
    QTest::newRow("check add needs a value") << 2 << QStringList{"txtNombre=n", "[&Add]"} << "ab|cd"
                                             << QStringList{"A value for this control."} << "txtValor";
    QTest::newRow("check delete on empty")
        << 2 << QStringList{"[&Delete]"} << "ab|cd" << QStringList{"There is not selected elements to remove."}
        << "";
    QTest::newRow("check delete needs a line")
        << 2 << QStringList{"txtNombre=n", "txtValor=v", "[&Add]", "[&Delete]"} << "ab|cd"
        << QStringList{"Select an element to remove."} << "lstChk";
    QTest::newRow("check insert empty") << 2 << QStringList{ins} << "ab|cd"
                                        << QStringList{"There is not elements to insert."} << "";
    QTest::newRow("radios ticked, deleted, in rows")
        << 3
        << QStringList{"txtNombre=c", "txtValor=red", "chk", "[&Add]", "txtValor=x", "[&Add]", "lstChk#1",
                       "[&Delete]", "chk", "txtValor=blue", "[&Add]", ins}
        << "ab<input type=\"radio\" name=\"c\" value=\"red\" checked>|red<br>\r\n"
           "<input type=\"radio\" name=\"c\" value=\"blue\">blue<br>\r\ncd"
        << QStringList{} << "";
    QTest::newRow("checkboxes in columns")
        << 2 << QStringList{"txtNombre=a", "txtValor=1", "[&Add]", "txtValor=2", "[&Add]", "opt(1)", ins}
        << "ab<input type=\"checkbox\" name=\"a\" value=\"1\">|1<input type=\"checkbox\" name=\"a\" value=\"2\">2cd"
        << QStringList{} << "";
    QTest::newRow("list add empty value") << 4 << QStringList{"[&Add]"} << "ab|cd"
                                          << QStringList{"The value for this element."} << "txtValor";
    QTest::newRow("list delete on empty") << 4 << QStringList{"[&Delete]"} << "ab|cd"
                                          << QStringList{"There is not elements to remove."} << "";
    QTest::newRow("list delete needs a line")
        << 4 << QStringList{"txtValor=a", "[&Add]", "[&Delete]"} << "ab|cd"
        << QStringList{"An element to remove must be select"} << "";
    QTest::newRow("list insert needs a name") << 4 << QStringList{ins} << "ab|cd" << QStringList{"The name control."}
                                              << "txtNombre";
    QTest::newRow("list kill all then insert")
        << 4 << QStringList{"txtNombre=l", "txtValor=a", "[&Add]", "[Kill All]", ins} << "ab|cd"
        << QStringList{"There is not elements to create."} << "txtValor";
    QTest::newRow("list caret ends the select line")
        << 4 << QStringList{"txtNombre=l", "txtTam=2", "chk", "txtValor=a", "[&Add]", "txtValor=b", "[&Add]",
                            "lst#0", "[&Delete]", ins}
        << "ab<select name=\"l\" size=\"2\" multiple>|\r\n<option value=\"b\">b</option>\r\n</select>\r\ncd"
        << QStringList{} << "";
    QTest::newRow("combo add empty value") << 5 << QStringList{"[Add]"} << "ab|cd"
                                           << QStringList{"The value element please."} << "txtValor";
    QTest::newRow("combo delete needs an entry")
        << 5 << QStringList{"txtValor=a", "[Add]", "[&Delete]"} << "ab|cd"
        << QStringList{"Must select an element to remove."} << "";
    QTest::newRow("combo kill all") << 5 << QStringList{"txtValor=a", "[Add]", "[Kill All]", "[&Delete]"} << "ab|cd"
                                    << QStringList{"There is not elements to remove."} << "";
    QTest::newRow("combo insert needs a name") << 5 << QStringList{"txtValor=a", "[Add]", ins} << "ab|cd"
                                               << QStringList{"A name for this control."} << "txtNombre";
    QTest::newRow("combo")
        << 5 << QStringList{"txtNombre=c", "txtValor=a", "[Add]", "txtValor=b", "[Add]", "cbo#0", "[&Delete]",
                            "txtValor=\"q\"", "[Add]", ins}
        << "ab<select name=\"c\">|\r\n<option value=\"b\">b</option>\r\n<option value=\"\"q\"\">\"q\"</option>\r\n"
           "</select>\r\ncd"
        << QStringList{} << "";
    QTest::newRow("password defaults")
        << 7 << QStringList{"txtNombre=p", ins}
        << "ab<input type=\"password\" name=\"p\" size=\"40\" maxlength=\"255\" value=\"\">|cd" << QStringList{} << "";
    QTest::newRow("text needs a name") << 6 << QStringList{ins} << "ab|cd"
                                       << QStringList{"The name control please."} << "txtNombre";
    QTest::newRow("area needs rows") << 8 << QStringList{"txtNombre=t", "txtCol=3", ins} << "ab|cd"
                                     << QStringList{"Must input the rows number."} << "txtRow";
    QTest::newRow("area")
        << 8 << QStringList{"txtNombre=t", "txtCol=3", "txtRow=2", ins}
        << "ab<textarea name=\"t\" cols=\"3\" rows=\"2\">|\r\n\r\n</textarea>cd" << QStringList{} << "";
    QTest::newRow("hidden needs a value") << 12 << QStringList{"txtNombre=h", ins} << "ab|cd"
                                          << QStringList{"The value to be save."} << "txtValor";
    QTest::newRow("caret counts characters, not bytes")
        << 12 << QStringList{"txtNombre=\u00e9\U0001D11E", "txtValor=<\u00fc>", ins}
        << "ab<input type=\"hidden\" name=\"\u00e9\U0001D11E\" value=\"<\u00fc>|\">cd" << QStringList{} << "";
    QTest::newRow("file") << 13 << QStringList{"txtNombre=f", "txtValor=text/*", ins}
                          << "ab<input type=\"file\" name=\"f\" accept=\"text/*\">|cd" << QStringList{} << "";
}

void tst_FrmFormularios::clicks()
{
    QFETCH(int, k);
    QFETCH(QStringList, pasos);
    QFETCH(QString, documento);
    QFETCH(QStringList, mensajes);
    QFETCH(QString, foco);
    CodeEditor &editor = m_f->editor();
    setMarked(editor, QStringLiteral("ab|cd"));
    QDialog *d = abrir(k);
    QApplication::setActiveWindow(d);
    for (const QString &paso : pasos) {
        if (paso.startsWith(u'[')) {
            QPushButton *boton = m_f->boton(paso.mid(1, paso.size() - 2));
            QVERIFY2(boton, qPrintable(paso));
            boton->click();
        } else if (paso.contains(u'=')) {
            auto *edit = d->findChild<QLineEdit *>(paso.section(u'=', 0, 0));
            QVERIFY2(edit, qPrintable(paso));
            edit->setText(paso.section(u'=', 1));
        } else if (paso.contains(u'#')) {
            const QString nombre = paso.section(u'#', 0, 0);
            const int fila = paso.section(u'#', 1).toInt();
            if (auto *lista = d->findChild<QListWidget *>(nombre))
                lista->setCurrentRow(fila);
            else
                d->findChild<QComboBox *>(nombre)->setCurrentIndex(fila);
        } else {
            auto *b = d->findChild<QAbstractButton *>(paso);
            QVERIFY2(b, qPrintable(paso));
            b->click();
        }
    }
    QCOMPARE(marked(editor), documento);
    QCOMPARE(m_f->answers.texts(), mensajes);
    for (const ScriptedDialogs::Asked &a : m_f->answers.asked)
        QCOMPARE(a.icon, MsgIcon::Critical);
    QCOMPARE(d->isVisible(), !foco.isEmpty() || !mensajes.isEmpty());
    if (!foco.isEmpty())
        QCOMPARE(d->focusWidget() ? d->focusWidget()->objectName() : QString(), foco);
    if (d->isVisible())
        QCOMPARE(d->result(), int(QDialog::Rejected));
    else
        QCOMPARE(d->result(), int(QDialog::Accepted));
}

void tst_FrmFormularios::cierreDelGestorEsSalir_data()
{
    QTest::addColumn<int>("k");
    QTest::newRow("form") << 1;
    QTest::newRow("text area") << 8;
    QTest::newRow("button") << 9;
    QTest::newRow("hidden") << 12;
}

void tst_FrmFormularios::cierreDelGestorEsSalir()
{
    QFETCH(int, k);
    CodeEditor &editor = m_f->editor();
    setMarked(editor, QStringLiteral("ab|cd"));
    QDialog *d = abrir(k);
    for (QLineEdit *e : d->findChildren<QLineEdit *>())
        e->setText(QStringLiteral("1"));
    QVERIFY(d->close());
    QVERIFY(!d->isVisible());
    QCOMPARE(d->result(), int(QDialog::Rejected));
    QCOMPARE(marked(editor), QStringLiteral("ab|cd"));
    QVERIFY(m_f->answers.asked.isEmpty());
}

void tst_FrmFormularios::sinDocumentoFallaYSigueAbierto()
{
    auto *vacio = new Documentos(m_f->window.get(), m_f->window.get());
    QCOMPARE(vacio->indiceActivo(), 0);
    QDialog *d = m_f->abrir(12, vacio);
    d->findChild<QLineEdit *>(QStringLiteral("txtNombre"))->setText(QStringLiteral("h"));
    d->findChild<QLineEdit *>(QStringLiteral("txtValor"))->setText(QStringLiteral("v"));
    m_f->boton(QStringLiteral("&Insert"))->click();
    QCOMPARE(m_f->answers.texts().size(), 2);
    QVERIFY(m_f->answers.texts().at(1).startsWith(QStringLiteral("InsertarHidden : ")));
    QCOMPARE(m_f->answers.asked.at(1).icon, MsgIcon::Critical);
    QVERIFY(d->isVisible());
}

void tst_FrmFormularios::menusYBotonesAbrenSuAsistente_data()
{
    QTest::addColumn<QString>("orden");   // a menu item's key, or a tool bar button's name
    QTest::addColumn<QString>("ventana");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("tipo");    // the button wizard's chosen type
    const char *const ventanas[] = {"frmInsForm",    "frmHtmlCheck",   "frmHtmlCheck",    "frmHtmlListbox",
                                    "frmHtmlCombo",  "frmHtmlText",    "frmHtmlText",     "frmHtmlTextArea",
                                    "frmHtmlBoton",  "frmHtmlBoton",   "frmHtmlBoton",    "frmHtmlHidden",
                                    "frmHtmlFileAttach"};
    for (int k = 1; k <= 13; ++k) {
        const QString key = QStringLiteral("mnuHtml_Form_Action(%1)").arg(k);
        QTest::newRow(qPrintable(key)) << key << ventanas[k - 1] << ""
                                       << (k >= 9 && k <= 11 ? QStringList{"Boton", "Boton Reset", "Boton Submit"}[k - 9]
                                                             : QString());
    }
    QTest::newRow("cmdHRadio") << "cmdHRadio" << "frmHtmlCheck" << "Insertar radio" << "";
    QTest::newRow("cmdHPassword") << "cmdHPassword" << "frmHtmlText" << "TextBox Wizard" << "";
    QTest::newRow("cmdHBoton") << "cmdHBoton" << "frmHtmlBoton" << "Boton Wizard" << "Boton";
    QTest::newRow("cmdHHidden") << "cmdHHidden" << "frmHtmlHidden" << "Insert Hidden Entry" << "";
    QTest::newRow("cmdHAttach") << "cmdHAttach" << "frmHtmlFileAttach" << "File Attach" << "";
}

void tst_FrmFormularios::menusYBotonesAbrenSuAsistente()
{
    QFETCH(QString, orden);
    QFETCH(QString, ventana);
    QFETCH(QString, caption);
    QFETCH(QString, tipo);
    MainWindowFixture f;
    QVERIFY(f.main->documentos().AgregarDocumento(QStringLiteral("Sin Titulo"), true));
    QString abierta, titulo, elegido;
    QTimer closer;
    connect(&closer, &QTimer::timeout, this, [&] {
        if (auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            abierta = modal->objectName();
            titulo = modal->windowTitle();
            if (auto *c = modal->findChild<QComboBox *>(QStringLiteral("cboTipo")))
                elegido = c->currentText();
            modal->reject();
        }
    });
    closer.start(20);
    if (orden.startsWith(QStringLiteral("mnu")))
        f.main->menus().Click(f.main->menus().numero(orden));
    else
        f.main->barras().boton(orden)->trigger();
    QCOMPARE(abierta, ventana);
    if (!caption.isEmpty())
        QCOMPARE(titulo, caption);
    QCOMPARE(elegido, tipo);
}

QTEST_MAIN(tst_FrmFormularios)
#include "tst_frmformularios.moc"
