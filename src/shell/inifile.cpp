#include "shell/inifile.h"

#include "support/textcodec.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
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
bool sectionName(const QString &line, QStringView *name)
{
    qsizetype i = 0;
    while (i < line.size() && isBlank(line[i]))
        ++i;
    if (i == line.size() || line[i] != u'[')
        return false;
    const qsizetype close = line.indexOf(u']', i + 1);
    if (close < 0)
        return false;
    *name = trimBlanks(QStringView(line).sliced(i + 1, close - i - 1));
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

struct Section {
    QString name;          // as spelled in the file
    qsizetype header = 0;  // line of "[name]"
    qsizetype end = 0;     // the next section's header, or the line count
    QStringList keyNames;  // first spelling of each key, in file order
    QHash<QString, qsizetype> keyLines; // folded name -> line of its first occurrence
};

// One file as lines, each with the break it was read with, so that untouched lines are written back
// as they were even in a file of mixed line breaks.
class ParsedIni {
public:
    qint64 size = -1;
    qint64 modified = 0; // ns since the epoch
    bool bom = false;
    Eol style = Eol::CrLf; // for lines we add

    void setText(const QString &text)
    {
        m_lines.clear();
        m_eols.clear();
        qsizetype start = 0;
        const qsizetype n = text.size();
        for (qsizetype i = 0; i < n; ++i) {
            const QChar c = text[i];
            if (c != u'\r' && c != u'\n')
                continue;
            Eol eol = Eol::Lf;
            if (c == u'\r')
                eol = (i + 1 < n && text[i + 1] == u'\n') ? Eol::CrLf : Eol::Cr;
            m_lines.append(text.sliced(start, i - start));
            m_eols.append(eol);
            if (eol == Eol::CrLf)
                ++i;
            start = i + 1;
        }
        if (start < n) {
            m_lines.append(text.sliced(start));
            m_eols.append(Eol::None);
        }
        m_indexed = false;
    }

    QByteArray bytes() const
    {
        QString text;
        for (qsizetype i = 0; i < m_lines.size(); ++i) {
            text += m_lines[i];
            switch (m_eols[i]) {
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
        return s ? s->keyLines.value(fold(trimBlanks(key)), -1) : -1;
    }

    QString value(qsizetype line) const
    {
        const QString &text = m_lines[line];
        QStringView v = trimBlanks(QStringView(text).sliced(text.indexOf(u'=') + 1));
        if (v.size() > IniFile::MaxValueLength) {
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
            insertLine(m_lines.size(), u'[' + trimBlanks(sectionName).toString() + u']');
            insertLine(m_lines.size(), name + u'=' + value);
            return;
        }
        const qsizetype line = s->keyLines.value(fold(name), -1);
        if (line >= 0) {
            // The key keeps its spelling, so the index stays valid.
            const QString &old = m_lines[line];
            m_lines[line] = trimBlanks(QStringView(old).first(old.indexOf(u'='))).toString() + u'=' + value;
            return;
        }
        // After the section's last non-blank line, so a blank line that separates it from the next
        // section stays where it is.
        qsizetype at = s->end;
        while (at - 1 > s->header && trimBlanks(m_lines[at - 1]).isEmpty())
            --at;
        insertLine(at, name + u'=' + value);
    }

    bool removeLine(qsizetype line)
    {
        if (line < 0)
            return false;
        removeLines(line, line + 1);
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
    QStringList m_lines;
    QList<Eol> m_eols;
    bool m_indexed = false;
    QList<Section> m_sections;
    QHash<QString, qsizetype> m_sectionIndex; // folded name -> first section of that name

    void insertLine(qsizetype at, const QString &text)
    {
        // A last line without a break gets one before anything follows it.
        if (at == m_lines.size() && at > 0 && m_eols[at - 1] == Eol::None)
            m_eols[at - 1] = style;
        m_lines.insert(at, text);
        m_eols.insert(at, style);
        m_indexed = false;
    }

    void removeLines(qsizetype from, qsizetype to)
    {
        m_lines.remove(from, to - from);
        m_eols.remove(from, to - from);
        m_indexed = false;
    }

    void index()
    {
        if (m_indexed)
            return;
        m_sections.clear();
        m_sectionIndex.clear();
        Section *current = nullptr; // lines before the first section belong to none
        for (qsizetype i = 0; i < m_lines.size(); ++i) {
            const QString &line = m_lines[i];
            QStringView name;
            if (sectionName(line, &name)) {
                if (current)
                    current->end = i;
                Section s;
                s.name = name.toString();
                s.header = i;
                m_sections.append(std::move(s));
                current = &m_sections.last();
                continue;
            }
            const qsizetype eq = line.indexOf(u'=');
            if (!current || eq < 0)
                continue;
            const QStringView key = trimBlanks(QStringView(line).first(eq));
            if (key.isEmpty())
                continue;
            const QString folded = fold(key);
            if (!current->keyLines.contains(folded)) {
                current->keyLines.insert(folded, i);
                current->keyNames.append(key.toString());
            }
        }
        if (current)
            current->end = m_lines.size();
        // The first section of a name wins: re-point every name at its earliest occurrence.
        for (qsizetype i = m_sections.size() - 1; i >= 0; --i)
            m_sectionIndex.insert(fold(m_sections[i].name), i);
        m_indexed = true;
    }
};

QMutex cacheMutex;
QHash<QString, std::shared_ptr<ParsedIni>> cache; // absolute path -> parsed file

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
std::shared_ptr<ParsedIni> load(const QString &path, Load *status)
{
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

QString cacheKey(const QString &file) { return QFileInfo(file).absoluteFilePath(); }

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
    const std::shared_ptr<ParsedIni> parsed = load(path, &status);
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

QString IniFile::read(const QString &file, const QString &section, const QString &key)
{
    const QString path = cacheKey(file);
    QMutexLocker lock(&cacheMutex);
    Load status;
    const std::shared_ptr<ParsedIni> parsed = load(path, &status);
    if (status != Load::Ok)
        return QString();
    const qsizetype line = parsed->keyLine(section, key);
    return line < 0 ? QString() : parsed->value(line);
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
    return s ? s->keyNames : QStringList();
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
