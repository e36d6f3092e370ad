#include "shell/frmmain.h"

#include "documents/comandosedicion.h"
#include "documents/documentos.h"
#include "documents/editoroptions.h"
#include "documents/recuperaciondocumentos.h"
#include "editor/codeeditor.h"
#include "files/exploradorarchivos.h"
#include "files/favoritos.h"
#include "files/proyecto.h"
#include "jsfunctions/jsexplorer.h"
#include "jsfunctions/userfunctionindex.h"
#include "reference/helpexplorer.h"
#include "reference/languagehandler.h"
#include "reference/objectmodelloader.h"
#include "shell/ayuda.h"
#include "shell/bandas.h"
#include "shell/barras.h"
#include "shell/comandos.h"
#include "shell/cutilfncs.h"
#include "shell/frmacerca.h"
#include "shell/layoutrules.h"
#include "shell/recientesmenu.h"
#include "support/cmenus.h"
#include "support/dialogs.h"
#include "support/iconos.h"
#include "support/inifile.h"
#include "support/programfolder.h"
#include "support/svgicon.h"
#include "support/teclado.h"

#include "support/resources.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

#ifdef VELORA_HAVE_XCB
#include <xcb/xcb.h>
#endif

frmMain::frmMain(CUtilFncs *util, const LaunchOptions &options, QWidget *parent)
    : QMainWindow(parent), m_util(util), m_options(options)
{
    initVeloraResources();
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(Dialogs::applicationTitle());
    setWindowIcon(svgIcon(QStringLiteral(":/velora/velora.svg")));
    Inicializar();
}

frmMain::~frmMain() = default;

void frmMain::crearPaneles()
{
    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(QStringLiteral("Splitter"));
    m_splitter->setHandleWidth(4);
    m_splitter->setChildrenCollapsible(false);
    // The edge follows the mouse freely while dragging; the limits apply when it is released.
    m_splitter->setOpaqueResize(false);
    connect(m_splitter, &QSplitter::splitterMoved, this, [this] { aplicarReglasSplitter(); });
    m_panels = new QStackedWidget(m_splitter);
    for (const char *name : {"picExp", "picFilJs", "picHelpJs", "picFavoritos"}) {
        auto *panel = new QWidget(m_panels);
        panel->setObjectName(QLatin1String(name));
        m_panels->addWidget(panel);
    }
    m_documentos = new Documentos(m_splitter, this);
    m_recuperacion = new RecuperacionDocumentos(*m_documentos, AlmacenRecuperacion::carpetaPorDefecto(), this, this);
    m_explorador = new JsExplorer(m_panels->findChild<QWidget *>(QStringLiteral("picFilJs")), *m_documentos, this);
    m_documentos->setArbol(m_explorador);
    QWidget *exp = m_panels->findChild<QWidget *>(QStringLiteral("picExp"));
    m_archivos = new ExploradorArchivos(*m_documentos, exp);
    (new QVBoxLayout(exp))->addWidget(m_archivos);
    exp->layout()->setContentsMargins(0, 0, 0, 0);
    connect(m_archivos, &ExploradorArchivos::archivoAbierto, this, [this] { mostrarPanel(Panel::Javascript); });
    m_splitter->addWidget(m_panels);
    m_splitter->addWidget(m_documentos->area());
    m_splitter->setStretchFactor(1, 1);
    // The edge may go anywhere the user drops it; the limits are the window's own rules, not the widgets'
    // size hints.
    m_panels->setMinimumWidth(1);
    m_documentos->area()->setMinimumWidth(1);
    setCentralWidget(m_splitter);
    connect(m_documentos, &Documentos::captionChanged, this, &QWidget::setWindowTitle);
    connect(m_documentos, &Documentos::positionChanged, this, [this](int line, int column) {
        setStatus(2, QString::number(line));
        setStatus(4, QString::number(column));
    });
}

