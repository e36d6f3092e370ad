/*
 * Builds the text the Function Wizard appends to a document, as a function with optional comment
 * blocks and a return line. InformacionParametros prepares the parameter comments beforehand.
 */
#include "jsfunctions/textofuncion.h"

#include "support/texto.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Fields are taken from the first while the next one is not empty, each after three blanks and with no
// line break of its own.
void agregarCampos(QString &out, const QString &text)
{
    // Stops at the first empty field, so nothing after a blank line in the text is emitted.
    for (int n = 1;; ++n) {
        const QString campo = Campo(text, kCrLf, n);
        if (campo.isEmpty())
            return;
        out += QLatin1String("   ") + campo;
    }
}

} // namespace

QString InformacionParametros(const QStringList &comentarios)
{
    QString info;
    for (const QString &comentario : comentarios)
        info += comentario + kCrLf;
    // Drops only the final LF, leaving a lone CR; on an empty list it leaves the string empty.
    info.chop(1);
    return info;
}

QString GenerarFuncion(const FuncionNueva &f)
{
    // The leading CR LF makes the header start on a line of its own after the existing text.
    QString out = kCrLf;
    out += QLatin1String("function ") + f.nombre + QLatin1Char('(') + f.parametros + QLatin1Char(')') + kCrLf;
    out += QLatin1Char('{') + kCrLf + kCrLf;
    if (!f.infoParametros.isEmpty()) {
        out += QLatin1String("   //Parameters Info :") + kCrLf;
        out += QLatin1String("   //------------------------") + kCrLf;
        out += QLatin1String("   /*");
        agregarCampos(out, f.infoParametros);
        out += QLatin1String("   */") + kCrLf;
    }
    if (!f.autor.isEmpty()) {
        out += QLatin1String("   // Autor : ") + f.autor + kCrLf;
        out += QLatin1String("   // ------- ") + kCrLf;
    }
    if (!f.descripcion.isEmpty()) {
        out += QLatin1String("   //Description : ") + kCrLf;
        out += QLatin1String("   /*") + kCrLf;
        agregarCampos(out, f.descripcion);
        out += QLatin1String("   */") + kCrLf;
    }
    // The return line comes after every comment block, just before the closing brace.
    if (!f.retorno.isEmpty())
        out += QLatin1String("   return   ") + f.retorno + kCrLf;
    out += QLatin1Char('}') + kCrLf + kCrLf;
    return out;
}
