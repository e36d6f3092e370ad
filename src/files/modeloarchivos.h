#pragma once

#include "files/listaarchivos.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QIcon>
#include <QVector>

#include <functional>

// What File1 shows: one row per file of filMain with its name, size text and date text, the row's key
// (folder with a trailing "/" and the name) and the system's icon for the file.
class ModeloArchivos : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Columna { Archivo, Tamano, Fecha };
    static constexpr int ClaveRole = Qt::UserRole;      // folder + "/" + name
    static constexpr int IndiceRole = Qt::UserRole + 1; // the row's index in filMain

    explicit ModeloArchivos(QObject *parent = nullptr);

    // Shows entries, in their order, as the files of folder; pausa as in ListaArchivos::leer. False when
    // stopped, with the rows left as they were.
    bool llenar(const QString &folder, const QList<EntradaArchivo> &entries, const std::function<bool()> &pausa = {});
    void vaciar();

    // Orders the rows by the texts of column, which is what the user sees (sizes and dates too).
    void ordenar(int column, Qt::SortOrder order);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    struct Fila {
        QString texto[3];
        int indice;
    };
    QIcon icono(const Fila &fila) const;

    QString m_folder;
    QVector<Fila> m_filas;
    // The system picks a file's icon by its type; one look-up per extension is enough, and a file without
    // one is looked up on its own only when its row is shown.
    mutable QHash<QString, QIcon> m_iconos;
};
