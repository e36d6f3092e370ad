/*
 * Builds the explorer panel as a vertical splitter, with the folder tree above and, below it, the
 * editable filter combo over a three-column file list backed by ModeloArchivos. A folder chosen in
 * the tree, Enter pressed in the tree and an applied filter all lead to llenar. llenar reads the
 * folder into a copy of m_filMain, fills the model from that copy, and only then swaps the copy in
 * and emits listado. m_llenado numbers each listing, so a newer one makes an older one stop at its
 * next pause. The list's current row sets m_filMain's selected index, and a double click opens
 * that file through Documentos.
 */
#include "files/exploradorarchivos.h"

#include "documents/documentos.h"
#include "files/filtros.h"
#include "files/modeloarchivos.h"
#include "support/arbolcarpetas.h"
#include "support/dialogs.h"
#include "support/programfolder.h"
#include "support/texto.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTreeView>
#include <QVBoxLayout>

ExploradorArchivos::ExploradorArchivos(Documentos &documentos, QWidget *parent)
    : QWidget(parent), m_documentos(documentos)
{
    setObjectName(QStringLiteral("ExploradorArchivos"));
    auto *split = new QSplitter(Qt::Vertical, this);
    m_dirMain = new ArbolCarpetas(split);
    auto *abajo = new QWidget(split);
    m_cboFiltro = new QComboBox(abajo);
    m_cboFiltro->setObjectName(QStringLiteral("cboFiltro"));
    m_cboFiltro->setEditable(true);
    m_cboFiltro->setInsertPolicy(QComboBox::NoInsert);
    // The filter is installed on the combo's own line edit so that eventFilter sees Enter before
    // the combo handles it.
    m_cboFiltro->lineEdit()->installEventFilter(this);
    m_File1 = new QTreeView(abajo);
    m_File1->setObjectName(QStringLiteral("File1"));
    m_File1->setRootIsDecorated(false);
    m_File1->setUniformRowHeights(true);
    m_File1->setAllColumnsShowFocus(true);
    m_File1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_File1->setSelectionBehavior(QAbstractItemView::SelectRows);
    // With a custom policy, the view only emits customContextMenuRequested, which is connected
    // below to raise the Shell menu.
    m_File1->setContextMenuPolicy(Qt::CustomContextMenu);
    m_modelo = new ModeloArchivos(this);
    m_File1->setModel(m_modelo);
    m_File1->header()->setSectionsClickable(true);
    m_File1->header()->setSortIndicatorShown(true);

    auto *abajoLayout = new QVBoxLayout(abajo);
    abajoLayout->setContentsMargins(0, 0, 0, 0);
    abajoLayout->setSpacing(2);
    abajoLayout->addWidget(m_cboFiltro);
    abajoLayout->addWidget(m_File1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(split);

    // For a folder whose name carpetaDe cannot resolve, the path from the tree is listed. For My
    // PC the folder is empty, and leer lists nothing for an empty path.
    connect(m_dirMain, &ArbolCarpetas::carpetaSeleccionada, this, [this](const QString &name, const QString &path) {
        // The entries on top are known by their display names; every other folder by its own path.
        QString folder = ArbolCarpetas::carpetaDe(name);
        if (folder == name || folder.isEmpty())
            folder = ArbolCarpetas::esMiPC(name) ? QString() : path;
        llenar(folder);
    });
    connect(m_dirMain, &ArbolCarpetas::teclaPulsada, this, [this](int key) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            LlenarArchivos();
    });
    connect(m_dirMain, &ArbolCarpetas::botonPulsado, this, [this](Qt::MouseButton button) {
        if (button == Qt::RightButton)
            emit menuShellPedido(QCursor::pos());
    });
    connect(m_File1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { emit menuShellPedido(m_File1->viewport()->mapToGlobal(at)); });
    // currentChanged follows both keyboard and mouse moves, so m_filMain's index always tracks the
    // list's current row.
    connect(m_File1->selectionModel(), &QItemSelectionModel::currentChanged, this, &ExploradorArchivos::filaElegida);
    connect(m_File1, &QAbstractItemView::doubleClicked, this, [this] { abrirSeleccionado(); });
    // m_ascendente starts false, so the first click sorts ascending. Clicking Size and then File
    // gives Size ascending, then File descending.
    connect(m_File1->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        // Every click turns the order round, whichever column was clicked before.
        m_ascendente = !m_ascendente;
        const Qt::SortOrder order = m_ascendente ? Qt::AscendingOrder : Qt::DescendingOrder;
        m_modelo->ordenar(column, order);
        m_File1->header()->setSortIndicator(column, order);
    });
    // activated covers an item picked from the drop-down list; Enter in the text is handled by
    // eventFilter.
    connect(m_cboFiltro, &QComboBox::activated, this, [this] { cambiarFiltro(); });
}

