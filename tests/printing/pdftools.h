#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// Reads back what the PDF file printer wrote, with the poppler tools.
inline QString runTool(const QString &program, const QStringList &arguments)
{
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of one page (1-based), or of every page with page 0, line by line as laid out.
inline QString pdfText(const QString &file, int page = 0)
{
    QStringList args{QStringLiteral("-layout")};
    if (page > 0)
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    args << file << QStringLiteral("-");
    return runTool(QStringLiteral("pdftotext"), args);
}

inline int pdfPages(const QString &file)
{
    const QString info = runTool(QStringLiteral("pdfinfo"), {file});
    for (const QString &line : info.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    }
    return -1;
}

inline QString pdfInfo(const QString &file)
{
    return runTool(QStringLiteral("pdfinfo"), {file});
}

inline QString pdfFonts(const QString &file)
{
    return runTool(QStringLiteral("pdffonts"), {file});
}

#include <QList>
#include <QRegularExpression>

struct PdfWord {
    QString text;
    double left, top, right;
};

// Every word of a page (1-based) with its box, in points from the page's top left corner.
inline QList<PdfWord> pdfWords(const QString &file, int page = 1)
{
    const QString number = QString::number(page);
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"[\\d.]+\">([^<]*)</word>"));
    QList<PdfWord> words;
    const QString html = runTool(QStringLiteral("pdftotext"),
                                 {QStringLiteral("-bbox"), QStringLiteral("-f"), number, QStringLiteral("-l"), number, file,
                                  QStringLiteral("-")});
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        words.append({m.captured(4), m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble()});
    }
    return words;
}
