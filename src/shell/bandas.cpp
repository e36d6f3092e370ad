#include "shell/bandas.h"

#include "support/inifile.h"

#include <QLayout>
#include <QMainWindow>
#include <QToolBar>

namespace {

const QString kSeccion = QStringLiteral("bandas");

// Rows from the top, bands from the left; the band order breaks a tie before the first layout.
bool antes(const QList<QToolBar *> &bands, const QToolBar *a, const QToolBar *b)
{
    if (a->y() != b->y())
        return a->y() < b->y();
    if (a->x() != b->x())
        return a->x() < b->x();
    return bands.indexOf(a) < bands.indexOf(b);
}

int posicion(const QList<QToolBar *> &bands, const QToolBar *band)
{
    int position = 1;
    for (const QToolBar *other : bands)
        if (other != band && antes(bands, other, band))
            ++position;
    return position;
}

} // namespace

int alturaBandas(const QList<QToolBar *> &bands)
{
    QRect area;
    for (const QToolBar *band : bands)
        if (!band->isHidden())
            area |= band->geometry();
    return area.height();
}

void GuardarBandas(QMainWindow &window, const QList<QToolBar *> &bands, const QString &iniFile)
{
    // Positions and heights are only right once the window has laid its bands out.
    if (QLayout *layout = window.layout())
        layout->activate();
    QList<QPair<QString, QString>> values{{QStringLiteral("config"), QStringLiteral("yes")},
                                          {QStringLiteral("ancho"), QString::number(alturaBandas(bands))}};
    for (int i = 1; i <= bands.size(); ++i) {
        QToolBar *band = bands[i - 1];
        values.append({QStringLiteral("newfila") + QString::number(i),
                       window.toolBarBreak(band) ? QStringLiteral("true") : QStringLiteral("false")});
        values.append({QStringLiteral("posicion") + QString::number(i), QString::number(posicion(bands, band))});
    }
    IniFile::writeValues(iniFile, kSeccion, values);
}

void CargarBandas(QMainWindow &window, const QList<QToolBar *> &bands, const QString &iniFile)
{
    if (IniFile::read(iniFile, kSeccion, QStringLiteral("config")) != QLatin1String("yes")
        || !IniFile::isNumeric(IniFile::read(iniFile, kSeccion, QStringLiteral("ancho"))))
        return;
    // The area's height is that of its rows here, so the stored height comes back with the rows; the
    // stored positions are not applied, and no band is moved back to the first row.
    for (int i = 2; i <= bands.size(); ++i) {
        const QString position = IniFile::read(iniFile, kSeccion, QStringLiteral("posicion") + QString::number(i));
        const QString newRow = IniFile::read(iniFile, kSeccion, QStringLiteral("newfila") + QString::number(i));
        const bool starts = newRow.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
                            || newRow == QLatin1String("-1");
        if (IniFile::isNumeric(position) && starts && !window.toolBarBreak(bands[i - 1]))
            window.insertToolBarBreak(bands[i - 1]);
    }
}
