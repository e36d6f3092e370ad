/*
 * Builds a one-column folder tree from fixed entries (desktop, computer, volumes) and the folders
 * below each branch, read through that branch's own QFileSystemModel. Each row is a Nodo, and its
 * index carries the Nodo as internal pointer. A branch's source model is made by fuenteDe the
 * first time a view asks for its rows. Folder nodes are made lazily by index() and registered in
 * m_espejos, so conectar can map each source signal back to the node that shows the folder.
 * olvidar must unregister nodes before they are freed, or espejo would hand out dead pointers.
 */
#include "support/modelocarpetas.h"

#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QStandardPaths>
#include <QStorageInfo>

#include <algorithm>
#include <unordered_map>

// Parents own their children. Fixed entries sit in fijos by row. Folder nodes sit in hijos, keyed
// by the source's internal pointer, so a node keeps its identity when the source sorts and its row
// changes.
struct ModeloCarpetas::Nodo {
    Nodo *padre = nullptr;
    Tipo tipo = Carpeta;
    int filaFija = 0;                  // row of an entry that does not come from a source model
    QString nombre;                    // shown text of such an entry
    QString rutaFija;                  // folder of the desktop entry or of a volume
    QFileSystemModel *fuente = nullptr;
    std::unique_ptr<QFileSystemModel> propia;   // a branch owns the source model it reads through
    QPersistentModelIndex origen;
    std::vector<std::unique_ptr<Nodo>> fijos;
    std::unordered_map<const void *, std::unique_ptr<Nodo>> hijos;

    bool esRama() const { return tipo == Escritorio || tipo == Volumen; }
    // The root and the computer list only fixed entries and never read the disk.
    bool hijosFijos() const { return !padre || tipo == MiPC; }
};

namespace {

// One provider shared by all source models and fixed entries; being static, it outlives every
// source model that points to it.
QFileIconProvider &iconos()
{
    static QFileIconProvider provider;
    return provider;
}

// The slash keeps prefixes honest: "/media/usb/x" is inside "/media/usb", "/media/usbdisk" is not;
// a folder "/" already ends with the slash.
bool dentroDe(const QString &path, const QString &folder)
{
    if (path == folder)
        return true;
    return path.startsWith(folder.endsWith(u'/') ? folder : folder + u'/');
}

} // namespace

ModeloCarpetas::ModeloCarpetas(QObject *parent) : QAbstractItemModel(parent)
{
    construir();
}

// Disconnects every owned source model first, so no source signal reaches this object's lambdas
// while the tree is torn down.
ModeloCarpetas::~ModeloCarpetas()
{
    olvidar(m_raiz.get());
}

QString ModeloCarpetas::carpetaEscritorio()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

// The desktop must be row 0 and the computer row 1: escritorio(), miPC() and indiceDe(path) rely
// on those positions.
void ModeloCarpetas::construir()
{
    m_raiz = std::make_unique<Nodo>();
    auto entrada = [](Nodo *padre, Tipo tipo, const QString &nombre, const QString &ruta) {
        auto n = std::make_unique<Nodo>();
        n->padre = padre;
        n->tipo = tipo;
        n->filaFija = int(padre->fijos.size());
        n->nombre = nombre;
        n->rutaFija = ruta;
        padre->fijos.push_back(std::move(n));
        return padre->fijos.back().get();
    };
    entrada(m_raiz.get(), Escritorio, QStringLiteral("Desktop"), carpetaEscritorio());
    Nodo *pc = entrada(m_raiz.get(), MiPC, QStringLiteral("My PC"), QString());

    QStringList raices;
    for (const QStorageInfo &v : QStorageInfo::mountedVolumes())
        // Containers bind single files as mounts; only folders can hold folders.
        if (v.isValid() && v.isReady() && QFileInfo(v.rootPath()).isDir())
            raices << v.rootPath();
    // Sorting gives volumes in path order; a root mounted twice is listed once.
    raices.sort();
    raices.removeDuplicates();
    for (const QString &r : raices)
        entrada(pc, Volumen, r, r);
}

