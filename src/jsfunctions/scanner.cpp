#include "jsfunctions/scanner.h"

#include "support/texto.h"

#include <QByteArray>
#include <QtAlgorithms>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstring>
#include <type_traits>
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

bool isBlankByte(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\0'; }

// Code unit i of a UTF-16 or Latin-1 view alike.
template <typename View>
char16_t unitAt(View text, qsizetype i)
{
    return char16_t(text.at(i).unicode());
}

// Qt searches a Latin-1 view for a character through its general string search; the bytes need no more
// than memchr, and the scanner asks this of every candidate line several times.
qsizetype indexOfUnit(QLatin1StringView text, char c)
{
    const void *found = text.isEmpty() ? nullptr : memchr(text.data(), c, size_t(text.size()));
    return found ? static_cast<const char *>(found) - text.data() : -1;
}

qsizetype indexOfUnit(QStringView text, char c)
{
    return text.indexOf(QLatin1Char(c));
}

// Leading blanks of the bytes at data. Indentation is mostly spaces, so they are taken eight at a time,
// the first other byte found by its bit position; tabs and the rest go one by one after that.
inline qsizetype leadingBlankBytes(const char *data, qsizetype size)
{
    constexpr quint64 kSpaces = 0x2020202020202020ULL;
    qsizetype i = 0;
    for (; size - i >= 8; i += 8) {
        const quint64 other = qFromLittleEndian<quint64>(data + i) ^ kSpaces;
        if (other) {
            i += qCountTrailingZeroBits(other) / 8;
            break;
        }
    }
    while (i < size && isBlankByte(data[i]))
        ++i;
    return i;
}

template <typename View>
View trimmedBlanks(View text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && unitAt(text, start) == u' ')
        ++start;
    while (end > start && unitAt(text, end - 1) == u' ')
        --end;
    return text.sliced(start, end - start);
}

// Collects the headers of normalised lines in order, keeping a header that is not closed yet pending
// until a later line closes it. A line comes as UTF-16, or as its own bytes when it is all ASCII: the
// rules read the same on both, and the bytes spare decoding the thousands of headers of a large file.
class HeaderCollector {
public:
    bool pending() const { return !m_pending.isEmpty(); }

    void take(QStringView s)
    {
        if (passesHeaderTest(s))
            collect(s);
    }

    // The caller has already made sure the line holds none of the rejected characters.
    void takeTestedAscii(QLatin1StringView s) { collect(s); }

    FunctionTable takeEntries() { return std::exchange(m_entries, {}); }

private:
    template <typename View>
    void collect(View s)
    {
        bool open = indexOfUnit(s, '(') >= 0;
        bool close = indexOfUnit(s, ')') >= 0;
        if (m_pending.isEmpty()) {
            if (!startsHeader(s))
                return;
            // Dropping nine characters and the blanks after them removes "}function " as well as
            // "function ": the tenth character of the former is a blank.
            const View h = trimmedBlanks(s.sliced(kKeyword.size()));
            if (open && close)
                return add(h);
            m_pending = h.toString();
        } else {
            // Appended in place and tracked by flags, so a header that never closes costs linear time.
            m_pending += s;
            open = open || m_pendingOpen;
            close = close || m_pendingClose;
            if (open && close) {
                add(QStringView(m_pending));
                m_pending.clear();
                open = close = false;
            }
        }
        m_pendingOpen = open;
        m_pendingClose = close;
    }

