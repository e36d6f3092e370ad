#include "reference/helptopics.h"

#include "support/textcodec.h"

#include <QFile>

namespace {

const char *const kFileNames[HelpTopics::TableCount] = {"ansi.ctl", "html.ctl", "html4.ctl", "css.ctl", "css2.ctl"};

// Blanks only: a no-break space is a character of the ANSI table, not padding.
QStringView trimBlanks(QStringView text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text[from] == u' ')
        ++from;
    while (to > from && text[to - 1] == u' ')
        --to;
    return text.sliced(from, to - from);
}

// Trimming once at the end gives what trimming after every step would: removing characters never
// uncovers a blank that a later trim would keep.
QString bodyLine(QStringView line, bool stripMarks)
{
    QString text = line.toString();
    text.replace(u'\t', u' ');
    if (stripMarks) {
        text.remove(u'!');
        text.remove(u'^');
    }
    return trimBlanks(text).toString();
}

} // namespace

QString HelpTopics::fileName(int table)
{
    return table >= 1 && table <= TableCount ? QString::fromLatin1(kFileNames[table - 1]) : QString();
}

// Line rules: a line holding "#TITLE" anywhere is skipped; a line starting "#T" opens a topic titled by
// the line from its fourth character on (tabs made blanks, not trimmed); other lines after the first
// topic line are body lines, each cleaned and all joined into one line. A topic's body is closed by the
// next topic line only, so the last topic line of a file closes the list: its own body lines are never
// read, and it is listed with an empty body.
QList<HelpTopic> HelpTopics::parse(const QString &text, bool stripMarks)
{
    QList<HelpTopic> topics;
    QString body;
    qsizetype start = 0;
    const qsizetype size = text.size();
    while (start < size) {
        qsizetype end = start;
        while (end < size && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        const QStringView line = QStringView(text).sliced(start, end - start);
        start = end + ((end + 1 < size && text[end] == u'\r' && text[end + 1] == u'\n') ? 2 : 1);

        if (line.contains(u"#TITLE"))
            continue;
        if (line.startsWith(u"#T")) {
            if (!topics.isEmpty())
                topics.last().body = body;
            body.clear();
            QString title = line.size() > 3 ? line.sliced(3).toString() : QString();
            title.replace(u'\t', u' ');
            topics.append({title, QString()});
        } else if (!topics.isEmpty()) {
            body += bodyLine(line, stripMarks);
        }
    }
    return topics;
}

bool HelpTopics::load(const QString &path, int table, QString *error)
{
    if (table < 1 || table > TableCount)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QString::number(int(file.error())) + u' ' + file.errorString();
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = QString::number(int(file.error())) + u' ' + file.errorString();
        return false;
    }
    m_tables[table - 1] = parse(textcodec::decode(bytes), stripsMarks(table));
    return true;
}

const QList<HelpTopic> &HelpTopics::table(int table) const
{
    static const QList<HelpTopic> none;
    return table >= 1 && table <= TableCount ? m_tables[table - 1] : none;
}
