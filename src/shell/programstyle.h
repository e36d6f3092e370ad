#pragma once

#include <QProxyStyle>

// The desktop's own style, with the few stock pictures that every main window shows drawn from the
// program's SVG files. The stock ones are raster images: reading the first of them made Qt look through
// all its image format plug-ins while the window was being built.
class ProgramStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};