    template <typename View>
    static bool startsHeader(View s)
    {
        // Lower-casing a copy costs allocations on every candidate line; ASCII needs none. Other
        // characters keep the full rule, as some lower-case to ASCII letters.
        const qsizetype n = std::min(s.size(), kBraceKeyword.size());
        bool ascii = true;
        for (qsizetype i = 0; i < n && ascii; ++i)
            ascii = unitAt(s, i) < 0x80;
        if (ascii) {
            auto matches = [&s](QLatin1StringView keyword) {
                if (s.size() < keyword.size())
                    return false;
                for (qsizetype i = 0; i < keyword.size(); ++i) {
                    char16_t c = unitAt(s, i);
                    if (c >= u'A' && c <= u'Z')
                        c += u'a' - u'A';
                    if (c != char16_t(keyword.at(i).unicode()))
                        return false;
                }
                return true;
            };
            return matches(kKeyword) || matches(kBraceKeyword);
        }
        if constexpr (std::is_same_v<View, QStringView>) {
            return s.left(kKeyword.size()).toString().toLower() == kKeyword
                || s.left(kBraceKeyword.size()).toString().toLower() == kBraceKeyword;
        } else {
            return false;   // a Latin-1 view here holds ASCII only
        }
    }

    template <typename View>
    void add(View h)
    {
        const qsizetype open = indexOfUnit(h, '(');
        const View rest = h.sliced(open + 1);
        View parameters = rest;
        const qsizetype brace = indexOfUnit(rest, '{');
        if (brace >= 0)
            parameters = trimmedBlanks(rest.first(brace));
        if (parameters.size() == 1 && unitAt(parameters, 0) == u')') {
            parameters = {};
        } else {
            qsizetype close = indexOfUnit(parameters, ')');
            // A brace inside the list, as in "App({ title })" or "f(a, {b})", leaves nothing to cut
            // before it: the list then runs to the first ")" of the whole text after the "(".
            if (close < 0) {
                parameters = rest;
                close = indexOfUnit(rest, ')');
            }
            // No ")" after the "(" at all ("a)b(c"): the rest of the text is the list.
            parameters = trimmedBlanks(close < 0 ? parameters : parameters.first(close));
        }
        const View name = h.first(open);
        if (name.isEmpty())
            return;   // an anonymous function
        // Split as the scratch string "name|parameters" is: at its first bar, which may be in the name.
        const qsizetype bar = indexOfUnit(name, '|');
        if (bar < 0) {
            m_entries.append({name.toString(), parameters.toString()});
        } else {
            QString list = name.sliced(bar + 1).toString();
            list += QLatin1Char('|');
            list += parameters;
            m_entries.append({name.first(bar).toString(), std::move(list)});
        }
    }

    QString m_pending;
    bool m_pendingOpen = false;
    bool m_pendingClose = false;
    FunctionTable m_entries;
};

// Splits UTF-8 text arriving in chunks into lines as the editing control does (CR LF, LF or CR, also
// when a CR LF is cut between two chunks) and hands the collector only the lines that may matter. Nine
// lines in ten are judged on their first byte where they lie in the chunk, never copied nor decoded:
// that is what keeps a large file near the cost of finding its line ends.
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
            if (end == size) {
                carry(data + i, size - i);   // the line goes on in the next chunk
                break;
            }
            if (m_carrying) {
                carry(data + i, end - i);
                endCarried();
            } else {
                line(data + i, end - i);
            }
            if (data[end] == '\r') {
                if (end + 1 == size)
                    m_afterCr = true;
                else if (data[end + 1] == '\n')
                    ++end;
            }
            i = end + 1;
        }
    }

    FunctionTable finish()
    {
        if (m_carrying)
            endCarried();
        return m_collector.takeEntries();
    }

