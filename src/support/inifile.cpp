#include "support/inifile.h"

#include "support/textcodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QSaveFile>

#include <memory>

#include <sys/stat.h>

namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

QStringView trimBlanks(QStringView text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && isBlank(text[from]))
        ++from;
    while (to > from && isBlank(text[to - 1]))
        --to;
    return text.sliced(from, to - from);
}

// Only ASCII letters fold: a name written with another case of a non-ASCII letter is another name.
QString fold(QStringView name)
{
    QString out = name.toString();
    for (QChar &c : out) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    }
    return out;
}

// "[name]" after leading blanks; the name runs to the first "]". Without a "]" the line is no section.
bool sectionName(QStringView line, QStringView *name)
{
    qsizetype i = 0;
    while (i < line.size() && isBlank(line[i]))
        ++i;
    if (i == line.size() || line[i] != u'[')
        return false;
    const qsizetype close = line.indexOf(u']', i + 1);
    if (close < 0)
        return false;
    *name = trimBlanks(line.sliced(i + 1, close - i - 1));
    return true;
}

enum class Eol : quint8 { None, CrLf, Lf, Cr };

Eol toEol(TextEncoding::LineBreak lb)
{
    switch (lb) {
    case TextEncoding::LineBreak::Lf: return Eol::Lf;
    case TextEncoding::LineBreak::Cr: return Eol::Cr;
    case TextEncoding::LineBreak::CrLf: break;
    }
    return Eol::CrLf;
}

char16_t folded(QChar c)
{
    const char16_t u = c.unicode();
    return u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u;
}

// A key of one section, compared and hashed as fold() would make its name, without making the folded
// copy. The name is a view of its line, so valid until the lines change.
struct KeyOf {
    qsizetype section;
    QStringView name;

    bool operator==(const KeyOf &other) const noexcept
    {
        if (section != other.section || name.size() != other.name.size())
            return false;
        for (qsizetype i = 0; i < name.size(); ++i) {
            if (folded(name[i]) != folded(other.name[i]))
                return false;
        }
        return true;
    }
};

size_t qHash(const KeyOf &key, size_t seed = 0) noexcept
{
    size_t h = seed ^ (size_t(key.section) * 0x9e3779b97f4a7c15ull);
    for (QChar c : key.name)
        h = (h ^ folded(c)) * 1099511628211ull;
    return h;
}

struct Section {
    QString name;          // as spelled in the file
    qsizetype header = 0;  // line of "[name]"
    qsizetype end = 0;     // the next section's header, or the line count
    bool keysIndexed = false;
};

// One file as lines, each with the break it was read with, so that untouched lines are written back
// as they were even in a file of mixed line breaks. Until the first change the lines are views of the
// text as read: a large settings file is read at every start, and is rarely changed in the same run.
class ParsedIni {
public:
    qint64 size = -1;
    qint64 modified = 0; // ns since the epoch
    bool bom = false;
    Eol style = Eol::CrLf; // for lines we add

    void setText(const QString &text)
    {
        m_text = text;
        m_read.clear();
        m_lines.clear();
        m_eols.clear();
        m_edited = false;
        // Line breaks are found with the vectorised search; a CR is looked for only up to the next LF.
        const QStringView text_(m_text);
        const qsizetype n = text_.size();
        qsizetype start = 0;
        qsizetype nextLf = -1;
        while (start < n) {
            if (nextLf != n && nextLf < start) {
                nextLf = text_.indexOf(u'\n', start);
                if (nextLf < 0)
                    nextLf = n;
            }
            const qsizetype cr = text_.sliced(start, nextLf - start).indexOf(u'\r');
            if (cr >= 0) {
                const qsizetype end = start + cr;
                const bool crLf = nextLf < n && end + 1 == nextLf;
                m_read.append({start, end - start, crLf ? Eol::CrLf : Eol::Cr});
                start = end + (crLf ? 2 : 1);
            } else if (nextLf < n) {
                m_read.append({start, nextLf - start, Eol::Lf});
                start = nextLf + 1;
            } else {
                m_read.append({start, n - start, Eol::None});
                start = n;
            }
        }
        m_indexed = false;
    }

    QByteArray bytes() const
    {
        QString text;
        text.reserve(m_text.size() + 64);
        for (qsizetype i = 0; i < lineCount(); ++i) {
            text += line(i);
            switch (eol(i)) {
            case Eol::None: break;
            case Eol::CrLf: text += u"\r\n"; break;
            case Eol::Lf: text += u'\n'; break;
            case Eol::Cr: text += u'\r'; break;
            }
        }
        QByteArray out = bom ? QByteArray("\xEF\xBB\xBF") : QByteArray();
        return out + text.toUtf8();
    }