void frmMain::crearBarraEstado()
{
    QStatusBar *bar = statusBar();
    bar->setObjectName(QStringLiteral("stbMain"));
    const char *designed[5] = {"Editor de Javascript", "Línea", "", "Col", ""};
    for (int i = 0; i < 5; ++i) {
        m_status[i] = new QLabel(QString::fromUtf8(designed[i]), bar);
        m_status[i]->setObjectName(QStringLiteral("stbMain%1").arg(i + 1));
        if (i == 0)
            bar->addWidget(m_status[i], 1);
        else
            bar->addPermanentWidget(m_status[i]);
    }
    m_status[2]->setMinimumWidth(50);
    m_status[4]->setMinimumWidth(40);
}

void frmMain::setStatus(int panel, const QString &text)
{
    m_status[panel]->setText(text);
}

QString frmMain::statusText(int panel) const
{
    return m_status[panel - 1]->text();
}

// The order matters: later steps read what earlier ones made (the language before any control copies it,
// the first document before the panels that list it). Steps whose panels are not built yet are calls that
// those panels fill in.
void frmMain::Inicializar()
{
    m_firstActivationPending = true;
    const IniFile::Batch batch;   // hundreds of settings are read below
    const QString ini = ProgramFolder::ArchivoIni();

    QString folder = IniFile::read(ini, QStringLiteral("paths"), QStringLiteral("lastpath"));
    if (folder.isEmpty())
        folder = ProgramFolder::path();
    ProgramFolder::setCarpetaActual(folder);
    seleccionarCarpetaExplorador(folder);

    crearBarraEstado();
    crearPaneles();
    CodeEditor &first = *m_documentos->txtCode(1);
    RegistrarLenguaje(first, ini);
    // Benchmark runs must not stop on a question.
    if (m_util && !m_options.quitWhenIdle)
        m_util->associate();

    CargarColores(first, ini);
    first.SetText(QString());

    crearRaizExplorador();
    InstalarBusqueda(this, *m_documentos);
    cargarModeloObjetos();
    m_documentos->AgregarDocumento(QStringLiteral("Sin Titulo"), true);
    llenarSelectorAyuda();
    crearMenus();
    cargarFavoritosYRecientes();

    placeSplitter();

    cargarTopicosAyuda();
    cargarFiltros();
    vaciarProyecto();

    m_documentos->ActualizarPosicion(&first);
    setStatus(0, QStringLiteral("Ready"));
    m_initialised = true;
    CargarBandas();
    m_helpFile = ProgramFolder::StripPath() + QStringLiteral("corvet.HLP");

    if (m_util)
        connect(&m_util->instance(), &SingleInstance::activationRequested, this, &frmMain::ActivarDesdeOtraInstancia);
    // A dialog's nested event loop keeps this one turning: hand-overs wait here until it has gone.
    m_esperaEntregas.setInterval(100);
    connect(&m_esperaEntregas, &QTimer::timeout, this, &frmMain::atenderEntregas);
    // Dialogs closing anywhere in the program hand the keyboard back to the editor.
    qApp->installEventFilter(this);
}

