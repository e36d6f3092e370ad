// Download, upload and one large listing through the FTP client, timed, for ftp_bench.sh to hold against
// the curl command line on the same server and files.
#include "ftp/ftpclient.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <vector>

#include "benchcomun.h"

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 6) {
        std::fprintf(stderr, "usage: %s PORT FILE LOCAL_FOLDER LISTED_FOLDER RUNS\n", argv[0]);
        return 2;
    }
    const int port = args.at(1).toInt();
    const QString name = args.at(2);
    const QString local = args.at(3);
    const QString listed = args.at(4);
    const int runs = args.at(5).toInt();

    // Each figure includes the login, as each curl command's does.
    const auto timed = [port](const auto &operation, std::vector<double> &times) {
        QElapsedTimer timer;
        timer.start();
        FtpClient client;
        FtpResult r = client.connectTo(FtpLogin{QStringLiteral("127.0.0.1"), QStringLiteral("ana"),
                                                QStringLiteral("secret"), port, true});
        if (r.ok())
            r = operation(client);
        times.push_back(timer.nsecsElapsed() / 1e9);
        if (!r.ok())
            std::fprintf(stderr, "%s\n", qPrintable(r.detail));
        return r.ok();
    };
    std::vector<double> down, up, list;
    for (int i = 0; i < runs; ++i) {
        const bool ok =
            timed([&](FtpClient &c) { return c.download(QStringLiteral("/"), name, local); }, down)
            && timed([&](FtpClient &c) { return c.upload(local, name, QStringLiteral("/up/")); }, up)
            && timed([&](FtpClient &c) {
                   FtpListing listing;
                   return c.list(listed, &listing);
               }, list);
        if (!ok)
            return 1;
    }
    std::printf("%.4f %.4f %.4f\n", median(down), median(up), median(list));
    return 0;
}
