/*
 * Builds the FTP manager window and runs its server side. The constructor creates the menu bar,
 * tool bar, log box, the local and server columns and a three-panel status bar, then wires the
 * menu commands and buttons to methods. Every server request goes through esperar, which hands a
 * job to the worker's thread and runs a local event loop until the job ends, so commands read like
 * blocking calls. conectado stores the session's root and search pattern. List splits that pattern
 * into a folder and a mask, fills the server list with matching files, and adds subfolders under
 * the tree node keyed by that folder. Each tree node carries its remote path in the kNombre role,
 * which nodo and seleccionarCarpeta use to move through the server.
 */
#include "ftp/frmmainftp.h"

#include "ftp/filasftp.h"
#include "ftp/ftpworker.h"
#include "ftp/gestorftp.h"
#include "ftp/passwordstore.h"
#include "ftp/transferencias.h"
#include "support/arbolcarpetas.h"
#include "support/cmenus.h"
#include "support/dialogs.h"
#include "support/iconos.h"
#include "support/patrones.h"
#include "support/programfolder.h"
#include "support/teclado.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTime>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace FilasFtp;
using namespace GestorFtp;

namespace {

// Names a server sent that were left out, in a form that can't break the log's lines.
QString visible(QString name)
{
    // Every character below 0x20, such as a newline or a tab, becomes '?', so a name "a\nb" is
    // logged as "a?b" on one line.
    for (QChar &c : name)
        if (c.unicode() < 0x20)
            c = QLatin1Char('?');
    return name;
}

// Builds a flat list with the four columns the row helpers fill. Bytes stays hidden and is only
// read for the server's selection total.
QTreeWidget *lista(const QString &name, QWidget *parent)
{
    auto *view = new QTreeWidget(parent);
    view->setObjectName(name);
    view->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("FileSize"), QStringLiteral("FileDate"),
                           QStringLiteral("Bytes")});
    view->setColumnHidden(kBytes, true);
    view->setRootIsDecorated(false);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Names are edited only through the Rename commands.
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    view->header()->setSectionsClickable(true);
    // Each click on a column sorts by its text the other way round.
    QObject::connect(view->header(), &QHeaderView::sectionClicked, view, [view](int column) {
        // The direction is one flag per view, not per column. Clicking Name sorts ascending, then
        // clicking FileSize sorts descending. Cells compare by their text, so sizes order as
        // strings.
        const bool descending = view->property("descendente").toBool();
        view->sortItems(column, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
        view->setProperty("descendente", !descending);
    });
    return view;
}

} // namespace

frmMainFtp::frmMainFtp(PasswordStore &passwords, QWidget *parent)
    : QDialog(parent), m_passwords(passwords), m_worker(std::make_unique<FtpWorker>())
{
    setObjectName(QStringLiteral("frmMainFtp"));
    setWindowTitle(QStringLiteral("Ftp Manager"));
    // The layout must exist before crearMenus, which puts the menu bar on it, and before the tool
    // bar and panels are added in that order.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    crearMenus();
    crearBarra();
    crearPaneles();

    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_patron = m_rutaRemota + m_mascara;
    Label3->setText(m_patron);
    // The local side opens on the program's folder; the tree is pointed there before llenarLocal
    // reads the files.
    m_carpetaLocal = ProgramFolder::StripPath();
    Dir1->setPath(ProgramFolder::path());
    llenarLocal();
    QApplication::restoreOverrideCursor();
    resize(760, 560);
}

frmMainFtp::~frmMainFtp()
{
    // Teclado was given references to this dialog and its menus, so it is dropped first, while
    // both are still whole.
    m_teclado.reset();
}

