#pragma once

#include <QList>
#include <QPair>
#include <QString>

// What the properties window shows of a local file, as (caption, text) rows in the order shown: name,
// folder, size, type, dates and permissions. A file that cannot be read about gives what could be read.
QList<QPair<QString, QString>> PropiedadesDe(const QString &path);
