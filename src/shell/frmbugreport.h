#pragma once

#include <QDialog>

class QPlainTextEdit;

// The bug report window: logs the pending error and shows a report of the machine for the user to mail.
class frmBugReport : public QDialog {
    Q_OBJECT
public:
    explicit frmBugReport(QWidget *parent = nullptr);
    ~frmBugReport() override;

    QString texto() const;
    bool listo() const { return m_listo; }

signals:
    void informeListo();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void llenar();

    QPlainTextEdit *m_texto = nullptr;
    bool m_listo = false;
};