void frmMainFtp::crearMenus()
{
    // Each row pairs a FilaMenu with the command to run. Rows with no command, such as the "-"
    // rows, mnuFtpColgar or the Search rows, run nothing when clicked.
    struct Orden {
        FilaMenu fila;
        std::function<void()> run;
    };
    const auto item = [](int level, const char *key, const char *caption, const char *accel = "",
                         const char *image = "") {
        return FilaMenu{level, QLatin1String(key), QLatin1String(caption), QLatin1String(accel), QLatin1String(image), {}};
    };
    const QList<Orden> filas{
        {item(0, "mnuFtpArchivo", "&File"), {}},
        {item(1, "mnuFtpAbrirLog", "&Open Log", "Ctrl+O", "OPEN"), [this] { abrirLog(); }},
        {item(1, "mnuFtpGuardarLog", "&Save Log", "Ctrl+S", "SAVE"), [this] { guardarLog(); }},
        {item(1, "-", ""), {}},
        {item(1, "mnuFtpConectar", "&Connect to server", "Ctrl+E", "FTP"), [this] { conectar(); }},
        {item(1, "mnuFtpDesconectar", "&Disconnect from server", "Ctrl+Q"), [this] { desconectar(true); }},
        {item(1, "mnuFtpColgar", "&Disconnect"), {}},
        {item(1, "-", ""), {}},
        {item(1, "mnuFtpSalir", "&Exit", "F4", "EXIT"), [this] { close(); }},
        {item(0, "mnuFtpLocal", "&Local"), {}},
        {item(1, "mnuLocalActualizar", "&Update"), [this] { actualizarLocal(); }},
        {item(1, "mnuLocalAbrir", "&Open File", "", "OPEN"), [this] { abrirLocal(); }},
        {item(1, "mnuLocalSubir", "&Upload", "Ctrl+U"), [this] { subir(); }},
        {item(1, "-", ""), {}},
        {item(1, "mnuLocalNuevaCarpeta", "&New Directory"), [this] { nuevaCarpetaLocal(); }},
        {item(1, "mnuLocalBorrarCarpeta", "&Remove Directory"), [this] { borrarCarpetaLocal(); }},
        {item(1, "mnuLocalBorrar", "&Delete File"), [this] { borrarLocal(); }},
        {item(1, "mnuLocalRenombrar", "R&ename File", "", "RENAME"), [this] { renombrarLocal(); }},
        {item(1, "-", ""), {}},
        {item(1, "mnuLocalBuscar", "Search"), {}},
        {item(2, "mnuLocalTodos", "All Files (*.*)"), [this] { filtroLocal(true); }},
        {item(2, "mnuLocalUsuario", "User defined (*.?)"), [this] { filtroLocal(false); }},
        {item(1, "mnuLocalBuscarArchivo", "Search File", "Ctrl+F", "FILEFIND"), [this] { buscarArchivo(); }},
        {item(1, "mnuLocalPropiedades", "&Properties", "", "PROPERTY"), [this] { propiedadesLocal(); }},
        {item(0, "mnuFtpServidor", "&Server"), {}},
        {item(1, "mnuServidorActualizar", "&Update"), [this] { actualizarServidor(); }},
        {item(1, "mnuServidorBajar", "&Download", "Ctrl+D"), [this] { descargar(); }},
        {item(1, "-", ""), {}},
        {item(1, "mnuServidorNuevaCarpeta", "&New Directory"), [this] { nuevaCarpetaServidor(); }},
        {item(1, "mnuServidorBorrarCarpeta", "Remove Directory"), [this] { borrarCarpetaServidor(); }},
        {item(1, "mnuServidorBorrar", "Delete File"), [this] { borrarServidor(); }},
        {item(1, "mnuServidorRenombrar", "Rename File", "", "RENAME"), [this] { renombrarServidor(); }},
        {item(1, "-", ""), {}},
        {item(1, "mnuServidorBuscar", "Search"), {}},
        {item(2, "mnuServidorTodos", "All Files  (*.*)"), [this] { filtroServidor(true); }},
        {item(2, "mnuServidorUsuario", "User Define  (*.?)"), [this] { filtroServidor(false); }},
        {item(0, "mnuFtpHerramientas", "&Tools"), {}},
        {item(1, "mnuHerramientasModo", "&Transfer Mode"), {}},
        {item(2, "mnuModoBinario", "&Binary"), [this] { modo(false); }},
        {item(2, "mnuModoAscii", "&Ascii"), [this] { modo(true); }},
        {item(1, "mnuHerramientasPasivo", "&Passive Mode"),
         [this] { marcar(QStringLiteral("mnuHerramientasPasivo"), m_pasivo = !m_pasivo); }},
    };
    // cMenus only gets the plain rows; the commands stay here, keyed by position.
    QList<FilaMenu> rows;
    for (const Orden &o : filas)
        rows << o.fila;
    auto *bar = new QMenuBar(this);
    layout()->setMenuBar(bar);
    m_menus = new cMenus(bar, rows, icono, this);
    // Commands are keyed by the row's position counted from 1 over all rows, separators included,
    // so mnuFtpAbrirLog, the second row, is stored under 2. A number with no entry yields an empty
    // function, so a click on it runs nothing.
    for (int i = 0; i < filas.size(); ++i)
        if (filas.at(i).run)
            m_ordenes.insert(i + 1, filas.at(i).run);
    connect(m_menus, &cMenus::Click, this, [this](int n) {
        if (const auto run = m_ordenes.value(n))
            run();
    });
    // Only these seven entries carry a check mark: the two filters of each side, the two modes and
    // passive mode.
    for (const char *key : {"mnuLocalTodos", "mnuLocalUsuario", "mnuServidorTodos", "mnuServidorUsuario",
                            "mnuModoBinario", "mnuModoAscii", "mnuHerramientasPasivo"})
        m_menus->accion(QLatin1String(key))->setCheckable(true);
    // The starting marks match the starting state: both lists show all files, and binary agrees
    // with m_ascii starting false.
    marcar(QStringLiteral("mnuLocalTodos"), true);
    marcar(QStringLiteral("mnuServidorTodos"), true);
    marcar(QStringLiteral("mnuModoBinario"), true);
    // Dial-up connections have no counterpart here.
    m_menus->setEnabled(QStringLiteral("mnuFtpColgar"), false);
    // Properties stays off until the local selection first changes (see seleccionLocal).
    m_menus->setEnabled(QStringLiteral("mnuLocalPropiedades"), false);
    // Teclado is built last, once every menu action exists.
    m_teclado = std::make_unique<Teclado>(*this, *m_menus);
}

