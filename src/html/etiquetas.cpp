#include "html/etiquetas.h"

#include "documents/documentos.h"
#include "editor/codeeditor.h"
#include "editor/insercion.h"
#include "support/dialogs.h"
#include "support/inifile.h"
#include "support/programfolder.h"

#include <QCheckBox>
#include <QFontDialog>
#include <QGroupBox>

namespace Etiquetas {

namespace {

constexpr Insercion H = Insercion::Html;

constexpr Fragmento kFragmentos[] = {
    {"mnuHtml_Negrita", "cmdHBold", "<b></b>", H},
    {"mnuHtml_Italica", "cmdHItalic", "<i></i>", H},
    {"mnuHtml_Subrayado", "cmdHUnder", "<u></u>", H},

    {"mnuHtml_Header_Opcion(0)", nullptr, "<h1></h1>", H},
    {"mnuHtml_Header_Opcion(1)", nullptr, "<h2></h2>", H},
    {"mnuHtml_Header_Opcion(2)", nullptr, "<h3></h3>", H},
    {"mnuHtml_Header_Opcion(3)", nullptr, "<h4></h4>", H},
    {"mnuHtml_Header_Opcion(4)", nullptr, "<h5></h5>", H},
    {"mnuHtml_Header_Opcion(5)", nullptr, "<h6></h6>", H},

    {"mnuHtml_Min(0)", nullptr, "<font size=\"-6\"></font>", H},
    {"mnuHtml_Min(1)", nullptr, "<font size=\"-5\"></font>", H},
    {"mnuHtml_Min(2)", nullptr, "<font size=\"-4\"></font>", H},
    {"mnuHtml_Min(3)", nullptr, "<font size=\"-3\"></font>", H},
    {"mnuHtml_Min(4)", nullptr, "<font size=\"-2\"></font>", H},
    {"mnuHtml_Min(5)", nullptr, "<font size=\"-1\"></font>", H},
    {"mnuHtml_Min(6)", nullptr, "<font size=\"+1\"></font>", H},
    {"mnuHtml_Min(7)", nullptr, "<font size=\"+2\"></font>", H},
    {"mnuHtml_Min(8)", nullptr, "<font size=\"+3\"></font>", H},
    {"mnuHtml_Min(9)", nullptr, "<font size=\"+4\"></font>", H},
    {"mnuHtml_Min(10)", nullptr, "<font size=\"+5\"></font>", H},
    {"mnuHtml_Min(11)", nullptr, "<font size=\"+6\"></font>", H},

    {"mnuHtml_ListaOrdenada", "cmdHOl", "<ol>\r\n<li></li>\r\n</ol>", H},
    {"mnuHtml_ListaDesordenada", "cmdHUl", "<ul>\r\n<li></li>\r\n</ul>", H},
    {"mnuHtml_ListaDefinicion", nullptr, "<dl>\r\n<dt></dt>\r\n</dl>", H},

    {"mnuHtml_QuiebrePagina", nullptr, "<br>", H},
    {"mnuHtml_Parrafo", nullptr, "<p></p>", H},
    {"mnuHtml_regla", nullptr, "<hr>", H},
    {"mnuHtml_Preformateado", nullptr, "<pre></pre>", H},

    {"mnuHtml_AlinearIzq", "cmdHLeft", "<div align=\"left\"></div>", H},
    {"mnuHtml_Centrar", "cmdHCenter", "<center></center>", H},
    {"mnuHtml_AlinearDerecha", "cmdHRight", "<div align=\"right\"></div>", H},
    {nullptr, "cmdHJustificar", "<div style=\"text-align:justify;\"></div>", H},

    {"mnuHtml_InsertarComen", nullptr, "<!-- -->", H},
    {"mnuHtml_Tabla_Accion(1)", "cmdHFilas", "<tr></tr>", H},
    {"mnuHtml_Tabla_Accion(2)", "cmdHColumnas", "<td></td>", H},

    {"mnuInsertar_Script", nullptr, "<script language=\"javascript\">\r\n\r\n</script>\r\n", Insercion::Bloque},
};

bool es(const char *key, const QString &wanted)
{
    return key && wanted.compare(QLatin1String(key), Qt::CaseInsensitive) == 0;
}

void insertar(CodeEditor &editor, const QString &text, Insercion como)
{
    if (como == Insercion::Html)
        InsertarHtml(editor, text);
    else
        InsertarBloque(editor, text);
}

// The system's font dialog as the command wants it: a new default font each time, no owner, and no
// effect controls, since only the face and the bold and italic styles end up in the element.
std::optional<QFont> dialogoFuente()
{
    QFontDialog dialog(QFont(), nullptr);
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    for (QGroupBox *group : dialog.findChildren<QGroupBox *>())
        if (!group->findChildren<QCheckBox *>().isEmpty())
            group->hide();
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedFont();
}

SelectorFuente &selector()
{
    static SelectorFuente current;
    return current;
}

} // namespace

std::span<const Fragmento> tablaFragmentos()
{
    return kFragmentos;
}

const Fragmento *fragmentoDe(const QString &key)
{
    for (const Fragmento &f : kFragmentos)
        if (es(f.menu, key) || es(f.boton, key))
            return &f;
    return nullptr;
}

bool InsertarFragmento(Documentos &documentos, const QString &key)
{
    const Fragmento *f = fragmentoDe(key);
    if (!f)
        return false;
    if (CodeEditor *editor = documentos.editorActivo())
        insertar(*editor, QString::fromUtf8(f->texto), f->como);
    return true;
}

void InsertarHipervinculo(Documentos &documentos)
{
    const std::optional<QString> address =
        dialogs().input(QStringLiteral("Hyperlink"), QStringLiteral("Create hyperlink"), QString());
    if (!address || address->isEmpty())
        return;
    if (CodeEditor *editor = documentos.editorActivo())
        InsertarHtml(*editor, QStringLiteral("<a href=\"") + *address + QStringLiteral("\"></a>"));
}

QString TextoFuente(const QFont &font)
{
    QString open;
    QString close;
    const auto style = [&](bool on, const char *tag) {
        if (!on)
            return;
        open += QStringLiteral("<%1>").arg(QLatin1String(tag));
        close.prepend(QStringLiteral("</%1>").arg(QLatin1String(tag)));
    };
    style(font.bold(), "b");
    style(font.italic(), "i");
    style(font.underline(), "u");
    return open + QStringLiteral("<font face=\"") + font.family() + QStringLiteral("\"></font>") + close;
}

void InsertarFuente(Documentos &documentos)
{
    const std::optional<QFont> font = selector() ? selector()() : dialogoFuente();
    if (!font)
        return;
    if (CodeEditor *editor = documentos.editorActivo())
        InsertarBloque(*editor, TextoFuente(*font));
}

SelectorFuente setSelectorFuente(SelectorFuente replacement)
{
    return std::exchange(selector(), std::move(replacement));
}

bool ComprobarMapaHtml()
{
    const QString num = IniFile::read(ProgramFolder::ArchivoIni(), QStringLiteral("mapahtml"), QStringLiteral("num"));
    if (!num.isEmpty() && IniFile::isNumeric(num))
        return true;
    dialogs().message(QStringLiteral("An error on file ") + Dialogs::applicationTitle()
                      + QStringLiteral(".ini in section [mapahtml]"));
    return false;
}

} // namespace Etiquetas
