#include "html/formularios.h"

#include <QTest>

Q_DECLARE_METATYPE(Protocolo)

// What each form wizard inserts for what its fields hold, and what it says instead when a field is missing.
// A row's text is empty where the wizard refuses, and its error is empty where it inserts.
class tst_Formularios : public QObject {
    Q_OBJECT
private slots:
    void form_data();
    void form();
    void boton_data();
    void boton();
    void check_data();
    void check();
    void listbox_data();
    void listbox();
    void combo_data();
    void combo();
    void texto_data();
    void texto();
    void textArea_data();
    void textArea();
    void hiddenYArchivo_data();
    void hiddenYArchivo();
};

namespace {

void columnasResultado()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("campo");
}

void compara(const TextoFormulario &r)
{
    QFETCH(QString, texto);
    QFETCH(QString, error);
    QFETCH(QString, campo);
    QCOMPARE(r.texto, texto);
    QCOMPARE(r.error, error);
    QCOMPARE(r.campo, campo);
    QCOMPARE(r.ok(), error.isEmpty());
}

const QString crlf = QStringLiteral("\r\n");

} // namespace

void tst_Formularios::form_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("accion");
    QTest::addColumn<Protocolo>("protocolo");
    QTest::addColumn<bool>("get");
    columnasResultado();
    const QString fin = crlf + crlf + "</form>";
    QTest::newRow("none ignores action and method")
        << "" << "x.cgi" << Protocolo::Ninguno << true << "<form>" + fin << "" << "";
    QTest::newRow("none with a name keeps the blank")
        << "f" << "" << Protocolo::Ninguno << false << "<form name=\"f\" >" + fin << "" << "";
    QTest::newRow("named http example, two blanks")
        << "f" << "" << Protocolo::Http << false
        << "<form name=\"f\"  action=\"http://www.example.com/\" method=\"post\">" + fin << "" << "";
    QTest::newRow("ftp example") << "" << "" << Protocolo::Ftp << false
                                 << "<form action=\"ftp://user:password@ftp.example.com/\" method=\"post\">" + fin
                                 << "" << "";
    QTest::newRow("email example get") << "" << "" << Protocolo::Email << true
                                       << "<form action=\"mailto:user@example.com\" method=\"get\">" + fin << ""
                                       << "";
    QTest::newRow("news example") << "" << "" << Protocolo::News << false
                                  << "<form action=\"news:alt.example\" method=\"post\">" + fin << "" << "";
    QTest::newRow("typed action wins, quotes raw")
        << "a\"b" << "go.php?x=\"<y>\"" << Protocolo::Email << false
        << "<form name=\"a\"b\"  action=\"go.php?x=\"<y>\"\" method=\"post\">" + fin << "" << "";
}

void tst_Formularios::form()
{
    QFETCH(QString, nombre);
    QFETCH(QString, accion);
    QFETCH(Protocolo, protocolo);
    QFETCH(bool, get);
    compara(TextoInsForm({nombre, accion, protocolo, get}));
}

void tst_Formularios::boton_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<int>("tipo");
    columnasResultado();
    QTest::newRow("button") << "Go" << 0 << "<input type=\"button\" value=\"Go\">" << "" << "";
    QTest::newRow("reset, empty caption") << "" << 1 << "<input type=\"reset\" value=\"\">" << "" << "";
    QTest::newRow("submit") << "Send \"now\"" << 2 << "<input type=\"submit\" value=\"Send \"now\"\">" << "" << "";
    QTest::newRow("no type") << "Go" << -1 << "" << "Select a boton type." << "cboTipo";
}

void tst_Formularios::boton()
{
    QFETCH(QString, nombre);
    QFETCH(int, tipo);
    compara(TextoBoton({nombre, tipo}));
}

void tst_Formularios::check_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QStringList>("lineas");   // a leading "*" marks a ticked line
    QTest::addColumn<bool>("filas");
    columnasResultado();
    QTest::newRow("ticked radio in rows")
        << "radio" << QStringList{"*color|red"} << true
        << "<input type=\"radio\" name=\"color\" value=\"red\" checked>red<br>" + crlf << "" << "";
    QTest::newRow("three in columns, list order")
        << "checkbox" << QStringList{"a|1", "*b|2", "c|3"} << false
        << "<input type=\"checkbox\" name=\"a\" value=\"1\">1"
           "<input type=\"checkbox\" name=\"b\" value=\"2\" checked>2"
           "<input type=\"checkbox\" name=\"c\" value=\"3\">3"
        << "" << "";
    QTest::newRow("value cut at its own bar")
        << "checkbox" << QStringList{"n|v|w"} << true
        << "<input type=\"checkbox\" name=\"n\" value=\"v\">v<br>" + crlf << "" << "";
    QTest::newRow("empty list") << "radio" << QStringList{} << true << "" << "There is not elements to insert."
                                << "";
}

void tst_Formularios::check()
{
    QFETCH(QString, tipo);
    QFETCH(QStringList, lineas);
    QFETCH(bool, filas);
    DatosChk d{tipo, {}, filas};
    for (const QString &l : lineas)
        d.lineas.append({l.startsWith(u'*') ? l.mid(1) : l, l.startsWith(u'*')});
    compara(TextoChk(d));
}

