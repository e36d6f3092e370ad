#include "html/formularios.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

TextoFormulario falla(const char *error, const char *campo)
{
    return {QString(), QString::fromUtf8(error), QString::fromUtf8(campo)};
}

TextoFormulario texto(const QString &t)
{
    return {t, QString(), QString()};
}

QString comillas(const QString &s)
{
    return QLatin1Char('"') + s + QLatin1Char('"');
}

QString opciones(const QStringList &valores)
{
    QString t;
    for (const QString &v : valores)
        t += QStringLiteral("<option value=") + comillas(v) + QLatin1Char('>') + v + QStringLiteral("</option>") + kCrLf;
    return t;
}

TextoFormulario input(const char *tipo, const DatosNombreValor &d, const char *atributo)
{
    if (d.nombre.isEmpty())
        return falla("The name control please.", "txtNombre");
    if (d.valor.isEmpty())
        return falla("The value to be save.", "txtValor");
    return texto(QStringLiteral("<input type=\"") + QLatin1String(tipo) + QStringLiteral("\" name=") + comillas(d.nombre)
                 + QLatin1Char(' ') + QLatin1String(atributo) + QLatin1Char('=') + comillas(d.valor) + QLatin1Char('>'));
}

} // namespace

QString AccionDeEjemplo(Protocolo protocolo)
{
    // Reserved example domains and placeholder credentials: a default must never look like a real account.
    switch (protocolo) {
    case Protocolo::Http: return QStringLiteral("http://www.example.com/");
    case Protocolo::Ftp: return QStringLiteral("ftp://user:password@ftp.example.com/");
    case Protocolo::Email: return QStringLiteral("mailto:user@example.com");
    case Protocolo::News: return QStringLiteral("news:alt.example");
    case Protocolo::Ninguno: break;
    }
    return QString();
}

TextoFormulario TextoInsForm(const DatosFormulario &d)
{
    QString t = QStringLiteral("<form");
    // The blank after the name's quote is kept, so a named form has two blanks before " action=".
    if (!d.nombre.isEmpty())
        t += QStringLiteral(" name=") + comillas(d.nombre) + QLatin1Char(' ');
    if (d.protocolo == Protocolo::Ninguno)
        return texto(t + QLatin1Char('>') + kCrLf + kCrLf + QStringLiteral("</form>"));
    const QString accion = d.accion.isEmpty() ? AccionDeEjemplo(d.protocolo) : d.accion;
    t += QStringLiteral(" action=") + comillas(accion) + QStringLiteral(" method=")
         + comillas(d.get ? QStringLiteral("get") : QStringLiteral("post")) + QLatin1Char('>');
    return texto(t + kCrLf + kCrLf + QStringLiteral("</form>"));
}

TextoFormulario TextoBoton(const DatosBoton &d)
{
    static const char *const tipos[] = {"button", "reset", "submit"};
    if (d.tipo < 0 || d.tipo > 2)
        return falla("Select a boton type.", "cboTipo");
    return texto(QStringLiteral("<input type=") + comillas(QLatin1String(tipos[d.tipo])) + QStringLiteral(" value=")
                 + comillas(d.nombre) + QLatin1Char('>'));
}

TextoFormulario TextoChk(const DatosChk &d)
{
    if (d.lineas.isEmpty())
        return falla("There is not elements to insert.", "");
    QString t;
    for (const LineaChk &linea : d.lineas) {
        const QStringList partes = linea.texto.split(QLatin1Char('|'));
        const QString nombre = partes.value(0);
        const QString valor = partes.value(1);
        t += QStringLiteral("<input type=") + comillas(d.tipo) + QStringLiteral(" name=") + comillas(nombre)
             + QStringLiteral(" value=") + comillas(valor);
        if (linea.marcada)
            t += QStringLiteral(" checked");
        t += QLatin1Char('>') + valor;
        if (d.filas)
            t += QStringLiteral("<br>") + kCrLf;
    }
    return texto(t);
}

TextoFormulario TextoListbox(const DatosListbox &d)
{
    if (d.nombre.isEmpty())
        return falla("The name control.", "txtNombre");
    if (d.valores.isEmpty())
        return falla("There is not elements to create.", "txtValor");
    const QString tam = d.items.isEmpty() ? QStringLiteral("3") : d.items;
    QString t = QStringLiteral("<select name=") + comillas(d.nombre) + QStringLiteral(" size=") + comillas(tam);
    if (d.multiple)
        t += QStringLiteral(" multiple");
    return texto(t + QLatin1Char('>') + kCrLf + opciones(d.valores) + QStringLiteral("</select>") + kCrLf);
}

TextoFormulario TextoCombo(const DatosCombo &d)
{
    if (d.nombre.isEmpty())
        return falla("A name for this control.", "txtNombre");
    if (d.valores.isEmpty())
        return falla("There is not elements to create.", "txtValor");
    return texto(QStringLiteral("<select name=") + comillas(d.nombre) + QLatin1Char('>') + kCrLf + opciones(d.valores)
                 + QStringLiteral("</select>") + kCrLf);
}

TextoFormulario TextoTexto(DatosTexto &d)
{
    if (d.nombre.isEmpty())
        return falla("The name control please.", "txtNombre");
    if (d.tam.isEmpty())
        d.tam = QStringLiteral("40");
    if (d.maximo.isEmpty())
        d.maximo = QStringLiteral("255");
    return texto(QStringLiteral("<input type=") + comillas(d.tipo) + QStringLiteral(" name=") + comillas(d.nombre)
                 + QStringLiteral(" size=") + comillas(d.tam) + QStringLiteral(" maxlength=") + comillas(d.maximo)
                 + QStringLiteral(" value=") + comillas(d.valor) + QLatin1Char('>'));
}

TextoFormulario TextoTextArea(const DatosTextArea &d)
{
    if (d.nombre.isEmpty())
        return falla("The name control please.", "txtNombre");
    if (d.columnas.isEmpty())
        return falla("Must input the columns number.", "txtCol");
    if (d.filas.isEmpty())
        return falla("Must input the rows number.", "txtRow");
    return texto(QStringLiteral("<textarea name=") + comillas(d.nombre) + QStringLiteral(" cols=") + comillas(d.columnas)
                 + QStringLiteral(" rows=") + comillas(d.filas) + QLatin1Char('>') + kCrLf + kCrLf
                 + QStringLiteral("</textarea>"));
}

TextoFormulario TextoHidden(const DatosNombreValor &d)
{
    if (d.nombre.isEmpty())
        return falla("A name for this control.", "txtNombre");
    return input("hidden", d, "value");
}

TextoFormulario TextoArchivo(const DatosNombreValor &d)
{
    return input("file", d, "accept");
}