void frmMainFtp::marcar(const QString &key, bool checked)
{
    // Every key this file passes here is a row of crearMenus that was made checkable there.
    m_menus->accion(key)->setChecked(checked);
}

void frmMainFtp::crearBarra()
{
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    // Each button names the method to run. Disconnect names none because desconectar takes an
    // argument, and the slot calls desconectar(true) for it, as the menu does.
    const struct {
        const char *key, *tip, *image;
        void (frmMainFtp::*run)();
    } botones[] = {
        {"Connect", "Connect to server", "FTP", &frmMainFtp::conectar},
        {"Disconnect", "Disconnect from server", "CLOSE", nullptr},
        {"Reload", "Update local files", "UPDFUN", &frmMainFtp::actualizarLocal},
        {"Upload", "Upload", "", &frmMainFtp::subir},
        {"NewFolder", "New local folder", "", &frmMainFtp::nuevaCarpetaLocal},
        {"DelFolder", "Remove local folder", "", &frmMainFtp::borrarCarpetaLocal},
        {"DelFile", "Delete local files", "DELFUN", &frmMainFtp::borrarLocal},
        {"Rename", "Rename local file", "RENAME", &frmMainFtp::renombrarLocal},
        {"Reload2", "Update server files", "UPDFUN", &frmMainFtp::actualizarServidor},
        {"DownLoad", "Download", "", &frmMainFtp::descargar},
        {"NewFolder2", "New server folder", "", &frmMainFtp::nuevaCarpetaServidor},
        {"DelFolder2", "Remove server folder", "", &frmMainFtp::borrarCarpetaServidor},
        {"DelFile2", "Delete server files", "DELFUN", &frmMainFtp::borrarServidor},
        {"Rename2", "Rename server file", "RENAME", &frmMainFtp::renombrarServidor},
    };
    for (const auto &b : botones) {
        const QString key = QLatin1String(b.key);
        QAction *action = Toolbar1->addAction(icono(QLatin1String(b.image)), key);
        action->setObjectName(key);
        action->setToolTip(QLatin1String(b.tip));
        // The member pointer is copied into the slot, because the table goes away when this method
        // returns.
        const auto run = b.run;
        connect(action, &QAction::triggered, this, [this, run] {
            if (run)
                (this->*run)();
            else
                desconectar(true);
        });
        // m_botones is what lets boton() find an action by its key.
        m_botones.insert(key, action);
        // A separator follows Rename and Reload2, splitting the local commands, the server update
        // and the other server commands.
        if (key == QLatin1String("Rename") || key == QLatin1String("Reload2"))
            Toolbar1->addSeparator();
    }
    layout()->addWidget(Toolbar1);
}

