#include "support/teclado.h"

#include "support/cmenus.h"
#include "support/nombrestecla.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>


Teclado::Teclado(QWidget &mainWindow, cMenus &menus) : QObject(&menus), m_window(mainWindow), m_menus(menus)
{
    qApp->installEventFilter(this);
}

Teclado::~Teclado()
{
    qApp->removeEventFilter(this);
}

bool Teclado::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::KeyPress && type != QEvent::ShortcutOverride) || QApplication::activeWindow() != &m_window)
        return QObject::eventFilter(watched, event);
    const int number = m_menus.buscarAcelerador(NombreTecla(*static_cast<QKeyEvent *>(event)));
    QAction *item = m_menus.accion(number);
    if (!item || !item->isEnabled() || item->isSeparator())
        return QObject::eventFilter(watched, event);
    event->accept();
    // Asked first whether the key is a shortcut of some widget: claiming it keeps every shortcut off the
    // key, and the press that follows runs the item.
    if (type == QEvent::KeyPress)
        emit m_menus.Click(number);
    return true;
}