bool ExploradorArchivos::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in the filter's text applies it; the combo box itself must not add it to its list.
    if (watched == m_cboFiltro->lineEdit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            cambiarFiltro();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ExploradorArchivos::iniciar(const QString &folder)
{
    {
        // While the tree's signals are blocked, setPath cannot start a listing with the old
        // filter. The single listing comes from cambiarFiltro at the end.
        const QSignalBlocker quiet(m_dirMain);
        if (!m_dirMain->setPath(folder))
            m_dirMain->setPath(ProgramFolder::path());
    }
    const QStringList filters = CargarFiltros(ProgramFolder::ArchivoIni());
    m_cboFiltro->clear();
    m_cboFiltro->addItems(filters);
    // When no saved filter is found the combo stays empty, its text is empty, and cambiarFiltro
    // applies "*.*".
    m_cboFiltro->setCurrentIndex(0);
    cambiarFiltro();
}

QString ExploradorArchivos::rutaArbol() const
{
    return m_dirMain->path();
}

QString ExploradorArchivos::archivoSeleccionado() const
{
    const QString name = m_filMain.seleccionado();
    const QString folder = ArbolCarpetas::carpetaDe(rutaArbol());
    // Empty when either the selection or the tree's folder is empty, as it is under My PC.
    return name.isEmpty() || folder.isEmpty() ? QString() : ProgramFolder::StripPath(folder) + name;
}

void ExploradorArchivos::LlenarArchivos()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    llenar(ArbolCarpetas::carpetaDe(rutaArbol()));
    // llenar always returns normally, even when stopped, so the wait cursor is always restored.
    QApplication::restoreOverrideCursor();
}

void ExploradorArchivos::llenar(const QString &folder)
{
    // Each call takes a new number. Its pause compares that number with m_llenado, so only the
    // newest listing keeps going.
    const int mine = ++m_llenado;
    // The old folder's rows go at once, rather than staying shown while the new folder is read.
    m_modelo->vaciar();
    // A big folder lists in steps: the window paints and the pointer moves meanwhile, but what the user
    // types or clicks waits, and a newer listing makes this one stop.
    const auto pausa = [this, mine] {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return mine == m_llenado;
    };
    // Read into a list of its own: a newer listing started meanwhile owns filMain and File1.
    ListaArchivos nueva = m_filMain;
    nueva.setPath(folder);
    // When stopped, this returns before m_filMain, the current folder or listado are touched, and
    // the model keeps what the newer listing put there.
    if (!nueva.leer(pausa) || !m_modelo->llenar(folder, nueva.entradas(), pausa))
        return;
    m_filMain = std::move(nueva);
    ProgramFolder::setCarpetaActual(folder);
    // The first file becomes the selected one, or -1 for an empty folder. This does not move the
    // view's current row.
    m_filMain.setIndice(m_filMain.count() > 0 ? 0 : -1);
    emit listado();
}

void ExploradorArchivos::filaElegida(const QModelIndex &index)
{
    if (index.isValid())
        m_filMain.setIndice(index.data(ModeloArchivos::IndiceRole).toInt());
}

void ExploradorArchivos::cambiarFiltro()
{
    const QString text = m_cboFiltro->currentText();
    // An invalid pattern leaves the current filter and listing unchanged.
    if (!ValidPattern(text)) {
        dialogs().message(QStringLiteral("Not a valid filter character."), MsgIcon::Critical);
        m_cboFiltro->setFocus();
        return;
    }
    m_filMain.setPattern(text.isEmpty() ? QStringLiteral("*.*") : text);
    // An empty text is no filter of its own: it stands for "*.*" and is not kept.
    if (!text.isEmpty() && RecordarFiltro(ProgramFolder::ArchivoIni(), text))
        m_cboFiltro->addItem(text);
    LlenarArchivos();
}

void ExploradorArchivos::abrirSeleccionado()
{
    const QModelIndex current = m_File1->currentIndex();
    if (!current.isValid())
        return;
    // Sets the index from the row that was actually double-clicked before the name is read.
    filaElegida(current);
    const QString tree = rutaArbol();
    // My PC has no folder of its own, so nothing there can be opened.
    if (ArbolCarpetas::esMiPC(tree))
        return;
    const QString path = ProgramFolder::StripPath(ArbolCarpetas::carpetaDe(tree)) + m_filMain.seleccionado();
    // archivoAbierto is emitted only when AbrirArchivo reports success.
    if (m_documentos.AbrirArchivo(path, true))
        emit archivoAbierto(path);
}
