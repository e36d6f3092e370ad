// Listing a big folder into the file explorer's list, against a tight loop over QDir::entryInfoList with the
// same order that only collects the three texts a row shows. Also reports the longest stretch the listing
// of a folder goes without letting the window paint. Usage:
//   velora_listing_bench FOLDER [RUNS [FILES]]
// FOLDER is made and filled with FILES (20,000) files of a few kinds when it does not exist
// (listing_bench.sh keeps it between runs).
#include "files/listaarchivos.h"
#include "files/modeloarchivos.h"
#include "files/textosarchivo.h"
#include "benchcomun.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

bool llenarCarpeta(const QString &folder, int files)
{
    if (QDir(folder).exists())
        return true;
    if (!QDir().mkpath(folder))
        return false;
    static const char *const kinds[] = {".js", ".css", ".html", ".txt", ""};
    for (int i = 0; i < files; ++i) {
        QFile f(QStringLiteral("%1/file%2%3").arg(folder).arg(i, 5, 10, QLatin1Char('0')).arg(QLatin1String(kinds[i % 5])));
        if (!f.open(QIODevice::WriteOnly))
            return false;
        f.write(QByteArray(i % 3000, 'x'));
    }
    return true;
}

// The yardstick: what any listing has to do at the least.
qsizetype yardstick(const QString &folder)
{
    QStringList names, sizes, dates;
    for (const QFileInfo &info : QDir(folder).entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        names << info.fileName();
        sizes << TextoTamano(info.size());
        dates << TextoFecha(info.lastModified());
    }
    return names.size() + sizes.size() + dates.size();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const std::optional<ArgumentosBench> args = leerArgumentos("velora_listing_bench");
    if (!args)
        return 2;
    const QStringList all = QCoreApplication::arguments();
    if (!llenarCarpeta(args->file, all.size() > 3 ? all.at(3).toInt() : 20000)) {
        std::fprintf(stderr, "cannot fill %s\n", qPrintable(args->file));
        return 2;
    }

    std::vector<double> ours, oursWithIcons, plain, longestPause;
    QElapsedTimer clock, sincePause;
    ModeloArchivos model;
    int rows = 0;
    yardstick(args->file);   // one warm-up of the folder's entries in the system's caches
    for (int run = 0; run < args->runs; ++run) {
        clock.start();
        const qsizetype texts = yardstick(args->file);
        plain.push_back(double(clock.nsecsElapsed()) / 1e6);

        double longest = 0;
        const auto pausa = [&] {
            longest = std::max(longest, double(sincePause.nsecsElapsed()) / 1e6);
            QCoreApplication::processEvents();
            sincePause.start();
            return true;
        };
        clock.start();
        sincePause.start();
        ListaArchivos list;
        list.setPath(args->file);
        list.leer(pausa);
        model.llenar(args->file, list.entradas(), pausa);
        longest = std::max(longest, double(sincePause.nsecsElapsed()) / 1e6);
        ours.push_back(double(clock.nsecsElapsed()) / 1e6);
        longestPause.push_back(longest);
        // The icons are asked for as rows are painted; here every row is asked once.
        for (int r = 0; r < model.rowCount(); ++r)
            model.index(r, 0).data(Qt::DecorationRole);
        oursWithIcons.push_back(double(clock.nsecsElapsed()) / 1e6);
        rows = model.rowCount();
        if (texts != 3 * rows)
            std::fprintf(stderr, "the two listings differ: %lld texts, %d rows\n", static_cast<long long>(texts), rows);
    }
    std::printf("folder              %d files\n", rows);
    std::printf("entryInfoList loop  %8.1f ms median\n", median(plain));
    std::printf("File1 listing       %8.1f ms median  (%.2fx)\n", median(ours), median(ours) / median(plain));
    std::printf("  with every icon   %8.1f ms median  (%.2fx)\n", median(oursWithIcons),
                median(oursWithIcons) / median(plain));
    std::printf("longest unpainted   %8.1f ms median\n", median(longestPause));
    return 0;
}
