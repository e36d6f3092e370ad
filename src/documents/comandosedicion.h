#pragma once

#include <QByteArrayView>
#include <QString>

class Documentos;
class QDate;
class QDateTime;
class QLocale;
class QTime;
class QWidget;

// The Edit and Insert menus' commands on the active document (GetIndice); each does nothing when there is
// none. Numbered commands are the editing control's own; word count, divider line, Insert file, date and
// time are made here.

// Runs the editing control's command number on the active document.
void EjecutarEnActivo(Documentos &documentos, int number, bool argument);
void Cortar(Documentos &documentos);
void Copiar(Documentos &documentos);
void Pegar(Documentos &documentos);

void ContarPalabras(Documentos &documentos);
void InsertarLineaDivisoria(Documentos &documentos);
void InsertarArchivo(Documentos &documentos);
void InsertarFecha(Documentos &documentos);
void InsertarHora(Documentos &documentos);
void InsertarFechaHora(Documentos &documentos);

// Commands 178 and 169 of every control open the Search and Replace dialog over ventana, acting on the
// active document of documentos.
void InstalarBusqueda(QWidget *ventana, Documentos &documentos);

// Words are the pieces between single blanks (two blanks make an empty word; line breaks separate
// nothing); characters count every character, line breaks included. Real counts, however long the text.
struct ConteoPalabras {
    qint64 palabras = 0;
    qint64 caracteres = 0;
};
ConteoPalabras ContarTexto(QByteArrayView utf8);

// The texts the date and time commands insert, in a locale's own forms: short date; long time without
// its time zone; both with a blank between.
QString TextoFecha(const QDate &date, const QLocale &locale);
QString TextoHora(const QTime &time, const QLocale &locale);
QString TextoFechaHora(const QDateTime &moment, const QLocale &locale);
// A time format without its time-zone field (and the blank or brackets around it).
QString FormatoSinZona(const QString &format);