// Filled in as the panels, menus and tool bands that they prepare are built.
void frmMain::seleccionarCarpetaExplorador(const QString &) {}
void frmMain::crearRaizExplorador()
{
    m_explorador->crearRaiz();
}
void frmMain::cargarModeloObjetos()
{
    // Read on a worker while the window is built; the tree and the handler ask for it when first needed.
    m_modelo = std::make_unique<ObjectModelLoader>(ProgramFolder::ArchivoIni());
    auto modelo = [this]() -> const ObjectModel & { return m_modelo->model(); };
    QWidget *panel = m_panels->findChild<QWidget *>(QStringLiteral("picHelpJs"));
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    m_exploradorAyuda = new HelpExplorer(*m_documentos, panel);
    layout->addWidget(m_exploradorAyuda);
    m_exploradorAyuda->cargarArbolAlMostrar(modelo);
    m_lenguaje = new LanguageHandler(modelo, userFunctionIndex(), this);
    m_documentos->setLanguageHandler(m_lenguaje);
    m_lenguaje->attach(m_documentos->txtCode(1));
    connect(m_documentos, &Documentos::documentCreated, m_lenguaje,
            [this](int n) { m_lenguaje->attach(m_documentos->txtCode(n)); });
}
void frmMain::llenarSelectorAyuda()
{
    m_exploradorAyuda->llenarSelector();
}
void frmMain::crearMenus()
{
    m_servicios.ventana = this;
    m_servicios.documentos = m_documentos;
    m_servicios.explorador = m_explorador;
    m_servicios.archivos = m_archivos;
    m_servicios.estado = [this](const QString &text) { setStatusText(text); };
    m_servicios.mostrarPanel = [this](Panel panel) { mostrarPanel(panel); };
    connect(m_documentos, &Documentos::mensajeEstado, this, &frmMain::setStatusText);
    setAcceptDrops(true);
    m_menus = new cMenus(menuBar(), filasMenu(), icono, this);
    m_servicios.menus = m_menus;
    connect(m_menus, &cMenus::Click, this, [this](int n) { EjecutarComando(m_servicios, n); });
    connect(m_menus, &cMenus::MenuHighlight, this, [this](int n) { setStatusText(m_menus->helpText(n)); });
    connect(m_menus, &cMenus::MenuExit, this, [this] { setStatusText(QStringLiteral("Ready")); });
    for (int n = 1; n <= DocumentSet::kMax; ++n)
        if (m_documentos->existingCode(n))
            conectarMenusEmergentes(n);
    connect(m_documentos, &Documentos::documentCreated, this, &frmMain::conectarMenusEmergentes);
    connect(m_explorador, &JsExplorer::menuFuncionesPedido, this,
            [this](const QPoint &at) { m_menus->menu(QStringLiteral("mnuFunciones"))->popup(at); });
    connect(m_archivos, &ExploradorArchivos::menuShellPedido, this,
            [this](const QPoint &at) { m_menus->menu(QStringLiteral("mnuShell"))->popup(at); });
    // There is no registry to edit here.
    m_menus->setEnabled(QStringLiteral("mnuShell_Registro"), false);

    m_barras = new Barras(*this, *m_menus, m_servicios);
    QAction *full = m_barras->boton(QStringLiteral("cmdFullScr"));
    connect(full, &QAction::triggered, this, &frmMain::setPantallaCompleta);
    // A panel command leaves full-screen mode itself; the button only has to follow.
    connect(this, &frmMain::pantallaCompletaCambiada, full, &QAction::setChecked);
    m_teclado = new Teclado(*this, *m_menus);
}

void frmMain::conectarMenusEmergentes(int n)
{
    CodeEditor *editor = m_documentos->txtCode(n);
    // A control is announced again each time a document reuses it; one connection each is enough.
    connect(editor, &CodeEditor::rightButtonPressed, this, &frmMain::mostrarMenuEdicion, Qt::UniqueConnection);
    connect(editor, &CodeEditor::userCommand, this, &frmMain::comandoDeUsuario, Qt::UniqueConnection);
}

void frmMain::mostrarMenuEdicion(int, const QPoint &globalPos)
{
    m_menus->menu(QStringLiteral("mnuEdicion"))->popup(globalPos);
}

