#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// One entry of a server folder listing. The date is the server's own clock reading, kept as it came
// (no time-zone conversion), because that is what the file list shows.
struct FtpEntry {
    QString name;
    bool folder = false;
    qint64 size = 0;
    QDateTime modified;
};

struct FtpListing {
    QList<FtpEntry> entries;
    // Names a server sent that can't be used safely as a path component; the caller logs them.
    QStringList refused;
};

namespace FtpNames {

// A name from a server may only ever be one path component: not empty, not "." or "..", and free of
// "/", "\", NUL, CR and LF. Everything else is skipped, never cleaned up, so no two names can collide.
bool isSafeName(const QString &name);

// "docs/" + name joined with exactly one "/"; folder is absolute and ends in "/".
QString join(const QString &folder, const QString &name);

// Each component percent-escaped for a URL; "/" stays the separator.
QByteArray escapePath(const QString &path);

} // namespace FtpNames

namespace FtpListingParser {

// MLSD replies: "fact=value;fact=value; name" per line. Current and parent folder lines are dropped.
FtpListing parseMlsd(const QByteArray &reply);

// LIST replies as Unix ("drwxr-xr-x 2 u g 4096 Mar  3 09:05 name") and DOS ("03-03-04  09:05AM <DIR> name")
// servers write them. today decides the year of Unix dates that leave it out: the most recent such date
// that is not more than a day ahead of it.
FtpListing parseList(const QByteArray &reply, const QDate &today = QDate::currentDate());

} // namespace FtpListingParser

// "1023 Bytes", "1 Kb", "4,194,304 Kb": Kb counts are rounded with halves to the even number.
QString FtpSizeText(qint64 bytes);
// "3/3/2004 9:05": day, month and hour without leading zeros.
QString FtpDateText(const QDateTime &when);