// Only unregisters the subtree and disconnects owned models; the caller frees the nodes by erasing
// or clearing their owner afterwards.
void ModeloCarpetas::olvidar(Nodo *n)
{
    if (!n)
        return;
    for (auto &f : n->fijos)
        olvidar(f.get());
    for (auto &h : n->hijos)
        olvidar(h.second.get());
    if (n->fuente && n->origen.isValid())
        m_espejos[n->fuente].remove(n->origen.internalPointer());
    if (n->propia) {
        disconnect(n->propia.get(), nullptr, this, nullptr);
        m_espejos.remove(n->propia.get());
    }
}

// Const because Qt's const model methods reach it. A branch whose folder does not exist gets no
// source, so a later call tries again. The root and the computer never get one.
QFileSystemModel *ModeloCarpetas::fuenteDe(Nodo *n) const
{
    if (!n || n->hijosFijos())
        return nullptr;
    if (n->fuente || !n->esRama())
        return n->fuente;
    if (!QFileInfo(n->rutaFija).isDir())
        return nullptr;
    auto *self = const_cast<ModeloCarpetas *>(this);
    n->propia = std::make_unique<QFileSystemModel>();
    n->fuente = n->propia.get();
    n->fuente->setIconProvider(&iconos());
    n->fuente->setReadOnly(true);
    // Folders only, without "." and "..".
    n->fuente->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    // Without a root path the source model reads no folder at all, whatever a view asks.
    n->fuente->setRootPath(n->rutaFija);
    // Rows are made for the path down to the branch's folder; nothing of ours shows them yet, so the
    // connection comes after.
    n->origen = n->fuente->index(n->rutaFija);
    self->conectar(n->fuente, n);
    if (n->origen.isValid())
        m_espejos[n->fuente].insert(n->origen.internalPointer(), n);
    return n->fuente;
}

// Folders never handed out by index() have no node, so their source signals are ignored.
ModeloCarpetas::Nodo *ModeloCarpetas::espejo(const QFileSystemModel *fuente, const QModelIndex &origen) const
{
    if (!origen.isValid())
        return nullptr;
    const auto m = m_espejos.constFind(fuente);
    return m == m_espejos.cend() ? nullptr : m->value(origen.internalPointer(), nullptr);
}

// m_anunciado ties each source begin/end pair to ours. A begin skipped for an unmirrored parent
// must skip the matching end too.
void ModeloCarpetas::conectar(QFileSystemModel *fuente, Nodo *rama)
{
    connect(fuente, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this, fuente](const QModelIndex &p, int first, int last) {
                Nodo *n = espejo(fuente, p);
                m_anunciado = n != nullptr;
                if (n)
                    beginInsertRows(indiceDe(n), first, last);
            });
    connect(fuente, &QAbstractItemModel::rowsInserted, this, [this] {
        if (std::exchange(m_anunciado, false))
            endInsertRows();
    });
    connect(fuente, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this, fuente](const QModelIndex &p, int first, int last) {
                Nodo *n = espejo(fuente, p);
                m_anunciado = n != nullptr;
                if (!n)
                    return;
                beginRemoveRows(indiceDe(n), first, last);
                // Runs before the source drops the rows, while their internal pointers can still
                // be read to find and free our nodes.
                for (int r = first; r <= last; ++r) {
                    const void *clave = fuente->index(r, 0, p).internalPointer();
                    auto it = n->hijos.find(clave);
                    if (it != n->hijos.end()) {
                        olvidar(it->second.get());
                        n->hijos.erase(it);
                    }
                }
            });
    connect(fuente, &QAbstractItemModel::rowsRemoved, this, [this] {
        if (std::exchange(m_anunciado, false))
            endRemoveRows();
    });
    // Only the row range is mirrored; our single column stands for every source column.
    connect(fuente, &QAbstractItemModel::dataChanged, this,
            [this, fuente](const QModelIndex &tl, const QModelIndex &br) {
                if (Nodo *n = espejo(fuente, tl.parent())) {
                    const QModelIndex p = indiceDe(n);
                    emit dataChanged(index(tl.row(), 0, p), index(br.row(), 0, p));
                }
            });
    // The source sorts a folder once it has read it: our rows follow the source's, so only the
    // persistent indexes need their new rows.
    connect(fuente, &QAbstractItemModel::layoutAboutToBeChanged, this, [this] {
        emit layoutAboutToBeChanged();
        // Taken after the announcement, so indexes that views persist in response are included.
        m_persistentesAntes = persistentIndexList();
    });
    connect(fuente, &QAbstractItemModel::layoutChanged, this, [this] {
        // Each node's row is read again from its source index, now sorted. A node whose source
        // index died maps to an invalid index.
        QModelIndexList despues;
        for (const QModelIndex &i : std::as_const(m_persistentesAntes))
            despues << indiceDe(nodo(i));
        changePersistentIndexList(m_persistentesAntes, despues);
        m_persistentesAntes.clear();
        emit layoutChanged();
    });
    // Only the folder nodes go; the branch node stays and is registered again once the source is
    // back.
    connect(fuente, &QAbstractItemModel::modelAboutToBeReset, this, [this, rama] {
        beginResetModel();
        for (auto &h : rama->hijos)
            olvidar(h.second.get());
        rama->hijos.clear();
    });
    connect(fuente, &QAbstractItemModel::modelReset, this, [this, fuente, rama] {
        // Clears the branch's own entry as well; it is re-registered with its fresh source index,
        // and folder nodes are made again by index().
        m_espejos[fuente].clear();
        rama->origen = fuente->index(rama->rutaFija);
        if (rama->origen.isValid())
            m_espejos[fuente].insert(rama->origen.internalPointer(), rama);
        endResetModel();
    });
}

