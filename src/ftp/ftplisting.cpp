#include "ftp/ftplisting.h"

#include "files/textosarchivo.h"

#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

namespace FtpNames {

bool isSafeName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QChar(0) || c == QLatin1Char('\r')
            || c == QLatin1Char('\n'))
            return false;
    }
    return true;
}

QString join(const QString &folder, const QString &name)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

QByteArray escapePath(const QString &path)
{
    QByteArray out;
    const QStringList parts = path.split(QLatin1Char('/'));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0)
            out += '/';
        out += QUrl::toPercentEncoding(parts.at(i));
    }
    return out;
}

} // namespace FtpNames

namespace {

// Lines end in CR LF; a lone CR left inside a line belongs to a name and must reach the name check.
QList<QByteArray> replyLines(const QByteArray &reply)
{
    QList<QByteArray> lines;
    for (QByteArray line : reply.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (!line.isEmpty())
            lines.append(line);
    }
    return lines;
}

void keep(FtpListing &listing, FtpEntry entry)
{
    if (FtpNames::isSafeName(entry.name))
        listing.entries.append(std::move(entry));
    else
        listing.refused.append(entry.name);
}

// YYYYMMDDHHMMSS, maybe followed by a fraction of a second. Read by hand: a folder of thousands of
// entries spent most of its listing time in QDateTime::fromString.
QDateTime mlsdTime(const QByteArray &value)
{
    if (value.size() < 14)
        return {};
    bool digits = true;
    const auto number = [&](int from, int length) {
        int n = 0;
        for (int i = from; i < from + length; ++i) {
            const char c = value.at(i);
            digits = digits && c >= '0' && c <= '9';
            n = n * 10 + (c - '0');
        }
        return n;
    };
    const QDate date(number(0, 4), number(4, 2), number(6, 2));
    const QTime time(number(8, 2), number(10, 2), number(12, 2));
    return digits ? QDateTime(date, time, Qt::UTC) : QDateTime();
}

int monthNumber(const QString &abbreviation)
{
    static const QStringList months = {QStringLiteral("jan"), QStringLiteral("feb"), QStringLiteral("mar"),
                                       QStringLiteral("apr"), QStringLiteral("may"), QStringLiteral("jun"),
                                       QStringLiteral("jul"), QStringLiteral("aug"), QStringLiteral("sep"),
                                       QStringLiteral("oct"), QStringLiteral("nov"), QStringLiteral("dec")};
    return int(months.indexOf(abbreviation.toLower())) + 1;
}

} // namespace

namespace FtpListingParser {

FtpListing parseMlsd(const QByteArray &reply)
{
    FtpListing listing;
    for (const QByteArray &line : replyLines(reply)) {
        // The facts never hold a blank; the name is everything after the first one, blanks included.
        // A line without facts is a piece of a name that held a line break: curl turns a lone CR of an
        // ASCII listing into a line end, so such names arrive cut in two and can't be recognised whole.
        const qsizetype blank = line.indexOf(' ');
        if (blank <= 0 || !line.left(blank).contains('=')) {
            listing.refused.append(QString::fromUtf8(line));
            continue;
        }
        FtpEntry entry;
        entry.name = QString::fromUtf8(line.mid(blank + 1));
        QByteArray type;
        for (const QByteArray &fact : line.left(blank).split(';')) {
            const qsizetype eq = fact.indexOf('=');
            if (eq < 0)
                continue;
            const QByteArray key = fact.left(eq).toLower();
            const QByteArray value = fact.mid(eq + 1);
            if (key == "type") {
                type = value.toLower();
            } else if (key == "size") {
                // A negative size would be shown and summed as such: a server that sends one gets 0.
                entry.size = std::max<qint64>(0, value.toLongLong());
            } else if (key == "modify") {
                entry.modified = mlsdTime(value);
            }
        }
        if (type == "cdir" || type == "pdir")
            continue;
        entry.folder = type == "dir";
        keep(listing, std::move(entry));
    }
    return listing;
}

FtpListing parseList(const QByteArray &reply, const QDate &today)
{
    // Permissions, links, owner, optional group, size, month, day, time or year, one blank, the name.
    static const QRegularExpression unixLine(QStringLiteral(
        "^([-dlbcps])\\S*\\s+\\d+\\s+\\S+(?:\\s+\\S+)?\\s+(\\d+)\\s+([A-Za-z]{3})\\s+(\\d{1,2})\\s+"
        "(?:(\\d{1,2}):(\\d{2})|(\\d{4})) (.*)$"));
    static const QRegularExpression dosLine(QStringLiteral(
        "^(\\d{2})-(\\d{2})-(\\d{2}|\\d{4})\\s+(\\d{1,2}):(\\d{2})\\s*([AaPp][Mm])?\\s+(<DIR>|\\d+)\\s+(.*)$"));
    FtpListing listing;
    for (const QByteArray &line : replyLines(reply)) {
        const QString text = QString::fromUtf8(line);
        FtpEntry entry;
        QRegularExpressionMatch m = unixLine.match(text);
        if (m.hasMatch()) {
            const QChar kind = m.captured(1).at(0);
            entry.folder = kind == QLatin1Char('d');
            entry.size = m.captured(2).toLongLong();
            const int month = monthNumber(m.captured(3));
            const int day = m.captured(4).toInt();
            if (month == 0)
                continue;
            QDate date;
            QTime time(0, 0);
            if (m.hasCaptured(7)) {
                date = QDate(m.captured(7).toInt(), month, day);
            } else {
                time = QTime(m.captured(5).toInt(), m.captured(6).toInt());
                date = QDate(today.year(), month, day);
                if (date > today.addDays(1))
                    date = date.addYears(-1);
            }
            entry.modified = QDateTime(date, time, Qt::UTC);
            entry.name = m.captured(8);
            if (kind == QLatin1Char('l')) {
                const qsizetype arrow = entry.name.indexOf(QLatin1String(" -> "));
                if (arrow >= 0)
                    entry.name.truncate(arrow);
            }
            keep(listing, std::move(entry));
            continue;
        }
        m = dosLine.match(text);
        if (m.hasMatch()) {
            int year = m.captured(3).toInt();
            if (m.captured(3).size() == 2)
                year += year < 70 ? 2000 : 1900;
            int hour = m.captured(4).toInt();
            const QString half = m.captured(6).toUpper();
            if (half == QLatin1String("PM") && hour < 12)
                hour += 12;
            else if (half == QLatin1String("AM") && hour == 12)
                hour = 0;
            entry.modified = QDateTime(QDate(year, m.captured(1).toInt(), m.captured(2).toInt()),
                                       QTime(hour, m.captured(5).toInt()), Qt::UTC);
            entry.folder = m.captured(7) == QLatin1String("<DIR>");
            entry.size = entry.folder ? 0 : m.captured(7).toLongLong();
            entry.name = m.captured(8);
            keep(listing, std::move(entry));
        }
        // Anything else ("total 12", banners) is not an entry.
    }
    return listing;
}

} // namespace FtpListingParser

QString FtpSizeText(qint64 bytes)
{
    // The server's files are sized as the local list sizes its own.
    return TextoTamano(bytes);
}

QString FtpDateText(const QDateTime &when)
{
    const QDate d = when.date();
    const QTime t = when.time();
    return QStringLiteral("%1/%2/%3 %4:%5")
        .arg(d.day())
        .arg(d.month())
        .arg(d.year(), 4, 10, QLatin1Char('0'))
        .arg(t.hour())
        .arg(t.minute(), 2, 10, QLatin1Char('0'));
}
