#pragma once

#include <QDateTime>
#include <QString>

// The texts the file list shows for a file's size and date.

// Under 1024 bytes the bytes ("512 Bytes"); otherwise whole kilobytes, halves to the even number, with
// thousands separators ("1,536 Kb").
QString TextoTamano(qint64 bytes);

// The system's short date and time.
QString TextoFecha(const QDateTime &when);
