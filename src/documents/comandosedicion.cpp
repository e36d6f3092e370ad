/*
 * Carries out the Edit and Insert commands on the active document's editor, doing nothing when
 * there is none. It also holds the pure helpers they use: a word and character count over the
 * control's UTF-8 buffer, and the date and time texts, whose time part takes the locale's long
 * format with its time-zone field removed by FormatoSinZona.
 */
#include "documents/comandosedicion.h"

#include "documents/documentos.h"
#include "documents/frmbuscar.h"
#include "editor/codeeditor.h"
#include "editor/editorcommands.h"
#include "editor/insercion.h"
#include "support/dialogs.h"
#include "support/programfolder.h"

#include <QDateTime>
#include <QLocale>
#include <QPointer>

#include <algorithm>

namespace {

void insertar(Documentos &documentos, const QString &text)
{
    if (CodeEditor *editor = documentos.editorActivo())
        InsertarBloque(*editor, text);
}

// Only opening brackets are looked for in the output; the matching closing one is skipped in the
// format instead.
bool isBracket(QChar c)
{
    return c == QLatin1Char('(') || c == QLatin1Char('[');
}

void chopSpaces(QString &text)
{
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
}

} // namespace

ConteoPalabras ContarTexto(QByteArrayView utf8)
{
    ConteoPalabras conteo;
    // Empty text gives zero words; without this return the count below would say one.
    if (utf8.isEmpty())
        return conteo;
    // Words are spaces plus one: "a b" gives 2 and "a  b" gives 3, while a text holding only a
    // line break gives 1.
    conteo.palabras = std::count(utf8.begin(), utf8.end(), ' ') + 1;
    // Every character starts with a byte that is not a UTF-8 continuation byte.
    const auto continuations =
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; });
    // For "é" (bytes C3 A9) the second byte is a continuation, so 2 bytes count as 1 character.
    conteo.caracteres = utf8.size() - continuations;
    return conteo;
}

void EjecutarEnActivo(Documentos &documentos, int number, bool argument)
{
    if (CodeEditor *editor = documentos.editorActivo())
        ExecuteCommand(*editor, number, argument);
}

void Cortar(Documentos &documentos)
{
    CodeEditor *editor = documentos.editorActivo();
    if (editor && editor->CanCut())
        editor->Cut();
}

void Copiar(Documentos &documentos)
{
    CodeEditor *editor = documentos.editorActivo();
    if (editor && editor->CanCopy())
        editor->Copy();
}

void Pegar(Documentos &documentos)
{
    CodeEditor *editor = documentos.editorActivo();
    if (editor && editor->CanPaste())
        editor->Paste();
}

