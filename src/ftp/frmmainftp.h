#pragma once

#include "files/listaarchivos.h"
#include "ftp/frmconnect.h"

#include <QDialog>
#include <QHash>

#include <functional>
#include <memory>

class ArbolCarpetas;
class cMenus;
class FtpWorker;
class PasswordStore;
class QAction;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QStatusBar;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class Teclado;

// "Ftp Manager": a local folder on the left, the server's folders and files on the right, the log across
// the top. It owns the FTP session (through its worker); closing the window closes the session.
class frmMainFtp : public QDialog {
    Q_OBJECT
public:
    explicit frmMainFtp(PasswordStore &passwords, QWidget *parent = nullptr);
    ~frmMainFtp() override;

    cMenus &menus() const { return *m_menus; }
    // A tool bar button by its key ("Connect", "Reload2", ...).
    QAction *boton(const QString &key) const { return m_botones.value(key); }
    FtpWorker &worker() const { return *m_worker; }
    // What the connection dialog is given: how it empties, logs to and hands the session to this window.
    FrmConnect::Enlaces enlaces();

    // Lists the server folder of the remote search pattern.
    void List();
    // The text of status bar panel 1, 2 or 3.
    QString estado(int panel) const;
    bool conectado() const { return m_conectado; }
    QString carpetaLocal() const { return m_carpetaLocal; }
    QString rutaRemota() const { return m_rutaRemota; }
    QString patronRemoto() const { return m_patron; }

    QToolBar *Toolbar1 = nullptr;
    QPlainTextEdit *txtInfo = nullptr;
    QComboBox *Drive1 = nullptr;
    ArbolCarpetas *Dir1 = nullptr;
    QTreeWidget *ListView1 = nullptr;
    QLabel *Label1 = nullptr;
    QTreeWidget *TView1 = nullptr;
    QTreeWidget *ListView2 = nullptr;
    QLabel *Label3 = nullptr;
    QStatusBar *StatusBar1 = nullptr;

public slots:
    void done(int result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void crearMenus();
    void crearBarra();
    void crearPaneles();
    void ponerEstado(int panel, const QString &text);
    void log(const QString &text);   // a timed line
    void escribir(const QString &text);
    // Runs job on the session's thread and waits for it: the window paints meanwhile but takes no input.
    void esperar(const std::function<void(FtpClient &)> &job);
    FtpResult pedir(const std::function<FtpResult(FtpClient &)> &job);
    bool exigirConexion(const QString &message);

    // Local side.
    void llenarDiscos();
    void actualizarLocal();
    void llenarLocal();
    void carpetaElegida(const QString &path);
    void seleccionLocal();
    void abrirLocal();
    void propiedadesLocal();
    void nuevaCarpetaLocal();
    void borrarCarpetaLocal();
    void borrarLocal();
    void renombrarLocal();
    void renombradoLocal(const QString &viejo, const QString &nuevo);
    void filtroLocal(bool todos);
    void buscarArchivo();

    // Server side.
    void conectar();
    void conectado(const FtpConnection &connection);
    void desconectar(bool registrar);
    QTreeWidgetItem *nodo(const QString &key) const;
    void seleccionarCarpeta(QTreeWidgetItem *item);
    void actualizarServidor();
    void seleccionServidor();
    void nuevaCarpetaServidor();
    void borrarCarpetaServidor();
    void borrarServidor();
    void renombrarServidor();
    void renombradoServidor(const QString &viejo, const QString &nuevo);
    void filtroServidor(bool todos);

    // Both sides.
    void descargar();
    void subir();
    void modo(bool ascii);
    void abrirLog();
    void guardarLog();
    void marcar(const QString &key, bool checked);

    PasswordStore &m_passwords;
    std::unique_ptr<FtpWorker> m_worker;
    cMenus *m_menus = nullptr;
    std::unique_ptr<Teclado> m_teclado;
    QHash<int, std::function<void()>> m_ordenes;
    QHash<QString, QAction *> m_botones;
    QLabel *m_paneles[3] = {};

    ListaArchivos m_lista;            // the files of the local folder that match the local pattern
    QString m_carpetaLocal;           // with a trailing "/"
    QString m_patronLocal = QStringLiteral("*.*");
    bool m_llenando = false;
    QTreeWidget *m_editando = nullptr;   // the list whose name editor is open

    bool m_conectado = false;
    bool m_ascii = false;
    bool m_pasivo = false;   // only the mark: the dialog chooses a connection's mode
    QString m_raiz = QStringLiteral("/");   // the folder the server put us in
    QString m_rutaRemota = QStringLiteral("/");
    QString m_mascara = QStringLiteral("*.*");
    QString m_patron;
};

// File › Open FTP: the manager, modal over the window given.
void AbrirGestorFtp(QWidget *ventana);
