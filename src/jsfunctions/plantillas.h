#pragma once

#include <QList>
#include <QString>

// Code templates: the settings file's [plantillas] lists them ("cantidad" slots, "plantilla" + n =
// name;file), each one's text in a file of its own in the program folder.

struct Plantilla {
    QString nombre;
    int slot = 0;
    bool operator==(const Plantilla &) const = default;
};

// The slots that count, in slot order: a value holding ";" whose file (the text after the first ";" up
// to any second one, in the program folder) exists. None when "cantidad" is empty or not numeric.
QList<Plantilla> CargarTemplates(const QString &ini, const QString &folder);

// The file of slot n when the slot counts; "" otherwise.
QString ArchivoDePlantilla(const QString &ini, const QString &folder, int n);

// A template's text to insert: the file whole, with one final line break dropped. False with *error
// when it cannot be read, is not text, or is far larger than any template typed by hand.
bool LeerPlantilla(const QString &path, QString *text, QString *error);
inline constexpr qint64 kMaxPlantilla = 1024 * 1024;

// The wizard's checks, then a new slot: its file "plantilla" + n + ".txt" with the code and a CR LF, and
// "cantidad" and "plantilla" + n in the settings file. On a refusal error holds the message and campo the
// control that gets the focus ("txtNombre" or "txtCode"); on a failure of the routine, the message reads
// "CrearPlantilla : ..." and campo is empty.
struct ResultadoPlantilla {
    QString error;
    QString campo;
    bool ok() const { return error.isEmpty(); }
};
ResultadoPlantilla CrearPlantilla(const QString &ini, const QString &folder, const QString &name,
                                  const QString &code);
