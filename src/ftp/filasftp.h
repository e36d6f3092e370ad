#pragma once

#include "ftp/ftptransfer.h"
#include "ftp/gestorftp.h"

#include <QList>
#include <QString>
#include <QTreeWidget>

// What the FTP manager's two file lists hold beside their visible texts.
namespace FilasFtp {

inline constexpr int kBytes = 3;                 // the hidden column with the size in bytes
inline constexpr int kNombre = Qt::UserRole;     // a row's name before an edit; a tree node's key

inline QString entreComillas(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// A row as both lists make it: its name kept for the end of an in-place edit.
inline QTreeWidgetItem *fila(const GestorFtp::Fila &f, const QIcon &icon)
{
    auto *item = new QTreeWidgetItem({f.nombre, f.tamano, f.fecha, QString::number(f.bytes)});
    item->setData(0, kNombre, f.nombre);
    item->setIcon(0, icon);
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    return item;
}

// The selected rows, in list order.
inline QList<QTreeWidgetItem *> seleccionadas(QTreeWidget *view)
{
    QList<QTreeWidgetItem *> rows;
    for (int i = 0; i < view->topLevelItemCount(); ++i)
        if (view->topLevelItem(i)->isSelected())
            rows << view->topLevelItem(i);
    return rows;
}

inline QList<FtpTransferRun::File> archivos(QTreeWidget *view)
{
    QList<FtpTransferRun::File> files;
    for (QTreeWidgetItem *row : seleccionadas(view))
        files << FtpTransferRun::File{row->data(0, kNombre).toString(), row->text(kBytes).toLongLong()};
    return files;
}

inline qint64 bytes(const QList<QTreeWidgetItem *> &rows)
{
    qint64 sum = 0;
    for (QTreeWidgetItem *row : rows)
        sum += row->text(kBytes).toLongLong();
    return sum;
}

} // namespace FilasFtp