    const Section *section(const QString &name)
    {
        index();
        const qsizetype at = m_sectionIndex.value(fold(trimBlanks(name)), -1);
        return at < 0 ? nullptr : &m_sections[at];
    }

    // -1 when the section or key is missing.
    qsizetype keyLine(const QString &sectionName, const QString &key)
    {
        const Section *s = section(sectionName);
        return s ? keyIn(s - m_sections.constData(), trimBlanks(key)) : -1;
    }

    // First spelling of each key of the section, in file order.
    QStringList keyNames(const Section &s)
    {
        QStringList names;
        for (qsizetype i = s.header + 1; i < s.end; ++i) {
            const QStringView key = keyOfLine(i);
            if (!key.isEmpty() && keyIn(&s - m_sections.constData(), key) == i)
                names.append(key.toString());
        }
        return names;
    }

    QString value(qsizetype at, bool whole = false) const
    {
        const QStringView text = line(at);
        QStringView v = trimBlanks(text.sliced(text.indexOf(u'=') + 1));
        if (!whole && v.size() > IniFile::MaxValueLength) {
            v.truncate(IniFile::MaxValueLength);
            if (v.back().isHighSurrogate()) // never hand out half a character
                v.chop(1);
        }
        return v.toString();
    }

    QStringList sectionNames()
    {
        index();
        QStringList names;
        for (qsizetype i = 0; i < m_sections.size(); ++i) {
            if (m_sectionIndex.value(fold(m_sections[i].name)) == i)
                names.append(m_sections[i].name);
        }
        return names;
    }

    void setValue(const QString &sectionName, const QString &key, const QString &value)
    {
        const QString name = trimBlanks(key).toString();
        const Section *s = section(sectionName);
        if (!s) {
            insertLine(lineCount(), u'[' + trimBlanks(sectionName).toString() + u']');
            insertLine(lineCount(), name + u'=' + value);
            return;
        }
        if (const qsizetype at = keyIn(s - m_sections.constData(), name); at >= 0) {
            // The key keeps its spelling.
            edit();
            const QString &old = m_lines[at];
            m_lines[at] = trimBlanks(QStringView(old).first(old.indexOf(u'='))).toString() + u'=' + value;
            // The index holds views of the old line.
            m_indexed = false;
            return;
        }
        // After the section's last non-blank line, so a blank line that separates it from the next
        // section stays where it is.
        qsizetype at = s->end;
        while (at - 1 > s->header && trimBlanks(line(at - 1)).isEmpty())
            --at;
        insertLine(at, name + u'=' + value);
    }

    bool removeLine(qsizetype at)
    {
        if (at < 0)
            return false;
        removeLines(at, at + 1);
        return true;
    }

    bool removeSection(const QString &name)
    {
        const Section *s = section(name);
        if (!s)
            return false;
        removeLines(s->header, s->end);
        return true;
    }

private:
    struct ReadLine {
        qsizetype start;
        qsizetype length;
        Eol eol;
    };

    QString m_text;             // the file as read
    QList<ReadLine> m_read;     // its lines, until the first change
    QStringList m_lines;        // the lines from the first change on
    QList<Eol> m_eols;
    bool m_edited = false;
    bool m_indexed = false;
    QList<Section> m_sections;
    QHash<QString, qsizetype> m_sectionIndex; // folded name -> first section of that name
    QHash<KeyOf, qsizetype> m_keyLines;       // -> line of the key's first occurrence in its section

    qsizetype lineCount() const { return m_edited ? m_lines.size() : m_read.size(); }

    QStringView line(qsizetype i) const
    {
        if (m_edited)
            return m_lines[i];
        const ReadLine &r = m_read[i];
        return QStringView(m_text).sliced(r.start, r.length);
    }

    Eol eol(qsizetype i) const { return m_edited ? m_eols[i] : m_read[i].eol; }

    // Lines become strings of their own before the first change.
    void edit()
    {
        if (m_edited)
            return;
        m_lines.reserve(m_read.size());
        m_eols.reserve(m_read.size());
        for (const ReadLine &r : std::as_const(m_read)) {
            m_lines.append(m_text.sliced(r.start, r.length));
            m_eols.append(r.eol);
        }
        m_read.clear();
        m_edited = true;
        m_indexed = false;
    }

    void insertLine(qsizetype at, const QString &text)
    {
        edit();
        // A last line without a break gets one before anything follows it.
        if (at == m_lines.size() && at > 0 && m_eols[at - 1] == Eol::None)
            m_eols[at - 1] = style;
        m_lines.insert(at, text);
        m_eols.insert(at, style);
        m_indexed = false;
    }

    void removeLines(qsizetype from, qsizetype to)
    {
        edit();
        m_lines.remove(from, to - from);
        m_eols.remove(from, to - from);
        m_indexed = false;
    }

