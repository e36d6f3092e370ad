#pragma once

#include <QAbstractItemModel>
#include <QHash>
#include <QPersistentModelIndex>
#include <QStringList>

#include <memory>
#include <vector>

class QFileSystemModel;

// The folder tree's model: two entries on top, the desktop folder and the computer, whose children are
// the mounted volumes; below them the folders of the file system, read lazily by QFileSystemModel.
// Each branch (the desktop, each volume) reads through a file-system model of its own, made when it is
// first needed, so that every folder shown maps to one row of one source model and a source change is
// announced once.
class ModeloCarpetas : public QAbstractItemModel {
    Q_OBJECT
public:
    enum Tipo { Escritorio, MiPC, Volumen, Carpeta };

    explicit ModeloCarpetas(QObject *parent = nullptr);
    ~ModeloCarpetas() override;

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    bool hasChildren(const QModelIndex &parent = {}) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    Tipo tipo(const QModelIndex &index) const;
    // The file-system path of a row: the desktop folder for the desktop entry, "" for the computer.
    QString ruta(const QModelIndex &index) const;
    QModelIndex escritorio() const { return index(0, 0); }
    QModelIndex miPC() const { return index(1, 0); }
    // The row of an existing folder, reached through the deepest volume that holds it; invalid when the
    // folder does not exist.
    QModelIndex indiceDe(const QString &path);

    // Reads the volumes again and forgets every folder read so far.
    void recargar();

    static QString carpetaEscritorio();

private:
    struct Nodo;
    Nodo *nodo(const QModelIndex &index) const;
    QModelIndex indiceDe(Nodo *n) const;
    Nodo *espejo(const QFileSystemModel *fuente, const QModelIndex &origen) const;
    QFileSystemModel *fuenteDe(Nodo *rama) const;
    void construir();
    void olvidar(Nodo *n);
    void conectar(QFileSystemModel *fuente, Nodo *rama);

    std::unique_ptr<Nodo> m_raiz;
    // Per source model, the node that shows each of its folders, keyed by the source's internal pointer
    // (stable while the folder is in the source; rows move when the source sorts).
    mutable QHash<const QFileSystemModel *, QHash<const void *, Nodo *>> m_espejos;
    QModelIndexList m_persistentesAntes;
    bool m_anunciado = false;   // the source change under way is mirrored by a begin/end pair of ours
};
