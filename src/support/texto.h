#pragma once

#include <QString>
#include <QStringView>

// Every tab, line feed, vertical tab and NUL of a line becomes a blank; nothing else changes.
QString SacarBasura(QStringView line);

// The n-th field (1-based) of text cut at separator; "" past the last one. After each separator only its
// first character is skipped, so with "\r\n" every field after the first starts with the "\n": readers
// of such lists strip it themselves.
QString Campo(QStringView text, QStringView separator, int n);

// False when name holds one of the 26 characters refused in the names of functions, templates, filters
// and new files: ! º \ | @ · # $ % & / ( ) = ' , ¿ ¡ ´ { } ^ ; > < `
bool ValidPattern(QStringView name);
