#pragma once

#include <QObject>
#include <QPointer>

class cMenus;
class QKeyEvent;
class QWidget;

// The program-wide key filter: a key press whose name some menu item lists as its accelerator runs that
// item, as long as the main window is the active window. It sees every key before any widget does, so no
// control's own binding can take a key the menus use.
class Teclado : public QObject {
    Q_OBJECT
public:
    Teclado(QWidget &mainWindow, cMenus &menus);
    ~Teclado() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &m_window;
    cMenus &m_menus;
};