    // Sections are found when the file is first looked into, the keys of a section when it is: a large
    // settings file is read at every start, mostly a few sections at a time.
    void index()
    {
        if (m_indexed)
            return;
        m_sections.clear();
        m_sectionIndex.clear();
        m_keyLines.clear();
        const qsizetype count = lineCount();
        for (qsizetype i = 0; i < count; ++i) {
            QStringView name;
            if (!sectionName(line(i), &name))
                continue;
            if (!m_sections.isEmpty())
                m_sections.last().end = i;
            Section s;
            s.name = name.toString();
            s.header = i;
            m_sections.append(std::move(s));
        }
        if (!m_sections.isEmpty())
            m_sections.last().end = count;
        // The first section of a name wins: re-point every name at its earliest occurrence.
        for (qsizetype i = m_sections.size() - 1; i >= 0; --i)
            m_sectionIndex.insert(fold(m_sections[i].name), i);
        m_indexed = true;
    }

    // The key a line sets (blanks trimmed), or an empty view for a line without "=".
    QStringView keyOfLine(qsizetype i) const
    {
        const QStringView text = line(i);
        const qsizetype eq = text.indexOf(u'=');
        return eq < 0 ? QStringView() : trimBlanks(text.first(eq));
    }

    // Line of the key's first occurrence in section number at, or -1.
    qsizetype keyIn(qsizetype at, QStringView key)
    {
        Section &s = m_sections[at];
        if (!s.keysIndexed) {
            for (qsizetype i = s.header + 1; i < s.end; ++i) {
                const QStringView name = keyOfLine(i);
                if (name.isEmpty())
                    continue;
                const KeyOf k{at, name};
                if (!m_keyLines.contains(k))   // the first occurrence stays
                    m_keyLines.insert(k, i);
            }
            s.keysIndexed = true;
        }
        return m_keyLines.value(KeyOf{at, key}, -1);
    }
};

QMutex cacheMutex;
QHash<QString, std::shared_ptr<ParsedIni>> cache; // absolute path -> parsed file

// Files this thread's open batches have already checked on disk (see IniFile::Batch).
thread_local int batchDepth = 0;
thread_local QSet<QString> checkedInBatch;

enum class Load { Ok, Missing, Failed };

struct FileStamp {
    bool exists = false;
    bool regular = false;
    qint64 size = 0;
    qint64 modified = 0; // ns since the epoch
};

// One stat per lookup: QFileInfo needs three or four system calls for the same answer, and start-up
// asks thousands of times.
FileStamp stampOf(const QString &path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return {true, S_ISREG(st.st_mode), qint64(st.st_size),
            qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

// Called with cacheMutex held. On Missing the result is an empty file that a write would create.
std::shared_ptr<ParsedIni> load(const QString &path, Load *status, bool forWrite = false)
{
    // A write always looks at the disk: it must never put back a file that another program changed.
    if (batchDepth > 0 && !forWrite) {
        if (const auto it = cache.constFind(path); it != cache.constEnd() && checkedInBatch.contains(path)) {
            *status = Load::Ok;
            return it.value();
        }
        checkedInBatch.insert(path);
    }
    const FileStamp stamp = stampOf(path);
    if (!stamp.regular) {
        cache.remove(path);
        *status = stamp.exists ? Load::Failed : Load::Missing;
        return stamp.exists ? nullptr : std::make_shared<ParsedIni>();
    }
    const auto it = cache.constFind(path);
    if (it != cache.constEnd() && it.value()->size == stamp.size && it.value()->modified == stamp.modified) {
        *status = Load::Ok;
        return it.value();
    }
    cache.remove(path);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *status = Load::Failed;
        return nullptr;
    }
    TextEncoding encoding;
    auto parsed = std::make_shared<ParsedIni>();
    parsed->setText(textcodec::decode(f.readAll(), &encoding));
    if (f.error() != QFileDevice::NoError) {
        *status = Load::Failed;
        return nullptr;
    }
    parsed->bom = encoding.bom;
    parsed->style = toEol(encoding.lineBreak);
    parsed->size = stamp.size;
    parsed->modified = stamp.modified;
    cache.insert(path, parsed);
    *status = Load::Ok;
    return parsed;
}

QString cacheKey(const QString &file)
{
    // The program names the same few files thousands of times at start. A relative name depends on the
    // current folder, which may change between calls.
    if (!QDir::isAbsolutePath(file))
        return QFileInfo(file).absoluteFilePath();
    thread_local QString lastFile;
    thread_local QString lastKey;
    if (file != lastFile) {
        lastFile = file;
        lastKey = QFileInfo(file).absoluteFilePath();
    }
    return lastKey;
}

bool validSection(const QString &name)
{
    const QStringView n = trimBlanks(name);
    return !n.isEmpty() && !n.contains(u']') && !n.contains(u'\r') && !n.contains(u'\n');
}

bool validKey(const QString &name)
{
    const QStringView n = trimBlanks(name);
    return !n.isEmpty() && !n.startsWith(u'[') && !n.contains(u'=') && !n.contains(u'\r')
           && !n.contains(u'\n');
}

// A value can never break the file into two lines.
QString oneLine(QString value)
{
    value.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    value.replace(u'\r', u' ');
    value.replace(u'\n', u' ');
    return value;
}

// Loads the file (an empty one when missing), lets edit change it and writes it back atomically when
// edit reports a change. The cache keeps the edited file only when the write succeeded.
template<typename Edit>
bool modify(const QString &file, Edit edit)
{
    const QString path = cacheKey(file);
    QMutexLocker lock(&cacheMutex);
    Load status;
    const std::shared_ptr<ParsedIni> parsed = load(path, &status, true);
    if (status == Load::Failed)
        return false;
    if (!edit(*parsed))
        return true;
    cache.remove(path);
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(parsed->bytes()) < 0 || !out.commit())
        return false;
    const FileStamp stamp = stampOf(path);
    if (stamp.regular) {
        parsed->size = stamp.size;
        parsed->modified = stamp.modified;
        cache.insert(path, parsed);
    }
    return true;
}

} // namespace

