// Export after the click on "&Ok": the chosen functions' blocks looked up and their bytes made, for one
// function (the last header of the file) and for every function the file lists. The lines and the index of
// their blocks are made beforehand, as the dialog makes them while it opens; that is timed apart.
//
//     velora_export_bench FILE [RUNS]
#include "benchcomun.h"
#include "jsfunctions/bloquesfuncion.h"
#include "jsfunctions/intercambio.h"
#include "jsfunctions/scanner.h"
#include "support/textcodec.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

namespace {

double exportar(const QStringList &lines, const IndiceBloques &bloques, const QStringList &names, qsizetype *bytes)
{
    QElapsedTimer timer;
    timer.start();
    *bytes = TextoExportado(lines, bloques, names).size();
    return double(timer.nsecsElapsed()) / 1e6;
}

double indexar(const QStringList &lines)
{
    QElapsedTimer timer;
    timer.start();
    const IndiceBloques bloques(lines);
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const auto args = leerArgumentos("velora_export_bench");
    if (!args)
        return 2;
    QFile file(args->file);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(args->file));
        return 2;
    }
    const QString text = textcodec::decode(file.readAll());
    const QStringList lines = PartirLineas(text);
    const FunctionTable table = ScanText(text);
    if (table.isEmpty()) {
        std::fprintf(stderr, "no functions in %s\n", qPrintable(args->file));
        return 2;
    }
    QStringList all;
    for (const FunctionEntry &entry : table)
        all.append(entry.name);
    const QStringList one{table.last().name};

    const IndiceBloques bloques(lines);
    std::vector<double> indexMs, oneMs, allMs;
    qsizetype oneBytes = 0, allBytes = 0;
    for (int run = 0; run < args->runs; ++run) {
        indexMs.push_back(indexar(lines));
        oneMs.push_back(exportar(lines, bloques, one, &oneBytes));
        allMs.push_back(exportar(lines, bloques, all, &allBytes));
    }
    std::printf("lines: %lld   functions: %lld   runs: %d\n", (long long)lines.size(), (long long)table.size(),
                args->runs);
    std::printf("%-34s %10s %12s %8s\n", "export", "median ms", "bytes out", "target");
    std::printf("%-34s %10.1f %12s %8s\n", "blocks indexed (while it opens)", median(indexMs), "-", "-");
    std::printf("%-34s %10.1f %12lld %8s\n", "one function", median(oneMs), (long long)oneBytes, "100");
    std::printf("%-34s %10.1f %12lld %8s\n", "every function listed", median(allMs), (long long)allBytes, "100");
    return 0;
}
