#pragma once

#include <QString>

class Documentos;

// Preview on Browser: the active document's file shown by the program the desktop associates with its
// type. Only web page, XML and style sheet files are handed over; a browser would offer any other type
// for download or open it in an unrelated program.

// True for the types a browser shows: .htm, .html, .xhtml, .xml and .css (letter case ignored).
bool TipoPrevisualizable(const QString &path);

// Asks to save a never-saved or modified document first (No keeps the file on disk as it is), then
// opens the file through the shell; a file of any other type gets a message and nothing is opened.
void PrevisualizarEnNavegador(Documentos &documentos);
