#pragma once

#include <QStringView>

// True when name (a file name without its folder) matches one of patterns, written the way file filters
// are typed on the desktop the program came from: "*" any run of characters, "?" one character, letter
// case ignored, several patterns separated by ";" (blanks around each are dropped). "*.*" and a pattern
// ending in ".*" also take names without a dot, so "*.*" is every file. An empty pattern list is "*.*".
// Names starting with a dot are hidden files here: only a pattern that itself starts with a dot shows them.
bool CoincidePatron(QStringView name, QStringView patterns);