void frmMain::comandoDeUsuario(int, int command)
{
    // The control's own key for bookmarks stands for the Toggle Marker item.
    if (command == CodeEditor::ToggleBookmarkCommand)
        emit m_menus->Click(m_menus->numero(QStringLiteral("muEdicion_Marcador")));
}
void frmMain::cargarFavoritosYRecientes()
{
    new Favoritos(m_panels->findChild<QWidget *>(QStringLiteral("picFavoritos")), *m_documentos, this);
    CargarRecientes(*m_menus, ProgramFolder::ArchivoIni());
    connect(m_documentos, &Documentos::recentFilesChanged, this,
            [this] { CargarRecientes(*m_menus, ProgramFolder::ArchivoIni()); });
}
void frmMain::cargarTopicosAyuda()
{
    m_exploradorAyuda->cargarTopicos(ProgramFolder::path());
    m_exploradorAyuda->seleccionar(HelpExplorer::TreePosition);
}
void frmMain::cargarFiltros()
{
    m_archivos->iniciar(ProgramFolder::CarpetaActual());
}
void frmMain::vaciarProyecto()
{
    // A ".jsm" opened as a file, named on the command line or handed over by another start comes here.
    auto *proyecto = new Proyecto(*m_documentos, this);
    m_servicios.proyecto = proyecto;
    connect(m_documentos, &Documentos::projectRequested, proyecto, &Proyecto::AbrirProyecto);
    connect(proyecto, &Proyecto::recentProjectsChanged, this,
            [this] { CargarRecientes(*m_menus, ProgramFolder::ArchivoIni()); });
}
void frmMain::CargarBandas()
{
    ::CargarBandas(*this, m_barras->bandas(), ProgramFolder::ArchivoIni());
}
void frmMain::GuardarBandas()
{
    ::GuardarBandas(*this, m_barras->bandas(), ProgramFolder::ArchivoIni());
}
void frmMain::cerrarAyuda()
{
    CerrarAyuda();
}

void frmMain::placeSplitter()
{
    const int width = m_splitter->width();
    m_splitter->setSizes({width / 3, width - width / 3});
}

void frmMain::showMaximizedOnScreen()
{
    // Without a window manager "maximised" means nothing: take the work area ourselves first.
    if (const QScreen *s = screen())
        setGeometry(s->availableGeometry());
    showMaximized();
}

void frmMain::dejarEditoresAlSalir()
{
    hide();
    // A hidden widget without a parent is never shown again and the application never deletes it.
    m_documentos->area()->setParent(nullptr);
}

void frmMain::mostrarPanel(Panel panel)
{
    // In full-screen mode a panel command only leaves full-screen mode; the explorer panel comes back.
    if (m_pantallaCompleta) {
        setPantallaCompleta(false);
        emit pantallaCompletaCambiada(false);
        return;
    }
    m_panels->setCurrentIndex(int(panel));
    if (panel == Panel::Ayuda)
        m_exploradorAyuda->seleccionar(HelpExplorer::TreePosition);
}

frmMain::Panel frmMain::panelVisible() const
{
    return Panel(m_panels->currentIndex());
}

void frmMain::setPantallaCompleta(bool on)
{
    if (on == m_pantallaCompleta)
        return;
    m_pantallaCompleta = on;
    if (on) {
        m_panels->hide();
    } else {
        m_panels->setCurrentIndex(int(Panel::ExploradorArchivos));
        m_panels->show();
        placeSplitter();
    }
}

int frmMain::splitterLeft() const
{
    return m_panels->isVisible() || !isVisible() ? m_splitter->sizes().value(0) : 0;
}

void frmMain::soltarSplitter(int left)
{
    const int width = m_splitter->width();
    m_splitter->setSizes({left, qMax(0, width - left)});
    aplicarReglasSplitter();
}

void frmMain::aplicarReglasSplitter()
{
    if (m_pantallaCompleta)
        return;
    const int border = (frameGeometry().width() - width()) / 2;
    const int inner = m_splitter->width();
    const int left = m_splitter->sizes().value(0);
    const int wanted = LayoutRules::ajustarSplitter(left, inner, border, isVisible(), m_pantallaCompleta);
    if (wanted != left)
        m_splitter->setSizes({wanted, qMax(0, inner - wanted)});
}

