#include "support/teclado.h"

#include "support/cmenus.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>

namespace {

QString nombreBase(const QKeyEvent &event)
{
    const int key = event.key();
    if (key >= Qt::Key_F1 && key <= Qt::Key_F16)
        return QLatin1Char('F') + QString::number(key - Qt::Key_F1 + 1);
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return QChar(key);
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        const QString digit{QChar(key)};
        return event.modifiers() & Qt::KeypadModifier ? QStringLiteral("Numpad") + digit : digit;
    }
    switch (key) {
    case Qt::Key_Delete: return QStringLiteral("Delete");
    // Shift+Tab arrives as a key of its own; it is still the Tab key, with Shift held.
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return QStringLiteral("Tab");
    case Qt::Key_Escape: return QStringLiteral("Escape");
    default: return QString();
    }
}

} // namespace

Teclado::Teclado(QWidget &mainWindow, cMenus &menus) : QObject(&menus), m_window(mainWindow), m_menus(menus)
{
    qApp->installEventFilter(this);
}

Teclado::~Teclado()
{
    qApp->removeEventFilter(this);
}

QString Teclado::nombreTecla(const QKeyEvent &event)
{
    const QString base = nombreBase(event);
    if (base.isEmpty())
        return base;
    // The event carries the modifiers as they were when the key went down, which is the keyboard state
    // the names must describe.
    const Qt::KeyboardModifiers held = event.modifiers();
    QString name;
    if (held & Qt::AltModifier)
        name += QStringLiteral("Alt+");
    if (held & Qt::ControlModifier)
        name += QStringLiteral("Ctrl+");
    if (held & Qt::ShiftModifier)
        name += QStringLiteral("Shift+");
    return name + base;
}

bool Teclado::nombraTecla(const QString &accelerator, const QString &name)
{
    if (accelerator.isEmpty() || name.isEmpty())
        return false;
    const QString wrapped = QLatin1Char('|') + accelerator + QLatin1Char('|');
    return wrapped.contains(QLatin1Char('|') + name + QLatin1Char('|'), Qt::CaseInsensitive);
}

bool Teclado::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::KeyPress && type != QEvent::ShortcutOverride) || QApplication::activeWindow() != &m_window)
        return QObject::eventFilter(watched, event);
    const int number = m_menus.buscarAcelerador(nombreTecla(*static_cast<QKeyEvent *>(event)));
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
