/*
 * Fills a qcPrinter's document with a source listing in 10 point Courier New. The line width
 * follows the printer's orientation. The header puts the title and the date above a dashed rule,
 * and the footer puts a rule above page-number placeholders. build resets the document first, then
 * sets the margins, header, footer and line blocks from the helpers above it.
 */
#include "printing/listado.h"

#include "printing/qcprinter.h"

#include <QFileInfo>
#include <QLocale>

namespace {

const QString kCourier = QStringLiteral("Courier New");
const QString kRuleFont = QStringLiteral("<font=Courier New><size=10>");

} // namespace

namespace Listado {

int lineWidth(int orientation)
{
    return orientation == PrintDevice::Portrait ? 86 : 126;
}

QString titleLine(const QString &title, const QString &date, int width)
{
    QString shown = title.isEmpty() ? QStringLiteral("Sin Titulo") : title;
    // room keeps one blank before the date: width 86 with a 17-character date gives 68.
    const int room = width - int(date.size()) - 1;
    if (shown.size() > room) {
        const QString name = QFileInfo(shown).fileName();
        const QString ellipsis = QStringLiteral("...");
        // A long path becomes "..." plus its last room-3 characters when the file name fits beside
        // the ellipsis; otherwise it becomes the bare file name, or the path's tail when the name
        // is empty.
        shown = name.size() + ellipsis.size() <= room ? ellipsis + shown.right(room - ellipsis.size())
                                                      : (name.isEmpty() ? shown.right(std::max(room, 1)) : name);
    }
    // At least one blank is kept even when the bare file name still overflows, so the line may
    // exceed width.
    const int blanks = std::max(1, width - int(date.size()) - int(shown.size()));
    return shown + QString(blanks, QLatin1Char(' ')) + date;
}

QString headerText(const QString &title, const QString &date, int width)
{
    return titleLine(title, date, width) + QStringLiteral("\r\n") + kRuleFont + QString(width, QLatin1Char('-'));
}

QString footerText(int width)
{
    // The mixed-case "#PageNumber#" still matches, because replacePlaceholders compares without
    // regard to case.
    return kRuleFont + QString(width, QLatin1Char('-')) + QStringLiteral("\r\nPage #PageNumber# of #pagetotal#");
}

QString printableLine(QString line)
{
    for (QChar &c : line) {
        const char16_t u = c.unicode();
        // Each of these four codes becomes exactly one blank, so the columns keep their positions;
        // carriage returns pass through unchanged.
        if (u == 9 || u == 10 || u == 11 || u == 0)
            c = QLatin1Char(' ');
    }
    return line;
}

QString dateText(const QDateTime &when)
{
    const QLocale locale = QLocale::system();
    return locale.toString(when.date(), QLocale::ShortFormat) + QLatin1Char(' ')
           + locale.toString(when.time(), QLocale::LongFormat);
}

void build(qcPrinter &engine, const QString &filePath, const QDateTime &when, int lineCount,
           const std::function<QString(int)> &lineAt)
{
    qcDocument &doc = engine.Document();
    doc.Reset();
    // Scale mode 7 is 567 twips per unit in PrintState, so each margin of 1 is 567 twips.
    doc.setScaleMode(7);
    doc.setMarginTop(1);
    doc.setMarginBottom(1);
    doc.setMarginLeft(1);
    doc.setMarginRight(1);
    // The width comes from the orientation at build time, so the title line and the rules match
    // that orientation only.
    const int width = lineWidth(engine.printer().orientation());
    doc.SetHeaderContent(0, headerText(filePath, dateText(when), width), kCourier, 10, false, false, false, 0, 0,
                         0, 0, 0);
    doc.SetHeader(0, true);
    doc.SetFooterContent(0, footerText(width), kCourier, 10, false, false, false, 0, 1, 0, 0, 0);
    doc.SetFooter(0, true);
    // Every line goes through printableLine before it reaches the document.
    doc.AddLineBlocks(lineCount, [&lineAt](int i) { return printableLine(lineAt(i)); }, kCourier, 10, false,
                      false, false, 0, 0, 0, 0);
}

} // namespace Listado