void frmMainFtp::crearPaneles()
{
    txtInfo = new QPlainTextEdit(this);
    txtInfo->setObjectName(QStringLiteral("txtInfo"));
    txtInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtInfo->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The log is capped at 120 pixels so the two file columns keep most of the height.
    txtInfo->setMaximumHeight(120);
    layout()->addWidget(txtInfo);

    auto *columnas = new QSplitter(Qt::Horizontal, this);
    // Each column is a title and a label over a vertical splitter of two widgets. The splitter is
    // returned so the two columns can be linked below.
    auto columna = [columnas](const QString &title, QLabel *label, QWidget *top, QWidget *bottom) {
        auto *box = new QWidget(columnas);
        auto *v = new QVBoxLayout(box);
        v->setContentsMargins(0, 0, 0, 0);
        auto *header = new QHBoxLayout;
        header->addWidget(new QLabel(title, box));
        header->addWidget(label, 1);
        v->addLayout(header);
        auto *split = new QSplitter(Qt::Vertical, box);
        split->addWidget(top);
        split->addWidget(bottom);
        v->addWidget(split);
        columnas->addWidget(box);
        return split;
    };

    auto *carpetas = new QWidget(this);
    auto *cv = new QVBoxLayout(carpetas);
    cv->setContentsMargins(0, 0, 0, 0);
    Drive1 = new QComboBox(carpetas);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Dir1 = new ArbolCarpetas(carpetas);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    cv->addWidget(Drive1);
    cv->addWidget(Dir1);
    ListView1 = lista(QStringLiteral("ListView1"), this);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QSplitter *izquierda = columna(QStringLiteral(" Local:"), Label1, carpetas, ListView1);

    TView1 = new QTreeWidget(this);
    TView1->setObjectName(QStringLiteral("TView1"));
    TView1->setHeaderHidden(true);
    ListView2 = lista(QStringLiteral("ListView2"), this);
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    QSplitter *derecha = columna(QStringLiteral(" Server:"), Label3, TView1, ListView2);
    // One bar across both columns: the two splitters move together.
    connect(izquierda, &QSplitter::splitterMoved, derecha, [izquierda, derecha] { derecha->setSizes(izquierda->sizes()); });
    connect(derecha, &QSplitter::splitterMoved, izquierda, [izquierda, derecha] { izquierda->setSizes(derecha->sizes()); });
    layout()->addWidget(columnas);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    // Panels 1 to 3 of estado and ponerEstado are m_paneles[0] to m_paneles[2]. Only panel 2,
    // where messages go, stretches.
    for (int i = 0; i < 3; ++i) {
        m_paneles[i] = new QLabel(StatusBar1);
        StatusBar1->addWidget(m_paneles[i], i == 1 ? 1 : 0);
    }
    layout()->addWidget(StatusBar1);

    // The combo is filled before its signal is connected, so filling it starts no change of
    // folder.
    llenarDiscos();
    connect(Drive1, &QComboBox::activated, this, [this](int index) {
        ponerEstado(2, QStringLiteral("Local: Chose local disc"));
        // A volume that can't be shown changes nothing.
        Dir1->setPath(Drive1->itemData(index).toString());
    });
    // Only the path is used: carpetaElegida turns it into a folder and ignores entries that are no
    // folder.
    connect(Dir1, &ArbolCarpetas::carpetaSeleccionada, this,
            [this](const QString &, const QString &path) { carpetaElegida(path); });
    connect(Dir1, &ArbolCarpetas::botonPulsado, this, [this](Qt::MouseButton) {
        ponerEstado(2, QStringLiteral("Local: Double click on folder for retreiving files"));
    });
    connect(Dir1, &ArbolCarpetas::teclaPulsada, this, [this](int key) {
        if (key == Qt::Key_Delete)
            borrarCarpetaLocal();
    });
    connect(ListView1, &QTreeWidget::itemSelectionChanged, this, &frmMainFtp::seleccionLocal);
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] { abrirLocal(); });
    connect(ListView2, &QTreeWidget::itemSelectionChanged, this, &frmMainFtp::seleccionServidor);
    // A single click on a server folder lists it at once.
    connect(TView1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) { seleccionarCarpeta(item); });
    // A finished in-place edit is handled once the editor has gone: the lists are filled again meanwhile.
    const auto renombrado = [this](QTreeWidget *view, void (frmMainFtp::*fin)(const QString &, const QString &)) {
        // itemChanged also fires when cancelar puts the old name back or a text is set any other
        // way. The kNombre role holds the name from before the edit, so unchanged text is dropped
        // and a restore never starts a second rename.
        connect(view, &QTreeWidget::itemChanged, this, [this, fin](QTreeWidgetItem *item, int column) {
            const QString viejo = item->data(0, kNombre).toString();
            const QString nuevo = item->text(0);
            if (column != 0 || nuevo == viejo)
                return;
            QMetaObject::invokeMethod(this, [this, fin, viejo, nuevo] { (this->*fin)(viejo, nuevo); },
                                      Qt::QueuedConnection);
        });
    };
    renombrado(ListView1, &frmMainFtp::renombradoLocal);
    renombrado(ListView2, &frmMainFtp::renombradoServidor);
    // Right-clicking a list pops up the Local or Server menu at the click point, so both lists
    // share the menu bar's commands.
    const auto menu = [this](QTreeWidget *view, const char *key) {
        connect(view, &QWidget::customContextMenuRequested, this, [this, view, key](const QPoint &pos) {
            m_menus->menu(QLatin1String(key))->popup(view->viewport()->mapToGlobal(pos));
        });
    };
    menu(ListView1, "mnuFtpLocal");
    menu(ListView2, "mnuFtpServidor");
    // When an editor closes, m_editando is cleared so the filter handles that list's keys again.
    for (QTreeWidget *view : {ListView1, ListView2})
        connect(view->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] { m_editando = nullptr; });
    // The filter is needed because these widgets would otherwise use Delete and Enter themselves.
    for (QWidget *w : {static_cast<QWidget *>(ListView1), static_cast<QWidget *>(TView1), static_cast<QWidget *>(ListView2)})
        w->installEventFilter(this);
}