IniFile::Batch::Batch()
{
    ++batchDepth;
}

IniFile::Batch::~Batch()
{
    if (--batchDepth == 0)
        checkedInBatch.clear();
}

namespace {
QString readValue(const QString &file, const QString &section, const QString &key, bool whole)
{
    const QString path = cacheKey(file);
    QMutexLocker lock(&cacheMutex);
    Load status;
    const std::shared_ptr<ParsedIni> parsed = load(path, &status);
    if (status != Load::Ok)
        return QString();
    const qsizetype line = parsed->keyLine(section, key);
    return line < 0 ? QString() : parsed->value(line, whole);
}
} // namespace

QString IniFile::read(const QString &file, const QString &section, const QString &key)
{
    return readValue(file, section, key, false);
}

QString IniFile::readWhole(const QString &file, const QString &section, const QString &key)
{
    return readValue(file, section, key, true);
}

bool IniFile::write(const QString &file, const QString &section, const QString &key, const QString &value)
{
    return writeValues(file, section, {{key, value}});
}

bool IniFile::writeValues(const QString &file, const QString &section,
                          const QList<QPair<QString, QString>> &pairs)
{
    if (!validSection(section))
        return false;
    for (const auto &pair : pairs) {
        if (!validKey(pair.first))
            return false;
    }
    return modify(file, [&](ParsedIni &ini) {
        for (const auto &pair : pairs)
            ini.setValue(section, pair.first, oneLine(pair.second));
        return !pairs.isEmpty();
    });
}

bool IniFile::removeKey(const QString &file, const QString &section, const QString &key)
{
    return modify(file, [&](ParsedIni &ini) { return ini.removeLine(ini.keyLine(section, key)); });
}

bool IniFile::removeSection(const QString &file, const QString &section)
{
    return modify(file, [&](ParsedIni &ini) { return ini.removeSection(section); });
}

QStringList IniFile::sections(const QString &file)
{
    const QString path = cacheKey(file);
    QMutexLocker lock(&cacheMutex);
    Load status;
    const std::shared_ptr<ParsedIni> parsed = load(path, &status);
    return status == Load::Ok ? parsed->sectionNames() : QStringList();
}

QStringList IniFile::keys(const QString &file, const QString &section)
{
    const QString path = cacheKey(file);
    QMutexLocker lock(&cacheMutex);
    Load status;
    const std::shared_ptr<ParsedIni> parsed = load(path, &status);
    if (status != Load::Ok)
        return QStringList();
    const Section *s = parsed->section(section);
    return s ? parsed->keyNames(*s) : QStringList();
}

bool IniFile::isNumeric(const QString &text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    const auto skipBlanks = [&] {
        while (i < n && text[i] == u' ')
            ++i;
    };
    const auto digits = [&] {
        const qsizetype from = i;
        while (i < n && text[i] >= u'0' && text[i] <= u'9')
            ++i;
        return i > from;
    };
    skipBlanks();
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    if (!digits())
        return false;
    if (i < n && text[i] == u'.') {
        ++i;
        if (!digits())
            return false;
    }
    skipBlanks();
    return i == n;
}

double IniFile::toNumber(const QString &text)
{
    return isNumeric(text) ? text.trimmed().toDouble() : 0.0;
}