ModeloCarpetas::Nodo *ModeloCarpetas::nodo(const QModelIndex &index) const
{
    // The invalid index stands for the root node.
    return index.isValid() ? static_cast<Nodo *>(index.internalPointer()) : m_raiz.get();
}

QModelIndex ModeloCarpetas::indiceDe(Nodo *n) const
{
    if (!n || !n->padre)
        return {};
    // Fixed entries keep their construction row.
    if (n->tipo != Carpeta)
        return createIndex(n->filaFija, 0, n);
    return n->origen.isValid() ? createIndex(n->origen.row(), 0, n) : QModelIndex();
}

QModelIndex ModeloCarpetas::index(int row, int column, const QModelIndex &parent) const
{
    // Only column 0 exists, and no other column has children.
    if (row < 0 || column != 0 || parent.column() > 0)
        return {};
    Nodo *p = nodo(parent);
    if (p->hijosFijos())
        return row < int(p->fijos.size()) ? createIndex(row, 0, p->fijos[size_t(row)].get()) : QModelIndex();
    QFileSystemModel *fuente = fuenteDe(p);
    if (!fuente || !p->origen.isValid())
        return {};
    const QModelIndex origen = fuente->index(row, 0, p->origen);
    if (!origen.isValid())
        return {};
    // Repeated calls for one source folder return the same node, which keeps our internal pointers
    // stable for persistent indexes.
    auto &hijo = p->hijos[origen.internalPointer()];
    if (!hijo) {
        hijo = std::make_unique<Nodo>();
        hijo->padre = p;
        hijo->fuente = fuente;
        hijo->origen = origen;
        m_espejos[fuente].insert(origen.internalPointer(), hijo.get());
    }
    return createIndex(row, 0, hijo.get());
}

QModelIndex ModeloCarpetas::parent(const QModelIndex &child) const
{
    if (!child.isValid())
        return {};
    return indiceDe(nodo(child)->padre);
}

int ModeloCarpetas::rowCount(const QModelIndex &parent) const
{
    if (parent.column() > 0)
        return 0;
    Nodo *p = nodo(parent);
    if (p->hijosFijos())
        return int(p->fijos.size());
    QFileSystemModel *fuente = fuenteDe(p);
    return fuente && p->origen.isValid() ? fuente->rowCount(p->origen) : 0;
}

int ModeloCarpetas::columnCount(const QModelIndex &) const
{
    return 1;
}

