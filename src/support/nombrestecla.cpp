#include "support/nombrestecla.h"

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

QString NombreTecla(const QKeyEvent &event)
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

bool NombraTecla(const QString &accelerator, const QString &name)
{
    if (accelerator.isEmpty() || name.isEmpty())
        return false;
    const QString wrapped = QLatin1Char('|') + accelerator + QLatin1Char('|');
    return wrapped.contains(QLatin1Char('|') + name + QLatin1Char('|'), Qt::CaseInsensitive);
}
