#include "html/exploradorcolores.h"

#include "html/frmexploradorcolores.h"
#include "support/ventanas.h"

#include <QColorDialog>

namespace ExploradorColores {

namespace {
SelectorColor g_selector = elegirConDialogo;
}

QColor elegirConDialogo(QWidget *parent)
{
    QColorDialog dialog(Qt::black, parent);
    dialog.setObjectName(QStringLiteral("dlgColor"));
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    CenterForm(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedColor();
}

SelectorColor setSelectorColor(SelectorColor selector)
{
    SelectorColor previous = g_selector;
    g_selector = selector ? selector : elegirConDialogo;
    return previous;
}

QString Mostrar(const QString &carpeta, int modo, QWidget *parent)
{
    if (modo == 2) {
        frmExploradorColores browser(carpeta, parent);
        browser.exec();
        return browser.color();
    }
    const QColor chosen = g_selector(parent);
    return chosen.isValid() ? chosen.name(QColor::HexRgb).toUpper() : QString();
}

} // namespace ExploradorColores
