#include "jsfunctions/scanner.h"

#include "support/texto.h"

#include <QByteArray>

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace {

constexpr QLatin1StringView kKeyword("function ");
constexpr QLatin1StringView kBraceKeyword("}function ");

bool isRejectedAscii(unsigned char c)
{
    static const std::array<bool, 128> table = [] {
        std::array<bool, 128> t{};
        for (const char c : "^*.:-!\\#$%&/='?[]<>_")
            if (c)
                t[static_cast<unsigned char>(c)] = true;
        return t;
    }();
    return c < 128 && table[c];
}

// Collects the headers of normalised lines in order, keeping a header that is not closed yet pending
// until a later line closes it.
class HeaderCollector {
public:
    bool pending() const { return !m_pending.isEmpty(); }

    void take(const QString &s)
    {
        if (!passesHeaderTest(s))
            return;
        bool open = s.contains(QLatin1Char('('));
        bool close = s.contains(QLatin1Char(')'));
        if (m_pending.isEmpty()) {
            if (!startsHeader(s))
                return;
            // Dropping nine characters and the blanks after them removes "}function " as well as
            // "function ": the tenth character of the former is a blank.
            const QStringView h = trimBlanks(QStringView(s).sliced(kKeyword.size()));
            if (open && close)
                return add(h);
            m_pending = h.toString();
        } else {
            // Appended in place and tracked by flags, so a header that never closes costs linear time.
            m_pending += s;
            open = open || m_pendingOpen;
            close = close || m_pendingClose;
            if (open && close) {
                add(m_pending);
                m_pending.clear();
                open = close = false;
            }
        }
        m_pendingOpen = open;
        m_pendingClose = close;
    }

    QStringList takeScratch() { return std::exchange(m_scratch, {}); }

private:
    static bool startsHeader(const QString &s)
    {
        // Lower-casing a copy costs allocations on every candidate line; ASCII needs none. Other
        // characters keep the full rule, as some lower-case to ASCII letters.
        const qsizetype n = std::min(s.size(), kBraceKeyword.size());
        bool ascii = true;
        for (qsizetype i = 0; i < n && ascii; ++i)
            ascii = s.at(i).unicode() < 0x80;
        if (ascii) {
            auto matches = [&s](QLatin1StringView keyword) {
                if (s.size() < keyword.size())
                    return false;
                for (qsizetype i = 0; i < keyword.size(); ++i) {
                    char16_t c = s.at(i).unicode();
                    if (c >= u'A' && c <= u'Z')
                        c += u'a' - u'A';
                    if (c != char16_t(keyword.at(i).unicode()))
                        return false;
                }
                return true;
            };
            return matches(kKeyword) || matches(kBraceKeyword);
        }
        return s.left(kKeyword.size()).toLower() == kKeyword
            || s.left(kBraceKeyword.size()).toLower() == kBraceKeyword;
    }

    void add(QStringView h)
    {
        const qsizetype open = h.indexOf(QLatin1Char('('));
        const QStringView rest = h.sliced(open + 1);
        QStringView parameters = rest;
        const qsizetype brace = rest.indexOf(QLatin1Char('{'));
        if (brace >= 0)
            parameters = trimBlanks(rest.first(brace));
        if (parameters == QStringView(u")")) {
            parameters = {};
        } else {
            qsizetype close = parameters.indexOf(QLatin1Char(')'));
            // A brace inside the list, as in "App({ title })" or "f(a, {b})", leaves nothing to cut
            // before it: the list then runs to the first ")" of the whole text after the "(".
            if (close < 0) {
                parameters = rest;
                close = rest.indexOf(QLatin1Char(')'));
            }
            // No ")" after the "(" at all ("a)b(c"): the rest of the text is the list.
            parameters = trimBlanks(close < 0 ? parameters : parameters.first(close));
        }
        const QStringView name = h.first(open);
        if (name.isEmpty())
            return;   // an anonymous function
        QString entry;
        entry.reserve(name.size() + 1 + parameters.size());
        entry.append(name).append(QLatin1Char('|')).append(parameters);
        m_scratch.append(entry);
    }

    QString m_pending;
    bool m_pendingOpen = false;
    bool m_pendingClose = false;
    QStringList m_scratch;
};

// Splits UTF-8 text arriving in chunks into lines as the editing control does (CR LF, LF or CR, also
// when a CR LF is cut between two chunks) and hands the collector only the lines that may matter. The
// others are judged on their bytes and never decoded, which is what keeps a large file fast.
class ByteLineScanner {
public:
    void feed(const char *data, qsizetype size)
    {
        qsizetype i = 0;
        if (m_afterCr && size > 0) {
            m_afterCr = false;
            if (data[0] == '\n')
                i = 1;
        }
        // The next LF and CR of the chunk are each found once and reused by the lines before them, so a
        // file that uses only one of the two is not searched to its end for the other at every line.
        qsizetype nextLf = -1;
        qsizetype nextCr = -1;
        auto next = [&](char c, qsizetype &at) {
            if (at < i) {
                const void *found = memchr(data + i, c, size_t(size - i));
                at = found ? static_cast<const char *>(found) - data : size;
            }
            return at;
        };
        while (i < size) {
            qsizetype end = std::min(next('\n', nextLf), next('\r', nextCr));
            appendPiece(data + i, end - i);
            if (end == size)
                break;
            endLine();
            if (data[end] == '\r') {
                if (end + 1 == size)
                    m_afterCr = true;
                else if (data[end + 1] == '\n')
                    ++end;
            }
            i = end + 1;
        }
    }

    QStringList finish()
    {
        endLine();
        return m_collector.takeScratch();
    }

private:
    enum class Mode { Undecided, Live, Skip };

    static constexpr qsizetype kPrefixBytes = 10;   // "}function "

    static bool isBlankByte(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\0'; }

    // Whether the first bytes of a line (leading blanks dropped) may still make it a header. Any byte
    // outside ASCII leaves the answer to the decoded text: lower-casing is not a byte matter there.
    static bool mayStartHeader(const char *line, qsizetype size)
    {
        const qsizetype n = std::min(size, kPrefixBytes);
        for (qsizetype i = 0; i < n; ++i)
            if (static_cast<unsigned char>(line[i]) >= 0x80)
                return true;
        auto matches = [&](QLatin1StringView keyword) {
            if (size < keyword.size())
                return false;
            for (qsizetype i = 0; i + 1 < keyword.size(); ++i)
                if ((line[i] | 0x20) != keyword.at(i).toLatin1())
                    return false;
            return isBlankByte(line[keyword.size() - 1]);
        };
        return matches(kKeyword) || matches(kBraceKeyword);
    }

    static bool hasRejectedByte(const char *data, qsizetype size)
    {
        for (qsizetype i = 0; i < size; ++i)
            if (isRejectedAscii(static_cast<unsigned char>(data[i])))
                return true;
        return false;
    }

    void appendPiece(const char *data, qsizetype size)
    {
        if (m_mode == Mode::Skip)
            return;
        if (m_mode == Mode::Undecided) {
            if (m_line.isEmpty()) {
                while (size > 0 && isBlankByte(*data)) {
                    ++data;
                    --size;
                }
            }
            if (size == 0)
                return;
            if (!m_collector.pending() && m_line.isEmpty() && size >= kPrefixBytes) {
                // The usual case, the line's first bytes all in this piece: judged where they lie, as
                // copying them for the nine lines in ten that are no header costs more than the walk.
                // The first byte alone settles most lines.
                const char first = static_cast<char>(*data | 0x20);
                if ((first != 'f' && first != '}' && static_cast<unsigned char>(*data) < 0x80)
                    || hasRejectedByte(data, kPrefixBytes) || !mayStartHeader(data, size))
                    return skip();
            } else if (!m_collector.pending()) {
                // Decide on the first bytes before looking at the rest, so a long line that is no header
                // is passed over without being read twice.
                const qsizetype head = std::min(size, kPrefixBytes - m_line.size());
                if (hasRejectedByte(data, head))
                    return skip();
                m_line.append(data, head);
                data += head;
                size -= head;
                if (m_line.size() < kPrefixBytes)
                    return;
                if (!mayStartHeader(m_line.constData(), m_line.size()))
                    return skip();
            }
            m_mode = Mode::Live;
        }
        if (hasRejectedByte(data, size))
            return skip();
        m_line.append(data, size);
    }

    // resize(0) keeps the buffer: one allocation per line would cost more than the scan itself.
    void skip()
    {
        m_mode = Mode::Skip;
        if (!m_line.isEmpty())
            m_line.resize(0);
    }

    void endLine()
    {
        const bool take = m_mode == Mode::Live
            || (m_mode == Mode::Undecided && !m_collector.pending()
                && mayStartHeader(m_line.constData(), m_line.size()));
        if (take)
            m_collector.take(normalizeLine(QString::fromUtf8(m_line)));
        m_mode = Mode::Undecided;
        if (!m_line.isEmpty())
            m_line.resize(0);
    }

    HeaderCollector m_collector;
    QByteArray m_line;
    Mode m_mode = Mode::Undecided;
    bool m_afterCr = false;
};

} // namespace

QString normalizeLine(const QString &line)
{
    // After SacarBasura every character that normalises to a blank is one, so trimming blanks is enough.
    const QString s = SacarBasura(line);
    qsizetype start = 0;
    qsizetype end = s.size();
    while (start < end && s.at(start) == u' ')
        ++start;
    while (end > start && s.at(end - 1) == u' ')
        --end;
    return s.sliced(start, end - start);
}

bool passesHeaderTest(QStringView line)
{
    for (const QChar c : line) {
        const char16_t u = c.unicode();
        if (u < 128) {
            if (isRejectedAscii(static_cast<unsigned char>(u)))
                return false;
            continue;
        }
        switch (u) {
        case u'\u00B4': // acute accent
        case u'\u00E7': // c with cedilla
        case u'\u00BA': // masculine ordinal
        case u'\u00AA': // feminine ordinal
        case u'\u00B7': // middle dot
        case u'\u00A1': // inverted exclamation mark
        case u'\u00BF': // inverted question mark
            return false;
        default:
            break;
        }
    }
    return true;
}

QStringList ScanLines(const QStringList &lines)
{
    HeaderCollector collector;
    for (const QString &line : lines)
        collector.take(normalizeLine(line));
    return collector.takeScratch();
}

bool ScanFile(const QString &path, FunctionTable &table, int *errorNumber, QString *errorText,
              qsizetype chunkSize)
{
    table.clear();
    TextFile file;
    file.setChunkSize(chunkSize);
    ByteLineScanner scanner;
    const bool ok = file.load(
        path, [&scanner](const char *utf8, qsizetype size) { scanner.feed(utf8, size); },
        [&scanner] { scanner = ByteLineScanner(); });
    if (!ok) {
        if (errorNumber)
            *errorNumber = file.errorNumber();
        if (errorText)
            *errorText = file.errorText();
        return false;
    }
    table = BuildFunctionTable(scanner.finish());
    return true;
}

FunctionTable ScanText(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    ByteLineScanner scanner;
    scanner.feed(utf8.constData(), utf8.size());
    return BuildFunctionTable(scanner.finish());
}