bool frmMainFtp::eventFilter(QObject *watched, QEvent *event)
{
    // Keys an in-place editor leaves unused reach the list too; they belong to the editor.
    if (watched == m_editando)
        return QDialog::eventFilter(watched, event);
    // On the local list, Delete and Enter act when pressed and are consumed so the view does
    // nothing more with them.
    if (event->type() == QEvent::KeyPress && watched == ListView1) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Delete) {
            borrarLocal();
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            abrirLocal();
            return true;
        }
    }
    // On the server tree and list, Delete acts on release and auto-repeated releases are skipped,
    // so holding the key deletes once. The event is not consumed.
    if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete
        && !static_cast<QKeyEvent *>(event)->isAutoRepeat()) {
        if (watched == TView1)
            borrarCarpetaServidor();
        else if (watched == ListView2)
            borrarServidor();
    }
    return QDialog::eventFilter(watched, event);
}

// Accept, reject and closing all pass through done. The session ends here without the log line.
void frmMainFtp::done(int result)
{
    // Closing the window always ends the session.
    if (m_conectado)
        desconectar(false);
    QDialog::done(result);
}

QString frmMainFtp::estado(int panel) const
{
    // A panel outside 1 to 3 gives empty text. ponerEstado has no such check, so its callers pass
    // only 1, 2 or 3.
    return panel >= 1 && panel <= 3 ? m_paneles[panel - 1]->text() : QString();
}