void ContarPalabras(Documentos &documentos)
{
    CodeEditor *editor = documentos.editorActivo();
    if (!editor)
        return;
    // The control's own buffer is counted where it lies: a copy of a big text would cost more than the count.
    const auto *data = static_cast<const char *>(editor->SendScintillaPtrResult(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
    const ConteoPalabras conteo =
        ContarTexto(QByteArrayView(data, editor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH)));
    // Lines come from the editor's own line count; ContarTexto gives only words and characters.
    dialogs().message(QStringLiteral("Words: %1\nCharacters:%2\nLines: %3")
                          .arg(conteo.palabras)
                          .arg(conteo.caracteres)
                          .arg(editor->GetLineCount()),
                      MsgIcon::Information);
}

void InsertarLineaDivisoria(Documentos &documentos)
{
    CodeEditor *editor = documentos.editorActivo();
    if (!editor)
        return;
    // Toggles the marker on the line where the selection starts, adding it when absent and
    // removing it when present.
    const int line = editor->GetSel().startLine;
    editor->SetDivider(line, !editor->HasDivider(line));
}

void InsertarArchivo(Documentos &documentos)
{
    CodeEditor *editor = documentos.editorActivo();
    if (!editor)
        return;
    // With no current folder set, the dialog starts from the program's folder.
    if (ProgramFolder::CarpetaActual().isEmpty())
        ProgramFolder::setCarpetaActual(ProgramFolder::path());
    FileRequest request;
    request.title = QStringLiteral("Insert a file ...");
    request.filter = FiltroArchivos();
    request.filterIndex = 1;
    request.mustExist = true;
    const QString path = dialogs().openFile(request);
    if (path.isEmpty())
        return;
    const EditorRange selection = editor->GetSel();
    const EditorPosition position = editor->MakePosition(selection.startLine, selection.startCol);
    // A file the control cannot read is passed over without a word, and nothing moves.
    if (!editor->InsertFile(path, position))
        return;
    // InsertFile leaves the position where it was: the caret goes one column past it.
    editor->SetCaret(position.line, position.column + 1);
    editor->setFocus();
}

void InsertarFecha(Documentos &documentos)
{
    insertar(documentos, TextoFecha(QDate::currentDate(), QLocale::system()));
}

void InsertarHora(Documentos &documentos)
{
    insertar(documentos, TextoHora(QTime::currentTime(), QLocale::system()));
}

void InsertarFechaHora(Documentos &documentos)
{
    insertar(documentos, TextoFechaHora(QDateTime::currentDateTime(), QLocale::system()));
}

void InstalarBusqueda(QWidget *ventana, Documentos &documentos)
{
    // The callback may outlive documentos; QPointer turns that into a null editor instead of a
    // dangling reference, and index 0 likewise means no active document.
    QPointer<Documentos> docs(&documentos);
    frmBuscar::instalar(ventana, [docs]() -> CodeEditor * {
        if (!docs)
            return nullptr;
        const int n = docs->indiceActivo();
        return n == 0 ? nullptr : docs->txtCode(n);
    });
}

// Copies the format, leaving quoted text whole, and drops each run of t with the blanks before it;
// an opening bracket just before the run goes too, with a closing one right after. "HH:mm:ss (t)"
// gives "HH:mm:ss", and "h:mm:ss AP t" gives "h:mm:ss AP".
QString FormatoSinZona(const QString &format)
{
    QString out;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\'')) {
            // Quoted text is literal; "''" inside it is a quote character.
            const qsizetype start = i++;
            while (i < format.size()) {
                if (format.at(i) == QLatin1Char('\'')) {
                    if (i + 1 < format.size() && format.at(i + 1) == QLatin1Char('\''))
                        ++i;
                    else
                        break;
                }
                ++i;
            }
            // The slice includes both quotes; an unclosed quote takes the rest of the format.
            out += format.mid(start, i - start + 1);
            continue;
        }
        if (c != QLatin1Char('t')) {
            out += c;
            continue;
        }
        // A run such as "tttt" is one field, consumed whole.
        while (i + 1 < format.size() && format.at(i + 1) == QLatin1Char('t'))
            ++i;
        chopSpaces(out);
        if (!out.isEmpty() && isBracket(out.back())) {
            out.chop(1);
            chopSpaces(out);
            if (i + 1 < format.size() && (format.at(i + 1) == QLatin1Char(')') || format.at(i + 1) == QLatin1Char(']')))
                ++i;
        }
    }
    // Trimming removes the blank a leading field leaves, as in "t HH:mm" giving "HH:mm".
    return out.trimmed();
}

QString TextoFecha(const QDate &date, const QLocale &locale)
{
    return locale.toString(date, QLocale::ShortFormat);
}

QString TextoHora(const QTime &time, const QLocale &locale)
{
    return locale.toString(time, FormatoSinZona(locale.timeFormat(QLocale::LongFormat)));
}

QString TextoFechaHora(const QDateTime &moment, const QLocale &locale)
{
    return TextoFecha(moment.date(), locale) + QLatin1Char(' ') + TextoHora(moment.time(), locale);
}
