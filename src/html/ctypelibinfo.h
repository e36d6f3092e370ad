#pragma once

#include <QList>
#include <QString>

#include <functional>

class Registro;

// One registered version of a type library, as the object browser lists it.
struct cTypeLibInfo {
    QString CLSID;   // the key's name, braces and all
    QString Ver;     // "1.0"
    QString Name;    // the version key's default value
    QString Path;    // the win32 file of the version's first numeric locale; empty when it has none
    bool Exists = false;

    // What the "Nombre" column shows and the OBJECT tag's ID names: the description, else the GUID.
    QString nombre() const { return Name.isEmpty() ? CLSID : Name; }
};

// Every version of every library under the registry's TypeLib key, in enumeration order. existe says
// whether a path the registry holds names a file. A registry without that key lists nothing.
QList<cTypeLibInfo> ListarTypeLibs(const Registro &registro, const std::function<bool(const QString &)> &existe);

// The OBJECT tag for a library: width and height are left for the author, and no closing tag follows.
QString TextoObjeto(const cTypeLibInfo &info);
