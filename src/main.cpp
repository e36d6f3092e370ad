/*
 * Parses the command line and answers help, version and unknown-option requests on the console.
 * Only after that does it create the Qt application, give it its name, version and desktop file
 * name, and hand it to Main, whose result becomes the process exit status.
 */
#include "shell/commandline.h"
#include "shell/startup.h"
#include "version.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    // Answered before any window system is touched, so they work on a machine without a display.
    QStringList arguments;
    // The whole argv, program name included, goes to parseLaunchOptions in the local 8-bit
    // encoding.
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const LaunchOptions options = parseLaunchOptions(arguments);
    if (options.showHelp) {
        std::fputs(usageText().toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (options.showVersion) {
        std::printf("Velora %s\n", VELORA_VERSION);
        return 0;
    }
    if (!options.unknownOption.isEmpty()) {
        std::fprintf(stderr, "velora: unknown option '%s'\nTry 'velora --help' for more information.\n",
                     options.unknownOption.toLocal8Bit().constData());
        // A bad option exits with kExitUsage after a hint on stderr, before any application object
        // exists.
        return kExitUsage;
    }
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velora"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELORA_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("velora"));
    return Main(app);
}