void frmMainFtp::ponerEstado(int panel, const QString &text)
{
    m_paneles[panel - 1]->setText(text);
}

void frmMainFtp::escribir(const QString &text)
{
    // The box keeps its lines as paragraphs; Save Log writes them with CR LF again.
    QString lines = text;
    // For example, "a\r\nb" becomes "a\nb", one paragraph per line.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Text goes in at the box's cursor, and the view scrolls so the new text shows.
    txtInfo->textCursor().insertText(lines);
    txtInfo->ensureCursorVisible();
}

void frmMainFtp::log(const QString &text)
{
    // The line is stamped with the current time by FtpLogLine before it goes into the box.
    escribir(FtpLogLine(QTime::currentTime(), text));
}

void frmMainFtp::esperar(const std::function<void(FtpClient &)> &job)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // job is captured by reference because it lives in the caller's frame. waitForFinished below
    // keeps this call from returning before the worker is done with it.
    QFuture<bool> future = m_worker->run([&job](FtpClient &client) {
        job(client);
        return true;
    });
    // The worker waits on the network while this thread paints; input waits until the request is over.
    QFutureWatcher<bool> watcher;
    QEventLoop loop;
    connect(&watcher, &QFutureWatcher<bool>::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(future);
    // When the job has already finished, the loop is skipped rather than entered.
    if (!watcher.isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    future.waitForFinished();
    QApplication::restoreOverrideCursor();
}

FtpResult frmMainFtp::pedir(const std::function<FtpResult(FtpClient &)> &job)
{
    // result is written on the worker's thread and is only read after esperar has waited for the
    // job.
    FtpResult result;
    esperar([&](FtpClient &client) { result = job(client); });
    return result;
}

bool frmMainFtp::exigirConexion(const QString &message)
{
    // The message shows only when there is no session; the caller returns on false.
    if (!m_conectado)
        dialogs().message(message, MsgIcon::Information);
    return m_conectado;
}

FrmConnect::Enlaces frmMainFtp::enlaces()
{
    FrmConnect::Enlaces e;
    // Clearing the tree, the server list and the log makes each new session start blank.
    e.vaciar = [this] {
        // A session still open is closed before the next one starts.
        if (m_conectado)
            desconectar(false);
        TView1->clear();
        ListView2->clear();
        txtInfo->clear();
    };
    e.log = [this](const QString &text) { escribir(text); };
    e.conectado = [this](const FtpConnection &connection) { conectado(connection); };
    return e;
}

void frmMainFtp::conectar()
{
    // On success the dialog calls back through the e.conectado link, which runs conectado here.
    FrmConnect dialog(*m_worker, m_passwords, enlaces(), this);
    dialog.exec();
}

void frmMainFtp::conectado(const FtpConnection &connection)
{
    m_conectado = true;
    m_raiz = connection.root;
    m_rutaRemota = m_raiz;
    m_mascara = QStringLiteral("*.*");
    // The pattern is taken from the connection as given, not built from root plus mask.
    // m_rutaRemota and m_patron can therefore differ until a folder is clicked.
    m_patron = connection.searchPattern;
    // modo always updates the marks but tells the worker only when the mode changes.
    modo(connection.ascii);
    // Only the mark follows the connection; the mode itself was chosen in the connection dialog.
    m_pasivo = connection.form.passive;
    marcar(QStringLiteral("mnuHerramientasPasivo"), m_pasivo);
    marcar(QStringLiteral("mnuServidorTodos"), true);
    marcar(QStringLiteral("mnuServidorUsuario"), false);
    ponerEstado(3, QStringLiteral("OnLine"));
    TView1->clear();
    // The root node "..", keyed by the root path, is the only top-level item. List hangs
    // subfolders under whichever node's key equals the pattern's folder part.
    auto *root = new QTreeWidgetItem(TView1, {QStringLiteral("..")});
    root->setData(0, kNombre, m_raiz);
    root->setIcon(0, style()->standardIcon(QStyle::SP_DriveNetIcon));
    TView1->setCurrentItem(root);
    List();
    Label3->setText(m_patron);
}

void frmMainFtp::desconectar(bool registrar)
{
    // The disconnect request is sent and waited for before the flag and the OnLine panel are
    // cleared.
    esperar([](FtpClient &client) { client.disconnect(); });
    m_conectado = false;
    ponerEstado(3, QString());
    if (registrar)
        log(QStringLiteral(" > Server disconnect."));
}

QTreeWidgetItem *frmMainFtp::nodo(const QString &key) const
{
    // Walks every node depth first and returns the first whose key equals key, or null when none
    // does.
    for (QTreeWidgetItemIterator it(TView1); *it; ++it)
        if ((*it)->data(0, kNombre).toString() == key)
            return *it;
    return nullptr;
}

void frmMainFtp::List()
{
    // Every caller that reaches here without a session shows this message and lists nothing.
    if (!m_conectado) {
        dialogs().message(QStringLiteral("You must connect to server first."), MsgIcon::Information);
        return;
    }
    ponerEstado(2, QTime::currentTime().toString(QStringLiteral("HH:mm:ss")) + QStringLiteral("  > Sending info ..., wait."));
    ListView2->clear();
    log(QStringLiteral(" > Sending info ..., wait."));
    log(QStringLiteral(" > Opening directory: ") + entreComillas(m_patron));
    const int slash = m_patron.lastIndexOf(QLatin1Char('/'));
    const QString folder = m_patron.left(slash + 1);
    const QString mask = m_patron.mid(slash + 1);
    struct Listado {
        FtpResult result;
        FtpListing listing;
    };
    Listado listado;
    esperar([&listado, &folder](FtpClient &client) { listado.result = client.list(folder, &listado.listing); });
    // A failed listing is logged but the method carries on and shows whatever entries the listing
    // holds.
    if (!listado.result.ok())
        log(QStringLiteral(" > An error at try to list the folder: ") + visible(listado.result.detail));
    // Names the client refused are logged one by one, made single-line by visible.
    for (const QString &name : listado.listing.refused)
        log(QStringLiteral(" > Name skipped: ") + entreComillas(visible(name)));
    // If no tree node has this folder as key, subfolders are not shown and only the files are
    // listed.
    QTreeWidgetItem *parent = nodo(folder);
    QList<QTreeWidgetItem *> rows;
    const QIcon icon = style()->standardIcon(QStyle::SP_FileIcon);
    for (const FtpEntry &entry : listado.listing.entries) {
        if (entry.folder) {
            // Folders always show, whatever the mask, so the tree stays a way through the server.
            if (parent) {
                auto *child = new QTreeWidgetItem(parent, {entry.name});
                // Each child's key comes from ClaveHija of the folder and the name, so a later
                // click lists that child's path.
                child->setData(0, kNombre, ClaveHija(folder, entry.name));
                child->setIcon(0, style()->standardIcon(QStyle::SP_DirIcon));
            }
        } else if (CoincidePatron(entry.name, mask)) {
            rows << fila(FilaServidor(entry), icon);
        }
    }
    ListView2->addTopLevelItems(rows);
    // The root is expanded so the new subfolders show.
    if (TView1->topLevelItem(0))
        TView1->topLevelItem(0)->setExpanded(true);
    log(QStringLiteral(" > Transfering Ok."));
    ListView2->clearSelection();
    // The count is of matching files only; folders are not counted.
    ponerEstado(2, QStringLiteral("Server: ") + QString::number(rows.size()) + QStringLiteral(" files on directory: ")
                       + m_patron);
}

void frmMainFtp::seleccionarCarpeta(QTreeWidgetItem *item)
{
    if (!item)
        return;
    item->setExpanded(true);
    // The node's key becomes the remote path, and the pattern is that path plus the mask, for
    // example "/pub/" + "*.*".
    m_rutaRemota = item->data(0, kNombre).toString();
    m_patron = m_rutaRemota + m_mascara;
    // The folder's subfolders are listed again: the old nodes go first so none shows twice.
    qDeleteAll(item->takeChildren());
    List();
    Label3->setText(m_patron);
}

void frmMainFtp::actualizarServidor()
{
    if (!exigirConexion(QStringLiteral("No connected to server")))
        return;
    // Uses the current tree item, else the node of m_rutaRemota. seleccionarCarpeta ignores a null
    // node.
    QTreeWidgetItem *item = TView1->currentItem();
    seleccionarCarpeta(item ? item : nodo(m_rutaRemota));
}

void frmMainFtp::seleccionServidor()
{
    // Adds up the hidden Bytes column of the selected rows. A cell that is not a number adds 0.
    qint64 bytes = 0;
    const QList<QTreeWidgetItem *> rows = seleccionadas(ListView2);
    for (QTreeWidgetItem *row : rows)
        bytes += row->text(kBytes).toLongLong();
    ponerEstado(2, TextoSeleccion(QStringLiteral("Server: "), rows.size(), bytes, QStringLiteral("kb")));
}

void frmMainFtp::modo(bool ascii)
{
    marcar(QStringLiteral("mnuModoAscii"), ascii);
    marcar(QStringLiteral("mnuModoBinario"), !ascii);
    // The marks are set even when the mode is unchanged, so a caller can use this to re-sync them.
    if (ascii == m_ascii)
        return;
    m_ascii = ascii;
    // The request goes to the worker without waiting for it to end.
    m_worker->run([ascii](FtpClient &client) {
        client.setAscii(ascii);
        return true;
    });
}

void frmMainFtp::descargar()
{
    const PedidoTransferencia pedido{m_worker.get(), m_conectado, m_rutaRemota, m_carpetaLocal, archivos(ListView2),
                                     [this](const QString &text) { escribir(text); },
                                     [this](const QString &text) { ponerEstado(2, text); }, this};
    // On success the local list is read again so the downloaded files show.
    if (Descargar(pedido))
        llenarLocal();
}

void frmMainFtp::subir()
{
    const PedidoTransferencia pedido{m_worker.get(), m_conectado, m_rutaRemota, m_carpetaLocal, archivos(ListView1),
                                     [this](const QString &text) { escribir(text); },
                                     [this](const QString &text) { ponerEstado(2, text); }, this};
    // On success the current server folder is listed again so the uploaded files show.
    if (Subir(pedido))
        actualizarServidor();
}

void AbrirGestorFtp(QWidget *ventana)
{
    // The password store and the window live on the stack and last as long as the modal exec.
    KeychainPasswordStore passwords;
    frmMainFtp window(passwords, ventana);
    window.exec();
}
