#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>

// Acts once on the next modal dialog that opens, while the code under test waits in its exec().
class OnModal : public QObject {
public:
    explicit OnModal(std::function<void(QDialog &)> act) : m_act(std::move(act))
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog || m_done)
                return;
            m_done = true;
            m_opened = dialog->objectName();
            m_act(*dialog);
        });
        m_timer.start(10);
    }
    // The object name of the dialog acted on; empty when none opened.
    QString opened() const { return m_opened; }

private:
    std::function<void(QDialog &)> m_act;
    QTimer m_timer;
    QString m_opened;
    bool m_done = false;
};
