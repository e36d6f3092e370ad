// The function scanner against the least any reader of a file does: read it and split it into lines.
// Both read the file from disk (the page cache, after the first round) in chunks of the same size.
//
//     velora_scanner_bench [benchmark options] FILE
#include "jsfunctions/functiontable.h"
#include "jsfunctions/scanner.h"
#include "jsfunctions/userfunctionindex.h"
#include "support/textfile.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

QString g_path;

void lineWalk(benchmark::State &state)
{
    QByteArray chunk(TextFile::DefaultChunkSize, Qt::Uninitialized);
    for (auto _ : state) {
        QFile file(g_path);
        if (!file.open(QIODevice::ReadOnly)) {
            state.SkipWithError("cannot open the file");
            return;
        }
        qint64 lines = 0;
        qint64 longest = 0;
        qint64 current = 0;
        qint64 bytes = 0;
        for (;;) {
            const qint64 got = file.read(chunk.data(), chunk.size());
            if (got <= 0)
                break;
            bytes += got;
            const char *p = chunk.constData();
            const char *end = p + got;
            while (p < end) {
                const void *lf = std::memchr(p, '\n', size_t(end - p));
                const char *stop = lf ? static_cast<const char *>(lf) : end;
                current += stop - p;
                if (!lf)
                    break;
                ++lines;
                longest = std::max(longest, current);
                current = 0;
                p = stop + 1;
            }
        }
        benchmark::DoNotOptimize(lines);
        benchmark::DoNotOptimize(longest);
        state.SetBytesProcessed(state.bytes_processed() + bytes);
        state.counters["lines"] = double(lines);
    }
}

void scan(benchmark::State &state)
{
    const qint64 size = QFile(g_path).size();
    for (auto _ : state) {
        FunctionTable table;
        if (!ScanFile(g_path, table, nullptr, nullptr)) {
            state.SkipWithError("cannot read the file");
            return;
        }
        benchmark::DoNotOptimize(table.data());
        state.counters["functions"] = double(table.size());
        // The program keeps the table; freeing it is no part of scanning.
        state.PauseTiming();
        table = {};
        state.ResumeTiming();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * size);
}

// What opening a file adds after the scan: the user-function index of all its names.
void scanAndIndex(benchmark::State &state)
{
    const qint64 size = QFile(g_path).size();
    for (auto _ : state) {
        FunctionTable table;
        if (!ScanFile(g_path, table, nullptr, nullptr)) {
            state.SkipWithError("cannot read the file");
            return;
        }
        UserFunctionIndex index;
        QStringList errors;
        benchmark::DoNotOptimize(RebuildIndex(table, index, &errors));
        state.counters["names"] = double(index.count());
        if (!errors.isEmpty())
            state.counters["refused"] = double(errors.size());
        state.PauseTiming();
        table = {};
        index = {};
        state.ResumeTiming();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * size);
}

} // namespace

BENCHMARK(lineWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(scan)->Unit(benchmark::kMillisecond);
BENCHMARK(scanAndIndex)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (argc != 2 || !QFile::exists(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "usage: %s [benchmark options] FILE\n", argv[0]);
        return 2;
    }
    g_path = QString::fromLocal8Bit(argv[1]);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