bool ModeloCarpetas::hasChildren(const QModelIndex &parent) const
{
    Nodo *p = nodo(parent);
    if (p->hijosFijos())
        return !p->fijos.empty();
    // Asking must not start reading a branch nobody opened.
    if (p->esRama() && !p->fuente)
        return QFileInfo(p->rutaFija).isDir();
    return p->fuente && p->origen.isValid() && p->fuente->hasChildren(p->origen);
}

bool ModeloCarpetas::canFetchMore(const QModelIndex &parent) const
{
    Nodo *p = nodo(parent);
    // Unlike hasChildren, this may create the branch's source, since views call it when a row is
    // expanded.
    QFileSystemModel *fuente = fuenteDe(p);
    return fuente && p->origen.isValid() && fuente->canFetchMore(p->origen);
}

void ModeloCarpetas::fetchMore(const QModelIndex &parent)
{
    Nodo *p = nodo(parent);
    if (QFileSystemModel *fuente = fuenteDe(p); fuente && p->origen.isValid())
        fuente->fetchMore(p->origen);
}

QVariant ModeloCarpetas::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    Nodo *n = nodo(index);
    // Folder rows forward every role to column 0 of their source.
    if (n->tipo == Carpeta)
        return n->origen.isValid() ? n->fuente->data(n->origen, role) : QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return n->nombre;
    case Qt::ToolTipRole:
        // The computer has no path, so its tooltip falls back to its name.
        return n->rutaFija.isEmpty() ? n->nombre : n->rutaFija;
    case Qt::DecorationRole:
        return iconos().icon(n->tipo == Escritorio ? QFileIconProvider::Desktop
                             : n->tipo == MiPC     ? QFileIconProvider::Computer
                                                   : QFileIconProvider::Drive);
    default:
        return {};
    }
}

Qt::ItemFlags ModeloCarpetas::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

ModeloCarpetas::Tipo ModeloCarpetas::tipo(const QModelIndex &index) const
{
    // The root is reported as the computer.
    return index.isValid() ? nodo(index)->tipo : MiPC;
}

QString ModeloCarpetas::ruta(const QModelIndex &index) const
{
    if (!index.isValid())
        return {};
    Nodo *n = nodo(index);
    if (n->tipo != Carpeta)
        return n->rutaFija;
    return n->origen.isValid() ? n->fuente->filePath(n->origen) : QString();
}

QModelIndex ModeloCarpetas::indiceDe(const QString &path)
{
    // The emptiness test comes after the cleaning because QFileInfo of an empty path says nothing
    // reliable.
    const QFileInfo info(QDir::cleanPath(QDir::fromNativeSeparators(path)));
    if (path.isEmpty() || !info.isDir())
        return {};
    const QString absoluta = info.absoluteFilePath();
    Nodo *volumen = nullptr;
    // The deepest volume wins: with volumes "/" and "/home", "/home/user/docs" goes through
    // "/home" because its path is longer.
    for (auto &v : m_raiz->fijos[1]->fijos)
        if (dentroDe(absoluta, v->rutaFija) && (!volumen || v->rutaFija.size() > volumen->rutaFija.size()))
            volumen = v.get();
    QFileSystemModel *fuente = fuenteDe(volumen);
    if (!fuente || !volumen->origen.isValid())
        return {};
    QModelIndex origen = fuente->index(absoluta);
    QList<QModelIndex> camino;
    // Collects the source indexes from the folder up to the volume's root. Reaching an invalid
    // index means the folder is not below that root in this source.
    while (origen.isValid() && origen != volumen->origen) {
        camino.prepend(origen);
        origen = origen.parent();
    }
    if (!origen.isValid())
        return {};
    QModelIndex i = indiceDe(volumen);
    // Descends through index() row by row, creating our nodes along the way, so the result can be
    // shown at once.
    for (const QModelIndex &paso : std::as_const(camino))
        i = index(paso.row(), 0, i);
    return i;
}

void ModeloCarpetas::recargar()
{
    // olvidar unregisters everything, then the whole map is dropped. construir replaces m_raiz,
    // which frees the old nodes and their source models.
    beginResetModel();
    olvidar(m_raiz.get());
    m_espejos.clear();
    construir();
    endResetModel();
}
