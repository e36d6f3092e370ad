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
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Tiempos {
    std::vector<double> wall;
    std::vector<double> cpu;
};

void exportar(const QStringList &lines, const IndiceBloques &bloques, const QStringList &names, qsizetype *bytes,
              Tiempos &t)
{
    Reloj clock;
    clock.start();
    *bytes = TextoExportado(lines, bloques, names).size();
    clock.stop(t.wall, t.cpu);
}

void indexar(const QStringList &lines, Tiempos &t)
{
    Reloj clock;
    clock.start();
    const IndiceBloques bloques(lines);
    clock.stop(t.wall, t.cpu);
}

void fila(const char *what, const Tiempos &t, const char *bytes, const char *target)
{
    std::printf("%-34s %9.1f %9.1f %9.1f %12s %7s\n", what, median(t.wall),
                *std::max_element(t.wall.begin(), t.wall.end()), median(t.cpu), bytes, target);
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
    Tiempos index, oneTimes, allTimes;
    qsizetype oneBytes = 0, allBytes = 0;
    for (int run = 0; run < args->runs; ++run) {
        indexar(lines, index);
        exportar(lines, bloques, one, &oneBytes, oneTimes);
        exportar(lines, bloques, all, &allBytes, allTimes);
    }
    std::printf("lines: %lld   functions: %lld   runs: %d\n", (long long)lines.size(), (long long)table.size(),
                args->runs);
    // The target is judged on processor time: wall time also counts the waits of a busy machine.
    std::printf("%-34s %9s %9s %9s %12s %7s\n", "export, ms", "wall med", "wall max", "CPU med", "bytes out",
                "target");
    fila("blocks indexed (while it opens)", index, "-", "-");
    fila("one function", oneTimes, QByteArray::number(qlonglong(oneBytes)).constData(), "100");
    fila("every function listed", allTimes, QByteArray::number(qlonglong(allBytes)).constData(), "100");
    return 0;
}
