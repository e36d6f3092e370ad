#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QAction;
class QToolBar;
class QMainWindow;
class cMenus;
struct Servicios;

// The five tool bars of the tool band area, made in band order (tbrMain, tbrHtml, tbrEdicion, tbrJava,
// tbrForms). Most buttons run a menu item by its command number; the rest have a command of their own.
class Barras : public QObject {
    Q_OBJECT
public:
    Barras(QMainWindow &main, cMenus &menus, Servicios &servicios);

    // Band i, 1-based, in band order.
    QList<QToolBar *> bandas() const { return m_bandas; }
    QAction *boton(const QString &name) const;
    // The command number a button runs; 0 for a button with a command of its own.
    int comandoDe(const QString &name) const;

private:
    Servicios &m_servicios;
    cMenus &m_menus;
    QList<QToolBar *> m_bandas;
};
