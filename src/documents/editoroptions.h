#pragma once

#include <QString>

class CodeEditor;

// The thirteen display colours of the editing controls, in the order they are read from and written to
// section "configuracion": settings key and the control's element number.
struct ColorElement {
    const char *key;
    int element;
};
extern const ColorElement kColorElements[13];

// Builds the "JavaScript" language from the settings file's keyword lists and gives it to editor.
void RegistrarLenguaje(CodeEditor &editor, const QString &iniFile);
// Applies the stored colours to editor, or stores the editor's own when none (or a bad one) is stored.
void CargarColores(CodeEditor &editor, const QString &iniFile);
// Stores editor's thirteen colours in one write, so a failed write leaves the old set whole.
bool GuardarColores(const CodeEditor &editor, const QString &iniFile);
