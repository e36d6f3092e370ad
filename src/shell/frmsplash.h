#pragma once

#include <QWidget>

// The splash window: borderless, off the task bar, centred on the work area; it shows the busy cursor
// and closes itself 2000 ms after it was loaded, whatever the main window is doing.
class frmSplash : public QWidget {
    Q_OBJECT
public:
    explicit frmSplash(QWidget *parent = nullptr);
    ~frmSplash() override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void liberar();
    bool m_cursorHeld = false;
};
