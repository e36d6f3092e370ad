#pragma once

#include <QIcon>
#include <QStringList>

// The picture of a command's image key ("OPEN", "ADDFUN", ...; letter case ignored). Keys with a standard
// desktop meaning come from the user's icon theme when it has them, every other key and every key the
// theme lacks from the pictures built into the program, so no button is ever blank. An unknown key gives
// a null icon, as a menu item without a picture has.
QIcon icono(const QString &imageKey);

// Every image key icono() knows, in upper case.
QStringList imageKeys();
