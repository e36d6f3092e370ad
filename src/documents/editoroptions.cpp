/*
 * Moves the editor's thirteen display colours between a control and section "configuracion" of a
 * settings file, and sets up the control's keyword-based language. CargarColores reads the stored
 * values into a copy of the control's appearance and applies that copy in one step. When the set
 * is absent, or a value does not parse, GuardarColores writes the control's current colours back,
 * so the next load finds a complete set.
 */
#include "documents/editoroptions.h"

#include "documents/wordlists.h"
#include "editor/codeeditor.h"
#include "support/inifile.h"

// Key order here is the order of reading and writing. The numbers are the control's element
// numbers, passed through unchanged.
const ColorElement kColorElements[13] = {
    {"comentarios", 14},    {"bookmark", 2},     {"bookmark_bk", 3}, {"resalte_linea", 30},
    {"palabras_clave", 8},  {"numeros_de_linea", 26}, {"numeros_de_linea_bk", 27}, {"numeros", 6},
    {"operadores", 10},     {"scopekeyword", 12}, {"cadenas", 16},   {"texto", 4},
    {"fondo_ventana", 0},
};

namespace {
const QString kSection = QStringLiteral("configuracion");
} // namespace

bool GuardarColores(const CodeEditor &editor, const QString &iniFile)
{
    QList<QPair<QString, QString>> values;
    for (const ColorElement &c : kColorElements)
        values.append({QLatin1String(c.key), QString::number(editor.GetColor(c.element))});
    return IniFile::writeValues(iniFile, kSection, values);
}

void RegistrarLenguaje(CodeEditor &editor, const QString &iniFile)
{
    const QString keywords = ListaDeSeccion(iniFile, QStringLiteral("lenguaje"))
                             + ListaDeSeccion(iniFile, QStringLiteral("html"))
                             + ListaDeSeccion(iniFile, QStringLiteral("html4"));
    const QString objects = ListaDeSeccion(iniFile, QStringLiteral("objetos"));
    editor.SetColorSyntax(true);
    CodeEditor::registerLanguage(keywords.toUtf8(), objects.toUtf8());
    editor.setLanguage(QStringLiteral("JavaScript"));
}

void CargarColores(CodeEditor &editor, const QString &iniFile)
{
    // Gathered first and put on the control once: each change of look restyles every style it has.
    EditorAppearance look = editor.appearance();
    // An empty "comentarios" value counts as no stored colours at all; the other keys are not
    // looked at before the control's colours are written.
    if (IniFile::read(iniFile, kSection, QStringLiteral("comentarios")).isEmpty()) {
        GuardarColores(editor, iniFile);
    } else {
        for (const ColorElement &c : kColorElements) {
            const QString value = IniFile::read(iniFile, kSection, QLatin1String(c.key));
            bool ok = false;
            // Any value toInt rejects, such as "abc" or an empty one, stops the loop.
            const int colour = value.toInt(&ok);
            if (!ok) {
                // Colours set before the bad one stay; the file is put right with the control's colours.
                editor.setAppearance(look);
                GuardarColores(editor, iniFile);
                break;
            }
            look.setColor(c.element, colour);
        }
    }
    look.setFontStyle(2, 0);
    editor.setAppearance(look);
}