void tst_Formularios::listbox_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("items");
    QTest::addColumn<bool>("multiple");
    QTest::addColumn<QStringList>("valores");
    columnasResultado();
    QTest::newRow("empty items give three")
        << "l" << "" << false << QStringList{"a", "b"}
        << "<select name=\"l\" size=\"3\">" + crlf + "<option value=\"a\">a</option>" + crlf
               + "<option value=\"b\">b</option>" + crlf + "</select>" + crlf
        << "" << "";
    QTest::newRow("multiple with size")
        << "l" << "7" << true << QStringList{"x\"y"}
        << "<select name=\"l\" size=\"7\" multiple>" + crlf + "<option value=\"x\"y\">x\"y</option>" + crlf
               + "</select>" + crlf
        << "" << "";
    QTest::newRow("no name first") << "" << "" << false << QStringList{} << "" << "The name control." << "txtNombre";
    QTest::newRow("no values") << "l" << "" << false << QStringList{} << ""
                               << "There is not elements to create." << "txtValor";
}

void tst_Formularios::listbox()
{
    QFETCH(QString, nombre);
    QFETCH(QString, items);
    QFETCH(bool, multiple);
    QFETCH(QStringList, valores);
    compara(TextoListbox({nombre, items, multiple, valores}));
}

void tst_Formularios::combo_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QStringList>("valores");
    columnasResultado();
    QTest::newRow("two options")
        << "c" << QStringList{"a", "b"}
        << "<select name=\"c\">" + crlf + "<option value=\"a\">a</option>" + crlf + "<option value=\"b\">b</option>"
               + crlf + "</select>" + crlf
        << "" << "";
    QTest::newRow("no name first") << "" << QStringList{} << "" << "A name for this control." << "txtNombre";
    QTest::newRow("no values") << "c" << QStringList{} << "" << "There is not elements to create." << "txtValor";
}

void tst_Formularios::combo()
{
    QFETCH(QString, nombre);
    QFETCH(QStringList, valores);
    compara(TextoCombo({nombre, valores}));
}

void tst_Formularios::texto_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("tam");
    QTest::addColumn<QString>("maximo");
    QTest::addColumn<QString>("valor");
    columnasResultado();
    QTest::addColumn<QString>("tamDespues");
    QTest::addColumn<QString>("maximoDespues");
    QTest::newRow("defaults") << "text" << "t" << "" << "" << ""
                              << "<input type=\"text\" name=\"t\" size=\"40\" maxlength=\"255\" value=\"\">" << ""
                              << "" << "40" << "255";
    QTest::newRow("password as typed")
        << "password" << "p" << "8" << "16" << "a\"<b"
        << "<input type=\"password\" name=\"p\" size=\"8\" maxlength=\"16\" value=\"a\"<b\">" << "" << "" << "8"
        << "16";
    QTest::newRow("no name leaves the fields") << "text" << "" << "" << "" << "v" << "" << "The name control please."
                                               << "txtNombre" << "" << "";
}

void tst_Formularios::texto()
{
    QFETCH(QString, tipo);
    QFETCH(QString, nombre);
    QFETCH(QString, tam);
    QFETCH(QString, maximo);
    QFETCH(QString, valor);
    QFETCH(QString, tamDespues);
    QFETCH(QString, maximoDespues);
    DatosTexto d{tipo, nombre, tam, maximo, valor};
    compara(TextoTexto(d));
    QCOMPARE(d.tam, tamDespues);
    QCOMPARE(d.maximo, maximoDespues);
}

void tst_Formularios::textArea_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("columnas");
    QTest::addColumn<QString>("filas");
    columnasResultado();
    QTest::newRow("all given") << "t" << "30" << "4"
                               << "<textarea name=\"t\" cols=\"30\" rows=\"4\">" + crlf + crlf + "</textarea>" << ""
                               << "";
    QTest::newRow("no name") << "" << "" << "" << "" << "The name control please." << "txtNombre";
    QTest::newRow("no columns") << "t" << "" << "4" << "" << "Must input the columns number." << "txtCol";
    QTest::newRow("no rows") << "t" << "30" << "" << "" << "Must input the rows number." << "txtRow";
}

void tst_Formularios::textArea()
{
    QFETCH(QString, nombre);
    QFETCH(QString, columnas);
    QFETCH(QString, filas);
    compara(TextoTextArea({nombre, columnas, filas}));
}

void tst_Formularios::hiddenYArchivo_data()
{
    QTest::addColumn<bool>("archivo");
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("valor");
    columnasResultado();
    QTest::newRow("hidden") << false << "id" << "7" << "<input type=\"hidden\" name=\"id\" value=\"7\">" << ""
                            << "";
    const QString largo(10000, u'x');
    QTest::newRow("hidden, long value as typed") << false << "id" << largo
                                                 << "<input type=\"hidden\" name=\"id\" value=\"" + largo + "\">"
                                                 << "" << "";
    QTest::newRow("hidden no name") << false << "" << "7" << "" << "A name for this control." << "txtNombre";
    QTest::newRow("hidden no value") << false << "id" << "" << "" << "The value to be save." << "txtValor";
    QTest::newRow("file") << true << "up" << "image/*" << "<input type=\"file\" name=\"up\" accept=\"image/*\">"
                          << "" << "";
    QTest::newRow("file no name") << true << "" << "x" << "" << "The name control please." << "txtNombre";
    QTest::newRow("file no value") << true << "up" << "" << "" << "The value to be save." << "txtValor";
}

void tst_Formularios::hiddenYArchivo()
{
    QFETCH(bool, archivo);
    QFETCH(QString, nombre);
    QFETCH(QString, valor);
    compara(archivo ? TextoArchivo({nombre, valor}) : TextoHidden({nombre, valor}));
}

QTEST_GUILESS_MAIN(tst_Formularios)
#include "tst_formularios.moc"
