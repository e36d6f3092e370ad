#pragma once

#include "shell/commandline.h"
#include "shell/servicios.h"

#include <QMainWindow>
#include <QStringList>
#include <QTimer>

#include <memory>

class Barras;
class CUtilFncs;
class Documentos;
class ExploradorArchivos;
class HelpExplorer;
class JsExplorer;
class LanguageHandler;
class ObjectModelLoader;
class QLabel;
class RecuperacionDocumentos;
class QSplitter;
class QStackedWidget;
class Teclado;
class cMenus;

// The main window: owns the documents, the side panels and the status bar for the whole run.
class frmMain : public QMainWindow {
    Q_OBJECT
public:
    using Panel = ::Panel;

    // util may be null (tests); options.quitWhenIdle skips the boxes of the first activation.
    frmMain(CUtilFncs *util, const LaunchOptions &options, QWidget *parent = nullptr);
    ~frmMain() override;

    Documentos &documentos() const { return *m_documentos; }
    JsExplorer &explorador() const { return *m_explorador; }
    ExploradorArchivos &archivos() const { return *m_archivos; }
    cMenus &menus() const { return *m_menus; }
    Barras &barras() const { return *m_barras; }
    void DesdeLineaComando();
    void DesdeLineaComando(const QString &text);
    // Another start asked this instance to come forward (and maybe open a path). While a dialog or a
    // question is open the path waits, and is opened once none is.
    void ActivarDesdeOtraInstancia(const QString &path);
    bool entregasPendientes() const { return !m_entregas.isEmpty(); }
    // Gives the keyboard to the active document's editor unless a dialog or a menu stands in front.
    void enfocarEditor();
    // The closing questions and saves; true when the window may close.
    bool ConsultarCierre();
    QString statusText(int panel) const;
    void setStatusText(const QString &text) { setStatus(0, text); }
    // The View menu's panel commands and the full-screen button.
    void mostrarPanel(Panel panel);
    void setPantallaCompleta(bool on);
    bool pantallaCompleta() const { return m_pantallaCompleta; }
    Panel panelVisible() const;
    // The splitter's left edge (the side panels' width) and a drag of it released at left.
    int splitterLeft() const;
    void soltarSplitter(int left);
    // Opens maximised, filling the work area even where no window manager maximises it.
    void showMaximizedOnScreen();
    bool primeraActivacionPendiente() const { return m_firstActivationPending; }
    // Only when the program ends: the editors are left to the end of the process instead of being destroyed
    // with the window. A large file's text and its per-line tables would otherwise be freed piece by piece,
    // which keeps the process alive for tens of milliseconds after its window has gone; nothing of theirs
    // needs doing at exit.
    void dejarEditoresAlSalir();

signals:
    void firstActivationDone();
    // Full-screen mode left by a panel command: the two-state button follows.
    void pantallaCompletaCambiada(bool on);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Inicializar();
    void crearPaneles();
    void crearBarraEstado();
    void PrimeraActivacion();
    void mostrarSugerencia();
    void placeSplitter();
    void aplicarReglasSplitter();
    void seleccionarCarpetaExplorador(const QString &folder);
    void crearRaizExplorador();
    void cargarModeloObjetos();
    void llenarSelectorAyuda();
    void crearMenus();
    void conectarMenusEmergentes(int n);
    void mostrarMenuEdicion(int index, const QPoint &globalPos);
    void comandoDeUsuario(int index, int command);
    void cargarFavoritosYRecientes();
    void cargarTopicosAyuda();
    void cargarFiltros();
    void vaciarProyecto();
    void CargarBandas();
    void GuardarBandas();
    void cerrarAyuda();
    void salirCuandoInactivo();
    void setStatus(int panel, const QString &text);
    void atenderEntregas();

    CUtilFncs *m_util;
    LaunchOptions m_options;
    bool m_firstActivationPending = false;
    bool m_initialised = false;
    bool m_splitterPlaced = false;
    bool m_pantallaCompleta = false;
    Documentos *m_documentos = nullptr;
    RecuperacionDocumentos *m_recuperacion = nullptr;
    JsExplorer *m_explorador = nullptr;
    ExploradorArchivos *m_archivos = nullptr;
    Servicios m_servicios;
    cMenus *m_menus = nullptr;
    Barras *m_barras = nullptr;
    Teclado *m_teclado = nullptr;
    QSplitter *m_splitter = nullptr;
    QStackedWidget *m_panels = nullptr;
    std::unique_ptr<ObjectModelLoader> m_modelo;
    HelpExplorer *m_exploradorAyuda = nullptr;
    LanguageHandler *m_lenguaje = nullptr;
    QLabel *m_status[5] = {};
    QString m_helpFile;
    QStringList m_entregas;        // paths handed over by later starts, not opened yet
    QTimer m_esperaEntregas;
};
