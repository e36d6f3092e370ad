#pragma once

#include <QList>
#include <QString>

class QMainWindow;
class QToolBar;

// The tool band layout in the "bandas" section: bands are given in band order, band i being bands[i - 1].
// Qt lays the bands out in rows of tool bars; a band that starts a new row has a tool bar break before it.
void GuardarBandas(QMainWindow &window, const QList<QToolBar *> &bands, const QString &iniFile);
void CargarBandas(QMainWindow &window, const QList<QToolBar *> &bands, const QString &iniFile);

// The height of the rows the bands take, in pixels.
int alturaBandas(const QList<QToolBar *> &bands);