void frmMain::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (isMinimized())
        return;
    if (!isMaximized() && !isFullScreen()) {
        const double dpi = logicalDpiY();
        const QSize outer = frameGeometry().size();
        const int w = LayoutRules::ajustarLado(LayoutRules::pixelsToTwips(outer.width(), dpi));
        const int h = LayoutRules::ajustarLado(LayoutRules::pixelsToTwips(outer.height(), dpi));
        const QSize wanted(LayoutRules::twipsToPixels(w, dpi), LayoutRules::twipsToPixels(h, dpi));
        if (wanted != outer) {
            resize(size() + (wanted - outer));
            return;
        }
    }
    aplicarReglasSplitter();
}

void frmMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_splitterPlaced) {
        m_splitterPlaced = true;
        placeSplitter();
    }
    // Without a window manager nothing activates the window: run the first activation once idle anyway.
    if (m_firstActivationPending)
        QTimer::singleShot(0, this, &frmMain::PrimeraActivacion);
}

bool frmMain::event(QEvent *event)
{
    // Files dropped anywhere the editors do not take them themselves (tabs, panels, tool bars).
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
        auto *drag = static_cast<QDragMoveEvent *>(event);
        if (drag->mimeData()->hasUrls()) {
            drag->acceptProposedAction();
            return true;
        }
    } else if (event->type() == QEvent::Drop) {
        auto *drop = static_cast<QDropEvent *>(event);
        if (drop->mimeData()->hasUrls()) {
            drop->acceptProposedAction();
            // Opening asks questions: not while the file manager waits for the drop to end.
            QTimer::singleShot(0, this, [this, urls = drop->mimeData()->urls()] { m_documentos->AbrirSoltados(urls); });
            return true;
        }
    }
    if (event->type() == QEvent::WindowActivate && m_firstActivationPending)
        QTimer::singleShot(0, this, &frmMain::PrimeraActivacion);
    return QMainWindow::event(event);
}

void frmMain::PrimeraActivacion()
{
    if (!m_firstActivationPending)
        return;
    m_firstActivationPending = false;
    if (!m_initialised) {
        QApplication::exit(1);
        return;
    }
    if (m_options.quitWhenIdle) {
        if (!m_options.commandLine.isEmpty())
            m_documentos->AbrirArchivo(m_options.commandLine, true);
        emit firstActivationDone();
        salirCuandoInactivo();
        return;
    }
    frmAcerca about(this);
    about.exec();
    DesdeLineaComando();
    m_recuperacion->ofrecer();
    QSettings user(QStringLiteral("velora"), QStringLiteral("velora"));
    const QString tips = user.value(QStringLiteral("Opciones/Mostrar sugerencias al iniciar"), QStringLiteral("1")).toString();
    if (IniFile::toNumber(tips) > 0)
        mostrarSugerencia();
    // Nothing activates the window once the boxes have gone where no window manager runs.
    enfocarEditor();
    emit firstActivationDone();
}

void frmMain::mostrarSugerencia()
{
    MostrarSugerencias(this);
}

void frmMain::salirCuandoInactivo()
{
    // Two turns of the event loop: the first lets the opened document lay out and paint, the second
    // starts only once everything queued by that has run.
    QTimer::singleShot(0, this, [this] {
        if (const int n = m_documentos->indiceActivo())
            m_documentos->txtCode(n)->repaint();
        QTimer::singleShot(0, this, [this] {
            if (m_util)
                m_util->MutexCleanUp();
            QApplication::exit(0);
        });
    });
}

void frmMain::DesdeLineaComando()
{
    DesdeLineaComando(m_options.commandLine);
}

void frmMain::DesdeLineaComando(const QString &text)
{
    switch (classifyCommandLine(text)) {
    case CommandLineKind::File:
        m_documentos->AbrirArchivo(text, true);
        break;
    case CommandLineKind::Project:
        emit m_documentos->projectRequested(text);
        break;
    case CommandLineKind::Nothing:
        break;
    }
}

void frmMain::ActivarDesdeOtraInstancia(const QString &path)
{
    // Restored from the task bar the window comes back as it was, maximised included.
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    if (QWidget *modal = QApplication::activeModalWidget())
        modal->activateWindow();
    else
        activateWindow();
    m_entregas.append(path);
    atenderEntregas();
}

