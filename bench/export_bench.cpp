// Export after the click on "&Ok": the chosen functions' blocks looked up, their bytes made and the file
// written, for one function (the last header of the file) and for every function the file lists. The index
// of the blocks is made beforehand from a copy of the text, as the dialog makes it while it opens; that is
// timed apart.
//
//     velora_export_bench FILE [RUNS]
#include "benchcomun.h"
#include "jsfunctions/bloquesfuncion.h"
#include "jsfunctions/intercambio.h"
#include "jsfunctions/scanner.h"
#include "support/textcodec.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Tiempos {
    std::vector<double> wall;
    std::vector<double> cpu;
};

void exportar(const QString &path, const IndiceBloques &bloques, const QStringList &names, qsizetype *bytes,
              Tiempos &t)
{
    Reloj clock;
    int number = 0;
    QString error;
    clock.start();
    const bool written = EscribirExportado(path, bloques, names, &number, &error);
    clock.stop(t.wall, t.cpu);
    if (!written) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(error));
        std::exit(2);
    }
    *bytes = QFileInfo(path).size();
}

void indexar(const QByteArray &utf8, Tiempos &t)
{
    Reloj clock;
    clock.start();
    const IndiceBloques bloques{QByteArray(utf8.constData(), utf8.size())};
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
    // What the editing control holds.
    const QByteArray utf8 = text.toUtf8();
    const FunctionTable table = ScanText(text);
    if (table.isEmpty()) {
        std::fprintf(stderr, "no functions in %s\n", qPrintable(args->file));
        return 2;
    }
    QStringList all;
    for (const FunctionEntry &entry : table)
        all.append(entry.name);
    const QStringList one{table.last().name};

    const IndiceBloques bloques{QByteArray(utf8)};
    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("export.js"));
    Tiempos index, oneTimes, allTimes;
    qsizetype oneBytes = 0, allBytes = 0;
    for (int run = 0; run < args->runs; ++run) {
        indexar(utf8, index);
        exportar(path, bloques, one, &oneBytes, oneTimes);
        exportar(path, bloques, all, &allBytes, allTimes);
    }
    std::printf("lines: %lld   functions: %lld   runs: %d\n", (long long)bloques.lineas(), (long long)table.size(),
                args->runs);
    // The target is judged on processor time: wall time also counts the waits of a busy machine.
    std::printf("%-34s %9s %9s %9s %12s %7s\n", "export, ms", "wall med", "wall max", "CPU med", "bytes out",
                "target");
    fila("blocks indexed (while it opens)", index, "-", "-");
    fila("one function", oneTimes, QByteArray::number(qlonglong(oneBytes)).constData(), "100");
    fila("every function listed", allTimes, QByteArray::number(qlonglong(allBytes)).constData(), "100");
    return 0;
}
