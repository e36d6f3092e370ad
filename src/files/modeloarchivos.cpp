/*
 * A table model of three text columns (name, size text, date text) built from ListaArchivos
 * entries. Each row keeps its entry's index in that list, so ordenar can sort rows without losing
 * which entry a row stands for. IndiceRole returns that index and ClaveRole the full path. Icons
 * are looked up per suffix and cached until the next llenar or vaciar.
 */
#include "files/modeloarchivos.h"

#include "files/textosarchivo.h"

#include <QFileIconProvider>
#include <QFileInfo>

#include <algorithm>

ModeloArchivos::ModeloArchivos(QObject *parent) : QAbstractTableModel(parent) {}

bool ModeloArchivos::llenar(const QString &folder, const QList<EntradaArchivo> &entries,
                            const std::function<bool()> &pausa)
{
    QVector<Fila> filas;
    filas.reserve(entries.size());
    for (int i = 0; i < entries.size(); ++i) {
        const EntradaArchivo &e = entries.at(i);
        // Texts are formatted once here, so sorting and painting never format them again.
        filas.append({{e.nombre, TextoTamano(e.tamano), TextoFecha(e.fecha)}, i});
        // Stopped, the rows shown stay as they are: they may be a newer listing's.
        if (pausa && (i + 1) % ListaArchivos::kPaso == 0 && !pausa())
            return false;
    }
    // The reset comes only after all rows are built, so a stopped fill leaves the model untouched.
    beginResetModel();
    // The trailing slash makes m_folder plus a name a full path, so "/tmp" becomes "/tmp/".
    m_folder = folder.endsWith(u'/') ? folder : folder + u'/';
    m_filas = std::move(filas);
    m_iconos.clear();
    endResetModel();
    return true;
}

void ModeloArchivos::vaciar()
{
    beginResetModel();
    m_filas.clear();
    m_iconos.clear();
    endResetModel();
}

void ModeloArchivos::ordenar(int column, Qt::SortOrder order)
{
    // Only the three columns 0, 1 and 2 can be sorted.
    if (column < 0 || column > 2)
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Persistent indexes, such as the current row and the selection, are remapped through entry
    // indexes. If row 0 held entry 5 and entry 5 sorts to row 3, an index on row 0 moves to row 3.
    const QModelIndexList before = persistentIndexList();
    QVector<int> oldRow(m_filas.size());
    for (int r = 0; r < m_filas.size(); ++r)
        oldRow[r] = m_filas[r].indice;
    // Size and date are compared by their shown texts, not as numbers or times; the stable sort
    // keeps rows with equal texts in their present order.
    std::stable_sort(m_filas.begin(), m_filas.end(), [column, order](const Fila &a, const Fila &b) {
        const int c = a.texto[column].compare(b.texto[column], Qt::CaseInsensitive);
        return order == Qt::AscendingOrder ? c < 0 : c > 0;
    });
    QHash<int, int> newRow;
    for (int r = 0; r < m_filas.size(); ++r)
        newRow.insert(m_filas[r].indice, r);
    QModelIndexList after;
    for (const QModelIndex &i : before)
        after << index(newRow.value(oldRow[i.row()]), i.column());
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

int ModeloArchivos::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_filas.size());
}

int ModeloArchivos::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 3;
}

QIcon ModeloArchivos::icono(const Fila &fila) const
{
    static QFileIconProvider provider;
    const QFileInfo info(m_folder + fila.texto[Archivo]);
    const QString suffix = info.suffix().toLower();
    // All files with the same suffix share one icon, such as "*.txt". A file without a suffix gets
    // its own entry under its name.
    const QString key = suffix.isEmpty() ? info.fileName() : QStringLiteral("*.") + suffix;
    auto it = m_iconos.find(key);
    if (it == m_iconos.end())
        it = m_iconos.insert(key, provider.icon(info));
    return *it;
}

QVariant ModeloArchivos::data(const QModelIndex &index, int role) const
{
    // Rows past the end, for example during a reset, return no data.
    if (!index.isValid() || index.row() >= m_filas.size())
        return {};
    const Fila &fila = m_filas.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return fila.texto[index.column()];
    case Qt::DecorationRole:
        return index.column() == Archivo ? icono(fila) : QVariant();
    case Qt::TextAlignmentRole:
        // Only the size column is right-aligned.
        return index.column() == Tamano ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    case ClaveRole:
        return m_folder + fila.texto[Archivo];
    case IndiceRole:
        return fila.indice;
    default:
        return {};
    }
}

QVariant ModeloArchivos::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only horizontal display-role headers for columns 0 to 2 have text.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section > 2)
        return {};
    static const char *const names[] = {"File", "Size", "Date/Time"};
    return QString::fromLatin1(names[section]);
}