void frmMain::atenderEntregas()
{
    // A file opened under an open question would change what the question is about (the exit question
    // would close it unseen).
    if (QApplication::activeModalWidget() || Dialogs::showing()) {
        m_esperaEntregas.start();
        return;
    }
    m_esperaEntregas.stop();
    const QStringList paths = std::exchange(m_entregas, {});
    for (const QString &path : paths)
        if (!path.isEmpty())
            DesdeLineaComando(path);
}

namespace {

// Where no window manager runs, the X server hands the keyboard to its root window when a dialog closes,
// and a focus request stamped with the time of the last input event (as Qt stamps them) loses against
// that hand-over: the request is made again as of now.
void tomarTecladoX11(QWidget &window)
{
#ifdef VELORA_HAVE_XCB
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() == QLatin1String("xcb") && x11 && x11->connection()) {
        xcb_connection_t *connection = x11->connection();
        xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, xcb_window_t(window.winId()), XCB_CURRENT_TIME);
        xcb_flush(connection);
    }
#else
    Q_UNUSED(window);
#endif
}

} // namespace

void frmMain::enfocarEditor()
{
    // A question of the dialog interface is open only as long as its own modal window is, so the modal
    // window is what counts here (its hiding is what calls this).
    if (!isVisible() || isMinimized() || QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return;
    const int n = m_documentos->indiceActivo();
    if (n == 0)
        return;
    if (!isActiveWindow()) {
        activateWindow();
        tomarTecladoX11(*this);
    }
    m_documentos->txtCode(n)->setFocus(Qt::OtherFocusReason);
}

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    // The last dialog over this window has closed: the editor takes the keys again at once, so that a
    // command that puts the focus elsewhere after its dialog still has the last word.
    if (event->type() == QEvent::Hide && watched != this && watched->isWidgetType()) {
        auto *window = static_cast<QWidget *>(watched);
        if (window->isWindow() && (window->isModal() || qobject_cast<QDialog *>(window))
            && window->parentWidget() && window->parentWidget()->window() == this)
            enfocarEditor();
    }
    return QMainWindow::eventFilter(watched, event);
}

bool frmMain::ConsultarCierre()
{
    Documentos &docs = *m_documentos;
    if (docs.primerModificado() != 0) {
        if (dialogs().askYesNoCancel(QStringLiteral("Exit from ") + Dialogs::applicationTitle()) != MsgAnswer::Yes)
            return false;
        for (int n = 1; n <= DocumentSet::kMax; ++n) {
            CodeEditor *editor = docs.existingCode(n);
            if (docs.registro(n).isFree() || !editor || !editor->IsModified())
                continue;
            const MsgAnswer answer = dialogs().askYesNoCancel(QStringLiteral("Save changes at file : ")
                                                              + docs.registro(n).title);
            if (answer == MsgAnswer::Cancel)
                return false;
            // A save that fails or whose dialog is cancelled keeps the program running: closing now would
            // throw the text away.
            if (answer == MsgAnswer::Yes && !docs.GuardarDocumento(n, false))
                return false;
        }
    }
    // A file handed over while the questions were open has not been seen yet: it opens instead.
    if (!m_entregas.isEmpty()) {
        QTimer::singleShot(0, this, &frmMain::atenderEntregas);
        return false;
    }

    const QString ini = ProgramFolder::ArchivoIni();
    const QString folder = ProgramFolder::CarpetaActual().isEmpty() ? ProgramFolder::path() : ProgramFolder::CarpetaActual();
    IniFile::write(ini, QStringLiteral("paths"), QStringLiteral("lastpath"), folder);
    GuardarBandas();
    if (m_util)
        m_util->MutexCleanUp();
    cerrarAyuda();
    return true;
}

void frmMain::closeEvent(QCloseEvent *event)
{
    if (ConsultarCierre())
        event->accept();
    else
        event->ignore();
}