private:
    static constexpr qsizetype kPrefixBytes = 10;   // "}function "

    // Whether the first bytes of a line (leading blanks dropped) may still make it a header. Any byte
    // outside ASCII leaves the answer to the decoded text: lower-casing is not a byte matter there.
    static bool mayStartHeader(const char *line, qsizetype size)
    {
        return mayStartWith(line[0]) && mayStartHeaderAfterFirst(line, size);
    }

    // The first byte alone settles most lines: an ASCII character lower-cases to ASCII, so only "f",
    // "F" and "}" can begin either keyword.
    static bool mayStartWith(char first)
    {
        const unsigned char c = static_cast<unsigned char>(first);
        return c >= 0x80 || (c | 0x20) == 'f' || c == '}';
    }

    static bool mayStartHeaderAfterFirst(const char *line, qsizetype size)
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

    // A whole line, where it lies in the chunk.
    void line(const char *data, qsizetype size)
    {
        const qsizetype blanks = leadingBlankBytes(data, size);
        data += blanks;
        size -= blanks;
        // A blank line changes nothing, a pending header or not.
        if (size == 0)
            return;
        if (!m_collector.pending() && !(mayStartWith(*data) && mayStartHeaderAfterFirst(data, size)))
            return;
        judge(data, size);
    }

    // A line that may matter, leading blanks dropped: tested on its bytes, and decoded only when it
    // holds a character outside ASCII.
    void judge(const char *data, qsizetype size)
    {
        bool ascii = true;
        bool controls = false;
        for (qsizetype i = 0; i < size; ++i) {
            const unsigned char c = static_cast<unsigned char>(data[i]);
            if (c >= 0x80)
                ascii = false;
            else if (isRejectedAscii(c))
                return;
            else if (c < ' ')
                controls = true;
        }
        if (!ascii)
            return m_collector.take(normalizeLine(QString::fromUtf8(data, size)));
        while (size > 0 && isBlankByte(data[size - 1]))
            --size;
        if (controls) {
            // Tabs, vertical tabs and NULs inside the line read as blanks. Rare, so only then is the
            // line copied; resize(0) keeps the buffer for the next one.
            m_normalized.resize(0);
            m_normalized.append(data, size);
            for (char &c : m_normalized)
                if (isBlankByte(c))
                    c = ' ';
            data = m_normalized.constData();
        }
        m_collector.takeTestedAscii(QLatin1StringView(data, size));
    }

    // A line cut by the end of a chunk is gathered in m_line, unless its bytes so far show it cannot
    // matter: then the rest of it is passed over unread, however long.
    void carry(const char *data, qsizetype size)
    {
        m_carrying = true;
        if (m_skipCarried)
            return;
        if (m_line.isEmpty()) {
            const qsizetype blanks = leadingBlankBytes(data, size);
            data += blanks;
            size -= blanks;
            if (size == 0)
                return;
        }
        if (!m_collector.pending() && m_line.size() < kPrefixBytes) {
            // Decide on the first bytes before looking at the rest, so a long line that is no header
            // is not read twice.
            const qsizetype head = std::min(size, kPrefixBytes - m_line.size());
            if (hasRejectedByte(data, head))
                return skipCarried();
            m_line.append(data, head);
            data += head;
            size -= head;
            if (m_line.size() < kPrefixBytes)
                return;
            if (!mayStartHeader(m_line.constData(), m_line.size()))
                return skipCarried();
        }
        if (hasRejectedByte(data, size))
            return skipCarried();
        m_line.append(data, size);
    }

    void skipCarried()
    {
        m_skipCarried = true;
        m_line.resize(0);
    }

    void endCarried()
    {
        if (!m_skipCarried && !m_line.isEmpty()
            && (m_collector.pending() || mayStartHeader(m_line.constData(), m_line.size())))
            judge(m_line.constData(), m_line.size());
        m_line.resize(0);
        m_carrying = false;
        m_skipCarried = false;
    }

    HeaderCollector m_collector;
    QByteArray m_line;
    QByteArray m_normalized;
    bool m_carrying = false;
    bool m_skipCarried = false;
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
    QStringList scratch;
    for (const FunctionEntry &entry : collector.takeEntries())
        scratch.append(entry.name + QLatin1Char('|') + entry.parameters);
    return scratch;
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
    table = SortFunctionTable(scanner.finish());
    return true;
}

FunctionTable ScanText(const QString &text)
{
    return ScanBytes(text.toUtf8());
}

FunctionTable ScanBytes(QByteArrayView utf8)
{
    ByteLineScanner scanner;
    scanner.feed(utf8.data(), utf8.size());
    return SortFunctionTable(scanner.finish());
}
