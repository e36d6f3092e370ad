// Files to import are any text a user picks. Whatever it holds: the lines split as the editor splits them;
// the block of every name the file defines is the one a plain walk over the lines finds (the index that
// makes large exports fast must change no answer); importing a name gives its block's lines as they are;
// and an exported block, read back as a file to import, is one whole block of that name again.
#include "fuzzcomun.h"

#include "jsfunctions/bloquesfuncion.h"
#include "jsfunctions/intercambio.h"
#include "jsfunctions/scanner.h"
#include "support/textcodec.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace {

bool loneBrace(const QString &normalised)
{
    return normalised == QLatin1String("}");
}

// The block as described: from the first header of the name, the walk stops at the first line starting
// with "function" that is no header of the name; the last lone "}" before the stop ends it.
QPair<int, int> plainWalk(const QStringList &lines, const QString &name)
{
    const QString target = ObjetivoDe(name);
    const int total = int(lines.size());
    int start = 0;
    while (start < total && !EsCabeceraDe(normalizeLine(lines.at(start)).toLower(), target))
        ++start;
    if (start == total)
        return {-1, -1};
    int stop = start + 1;
    int brace = -1;
    for (; stop < total; ++stop) {
        const QString n = normalizeLine(lines.at(stop)).toLower();
        if (n.startsWith(QLatin1String("function")) && !EsCabeceraDe(n, target))
            break;
        if (loneBrace(n))
            brace = stop;
    }
    return {start, brace >= 0 ? brace : stop - 1};
}

// The names the file defines: what follows "function " on each header, up to "(" or a blank.
QStringList namesIn(const QStringList &lines)
{
    QStringList names;
    QSet<QString> seen;
    for (const QString &line : lines) {
        const QString n = normalizeLine(line);
        if (!n.startsWith(QLatin1String("function "), Qt::CaseInsensitive))
            continue;
        QString name = n.mid(9);
        const qsizetype end = name.indexOf(QRegularExpression(QStringLiteral("[ (]")));
        if (end >= 0)
            name.truncate(end);
        if (!name.isEmpty() && !seen.contains(name.toLower()) && names.size() < 30) {
            seen.insert(name.toLower());
            names << name;
        }
    }
    return names;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = fuzz::bytes(data, size);
    QString text;
    int number = 0;
    QString error;
    const bool read = LeerArchivoImportado(fuzz::writeInput(QStringLiteral("import.js"), input), &text, &number, &error);
    FUZZ_CHECK(read == !input.contains('\0'), QStringLiteral("read %1: %2").arg(read).arg(error));
    if (!read)
        return 0;

    const QStringList lines = PartirLineas(text);
    QString rejoined = lines.join(u'\n');
    QString expected = text;
    expected.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    if (expected.endsWith(u'\n'))
        expected.chop(1);
    FUZZ_CHECK(rejoined == expected, QStringLiteral("the lines join to other text"));

    const IndiceBloques index(lines);
    QStringList names = namesIn(lines);
    names << QStringLiteral("absent");
    for (const QString &name : names) {
        const QPair<int, int> block = index.bloque(name);
        const QPair<int, int> walked = plainWalk(lines, name);
        FUZZ_CHECK(block == walked, QStringLiteral("%1: the index finds lines %2-%3, the walk %4-%5")
                                        .arg(name).arg(block.first).arg(block.second).arg(walked.first).arg(walked.second));
        const QString imported = TextoImportado(index, name, QStringLiteral("\n"));
        if (block.first < 0) {
            FUZZ_CHECK(imported.isEmpty(), QStringLiteral("%1 imports text without a block").arg(name));
            continue;
        }
        FUZZ_CHECK(imported == u'\n' + lines.mid(block.first, block.second - block.first + 1).join(u'\n') + u'\n',
                   QStringLiteral("%1 imports other lines than its block").arg(name));

        const QByteArray exported = TextoExportado(index, {name});
        QString back;
        if (!exported.contains('\0') && std::all_of(name.cbegin(), name.cend(), [](QChar c) { return c.unicode() < 128; })
            && LeerArchivoImportado(fuzz::writeInput(QStringLiteral("export.js"), exported), &back, &number, &error)) {
            const QStringList backLines = PartirLineas(back);
            const QPair<int, int> again = IndiceBloques(backLines).bloque(name);
            FUZZ_CHECK(again == qMakePair(0, int(backLines.size()) - 1),
                       QStringLiteral("%1 exported as %2 lines reads back as lines %3-%4")
                           .arg(name).arg(backLines.size()).arg(again.first).arg(again.second));
        }
    }
    return 0;
}
