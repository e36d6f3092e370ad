#pragma once

#include <QString>

// The program folder holds the settings file, the help-topic files, palettes, templates, profiles and logs.
// The program writes there, so it is always a writable folder of the user's.
namespace ProgramFolder {

// First match wins: $VELORA_HOME; the executable's folder when it holds corvet.ini (build tree, portable
// copy); otherwise the per-user data folder, filled from the installed read-only data when it is created.
QString resolve(const QString &executableFolder);

// The per-user folder case on its own, with the installed data folder given; used by resolve and tests.
QString seedUserFolder(const QString &userFolder, const QString &installedData);

// The folder resolve() chose for this run (set once at start).
QString path();
void setPath(const QString &folder);

// folder with "/" appended when it does not end in one.
QString StripPath(const QString &folder);
inline QString StripPath() { return StripPath(path()); }

// The settings file: program folder + "corvet.ini".
QString ArchivoIni();

// The program-wide current folder (file explorer, save dialogs); the program folder when empty.
QString CarpetaActual();
void setCarpetaActual(const QString &folder);

// A new empty file in the program folder named "corvet", a unique part and suffix, made exclusively so
// that nothing else can have opened it first; "" when it cannot be made. The caller removes it.
QString ArchivoTemporal(const QString &suffix = QString());

} // namespace ProgramFolder
