#pragma once

#include <QIcon>
#include <QString>

// An icon of an SVG picture that is read and drawn only when a size of it is first shown, once per size
// and mode. Made with QIcon(path), every picture is read and checked on the spot, which for the tool bars'
// pictures was a good part of the time the main window took to appear. The pictures are square.
QIcon svgIcon(const QString &path);
