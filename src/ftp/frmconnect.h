#pragma once

#include "ftp/ftpconnect.h"

#include <QDialog>

#include <functional>

class FtpWorker;
class PasswordStore;
class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

// What a successful Connect hands to the window that lists the server.
struct FtpConnection {
    FtpConnectForm form;
    bool ascii = false;
    // The folder the server put us in (ending in "/"): the top of the remote tree and the first listing.
    QString root;
    QString searchPattern;  // root + "*.*"
};

// "Conectar": the saved profiles and the fields of one connection. Connecting runs on the worker that owns
// the session, so the window that opened this dialog keeps using that session afterwards.
class FrmConnect : public QDialog {
    Q_OBJECT
public:
    // What the dialog asks of the window that opened it; any of them may be left empty.
    struct Enlaces {
        // Empty the server tree and the log before a new session.
        std::function<void()> vaciar;
        // Text to append at the log's caret, already in the log's form.
        std::function<void(const QString &)> log;
        // The session is open: add the remote root, show "OnLine", list the root.
        std::function<void(const FtpConnection &)> conectado;
    };

    FrmConnect(FtpWorker &worker, PasswordStore &passwords, Enlaces enlaces, QWidget *parent = nullptr);

    // Widgets by the names the rest of the program and the tests know them.
    QLineEdit *txtSiteName = nullptr;
    QLineEdit *txtServer = nullptr;
    QLineEdit *txtUser = nullptr;
    QLineEdit *txtPass = nullptr;
    QLineEdit *txtPort = nullptr;
    QRadioButton *optFtp = nullptr;
    QRadioButton *optHttp = nullptr;
    QRadioButton *optFtps = nullptr;
    QRadioButton *optAscii = nullptr;
    QRadioButton *optBinary = nullptr;
    QRadioButton *optActive = nullptr;
    QRadioButton *optPassive = nullptr;
    QCheckBox *chkAnonymous = nullptr;
    QCheckBox *chkSavePwd = nullptr;
    QPushButton *cmdNew = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdDelete = nullptr;
    QPushButton *cmdConnect = nullptr;
    QPushButton *cmdExit = nullptr;
    QTreeWidget *TView1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void llenarArbol();
    void nodoPulsado(QTreeWidgetItem *item);
    void nuevo();
    void guardar();
    void borrar();
    void conectar();
    FtpResult intentar(const FtpConnectForm &form, bool ascii, QString *root);
    void aceptarHuella(const QString &fingerprint);

    FtpWorker &m_worker;
    PasswordStore &m_passwords;
    Enlaces m_enlaces;
    // The server key the user accepted for a certificate the system does not trust; loaded with a profile.
    QString m_huella;
};
