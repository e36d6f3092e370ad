#pragma once

#include <QString>
#include <QStringList>

// The folder side of the image browser: which files of a folder it shows, the caption that counts them,
// and the browser's own settings file.
namespace CarpetaImagenes {

// The file list's pattern, matched ignoring case.
inline constexpr char Patron[] = "*.bmp;*.dib;*.rle;*.gif;*.jpg;*.wmf;*.emf;*.ico;*.cur;*.jpeg";

// The names (without folder) of the folder's files that match Patron, in the order a file list shows
// them: ignoring case, then by code point. Folders, hidden files and names that do not match are left
// out; an unreadable or missing folder gives nothing.
QStringList Listar(const QString &carpeta);

// "Image Browser : Images: " + n formatted "#,##0", with a comma between thousands under every locale.
QString Titulo(qsizetype n);
QString FormatoMiles(qsizetype n);

// The browser's settings file: "velora.ini" in the program folder, section "Main".
QString ArchivoIni();
// Writes "Last Path"; an error is not worth a message.
void GrabarUltimaCarpeta(const QString &carpeta);
QString UltimaCarpeta();

// The folder listed when the browser opens: the stored "Last Path" when that folder exists, else the
// current folder, else the program folder.
QString CarpetaInicial();

} // namespace CarpetaImagenes
