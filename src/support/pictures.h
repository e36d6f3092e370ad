#pragma once

#include <QImage>
#include <QString>

// How the program draws its own pictures. The same code runs at build time, which draws the pictures the
// main window shows at start (tool bar and menu sizes of every icon, the splash) once and builds them into
// the program, and at run time for every other size; so a built-in picture is exactly what drawing it would
// give. Pictures are transparent ARGB32 (premultiplied).

// An SVG picture drawn to fill size.
QImage drawSvg(const QString &path, QSize size);

// The splash window's picture without the version line, which depends on the running program.
inline constexpr int kSplashWidth = 420;
inline constexpr int kSplashHeight = 220;
QImage drawSplash(const QString &logoPath, qreal scale = 1.0);

// The built-in drawing of name (a picture's resource path, or "splash") at size, or a null image. The
// image refers to data inside the program: it is never copied, and never freed.
QImage bakedPicture(const QString &name, QSize size);
