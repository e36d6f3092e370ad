// Laying out a large script for print preview, one 10 point Courier New block per line, against a loop that
// only measures each line's width with the same font and metrics. Usage:
//   velora_printing_bench FILE [RUNS] [time|editor|preview]
// "time" prints medians; "editor" only loads FILE into an editing control and "preview" also builds and
// paginates its print document, so that /usr/bin/time can compare their peak memory.
#include "benchcomun.h"
#include "editor/codeeditor.h"
#include "printing/listado.h"
#include "printing/qcprinter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <ctime>

namespace {

const QString kCourier = QStringLiteral("Courier New");

QStringList readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
}

double measureLoop(const QStringList &lines)
{
    FontCache fonts;
    FontState courier;
    courier.face = kCourier;
    const QFontMetricsF metrics = fonts.entry(courier).metrics;
    QElapsedTimer t;
    t.start();
    double sum = 0;
    for (const QString &line : lines)
        sum += metrics.horizontalAdvance(Listado::printableLine(line));
    const double ms = t.nsecsElapsed() / 1e6;
    if (sum < 0)
        std::puts("");
    return ms;
}

struct PreviewTimes {
    double firstPage;   // document built and page 1 drawn, before the count is known
    double total;       // and every page found
    int pages;
};

template<typename LineAt>
PreviewTimes preview(int count, LineAt lineAt)
{
    QElapsedTimer t;
    t.start();
    qcPrinter engine;
    Listado::build(engine, QStringLiteral("typescript.js"), QDateTime::currentDateTime(), count, lineAt);
    QImage picture(595, 842, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        painter.scale(0.05, 0.05);
        engine.drawPage(painter, 1);
    }
    const double first = t.nsecsElapsed() / 1e6;
    const int pages = engine.Document().Pages();
    return {first, t.nsecsElapsed() / 1e6, pages};
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const auto args = leerArgumentos("velora_printing_bench");
    if (!args)
        return 2;
    const QString mode = app.arguments().value(3, QStringLiteral("time"));

    if (mode == QLatin1String("editor") || mode == QLatin1String("preview")) {
        CodeEditor editor(1);
        if (!editor.LoadFile(args->file)) {
            std::fprintf(stderr, "cannot load: %s\n", qPrintable(editor.lastErrorText()));
            return 1;
        }
        if (mode == QLatin1String("preview")) {
            const int lines = editor.GetLineCount();
            const PreviewTimes p = preview(lines, [&](int i) { return editor.GetLine(i); });
            std::printf("%d pages\n", p.pages);
        }
        return 0;
    }

    const QStringList lines = readLines(args->file);
    if (lines.isEmpty())
        return 1;
    // Processor time beside real time: on a machine busy with other work it moves far less.
    auto cpuMs = [] { return std::clock() * 1000.0 / CLOCKS_PER_SEC; };
    std::vector<double> measure, first, total, measureCpu, totalCpu;
    int pages = 0;
    for (int run = 0; run < args->runs; ++run) {
        double c = cpuMs();
        measure.push_back(measureLoop(lines));
        measureCpu.push_back(cpuMs() - c);
        c = cpuMs();
        const PreviewTimes p = preview(int(lines.size()), [&](int i) { return lines[i]; });
        totalCpu.push_back(cpuMs() - c);
        first.push_back(p.firstPage);
        total.push_back(p.total);
        pages = p.pages;
    }
    std::printf("lines %lld, pages %d\n", static_cast<long long>(lines.size()), pages);
    std::printf("measure each line  %8.1f ms real %8.1f ms cpu (median of %d)\n", median(measure),
                median(measureCpu), args->runs);
    std::printf("first page shown   %8.1f ms real\n", median(first));
    std::printf("paginate           %8.1f ms real %8.1f ms cpu  ratio %.2f real %.2f cpu (target 2.00 or less)\n",
                median(total), median(totalCpu), median(total) / median(measure),
                median(totalCpu) / median(measureCpu));
    return 0;
}
